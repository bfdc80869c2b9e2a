/*
 * Builds one page that shows the widgets of the frame side by side: tabs, a 3D model, values,
 * buttons, an input field, a list and scrolling text. `BuildGallery` lays out the page from top to
 * bottom and leaves the larger panels to the functions above it. Each function receives the part
 * of the layout it may fill.
 */
#include "tests/gallery/gallery.h"

#include "engine/render/model.h"
#include "frame/global.h"
#include "frame/helpers.h"
#include "frame/ui/frame_layouts.h"
#include "tests/found.h"

namespace Vorn {
namespace {

// Is component and list source in one, so it can sit on the list's own object and last as long as
// the list does.
class Portraits : public Component, public IListSource {
public:
    int GetNumberOfCells() override { return std::size(UNITS); }
    float GetCellViewSize(int) override { return 130; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override {
        auto& view = list.GetCell<CellView>(cell);
        // The name has to match the one given in the `cell` template below; otherwise `FindObject`
        // throws. The sprite is set on each call because a recycled cell still has the picture of
        // its last unit.
        Found(FindObject(view.GetObject(), "Portrait").Get<Image>(), "its image")
            .SetSprite(std::string{Global::RES_UNIT_ICON} + UNITS[dataIndex]);
        return view;
    }

private:
    static constexpr const char* UNITS[]{"knight", "dragon", "archer", "yeti", "ninja", "pyro", "owl", "treant"};
    const Template cell{"Cell", [](Layout ui) {
                            ui.With<CellView>().Panel("Card", Surface::Pale).Image("Portrait").Fill(Edges::All(8));
                        }};
};

void BuildModel(Layout panel) {
    // The mask keeps the rays inside the panel.
    panel.With<Mask>().Rays(420, Theme::GOLD.WithAlpha(0.5f));
    const auto stage = panel.Stage("Stage");
    stage->LookAt({2.4f, 2.4f, 4}, {0, 1, 0});
    auto& knight = stage->subject->AddChild("Knight").Add<Model>("Unit/model/knight");
    knight.teamColor = Theme::PLAYER;
    knight.shadowRadius = 0.8f;
    knight.Play("Run");
    panel.Particles("Sparks", {.sprite = "UI/kit/spark",
                               .rate = 20,
                               .lifetime = {0.8f, 1.2f},
                               .size = {16, 36},
                               .speed = {90, 180},
                               .spin = 180,
                               .additive = true});
}

void BuildValues(Layout column) {
    column.Text(Term{"System/APP_TITLE"}, Theme::BANNER);
    column.Counter("Gold", "ico_gold1")->SetNumber(12500);
    column.Bar("Bar", Theme::GREEN, true)->Set(7, 10);
    // Mixes plain text with sprite characters, so the label has to lay out pictures within a line.
    // 3720 seconds are one hour and two minutes.
    column.Text("Rich")->SetText(
        fmt::format("{} 80{} {}", Helpers::GetTimeString(3720), Helpers::SpriteChar(1), Helpers::NextStatStr(12)));
    column.Checkbox("Checkbox", Term{"System/TOS_OK"})->SetOn(true);
}

void BuildButtons(Layout page) {
    const Layout tones = page.Row();
    tones.Button("Confirm", Term{"System/CLIENT_OK"});
    tones.Button("Neutral", Term{"LBL_Stay"}, Tone::Neutral);
    tones.Button("Danger", Term{"LBL_Quit"}, Tone::Danger);

    const Layout others = page.Row();
    others.PriceButton("Price", Term{"System/CLIENT_UPDATE"})->label->SetText("250" + Helpers::SpriteChar(2));
    others.Button("Special", Term{"System/CLIENT_MSG"}, Tone::Special);
    others.Button("Disabled", Term{"LBL_Cancel"})->SetInteractable(false);
    const auto badge = others.IconButton("Icon", "ico_mail", 92).Badge();
    badge->SetCount(3);
    // Activated explicitly, in addition to setting the count.
    badge.GetObject().SetActive(true);
}

}  // namespace

void BuildGallery(Layout scene) {
    const auto canvas = scene.Canvas(Global::MASTER_CANVAS);
    canvas.Background();
    // The background covers the whole canvas, while the page keeps to the safe area.
    const Layout page = canvas.SafeArea().Column().Padding();

    const Layout tabs = page.Row("Tabs", 6);
    tabs.Tab("First", Term{"System/TOS_TITLE"})->SetOn(true);
    tabs.Tab("Second", Term{"System/APP_STATUS"});

    const Layout top = page.Row().Flex(1.6f);
    BuildModel(top.Panel("Model", Surface::Inset).Flex());
    BuildValues(top.Panel("Values").Flex().AsColumn(10).Padding());
    BuildButtons(page);
    page.Input("Input", Term{"System/NAME_MSG"});

    // The list has a fixed height, and the flexible rows and panels share what is left of the
    // page.
    const auto list = page.List("List", true).Height(140);
    list->SetSource(&list.Add<Portraits>());

    const auto scroll = page.Panel("Notes", Surface::Inset).Flex().Scroll("Scroll").Fill(Edges::All(Theme::PADDING));
    for (const char* term : {"System/TOS_MSG", "System/CONNECTION_ERROR_MSG", "System/SERVER_MAINTENANCE_MSG"})
        scroll.Paragraph({term});
    // Put on the canvas and not on the page, and added last, so that it lies over everything else.
    BuildQuitDialog(canvas);
}

}  // namespace Vorn
