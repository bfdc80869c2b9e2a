#pragma once

#include <variant>

#include "lobby/towers/tower_detail.h"
#include "lobby/towers/tower_widget.h"
#include "session/lobby_topics.h"

namespace Vorn {

struct TowerFamily {
    Ref<TowerData> towerData;  // The first tier.
    Ref<TowerInfo> towerInfo;  // Absent when the player owns none of the family.
};
struct TowerHeader : TowerFamily {};
struct TowerAttrib : TowerFamily {};
struct TowerFooter {};
using TowerContent = std::variant<TowerHeader, TowerAttrib, TowerFooter>;

struct TowerContentCellView : CellView {
    virtual void SetContent(const TowerContent&) {}
};

struct TowerHeaderCellView : TowerContentCellView {
    static constexpr float HEIGHT = 330;
    Handle<TowerWidget> towerWidget;

    void RefreshCellView() override { towerWidget->Refresh(); }
    void SetContent(const TowerContent& content) override;
};

struct TowerAttribCellView : TowerContentCellView {
    static constexpr float HEIGHT = 290;
    Handle<TowerDetailWidget> towerDetailWidget;
    Handle<Label> towerDesc;

    void SetContent(const TowerContent& content) override;
};

struct TowerFooterCellView : TowerContentCellView {
    static constexpr float HEIGHT = 26;
};

// Every family of towers, to choose from or to buy.
class TowerList : public Component, public IListSource, public IRefreshable {
public:
    static constexpr int OFFSET = 506;

    Handle<RecyclingList> scroller;
    std::array<Template, std::variant_size_v<TowerContent>> cellTemplates;  // By kind of content.

    // Opens the list at the deck's tower.
    void Setup();
    void OnRefresh() override;

    int GetNumberOfCells() override { return static_cast<int>(towerContents.size()); }
    float GetCellViewSize(int dataIndex) override;
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override;
    void LoadContents();
    void Snap();

    std::vector<TowerContent> towerContents;
};

// The tower page: the deck's tower and its upgrades.
class TowerInfoPanel : public Component, public IRefreshable {
public:
    Handle<TowerWidget> towerWidget;
    Handle<TowerDetailWidget> towerDetailWidget;

    void OnRefresh() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override { OnRefresh(); }
};

// On the page's tab: counts the upgrades that the player can pay for.
class TowerMenu : public Component, public IRefreshable {
public:
    explicit TowerMenu(BadgeWidget& badge) : badgeWidget(badge) {}

    void OnRefresh() override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::User, this); }
    void OnFirstFrame() override { OnRefresh(); }

    Handle<BadgeWidget> badgeWidget;
};

}  // namespace Vorn
