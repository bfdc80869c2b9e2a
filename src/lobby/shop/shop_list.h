/*
 * Declares the shop list, which is at once a component, a listener for lobby refreshes and the
 * data source of its scroller, and the small component behind the shop tab's badge. The cell kinds
 * and the scroller are filled in from outside before the first frame, when Setup loads the rows
 * and connects the scroller.
 */
#pragma once

#include "frame/kit/layout.h"
#include "lobby/shop/shop_content.h"
#include "session/lobby_topics.h"

namespace Vorn {

// The shop: the league's chests, boosters, limited offers and the unit goods, as one list.
class ShopList : public Component, public IRefreshable, public IListSource {
public:
    static constexpr int GOODS_PER_CELL = 3;

    // The recipe and the height travel together because the scroller asks for a row's height
    // separately from its cell. Rows keep pointers to these members, so they must stay in place
    // while rows exist.
    struct CellKind {
        Template recipe;
        float height = 0;
    };

    CellKind shopHeaderTemplate;
    CellKind shopTimeHeaderTemplate;
    CellKind shopContentTreasureTemplate;
    CellKind shopContentBoosterTemplate;
    CellKind shopContentChestTemplate;
    CellKind shopContentBuyTemplate;
    CellKind shopContentSellTemplate;
    CellKind shopFooterTemplate;
    Handle<RecyclingList> scroller;

    void Refresh();
    void OnRefresh() override { Refresh(); }

    int GetNumberOfCells() override { return static_cast<int>(shopContents.size()); }
    // The index is not checked; it has to be below GetNumberOfCells.
    float GetCellViewSize(int dataIndex) override { return shopContents[dataIndex].kind->height; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    struct Row {
        const CellKind* kind;
        std::shared_ptr<const ShopContent> content;
    };

    void OnCreated() override;
    void OnFirstFrame() override { Setup(); }
    void OnFrame(float) override;
    void Setup();
    void LoadContents();
    void LoadChests();
    void LoadBoosters();
    void LoadOffer(const Ref<ShopTreasureInfo>& offer);
    void LoadUnitGoods();
    template <class Content>
    std::shared_ptr<Content> Append(const CellKind& kind);

    std::vector<Row> shopContents;
    // The same object as the content of the unit goods' header row, held here as non-const so that
    // the countdown can be updated. Each load replaces it.
    std::shared_ptr<ShopContentTimeHeader> unitBuyHeader;
    bool initialized = false;
};

// The shop's tab, which carries a badge while the legendary offer runs.
class ShopMenu : public Component, public IRefreshable {
public:
    Handle<BadgeWidget> badgeWidget;

    void Setup();
    void OnRefresh() override { Setup(); }

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Shop, this); }
    void OnFirstFrame() override { Setup(); }
};

}  // namespace Vorn
