#pragma once

#include "frame/kit/layout.h"
#include "lobby/shop/shop_content.h"

namespace Vorn {

class BoosterWidget;
class TreasureWidget;
class UnitBuyWidget;
class UnitSellWidget;

class ShopCellView : public CellView {
public:
    static constexpr int WIDGET_PER_CELL = 3;

    void SetContent(std::shared_ptr<const ShopContent> row);

protected:
    template <class Widget>
    using Widgets = std::array<Handle<Widget>, WIDGET_PER_CELL>;

    // The list gives each kind of cell only its own kind of row.
    template <class Content>
    const Content& ContentAs() const {
        return dynamic_cast<const Content&>(*content);
    }

private:
    virtual void Show() {}

    std::shared_ptr<const ShopContent> content;
};

class ShopHeaderCellView : public ShopCellView {
public:
    Handle<Image> headerImage;
    Handle<Label> shopName;
    Handle<Label> shopDesc;

protected:
    void Show() override;
};

// A header with a countdown. That of the unit goods also renews them for gems.
class ShopTimeHeaderCellView : public ShopHeaderCellView {
public:
    Handle<Button> shopRefreshBtn;

    void OnRenewClicked();
    static void Renew(int price);

private:
    void OnFrame(float) override { ShowTimeLeft(); }
    void Show() override;
    void ShowTimeLeft();
};

class ShopContentTreasureCellView : public ShopCellView {
public:
    Widgets<TreasureWidget> widgets;

private:
    void Show() override;
};

class ShopContentBoosterCellView : public ShopCellView {
public:
    Widgets<BoosterWidget> widgets;

private:
    void Show() override;
};

// A limited offer: its chest, what that holds, and how many are left.
class ShopContentChestCellView : public ShopCellView {
public:
    Handle<TreasureWidget> treasureWidget;
    Handle<Label> amountsTmt;
    Handle<Label> starsTmt;
    Handle<Label> availTmt;

private:
    void Show() override;
};

class ShopContentBuyCellView : public ShopCellView {
public:
    Widgets<UnitBuyWidget> widgets;

private:
    void Show() override;
};

class ShopContentSellCellView : public ShopCellView {
public:
    Widgets<UnitSellWidget> widgets;

private:
    void Show() override;
};

class ShopFooterCellView : public ShopCellView {};

}  // namespace Vorn
