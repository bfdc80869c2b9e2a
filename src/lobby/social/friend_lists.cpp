/*
 * Fills the invite, request and gift lists from FacebookMgr and keeps their buttons in step. Each
 * list registers through Listen for a lobby topic, its own fetch callback and the moment its
 * screen starts to show. Setup starts a fetch, and the callback then passes the result to Show,
 * which gives the scroller its source. Rows hold several friends each.
 */
#include "lobby/social/friend_lists.h"

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "lobby/social/binding_buttons.h"
#include "lobby/social/social_panel.h"

namespace Vorn {
namespace {

FacebookMgr& Facebook() {
    return *FacebookMgr::Instance();
}

}  // namespace

void RequestButton::Setup() {
    requestLbl->SetTerm(Term{Facebook().RequestList().empty() ? "LBL_InviteBtn" : "LBL_RequestBtn"});
}

void RequestButton::OnClick() {
    Facebook().RequestList().empty() ? GuiMgr::ShowElement("InvitationDialog", true) : Facebook().Request();
}

// The label names what OnClick will do: accept if there are gifts, ask friends if there are none,
// invite if there are no friends either. The gift count is kept for the click, so Setup must run
// again when the gifts change.
void AcceptButton::Setup() {
    acceptables = Facebook().GetGiftCount();
    const char* withoutGifts = Facebook().FriendList().empty() ? "LBL_InviteBtn" : "LBL_RequestBtn";
    acceptLbl->SetTerm(Term{acceptables > 0 ? "LBL_GiftAcceptBtn" : withoutGifts});
}

void AcceptButton::OnClick() {
    if (acceptables > 0) return Facebook().Accept();
    // Without a social panel to switch tabs on, the click falls through to inviting.
    if (!Facebook().FriendList().empty() && socialPanel) return socialPanel->OnTab("RequestTab");
    Facebook().Invite();
}

void FriendList::Listen(LobbyTopic topic, Event<>& listCallback, Action onList) {
    LobbyTopics::Register(topic, this);
    listCallback.Add(this, std::move(onList));
    element->showStarted.Add(this, &FriendList::Setup);
}

void FriendList::Show(const FriendInfos& list) {
    friends = list;
    emptyNote->SetActive(friends.empty());
    // Comes after the friends are stored, because the scroller takes its counts and cells from
    // them.
    scroller->SetSource(this);
}

int FriendList::GetNumberOfCells() {
    return Helpers::GetNumCells(static_cast<int>(friends.size()), FriendCellView::FRIENDS_PER_CELL);
}

CellView& FriendList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<FriendCellView>(cellViewTemplate);
    // The span runs from this row's first friend to the end of the whole list, so the cell itself
    // must stop at its own number of places. With 2 friends to a cell, row 3 would start at friend
    // 6.
    cell.Setup(std::span{friends}.subspan(static_cast<size_t>(dataIndex) * FriendCellView::FRIENDS_PER_CELL));
    return cell;
}

void InviteList::OnCreated() {
    Listen(LobbyTopic::Friend, Facebook().OnInviteListCallback, [this] { OnInviteListCallback(); });
}

void InviteList::Setup() {
    // The list is fetched until a first reply has come; later shows keep that result, and a
    // refresh before it draws nothing.
    if (!fetched) Facebook().FetchInviteList();
}

void InviteList::OnInviteListCallback() {
    fetched = true;
    OnRefresh();
}

void InviteList::OnRefresh() {
    if (fetched) Show(Facebook().InviteList());
}

void RequestList::OnCreated() {
    Listen(LobbyTopic::Friend, Facebook().OnRequestListCallback, [this] { OnRequestListCallback(); });
}

void RequestList::OnRequestListCallback() {
    Show(Facebook().RequestList());
    requestButton->Setup();
}

void RequestList::OnRefresh() {
    if (Facebook().IsLoggedIn()) Setup();
    requestButton->Setup();
}

void GiftList::OnCreated() {
    Listen(LobbyTopic::Gift, Facebook().OnGiftListCallback, [this] { OnGiftListCallback(); });
    // Hidden until the first gift list arrives, since its label depends on the gift count.
    acceptButton->GetObject().SetActive(false);
}

void GiftList::Setup() {
    // Setup is called on show, on refresh and by the connect panel, so the flag keeps a second
    // fetch from starting while one is running; the callback clears it. Without a connection the
    // flag stays unset, and a later call can still fetch.
    if (fetching || !IsSociallyConnected()) return;
    fetching = true;
    Facebook().FetchGiftList();
}

void GiftList::OnGiftListCallback() {
    Show(Facebook().GiftList());
    giftCountTmt->SetText(fmt::format("{} / {}", Facebook().GiftList().size(), FacebookMgr::MAX_REQUST));
    acceptButton->GetObject().SetActive(true);
    acceptButton->Setup();
    fetching = false;
}

void GiftList::OnRefresh() {
    Setup();
    acceptButton->Setup();
}

}  // namespace Vorn
