#pragma once

#include "frame/kit/layout.h"
#include "services/facebook_mgr.h"

namespace Vorn {

// One friend's card. A tap on it picks the friend, or leaves them out.
class FriendWidget : public Component {
public:
    Sprite defaultProfile;
    Handle<Image> friendPicture;
    Handle<Image> pictureFrame;
    Handle<Label> friendName;
    Handle<Label> RewardTmt;
    Handle<Toggle> friendCheck;
    Handle<Label> cooltimeTxt;

    // Without a friend, or a record, the card is hidden.
    void Setup(std::shared_ptr<FriendInfo> info);
    void Setup(const Ref<GiftInfo>& gift);
    void SetResource(const Ref<Resource>& resource);

private:
    void OnCreated() override;
    void OnFrame(float dt) override;
    void SetContent();
    void SetWaiting(bool waiting);

    std::shared_ptr<FriendInfo> friendInfo;
    Ref<GiftInfo> giftInfo;
};

// A row of friends' cards.
class FriendCellView : public CellView {
public:
    static constexpr int FRIENDS_PER_CELL = 2;
    static constexpr float HEIGHT = 132;

    std::array<Handle<FriendWidget>, FRIENDS_PER_CELL> friendWidgets;

    void Setup(std::span<const std::shared_ptr<FriendInfo>> friends);

private:
    virtual void Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) = 0;
};

class InviteCellView : public FriendCellView {
    void Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) override;
};

class RequestCellView : public FriendCellView {
    void Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) override;
};

class GiftCellView : public FriendCellView {
    void Fill(FriendWidget& widget, const std::shared_ptr<FriendInfo>& info) override;
};

}  // namespace Vorn
