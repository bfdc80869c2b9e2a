/*
 * Builds the side button for mail, the mail window and the dialog that shows a letter. The
 * builders create widgets through Layout, add the component that will run them and store handles
 * to the widgets in its public fields; no mail is read here. BuildMailWindow puts the inbox and
 * the contact form into one page box and gives MailWindow both of them along with their tab
 * buttons. The inbox rows come later, from the template that BuildInbox leaves in the list.
 */
#include "lobby/hub/small_pieces.h"
#include "lobby/mail/contact_form.h"
#include "lobby/mail/mail_dialog.h"
#include "lobby/mail/mail_window.h"
#include "widgets/reward_widgets.h"

namespace Vorn {
namespace {

constexpr float PAGE_HEIGHT = 620;

// Serves as the list's cell template, so it knows no particular mail: it sets no text and only
// binds the handles through which MailCellView can be filled.
void BuildMailCell(Layout ui) {
    auto& cell = ui.Add<MailCellView>();
    const auto row = ui.Tappable("viewBtn").AsRow(16).Padding({18, 18, 16, 10}).OnClick(cell, &MailCellView::OnView);
    row.Panel("Plate").Fill();
    const auto icon = row.Image("Icon").Size(84);
    cell.icon = icon;
    cell.newMark =
        icon.Image("New", "UI/kit/badge_red").Size(28).Pin(Anchor::TOP_RIGHT, {-6, -8}).With<Pulse>(1.2f, 0.9f);
    // Starting from width 0 and growing by Flex, the column takes what the icon and the arrow
    // leave, however long the texts are.
    const Layout texts = row.Column("Texts", 0).Width(0).Flex();
    cell.titleTxt = texts.Text("titleTxt", Theme::Outlined(30)).Align(Anchor::LEFT).Height(40);
    cell.contentTxt = texts.Text("contentTxt", Theme::NOTE).Wrap().Align(Anchor::TOP_LEFT).Height(58);
    row.Icon("ico_arrow", 40);
}

MailList& BuildInbox(Layout page) {
    const auto well = page.Panel("MailList", Surface::Inset);
    auto& list = well.Add<MailList>();
    list.emptyNote = BuildEmptyNote(well, "ico_mail", Term{"LBL_MailEmpty"});
    list.scroller = well.List("scroller").Fill(Edges::All(12));
    list.cellViewTemplate = {"MailCellView", BuildMailCell};
    return list;
}

// Returns the column and not the ContactForm: MailWindow is given the laid-out element here, while
// for the inbox it is given the list component.
Layout BuildContactForm(Layout page) {
    const Layout column = page.Column("ContactForm", 10);
    auto& form = column.Add<ContactForm>();
    column.Paragraph(Term{"LBL_MailContactNote"});
    form.inputFld = column.Input("inputFld", Term{"LBL_MailContactHint"}, true).Flex();
    form.lengthTxt = column.Text("lengthTxt", Theme::NOTE).Align(Anchor::RIGHT);
    form.sendBtn = column.Button("sendBtn", Term{"LBL_MailSend"}).Width(320);
    return column;
}

void BuildMailWindow(Layout ui) {
    const auto window = ui.Window("MailWindow", Term{"LBL_Mail"});
    auto& mail = window.Add<MailWindow>();
    mail.element = window;
    const Layout tabs = window.Row("Tabs", 8);
    mail.inboxButton = tabs.Tab("inboxButton", Term{"LBL_MailInbox"});
    mail.contactButton = tabs.Tab("contactButton", Term{"LBL_MailContact"});
    // The inbox and the form share this box, so its fixed height keeps the window from changing
    // size between the tabs.
    const Layout page = window.Box("Page").Height(PAGE_HEIGHT);
    mail.mailList = BuildInbox(page);
    mail.contactForm = BuildContactForm(page);
}

void BuildMailDialog(Layout ui) {
    const auto window = ui.Window("MailDialog", Term{}, {.width = 620});
    auto& dialog = window.Add<MailDialog>();
    // The window is created with an empty term; through this handle the dialog can write into the
    // window's own heading.
    dialog.titleTxt = window.title;
    const auto letter = window.Panel("Letter", Surface::Pale).AsColumn(10).Padding({30, 34, 30, 20});
    letter.Icon("ico_mail", 90);
    dialog.contentTxt = letter.Text("contentTxt", Theme::ON_PALE).Wrap();
    // Left without children, since the number of rewards is not known while the layout is built.
    dialog.rewardTransform = window.Grid("Rewards", RewardWidget::SIZE, 0, 8).Align(Anchor::CENTER);
    dialog.rewardTxt = window.Text(Term{"LBL_MailClaimed"}).Tint(Theme::GREEN);
    dialog.claimBtn = window.Button("claimBtn", Term{"LBL_MailClaim"}).Width(320).OnClick(dialog, &MailDialog::OnClaim);
}

}  // namespace

void BuildMailButton(Layout column) {
    const auto button = BuildSideButton(column, "MailButton", "ico_mail", Term{"LBL_Mail"});
    auto& mail = button.Add<MailButton>();
    // BuildSideButton hands back only the button, so the badge it made has to be looked up among
    // the children.
    mail.badge = button.GetObject().GetInChildren<BadgeWidget>(true);
    button.OnClick(mail, &MailButton::OnClick);
}

void BuildMailWindows(Layout ui) {
    BuildMailWindow(ui);
    BuildMailDialog(ui);
}

}  // namespace Vorn
