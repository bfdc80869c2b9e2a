/*
 * Writes names, clans, trophies and flags onto the labels of a side's card. A side comes either as
 * a user record or as stage data, and both components share the helpers that choose between a
 * player's own text and a looked-up key. A null record leaves the card as it was.
 */
#include "battle/hud/name_cards.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"
#include "gamedata/record_helpers.h"

namespace Vorn {
namespace {

std::string UiText(const std::string& key) {
    return Helpers::GetStr(key, Global::STR_UI);
}

void ShowComputer(Label& name, Label& clan, const std::string& nameKey) {
    name.SetText(UiText(nameKey));
    clan.GetObject().SetActive(false);
}

void ShowUser(Label& name, Label& clan, const UserInfo& info) {
    // A Uid of zero or less marks a computer side: its Name is then a text key, and its clan label
    // is hidden.
    if (info.Uid <= 0) return ShowComputer(name, clan, info.Name);
    name.SetText(info.Name.empty() ? Helpers::GetStr("LBL_Guest") : std::string{info.Name});
    clan.SetText(info.ClanName.empty() ? Helpers::GetStr("LBL_NoClan") : std::string{info.ClanName});
}

}  // namespace

void ArenaUserInfo::SetUserInfo(const Ref<UserInfo>& info) {
    if (info) ShowUser(*userName, *clanName, *info);
}

void ArenaUserInfo::SetStageData(const Ref<StageData>& data) {
    if (data) ShowComputer(*userName, *clanName, data->NpcName);
}

void UserWidget::Setup(const Ref<UserInfo>& info) {
    if (!info) return;
    ShowUser(*userNameTxt, *clanNameTxt, *info);
    trophyTmt->SetText(fmt::format("{}{}", Helpers::SpriteChar(ResourceType::Trophy), info->TrophyPoint));
    ShowFlag(DataMgr::Instance()->GetRegionData(info->RegionId));
}

void UserWidget::Setup(const Ref<StageData>& data) {
    if (!data) return;
    userNameTxt->SetText(UiText(data->NpcName));
    clanNameTxt->SetText(UiText(data->GroupName));
    trophyTmt->GetObject().SetActive(false);
    ShowFlag(DataMgr::Instance()->GetNpcRegionData());
}

void UserWidget::ShowFlag(const Ref<RegionData>& region) {
    // A null region leaves the sprite that is already there.
    if (region) regionIcon->SetSprite(Global::RES_UI_FLAG + region->Icon);
}

}  // namespace Vorn
