#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "protocol/records.h"

namespace Vorn {

// A side's name plate in the battle.
class ArenaUserInfo : public Component {
public:
    Handle<Label> userName;
    Handle<Label> clanName;

    void SetUserInfo(const Ref<UserInfo>& info);
    void SetStageData(const Ref<StageData>& data);
};

// A side's card on the loading screen.
class UserWidget : public Component {
public:
    Handle<Label> userNameTxt;
    Handle<Label> clanNameTxt;
    Handle<Label> trophyTmt;
    Handle<Image> regionIcon;

    void Setup(const Ref<UserInfo>& info);
    void Setup(const Ref<StageData>& data);

private:
    void ShowFlag(const Ref<RegionData>& region);
};

}  // namespace Vorn
