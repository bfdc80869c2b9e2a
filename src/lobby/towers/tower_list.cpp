/*
 * Lists the tower families in one scrolling column and shows the current tower in a panel.
 * LoadContents flattens each family into a header and an attribute cell, with footers between
 * families, and the list then asks for sizes and cells by index into that column. Setup also
 * places the list at the current tower, while a refresh only rebuilds the contents.
 */
#include "lobby/towers/tower_list.h"

#include "frame/global.h"
#include "lobby/hub/list_window.h"
#include "session/session_mgr.h"
#include "widgets/control_helpers.h"

namespace Vorn {

void TowerHeaderCellView::SetContent(const TowerContent& content) {
    const auto& family = std::get<TowerHeader>(content);
    towerWidget->Setup(family.towerData->Group, family.towerInfo->Seq, true);
}

void TowerAttribCellView::SetContent(const TowerContent& content) {
    const auto& family = std::get<TowerAttrib>(content);
    family.towerInfo ? towerDetailWidget->SetInfo(family.towerInfo) : towerDetailWidget->SetData(family.towerData);
    towerDesc->SetTerm({Global::STR_TOWER + family.towerData->Desc});
}

void TowerList::OnCreated() {
    LobbyTopics::Register(LobbyTopic::Tower, this);
    LobbyTopics::Register(LobbyTopic::User, this);
}

void TowerList::Setup() {
    const float top = DepthAboveMiddle(*scroller, OFFSET);
    const float section = TowerHeaderCellView::HEIGHT + TowerAttribCellView::HEIGHT;
    // Both paddings and one section add up to the view's length: a view of 1000, a section of 400
    // and a top of 200 leave 400 for the other padding.
    scroller->padding = {0, std::trunc(scroller->scrollView->ViewLength() - section - top), 0, top};
    // Loaded before the list gets its source, which answers from these contents; Snap comes last,
    // as it needs both.
    LoadContents();
    scroller->SetSource(this);
    Snap();
}

void TowerList::OnRefresh() {
    LoadContents();
    // There is no Snap here, so an update does not pull the player back to the current tower.
    scroller->ReloadInPlace();
}

void TowerList::LoadContents() {
    towerContents.clear();
    for (const Ref<TowerData>& tower : DataMgr::Instance()->Towers()) {
        if (tower->Order != 1) continue;
        const TowerFamily family{tower, SessionMgr::Instance()->GetTowerInfo(tower->Group)};
        // Footers stand only between families: three families make 8 cells, with their headers at
        // 0, 3 and 6.
        if (!towerContents.empty()) towerContents.emplace_back(TowerFooter{});
        towerContents.emplace_back(TowerHeader{family});
        towerContents.emplace_back(TowerAttrib{family});
    }
}

void TowerList::Snap() {
    const auto current = SessionMgr::Instance()->GetCurrentTowerInfo();
    // Without a current tower, or when its family is not listed, the scroll position is left
    // alone.
    for (int i = 0; current && i < GetNumberOfCells(); ++i) {
        const auto* header = std::get_if<TowerHeader>(&towerContents[i]);
        if (header && header->towerData->Group == current->Group) return SnapAboveMiddle(*scroller, i, OFFSET);
    }
}

float TowerList::GetCellViewSize(int dataIndex) {
    // In the order of TowerContent's alternatives, since index() picks from it; cellTemplates has
    // to keep the same order.
    constexpr float HEIGHTS[]{TowerHeaderCellView::HEIGHT, TowerAttribCellView::HEIGHT, TowerFooterCellView::HEIGHT};
    return HEIGHTS[towerContents[dataIndex].index()];
}

CellView& TowerList::GetCellView(RecyclingList& list, int dataIndex) {
    const TowerContent& content = towerContents[dataIndex];
    auto& cell = list.GetCell<TowerContentCellView>(cellTemplates[content.index()]);
    cell.SetContent(content);
    return cell;
}

void TowerInfoPanel::OnCreated() {
    LobbyTopics::Register(LobbyTopic::User, this);
    LobbyTopics::Register(LobbyTopic::Tower, this);
}

void TowerInfoPanel::OnRefresh() {
    const auto tower = SessionMgr::Instance()->GetCurrentTowerInfo();
    // The panel keeps what it last showed while there is no current tower.
    if (!tower) return;
    towerWidget->Setup(tower->Group, tower->Seq, false);
    towerDetailWidget->Setup(tower);
}

void TowerMenu::OnRefresh() {
    badgeWidget->SetColor(BadgeWidget::BadgeColor::Green);
    ShowCount(*badgeWidget, SessionMgr::Instance()->GetTowerUpgradableCount());
}

}  // namespace Vorn
