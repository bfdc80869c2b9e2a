/*
 * Builds the social page, its tab in the navigation bar, the invitation dialog and the buttons
 * that bind an account. The helpers at the top make one kind of piece each, add its component and
 * fill in the handles that the component works through. The page is put together in two steps:
 * first the three friend tabs, then the connect panel, which needs the gift list from the first
 * step. Object names given here are also used at run time to find tabs and windows, so they must
 * match their users.
 */
#include "lobby/social/social_layout.h"

#include "frame/effects/effect_scripts.h"
#include "lobby/chests/treasure_widget.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/hub/small_pieces.h"
#include "lobby/social/binding_buttons.h"
#include "lobby/social/connect_panel.h"
#include "lobby/social/friend_lists.h"
#include "lobby/social/invitation_dialog.h"
#include "lobby/social/social_panel.h"

namespace Vorn {
namespace {

constexpr float ACTION_WIDTH = 400;

Handle<Toggle> BuildFriendCheck(Layout card) {
    // The toggle's area fills the whole card, so a tap anywhere on it picks the friend; the small
    // mark in the corner only shows the state.
    const Layout area = card.Box("friendCheck").Fill();
    auto& toggle = area.Add<Toggle>();
    toggle.clickSound = Theme::TOGGLE_SOUND;
    const Layout mark = area.Box("Mark").Size(50).Pin(Anchor::BOTTOM_RIGHT, {-42, 44});
    toggle.face = mark;
    toggle.offMark = mark.Image("Off", "UI/kit/check_off");
    toggle.onMark = mark.Image("On", "UI/kit/check_on");
    return toggle;
}

Handle<FriendWidget> BuildFriendWidget(Layout slot) {
    const auto card = slot.Panel("FriendWidget").AsRow(12).Padding({16, 18, 16, 12});
    auto& widget = card.Add<FriendWidget>();
    const auto frame = card.Image("Frame", "UI/kit/rounded").Size(92);
    widget.pictureFrame = frame;
    // Inset by 6 on each side, the picture is 92 - 12 = 80 across, and the rim left around it
    // shows the colour that FriendWidget derives from the friend's id.
    widget.friendPicture = frame.Image("friendPicture").Fill(Edges::All(6));
    widget.defaultProfile = LoadSprite("UI/icon/ico_profile");

    const Layout texts = card.Column("Texts", 4).Flex();
    widget.friendName = texts.Text("friendName", Theme::Outlined(30)).Literal().Align(Anchor::LEFT).Height(42);
    // The reward and the countdown have the same height and are shown one at a time, so the card's
    // layout stays put when they change places.
    widget.RewardTmt = texts.Text("RewardTmt").Align(Anchor::LEFT).Height(44);
    widget.cooltimeTxt = texts.Text("cooltimeTxt").Tint(Theme::GOLD).Align(Anchor::LEFT).Height(44);
    widget.friendCheck = BuildFriendCheck(card);
    return widget;
}

template <class Cell>
void BuildFriendRow(Layout ui) {
    auto& cell = ui.AsRow(10).Add<Cell>();
    // Starting from width 0, the slots share the row equally whatever their texts need: a row of
    // 610 with its gap of 10 gives two cards of 300.
    for (auto& widget : cell.friendWidgets) widget = BuildFriendWidget(ui.Box("Slot").Width(0).Flex());
}

struct TabLook {
    std::string name;  // "Gift" gives the tab "GiftTab" and the terms that begin with "LBL_Gift".
    const char* icon;
};

// A tab and its page, whose column is left open for the page's button.
template <class List, class Cell>
Piece<List> BuildFriendTab(SocialPanel& panel, Layout tabs, Layout pages, const TabLook& look) {
    // For "Gift", the suffix "Note" makes the term "LBL_GiftNote".
    const auto term = [&](const char* suffix) { return Term{"LBL_" + look.name + suffix}; };
    const auto page = pages.Screen(look.name + "List", Screen::Transition::None).AsColumn();
    // SocialPanel::OnTab compares its argument with this object name, and the page opens on
    // "GiftTab", so the suffix here and the name there have to change together.
    auto& tab = tabs.Tab(look.name + "Tab", term("Tab")).template Add<TabControl>();
    tab.element = page;
    panel.tabs.emplace_back(tab);

    const auto header = page.Panel("Header").AsRow(18).Padding({22, 18, 22, 12}).Height(128);
    header.Icon(look.icon, 88).template With<Pulse>(1.06f, 1.6f);
    header.Paragraph(term("Note")).Align(Anchor::LEFT).Flex();

    const auto well = page.Panel("Well", Surface::Inset).Flex();
    // The list component sits on the page itself, and its element is that same page, so the list
    // can follow the page being shown.
    auto& list = page.template Add<List>();
    list.element = page;
    list.emptyNote = BuildEmptyNote(well, look.icon, term("Empty"));
    list.scroller = well.List("scroller").Fill(Edges::All(12));
    // The list gets a name and a builder for its rows. Cell has to offer friendWidgets, as the
    // FriendCellView types do, and its Fill decides what the cards show.
    list.cellViewTemplate = {look.name + "CellView", BuildFriendRow<Cell>};
    return {page, list};
}

// Puts the component T on the button's own object and sends the clicks to T::OnClick, so T needs a
// method of that name. Both are returned, for the caller to fill in T's handles.
template <class T>
Piece<T> BuildAction(Layout parent, const char* name, const char* term, Tone tone = Tone::Confirm) {
    const auto button = parent.Button(name, Term{term}, tone).Width(ACTION_WIDTH);
    T& action = button.Add<T>();
    button.OnClick(action, &T::OnClick);
    return {button, action};
}

Handle<Label> LabelOf(const Kit& button) {
    // Works only for a piece whose object carries a Button, such as those from BuildAction.
    return button.GetObject().Get<Button>()->label;
}

GiftList& BuildFriendTabs(SocialPanel& panel, Layout column) {
    const Layout tabs = column.Row("Tabs", 8);
    const Layout pages = column.Box("Lists").Flex();

    const auto gifts = BuildFriendTab<GiftList, GiftCellView>(panel, tabs, pages, {"Gift", "ico_gift"});
    // BuildFriendTab makes the same header for each tab and only gifts show a count, so the label
    // is added afterwards. The header is found by its object name, and the label follows the note,
    // which takes up the free width.
    gifts->giftCountTmt =
        Layout{*gifts.GetObject().Find("Header")}.Text("giftCountTmt", Theme::HEADING).Tint(Theme::GOLD).Width(120);
    const auto accept = BuildAction<AcceptButton>(gifts, "AcceptButton", "LBL_GiftAcceptBtn");
    accept->acceptLbl = LabelOf(accept);
    accept->socialPanel = panel;
    gifts->acceptButton = accept;

    const auto requests = BuildFriendTab<RequestList, RequestCellView>(panel, tabs, pages, {"Request", "ico_key"});
    const auto request = BuildAction<RequestButton>(requests, "RequestButton", "LBL_RequestBtn");
    request->requestLbl = LabelOf(request);
    requests->requestButton = request;

    const auto invites = BuildFriendTab<InviteList, InviteCellView>(panel, tabs, pages, {"Invite", "ico_friends"});
    BuildAction<InviteButton>(invites, "InviteButton", "LBL_InviteBtn");
    // The gift list is the one that the connect panel has to know.
    return *gifts;
}

void BuildConnectPrize(ConnectPanel& panel, Layout stage) {
    stage.Rays(520, Theme::GOLD.WithAlpha(0.4f));
    constexpr float CARD_SCALE = 1.25f;
    panel.treasureWidget = TreasureWidget::Build(stage).Pin(Anchor::CENTER, {0, 14}).With<Hover>();
    // Enlarges the finished card as a whole, so its inner layout keeps its own measures.
    panel.treasureWidget->GetObject().SetLocalScale(CARD_SCALE);
    // Across the card's picture, clear of its texts.
    panel.receivedLbl =
        stage.Text(Term{"LBL_ConnectReceived"}, Theme::TITLE).Tint(Theme::GREEN).Pin(Anchor::CENTER, {0, 80});

    const Layout sparkles = stage.Box("Sparkles");
    // At 9 sparks a second, each living 1.1 seconds on average, about 10 are in sight at a time.
    sparkles.Particles("Sparks", {.sprite = "UI/kit/spark",
                                  .rate = 9,
                                  .lifetime = {0.8f, 1.4f},
                                  .size = {22, 46},
                                  .speed = {10, 40},
                                  .area = {210, 170, 0},
                                  .spin = 90,
                                  .startColor = Theme::GOLD,
                                  .fadeIn = 0.3f,
                                  .additive = true});
    panel.activator = sparkles.Add<ParticleActivator>();
}

void BuildBenefit(Layout column, std::string_view icon, const char* term) {
    const auto row = column.Panel("Benefit", Surface::Inset).AsRow(18).Padding(Edges::Axes(20, 8)).Height(88);
    row.Icon(icon, 64);
    row.Paragraph(Term{term}).Align(Anchor::LEFT).Flex();
}

Piece<Screen> BuildConnectPanel(Layout page, GiftList& giftList) {
    const auto screen = page.Screen("ConnectPanel", Screen::Transition::None).Fill({8, 12, 8, 20});
    auto& panel = screen.Add<ConnectPanel>();
    panel.element = screen;
    panel.giftList = giftList;

    const auto plate = screen.Panel("Plate").With<PointerTarget>().AsColumn(12).Padding({36, 44, 36, 36});
    plate.Text(Term{"LBL_ConnectTitle"}, Theme::Outlined(52, Theme::GOLD));
    BuildConnectPrize(panel, plate.Box("Stage").Flex());
    BuildBenefit(plate, "booster_chest", "LBL_ConnectChest");
    BuildBenefit(plate, "ico_gift", "LBL_ConnectGifts");
    BuildBenefit(plate, "ico_lock", "LBL_ConnectSafe");
    // With the column's spacing of 12 on either side, this leaves 12 + 10 + 12 = 34 above the
    // button.
    plate.Box("Gap").Height(10);

    // The width set here replaces the ACTION_WIDTH that BuildAction gives.
    const auto button = BuildAction<ConnectButton>(plate, "ConnectButton", "LBL_ConnectBtn")
                            .Width(480)
                            .Height(108)
                            .With<Pulse>(1.03f, 1.2f);
    button->connectPanel = panel;
    button->connectLbl = LabelOf(button);
    // A second label on the same button, next to the one it was built with; the component holds
    // both, one for connecting and one for receiving.
    button->receiveLbl = button.Text(Term{"LBL_ConnectReceive"}, Theme::HEADING);
    return screen;
}

// Answers with the labels of the reward and of the count.
std::pair<Handle<Label>, Handle<Label>> BuildInvitationCard(Layout row, const std::string& name,
                                                            std::string_view icon) {
    // Width 0 with Flex gives the two cards equal halves, however long their texts are.
    const auto card = row.Panel(name, Surface::Inset).AsColumn(8).Padding(18).Width(0).Flex();
    card.Icon(icon, 120);
    // For "Join", the terms are "LBL_JoinReward" here and "LBL_JoinCount" in the tally.
    card.Paragraph(Term{"LBL_" + name + "Reward"}).Height(76);
    const auto reward = card.Text("Reward", Theme::TITLE).Height(56);
    const auto tally = card.Panel("Tally", Surface::Pill).AsRow().Padding(Edges::Axes(20, 0)).Height(52);
    tally.Text(Term{"LBL_" + name + "Count"}, Theme::NOTE).Align(Anchor::LEFT).Flex();
    // The order matters to the caller: both are label handles, so swapping them would still
    // compile and show the count as the reward.
    return {reward, tally.Text("Count").Tint(Theme::GOLD)};
}

// T has to offer button, boundMark and Login. The piece is returned so that a caller can add more
// to one button, as is done for Apple's.
template <class T>
Piece<Button> BuildBindingButton(Layout row, const char* name, std::string_view icon, const char* term, Tone tone) {
    const auto button = row.Button(name, tone).Height(84);
    button.Icon(icon, 48);
    button.Text(Term{term});
    auto& binding = button.Add<T>();
    binding.button = button;
    // Beside the face, so that it keeps its colour when that turns grey.
    binding.boundMark = Layout{button.GetObject()}.Icon("ico_check", 52).Pin(Anchor::TOP_RIGHT, {-14, -10});
    return button.OnClick(binding, &T::Login);
}

}  // namespace

void BuildSocialPage(Piece<Screen> page) {
    auto& panel = page.Add<SocialPanel>();
    panel.element = page;
    const Layout friends = page.Column("Friends").Padding({14, 22, 14, 26});
    // BuildFriendTabs runs first, as an argument, because the connect panel takes its gift list.
    // The panel is a later child of the same page and covers the tabs while it is shown.
    const Handle<Screen> connect = BuildConnectPanel(page, BuildFriendTabs(panel, friends));
    // The connect panel steps aside by itself when it has nothing to offer.
    page->showStarted.Add(panel, [connect] { connect->Show(true); });
    // Waits for the end of the hiding, so the panel does not vanish while the page is still on its
    // way out.
    page->hideEnded.Add(panel, [connect] { connect->Hide(true); });
}

void BuildSocialTab(Layout bar) {
    // ConnectInviteButton opens this tab by the name "ClanMenu", so the two must agree.
    const auto tab = BuildNavTab(bar, "ClanMenu", "ico_friends", Term{"LBL_Friends"});
    tab.Add<SocialMenu>().badgeWidget = tab->badge;
}

void BuildInvitationButton(Layout column) {
    const auto button = BuildSideButton(column, "InvitationButton", "ico_gift", Term{"LBL_InviteTab"});
    auto& invitation = button.Add<InvitationButton>();
    // The badge is part of what BuildSideButton made, so it is looked up below the button instead
    // of being built here.
    invitation.badge = button.GetObject().GetInChildren<BadgeWidget>(true);
    button.OnClick(invitation, &InvitationButton::OnClick);
}

void BuildInvitationDialog(Layout ui) {
    // InvitationButton shows the window by this name, and ConnectInviteButton hides it by the same
    // one.
    const auto window = ui.Window("InvitationDialog", Term{"LBL_InviteBtn"});
    auto& dialog = window.Add<InvitationDialog>();
    dialog.element = window;
    const Layout row = window.Row("Cards");
    std::tie(dialog.inviteRewardTmt, dialog.inviteCountTmt) = BuildInvitationCard(row, "Invite", "ico_mail");
    std::tie(dialog.joinRewardTmt, dialog.joinCountTmt) = BuildInvitationCard(row, "Join", "ico_friends");

    const auto button = BuildAction<ConnectInviteButton>(window, "ConnectInviteButton", "LBL_InviteBtn");
    button->inviteLbl = LabelOf(button);
    // Shares the button with the invite label; ConnectInviteButton::Setup leaves just one of the
    // two active.
    button->connectLbl = button.Text(Term{"LBL_ConnectBtn"}, Theme::HEADING);
    dialog.connectInviteButton = button;
}

void BuildBindingButtons(Layout row) {
    BuildBindingButton<FacebookButton>(row, "FacebookButton", "ico_friends", "LBL_BindFacebook", Tone::Neutral);
    BuildBindingButton<AppleButton>(row, "AppleButton", "ico_profile", "LBL_BindApple", Tone::Special)
        .With<AppleAuthChecker>();
}

}  // namespace Vorn
