#pragma once

#include "frame/kit/layout.h"
#include "frame/reward_presentation.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

// A window that presents one of the server's display records for a while, and then lets the next one follow.
class TimedDisplayWindow : public Component {
protected:
    explicit TimedDisplayWindow(float seconds) : seconds(seconds) {}
    virtual void Present(const Ref<DisplayInfo>& record) = 0;

private:
    void OnCreated() override;
    void OnShowStarted();

    float seconds;
    Handle<Screen> element;
    Handle<DisplayHandler> handler;
};

// A row of slots for what a record grants.
class RewardRow : public Component {
public:
    static Piece<RewardRow> Build(Layout parent);

    void Setup(const List<Ref<Resource>>& rewards);
};

class LevelUpWindow : public TimedDisplayWindow {
public:
    LevelUpWindow() : TimedDisplayWindow(3) {}

    Handle<RewardRow> origin;

private:
    void Present(const Ref<DisplayInfo>& record) override;
};

class PromotionWindow : public TimedDisplayWindow {
public:
    PromotionWindow() : TimedDisplayWindow(4) {}

private:
    void Present(const Ref<DisplayInfo>& record) override;
};

// Flies a battle's rewards to the counters, which were lowered by them when the lobby opened.
class RewardWindow : public TimedDisplayWindow {
public:
    static constexpr float SECONDS = 2;

    RewardWindow() : TimedDisplayWindow(SECONDS) {}

    Handle<Object> origin;

    static bool HasEnergy(const Ref<RewardInfo>& info);

private:
    void Present(const Ref<DisplayInfo>& record) override;
};

void BuildDisplayWindows(Layout ui);

}  // namespace Vorn
