/*
 * Builds small widgets that several lobby screens can place. The builders that add a component
 * fill in its handles before returning, so callers can set texts and icons straight away.
 */
#include "lobby/hub/small_pieces.h"

#include "frame/helpers.h"

namespace Vorn {

Piece<CoolTimeWidget> CoolTimeWidget::Build(Layout parent, std::string name) {
    const Layout row = parent.Row(std::move(name), 4).Height(36);
    auto& widget = row.Add<CoolTimeWidget>();
    row.Icon("ico_time", 34);
    widget.coolTimeTxt = row.Text("CoolTime", Theme::Outlined(25));
    // The piece pairs the row with its widget, so one result serves both for layout and for
    // setting the time.
    return {row, widget};
}

void CoolTimeWidget::SetCoolTime(double leftTime) {
    coolTimeTxt->SetText(Helpers::GetTimeString(leftTime));
}

Piece<StatusWidget> StatusWidget::Build(Layout parent, std::string name) {
    const auto row = parent.Panel(std::move(name), Surface::Inset).Height(72).AsRow(10).Padding(Edges::Axes(12, 4));
    auto& widget = row.Add<StatusWidget>();
    widget.statusIcon = row.Image("Icon").Size(48);
    // The texts take whatever width the 48-unit icon leaves.
    const Layout texts = row.Column("Texts", -2).Flex();
    widget.statusName = texts.Text("Name", Theme::NOTE).Align(Anchor::LEFT);
    widget.statusValue = texts.Text("Value", Theme::BODY).Align(Anchor::LEFT);
    return {row, widget};
}

Layout BuildEmptyNote(Layout well, std::string_view icon, const Term& text) {
    // The caller has to show the note when the list is empty and hide it again afterwards.
    const Layout note = well.Column("Empty", 20).Width(520).At(Anchor::CENTER).Hidden();
    note.Icon(icon, 170)->grey = true;
    note.Paragraph(text).Tint(Theme::MIST);
    return note;
}

Piece<Button> BuildSideButton(Layout column, std::string name, std::string_view icon, const Term& caption) {
    const auto button = column.Tappable(std::move(name)).Size(104, 108);
    // The plate covers the upper 88 of 108 units and the caption the lower 30, so they overlap by
    // 10.
    const auto plate = button.Panel("Plate").Size(88).At(Anchor::TOP);
    plate.Icon(icon, 66).Pin(Anchor::CENTER, {0, 4});
    button->label = button.Text(caption, Theme::Outlined(21)).Named("Label").AlongBottom(30, Edges::Axes(-4, 0));
    plate.Badge();
    return button;
}

}  // namespace Vorn
