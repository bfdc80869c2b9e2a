/*
 * Paints through the overlay of a captured frame and reads single pixels back, counted from the
 * bottom left. Most tests use one small tile whose red, blue and empty parts tell by colour which
 * part of the picture landed where. The expected pixels lie close to the edges between those
 * parts, so a wrong scale, offset or flip changes them. The last tests are about loading: which
 * files count as missing, and when a fallback serves.
 */
#include "engine/text/text_layout.h"
#include "tests/engine/render/drawing_fixture.h"
#include "tests/found.h"

namespace Vorn {
namespace {

constexpr Rect SCREEN{0, 0, 100, 100};

class PainterTest : public DrawingTest {
protected:
    // Blue, with a red corner at the top left and none at the bottom right; the corners are its border.
    PainterTest() {
        resources.Write("tile.svg", R"(<svg width="30" height="30" data-border="10 10 10 10">
            <path d="M0,0H30V20H20V30H0Z" fill="#0000ff"/><rect width="10" height="10" fill="#ff0000"/></svg>)");
        tile = LoadSprite("tile");
    }

    Sprite tile;
};

TEST_F(PainterTest, APictureIsUprightAndSharpWhenEnlarged) {
    const Pixels frame = Frame([&](Painter& painter) { painter.Draw(tile, {0, 0, 90, 90}); });
    // Enlarged three times, the red corner covers x from 0 to 30 and y from 60 to 90. Pixels 28
    // and 31 lie on either side of its edge and must be pure, not blended. The empty corner is at
    // the lower right, which shows that the picture isn't upside down.
    EXPECT_EQ(RgbAt(frame, 28, 80), 0xFF0000U);
    EXPECT_EQ(RgbAt(frame, 31, 80), 0x0000FFU);
    EXPECT_EQ(RgbAt(frame, 80, 10), 0U);
}

TEST_F(PainterTest, ALargePictureLiesOnWholePixelsAndStillDrawsAtOtherSizes) {
    const Pixels between = Frame([&](Painter& painter) { painter.Draw(tile, {4.6f, 0, 90, 90}); });
    // The left edge moves from 4.6 to 5, so the red corner takes pixels 5 to 34 and blue begins at
    // 35.
    EXPECT_EQ(RgbAt(between, 4, 80), 0U);
    EXPECT_EQ(RgbAt(between, 34, 80), 0xFF0000U);
    EXPECT_EQ(RgbAt(between, 35, 80), 0x0000FFU);

    const Pixels smaller = Frame([&](Painter& painter) { painter.Draw(tile, {0, 0, 81, 81}); });
    // At 81 / 30 = 2.7 times its size, the red corner ends at 27 and the picture at 81.
    EXPECT_EQ(RgbAt(smaller, 24, 70), 0xFF0000U);
    EXPECT_EQ(RgbAt(smaller, 30, 70), 0x0000FFU);
    EXPECT_EQ(RgbAt(smaller, 24, 85), 0U);
}

TEST_F(PainterTest, ASlicedBorderKeepsItsSizeUntilThereIsNoRoom) {
    const Pixels frame = Frame([&](Painter& painter) {
        painter.DrawSliced(tile, {0, 50, 100, 50});
        painter.DrawSliced(tile, {0, 0, 100, 10});
    });
    EXPECT_EQ(RgbAt(frame, 8, 92), 0xFF0000U);
    EXPECT_EQ(RgbAt(frame, 18, 92), 0x0000FFU);
    // Two borders of 10 don't fit in a height of 10, so they shrink to 5 each: red lies above 5
    // and blue below.
    EXPECT_EQ(RgbAt(frame, 2, 8), 0xFF0000U);
    EXPECT_EQ(RgbAt(frame, 2, 2), 0x0000FFU);
}

TEST_F(PainterTest, ClipAndMaskBothHold) {
    const Pixels frame = Frame([&](Painter& painter) {
        painter.SetMask(tile, SCREEN);
        painter.state.masked = true;
        painter.state.clip = {0, 0, 100, 50};
        painter.Fill(SCREEN, Color::White());
    });
    EXPECT_EQ(RgbAt(frame, 50, 49), 0xFFFFFFU);
    EXPECT_EQ(RgbAt(frame, 50, 50), 0U);
    // Within the clip, but the mask is the tile stretched over the screen, and its empty corner
    // lies here.
    EXPECT_EQ(RgbAt(frame, 95, 5), 0U);
}

TEST_F(PainterTest, LayersBlendInOrder) {
    const Pixels frame = Frame([&](Painter& painter) {
        painter.Fill(SCREEN, Color::Hex(0xC80000));
        painter.Fill({0, 0, 50, 100}, Color::Hex(0x0000C8, 0.5f));
        painter.state.additive = true;
        painter.Fill({50, 0, 50, 100}, Color::Hex(0x00C800));
    });
    // Half of 0xC8 is 0x64, for the red below as for the blue above. On the other side the green
    // is added and the red stays whole.
    EXPECT_EQ(RgbAt(frame, 25, 50), 0x640064U);
    EXPECT_EQ(RgbAt(frame, 75, 50), 0xC8C800U);
}

TEST_F(PainterTest, APieFillsClockwiseFromTheTop) {
    const Pixels frame = Frame([&](Painter& painter) { painter.DrawPie(tile, SCREEN, 0.3f); });
    // A share of 0.3 is 108 degrees. Seen from the middle, this pixel lies at about 97 degrees,
    // the next at about 170 and the last at about 353, so only the first is covered.
    EXPECT_EQ(RgbAt(frame, 90, 45), 0x0000FFU);
    EXPECT_EQ(RgbAt(frame, 55, 20), 0U);
    EXPECT_EQ(RgbAt(frame, 45, 90), 0U);
}

TEST_F(PainterTest, AnOutlineSurroundsItsGlyphOnEverySide) {
    TextLayout text;
    text.SetText("I", {.size = 60, .outline = 0.1f, .outlineColor = Color::Hex(0xFF0000)});
    text.Fit(SCREEN.Size());
    const Pixels frame = Frame([&](Painter& painter) { painter.DrawText(text, Vec2{0}); });

    ASSERT_EQ(RgbAt(frame, 50, 50), 0xFFFFFFU);
    for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int thickness = 0;
        // Walks from the middle of the glyph to one side and counts pure red only, so softened
        // edge pixels don't count. The tolerance of 1 allows for them.
        for (int i = 0; i < 50; ++i) thickness += RgbAt(frame, 50 + step.x * i, 50 + step.y * i) == 0xFF0000;
        EXPECT_NEAR(thickness, 5, 1);
    }
}

TEST_F(PainterTest, AGrowingPictureIsRasterisedOnlyAFewTimes) {
    int rasterised = 0;
    const auto rasterise = [&](float scale) {
        ++rasterised;
        return tile->rasterise(scale);
    };
    const auto counted =
        std::make_shared<Picture>(Picture{.size = tile->size, .rasterise = rasterise, .scalable = true});
    Frame([&](Painter& painter) {
        // These are 61 draws at 61 sizes, and the four rasterisations expected below show that
        // neighbouring sizes share one.
        for (float side = 30; side <= 60; side += 0.5f) painter.Draw(counted, {0, 0, side, side});
    });
    EXPECT_EQ(rasterised, 4);
}

TEST_F(PainterTest, BadPicturesAreMissingAndDrawNothing) {
    // Only the signature of a PNG file, with no image after it.
    resources.Write("cut.png", "\x89PNG\r\n\x1a\n");
    resources.Write("empty.svg", "");
    resources.Write("sub/sizeless.svg", "<svg></svg>");
    // The last name would lead to the sound tile, but a path with \"..\" has to be refused all the
    // same.
    for (const char* name : {"absent", "cut", "empty", "sub/sizeless", "sub/../tile"}) {
        EXPECT_EQ(LoadSprite(name), nullptr) << name;
        EXPECT_TRUE(World::Get<Resources>().Missing().contains(name)) << name;
    }
    EXPECT_EQ(RgbAt(Frame([](Painter& painter) { painter.Draw(nullptr, SCREEN); }), 50, 50), 0U);
}

TEST_F(PainterTest, ASavedFrameLoadsAgainAndWinsOverAFallback) {
    const Pixels frame = Frame([&](Painter& painter) { painter.Draw(tile, SCREEN); });
    ASSERT_TRUE(frame.SavePng(resources.folder / "icon_saved.png"));
    World::Get<SpriteLibrary>().SetFallback("icon_", [&](const std::string&) { return tile; });

    EXPECT_EQ(LoadSprite("icon_other"), tile);
    // The name fits the fallback's prefix too, yet the file wins. Red at the top left also shows
    // that saving and loading keep the picture upright.
    EXPECT_EQ(RgbAt(Found(LoadSprite("icon_saved").get(), "the saved frame").rasterise(1), 5, 95), 0xFF0000U);
}

}  // namespace
}  // namespace Vorn
