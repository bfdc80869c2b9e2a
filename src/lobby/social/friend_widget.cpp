/*
 * Fills the friend cards and the rows that hold them. A row passes its share of the friends to
 * Fill, which each kind of row overrides to choose the card's Setup and its reward. Gift cards
 * start from the session's gift record and can swap the reward and the tick for a countdown, which
 * OnFrame keeps current.
 */
#include "lobby/social/friend_widget.h"

#include <numeric>

#include "frame/helpers.h"
#include "frame/ui/small_widgets.h"
#include "gamedata/record_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// Friends without a picture are told apart by a colour that stays theirs.
Color ColorOf(std::string_view id) {
    constexpr std::array COLORS{Theme::RED, Theme::GOLD, Theme::GREEN, Theme::BLUE, Theme::PURPLE};
    // Adds up the id's characters: "12" gives 49 + 50 = 99, and 99 % 5 = 4, which is purple.
    return COLORS[std::accumulate(id.begin(), id.end(), size_t{0}) % COLORS.size()];
}

}  // namespace

void FriendWidget::OnCreated() {
    // The tick goes into the shared friend record, so it outlives the card's reuse for another
    // friend.
    friendCheck->onChanged.Add(this, [this](bool on) { friendInfo->check = on; });
}

void FriendWidget::Setup(std::shared_ptr<FriendInfo> info) {
    friendInfo = std::move(info);
    SetWaiting(false);
    SetContent();
}

void FriendWidget::Setup(const Ref<GiftInfo>& gift) {
    giftInfo = gift;
    Setup(gift ? FacebookMgr::Instance()->GetFriendInfo(gift->Id) : nullptr);
    // Must follow the other Setup, which clears the waiting state. giftInfo is set before both
    // because the countdown reads its id.
    SetWaiting(gift->Status == GiftInfo::GiftStatus::Waiting);
}

void FriendWidget::SetContent() {
    GetObject().SetActive(friendInfo != nullptr);
    if (!friendInfo) return;
    friendName->SetText(friendInfo->name);
    friendCheck->SetOn(friendInfo->check, false);
    pictureFrame->color = ColorOf(friendInfo->id);
    // The default comes first, so a reused card does not keep the previous friend's picture while
    // the new one loads.
    friendPicture->sprite = defaultProfile;
    auto& loader = GetObject().GetOrAdd<AsyncLoader>();
    friendInfo->picture.empty() ? loader.Cancel() : loader.LoadUrl(*friendPicture, friendInfo->picture);
}

void FriendWidget::SetWaiting(bool waiting) {
    RewardTmt->GetObject().SetActive(!waiting);
    friendCheck->GetObject().SetActive(!waiting);
    cooltimeTxt->GetObject().SetActive(waiting);
    // Fills in the countdown at once instead of a frame later.
    OnFrame(0);
}

void FriendWidget::SetResource(const Ref<Resource>& resource) {
    RewardTmt->SetText(Helpers::PriceToSell(resource, false, false));
}

void FriendWidget::OnFrame(float) {
    if (!cooltimeTxt->GetObject().IsActive()) return;
    // A merge may have replaced the record that the session counts down.
    cooltimeTxt->SetText(Helpers::GetTimeString(SessionMgr::Instance()->GetGiftInfo(giftInfo->Id)->LeftTime));
}

void FriendCellView::Setup(std::span<const std::shared_ptr<FriendInfo>> friends) {
    for (size_t i = 0; i < friendWidgets.size(); ++i) {
        // Five friends leave one for the third row, whose second card is then hidden.
        i < friends.size() ? Fill(*friendWidgets[i], friends[i]) : friendWidgets[i]->GetObject().SetActive(false);
    }
}

void InviteCellView::Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) {
    widget.Setup(info);
    widget.SetResource(DataMgr::Instance()->Constants()->FacebookInviteGift);
}

void RequestCellView::Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) {
    widget.Setup(info);
    widget.SetResource(DataMgr::Instance()->Constants()->FacebookFriendGift);
}

void GiftCellView::Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) {
    widget.Setup(SessionMgr::Instance()->GetGiftInfo(info->id));
    widget.SetResource(DataMgr::Instance()->Constants()->FacebookFriendGift);
}

}  // namespace Vorn
