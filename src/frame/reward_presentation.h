#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "protocol/state/notices.h"

// What GuiMgr needs of the lobby to present rewards.
namespace Vorn {

// The lobby's root implements this. Elsewhere nothing flies, and the counters are right when the lobby next opens.
class IRewardTokens {
public:
    // Lowers the shown counter, for the tokens to raise it again.
    virtual void Cut(const Resource& reward) = 0;
    virtual void Create(const Object* origin, const Resource& reward) = 0;

protected:
    ~IRewardTokens() = default;
};

// The component of the screen "ChestWindow".
class IChestWindow {
public:
    virtual void Reset() = 0;
    virtual void SetTreasureId(int id) = 0;
    virtual void SetRewards(const List<Ref<Resource>>& rewards) = 0;

protected:
    ~IChestWindow() = default;
};

// On each window that shows one of the server's display records. The window calls Handled when it has hidden.
class DisplayHandler : public Component {
public:
    using OnHandledDelegate = Callback<>;

    // Absent when the window was opened in any other way.
    const Ref<Protocols::DisplayInfo>& DisplayInfo() const { return displayInfo; }

    void SetInfo(Ref<Protocols::DisplayInfo> info, OnHandledDelegate onHandled) {
        displayInfo = std::move(info);
        callback = std::move(onHandled);
    }

    void Handled() {
        displayInfo = nullptr;
        std::exchange(callback, nullptr)();
    }

private:
    Ref<Protocols::DisplayInfo> displayInfo;
    OnHandledDelegate callback;
};

}  // namespace Vorn
