#pragma once

#include "lobby/social/friend_widget.h"
#include "session/lobby_topics.h"

namespace Vorn {

class SocialPanel;

// Asks the picked friends for gifts; with nobody to ask, it offers to invite some.
class RequestButton : public Component {
public:
    Handle<Label> requestLbl;

    void Setup();
    void OnClick();
};

// Accepts the gifts that have come; with none, it leads to where some can be got.
class AcceptButton : public Component {
public:
    Handle<SocialPanel> socialPanel;
    Handle<Label> acceptLbl;

    void Setup();
    void OnClick();

private:
    int acceptables = 0;
};

// A tab's list of friends, set up whenever its screen is shown.
class FriendList : public Component, public IListSource, public IRefreshable {
public:
    Handle<Screen> element;
    Handle<RecyclingList> scroller;
    Handle<Object> emptyNote;
    Template cellViewTemplate;

    virtual void Setup() = 0;

    int GetNumberOfCells() override;
    float GetCellViewSize(int /*dataIndex*/) override { return FriendCellView::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    void Listen(LobbyTopic topic, Event<>& listCallback, Action onList);
    void Show(const FriendInfos& list);

private:
    FriendInfos friends;
};

class InviteList : public FriendList {
public:
    void Setup() override;
    void OnRefresh() override;

private:
    void OnCreated() override;
    void OnInviteListCallback();

    bool fetched = false;
};

class RequestList : public FriendList {
public:
    Handle<RequestButton> requestButton;

    void Setup() override { FacebookMgr::Instance()->FetchRequestList(); }
    void OnRefresh() override;

private:
    void OnCreated() override;
    void OnRequestListCallback();
};

class GiftList : public FriendList {
public:
    Handle<AcceptButton> acceptButton;
    Handle<Label> giftCountTmt;

    void Setup() override;
    void OnRefresh() override;

private:
    void OnCreated() override;
    void OnGiftListCallback();

    bool fetching = false;
};

}  // namespace Vorn
