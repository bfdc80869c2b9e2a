/*
 * Builds the shops' shared pieces: the product card with its optional ribbon, the section banner
 * and a dialog's showcase. They hold only layout, and return the pieces for the caller to fill.
 */
#include "lobby/shop/product_card.h"

namespace Vorn {

ProductCard ProductCard::Build(Layout root, Color color) {
    const auto button = root.AsTappable();
    const auto face = button.Image("Card", "UI/shop/card").Tint(color).AsColumn(0).Padding({12, 18, 12, 12});
    const auto name = face.Text("Name", Theme::Outlined(25)).Height(34);
    const Layout stage = face.Box("Stage").Flex();
    // The negative edges let the glow spill 22 beyond the stage on each side.
    stage.Image("Glow", "UI/kit/glow").Tint(Color::White().WithAlpha(0.6f)).Fill(Edges::All(-22));
    const auto icon = stage.Image("Icon").Fill(Edges::All(2));
    const auto detail = face.Text("Detail", Theme::Outlined(27)).Height(38);
    const auto plate = face.Panel("PricePlate", Surface::Pill).Height(50);
    // The values go to the struct's fields by position, so a field that is added or moved must
    // change here too.
    return {button, face, name, stage, icon, detail, plate.Text("Price", Theme::BODY).Fill(Edges::Axes(8, 2))};
}

Piece<Label> ProductCard::Tag(Color color) const {
    const auto tag = stage.Image("Tag", "UI/shop/banner").Tint(color).Size(172, 34).Pin(Anchor::BOTTOM, {0, 13});
    // The pulse sits on the ribbon and carries the text along; the caller gets only the label.
    return tag.With<Pulse>(1.05f, 1.1f).Text("Text", Theme::Outlined(21)).Fill({20, 3, 20, 1});
}

Piece<Image> BuildSectionBanner(Layout parent, Color color) {
    return parent.Image("Banner", "UI/shop/banner").Tint(color).AsRow(10).Padding(Edges::Axes(38, 0));
}

Piece<Image> BuildShowcase(Layout parent, Color color) {
    const Layout stage = parent.Box("Showcase").Height(230);
    stage.Rays(380, color.WithAlpha(0.55f));
    return stage.Image("Icon").Size(190).At(Anchor::CENTER).With<Hover>(6, 2);
}

}  // namespace Vorn
