/*
 * Turns the session's shop data into one flat list of rows and gives the scroller a cell for each
 * row on request. LoadContents clears the rows and appends them again section by section, and
 * every section opens with a header and ends with a footer. A row ties a cell kind to a content
 * record, and GetCellView later brings the two together in a recycled cell. Nothing is loaded
 * before the first frame; after that, lobby topics trigger a full reload. The tab's badge is
 * worked out apart from the list, straight from the legendary offer.
 */
#include "lobby/shop/shop_list.h"

#include "frame/helpers.h"
#include "lobby/shop/shop_cells.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr Color CHEST_COLOR = Color::Hex(0xe68200);
constexpr Color BOOSTER_COLOR = Color::Hex(0xb400e6);
constexpr Color UNIT_COLOR = Color::Hex(0xb43246);

void Entitle(ShopContentHeader& header, Color color, const char* name, const char* description = nullptr) {
    header.shopColor = color;
    header.shopName = Helpers::GetStr(name);
    if (description) header.shopDesc = Helpers::GetStr(description);
}

// A pack is listed only if the tables know its chest, that chest's league is not above the
// player's, time is left and at least one remains. The null test has to come first because the
// league is read from the chest.
bool IsOnSale(const ShopTreasureInfo& pack) {
    const Ref<TreasureData> chest = DataMgr::Instance()->GetTreasureData(pack.TreasureId);
    return chest && chest->LeagueId <= SessionMgr::Instance()->sessionUserInfo->LeagueId && pack.LeftTime > 0 &&
           pack.LeftCount >= 1;
}

}  // namespace

void ShopList::OnCreated() {
    for (const LobbyTopic topic : {LobbyTopic::Shop, LobbyTopic::User, LobbyTopic::Booster}) {
        LobbyTopics::Register(topic, this);
    }
}

void ShopList::Setup() {
    initialized = true;
    LoadContents();
    scroller->SetSource(this);
}

void ShopList::Refresh() {
    // Topics are registered on creation but the scroller gets its source only in Setup, so a
    // refresh in between is dropped. Setup then loads whatever the session holds by that time.
    if (!initialized) return;
    LoadContents();
    scroller->ReloadInPlace();
}

void ShopList::OnFrame(float) {
    // The row in the list shares this header object, so the new time reaches a cell that shows it
    // without a reload.
    if (unitBuyHeader) unitBuyHeader->shopLeftTime = SessionMgr::Instance()->ShopBuyInfo->LeftTime;
}

CellView& ShopList::GetCellView(RecyclingList& list, int dataIndex) {
    const Row& row = shopContents[dataIndex];
    // Kind and content must match: the cell casts the content by reference to its own type, and a
    // wrong pair would throw std::bad_cast.
    auto& cell = list.GetCell<ShopCellView>(row.kind->recipe);
    cell.SetContent(row.content);
    return cell;
}

template <class Content>
std::shared_ptr<Content> ShopList::Append(const CellKind& kind) {
    auto content = std::make_shared<Content>();
    // Only the address of the kind is stored, so callers pass the list's own members and never a
    // temporary. The returned pointer stays writable, which lets the caller fill the record after
    // it is in the list.
    shopContents.push_back({&kind, content});
    return content;
}

void ShopList::LoadContents() {
    const SessionMgr& session = *SessionMgr::Instance();
    shopContents.clear();
    LoadChests();
    if (!session.BoosterInfoList.empty()) LoadBoosters();
    if (session.LegendaryTreasureInfo->TreasureId > 0) LoadOffer(session.LegendaryTreasureInfo);
    for (const Ref<ShopTreasureInfo>& pack : session.UnitPackInfoList) {
        if (IsOnSale(*pack)) LoadOffer(pack);
    }
    LoadUnitGoods();
}

void ShopList::LoadChests() {
    Entitle(*Append<ShopContentHeader>(shopHeaderTemplate), CHEST_COLOR, "LBL_ShopTreasureBuy");
    Append<ShopContentTreasure>(shopContentTreasureTemplate)->treasureList = DataMgr::Instance()->GetShopTreasures();
    Append<ShopContentFooter>(shopFooterTemplate);
}

void ShopList::LoadBoosters() {
    Entitle(*Append<ShopContentHeader>(shopHeaderTemplate), BOOSTER_COLOR, "LBL_ShopBoosterBuy");
    Append<ShopContentBooster>(shopContentBoosterTemplate)->boosterList = SessionMgr::Instance()->BoosterInfoList;
    Append<ShopContentFooter>(shopFooterTemplate);
}

// The unit packs come here only with a chest of the tables; the legendary offer may come without one.
void ShopList::LoadOffer(const Ref<ShopTreasureInfo>& offer) {
    const auto header = Append<ShopContentTimeHeader>(shopTimeHeaderTemplate);
    Entitle(*header, CHEST_COLOR, "LBL_ShopChestBuy", "LBL_ShopChestBuyLeft");
    header->shopInfo = offer;

    const auto row = Append<ShopContentChest>(shopContentChestTemplate);
    row->treasureData = DataMgr::Instance()->GetTreasureData(offer->TreasureId);
    row->avails = offer->LeftCount;
    row->max = offer->LimitCount;
    Append<ShopContentFooter>(shopFooterTemplate);
}

void ShopList::LoadUnitGoods() {
    const Ref<ShopBuyInfo> shop = SessionMgr::Instance()->ShopBuyInfo;
    unitBuyHeader = Append<ShopContentTimeHeader>(shopTimeHeaderTemplate);
    Entitle(*unitBuyHeader, UNIT_COLOR, "LBL_ShopUnitBuy", "LBL_ShopUnitBuyRefresh");
    unitBuyHeader->renew = true;
    unitBuyHeader->shopLeftTime = shop->LeftTime;
    if (!shop) return;

    std::shared_ptr<ShopContentBuy> row;
    for (int index = 0; index < std::ssize(shop->GoodsInfo); ++index) {
        // Every third item opens a new row. Seven goods give rows 0, 1 and 2 with 3, 3 and 1
        // items; item 5 goes to row 5 / 3 = 1. With no goods the section is just its header and
        // footer.
        if (index % GOODS_PER_CELL == 0) row = Append<ShopContentBuy>(shopContentBuyTemplate);
        row->index = index / GOODS_PER_CELL;
        row->buyList.push_back(shop->GoodsInfo[index]);
    }
    Append<ShopContentFooter>(shopFooterTemplate);
}

void ShopMenu::Setup() {
    const Ref<ShopTreasureInfo> offer = SessionMgr::Instance()->LegendaryTreasureInfo;
    // The badge needs time left as well as a chest id, while the list shows the offer's row on the
    // id alone.
    badgeWidget->GetObject().SetActive(offer->TreasureId > 0 && offer->LeftTime > 0);
    badgeWidget->SetColor(BadgeWidget::BadgeColor::Yellow);
    badgeWidget->SetChar('!');
}

}  // namespace Vorn
