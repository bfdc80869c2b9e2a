#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The card that the shops show a product on. Its users fill the pieces.
struct ProductCard {
    static ProductCard Build(Layout root, Color color);
    // A ribbon across the foot of the picture.
    Piece<Label> Tag(Color color) const;

    Piece<Button> button;
    Piece<Image> face;
    Piece<Label> name;
    Layout stage;
    Piece<Image> icon;
    Piece<Label> detail;
    Piece<Label> price;  // On a plate of its own.
};

// A coloured ribbon across a list, which heads a section.
Piece<Image> BuildSectionBanner(Layout parent, Color color);
// A large picture in a sunburst, for a dialog.
Piece<Image> BuildShowcase(Layout parent, Color color);

}  // namespace Vorn
