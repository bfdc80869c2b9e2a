/*
 * Runs the bottom bar: a tap on a tab widens it, shrinks the others and slides the matching pages
 * in and out. Object names tie it together, since a tab, its button and its screen share one name.
 * OnTab is the entry for all taps; it filters them, lets SwitchTo do the move and then hands a
 * running guide on to the page that opened.
 */
#include "lobby/hub/nav_widget.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/scene_mgr.h"
#include "lobby/battle_entry/battle_panel.h"
#include "lobby/hub/top_widget.h"
#include "lobby/units/unit_list.h"

namespace Vorn {
namespace {

constexpr const char* HOME = "HomeMenu";
// The tabs share the bar in proportion to these.
constexpr float SHRUNK_WIDTH = 120;
constexpr float EXPANDED_WIDTH = 240;

}  // namespace

void NavTab::SetActivated(bool activated, bool immediate) {
    // The old tween must stop first, or both would write the pose. The new one starts from the
    // current activation, so a tab reversed halfway does not jump.
    reaction.Kill();
    reaction = Tweens::Value(this, activation, activated ? 1 : 0, ReactionDuration, [this](float value) {
                   Pose(value);
               }).SetEase(Ease::OutExpo);
    if (immediate) reaction.Kill(true);
}

void NavTab::Pose(float value) {
    activation = value;
    // Halfway, at 0.5, the flex is 180, the icon sits 17 higher and its scale is 1.125.
    layoutElement->flex = Lerp(SHRUNK_WIDTH, EXPANDED_WIDTH, value);
    icon->SetLocalPosition(Vec2{0, 34 * value});
    icon->SetLocalScale(Lerp(1, 1.25f, value));
    for (Object* part : {highlight, caption}) {
        part->GetOrAdd<CanvasGroup>().alpha = value;
        part->SetActive(value > 0);
    }
}

void NavWidget::OnCreated() {
    Lobby::Instance()->NavWidget = this;
}

void NavWidget::OnFirstFrame() {
    // BuildNavTab adds the tabs after the bar itself is built, so they are gathered here. One of
    // them has to be named HomeMenu.
    for (NavTab* tab : GetObject().GetAllInChildren<NavTab>()) navTabs.emplace_back(tab);
    homeTab = currentTab = FindTab(HOME);
    homeTab->Expand(true);
    for (Button* button : GetObject().GetAllInChildren<Button>())
        button->onClick.Add(this, [this, button] { OnTab(button->GetObject().name); });
}

NavTab* NavWidget::FindTab(std::string_view name) const {
    const auto found = std::ranges::find_if(navTabs, [&](const NavTab* tab) { return tab->GetObject().name == name; });
    return found == navTabs.end() ? nullptr : found->Get();
}

void NavWidget::OnTab(const std::string& name) {
    // These two names belong to buttons that change the scene, and the tab delay does not hold
    // them back.
    if (name == "start") return SceneMgr::Instance()->ChangeScene("Arena");
    if (name == "view") return SceneMgr::Instance()->ChangeScene("~Unit");
    NavTab* tab = FindTab(name);
    // The delay of 0.6 s outlasts the tabs' 0.5 s tween, so a switch cannot interrupt the one
    // before.
    if (tabDelay > 0 || !tab || tab == currentTab) return;

    SwitchTo(*tab);
    Lobby::Instance()->TopWidget->SetHomeMode(name == HOME);
    name == "TowerMenu" || name == "ShopMenu" ? GuiMgr::ShowElement("StonePanel") : GuiMgr::HideElement("StonePanel");
    tabDelay = TRASITION_TIME;
    World::Get<Audio>().Play(Theme::TAB_SOUND);
    if (guide) PassGuideOn(name);
}

void NavWidget::SwitchTo(NavTab& tab) {
    // The pages slide the way the bar is travelled.
    const bool rightwards = tab.GetObject().Position().x > currentTab->GetObject().Position().x;
    // The direction above had to be worked out first, as it compares the new tab with the old one.
    currentTab = tab;
    for (NavTab* each : navTabs) {
        const bool chosen = each == &tab;
        chosen ? each->Expand(false) : each->Shrink(false);
        if (Screen* page = GuiMgr::GetElement(each->GetObject().name)) {
            // Going right, the chosen page gets FromRight and the others FromLeft. Going left,
            // both are swapped.
            page->transition = chosen == rightwards ? Screen::Transition::FromRight : Screen::Transition::FromLeft;
            chosen ? page->Show() : page->Hide();
        }
    }
}

void NavWidget::PassGuideOn(std::string_view name) {
    if (name != "UnitMenu" && name != HOME) return;
    // The handle is emptied as the old guide goes, so a later Guide call builds a new one. Other
    // tabs leave the guide in place.
    std::exchange(guide, nullptr)->GetObject().Destroy();
    name == HOME ? Lobby::Instance()->BattlePanel->Guide() : Lobby::Instance()->UnitListPanel->Guide();
}

void NavWidget::Guide(std::string_view name, bool block) {
    NavTab* tab = FindTab(name);
    if (!tab) return;
    // An existing guide is merely shown again, with the tab and blocking it was made with.
    if (guide) return guide->GetObject().SetActive(true);
    guide = ArrowGuide::Create(GetObject(), tab->GetObject());
    guide->Setup(120, 120, block);
}

void NavWidget::Refresh(std::string_view name) {
    const NavTab* tab = FindTab(name);
    if (auto* refreshable = tab ? tab->GetObject().Get<IRefreshable>() : nullptr) refreshable->OnRefresh();
}

void TabControl::OnCreated() {
    toggle = GetObject().Get<Toggle>();
    toggle->onChanged.Add(this, &TabControl::SetVisible);
}

void TabControl::SetActive(bool on) {
    toggle->SetOn(on);
    // Called directly as well, so the element is right whether or not SetOn raises onChanged.
    SetVisible(on);
}

void TabControl::SetVisible(bool visible) {
    if (element) visible ? element->Show(true) : element->Hide(true);
}

Layout BuildNavWidget(Layout ui) {
    const Layout bar = ui.Box("NavWidget").AlongBottom(NavWidget::HEIGHT).With<NavWidget>().With<PointerTarget>();
    // The plate reaches down behind a system bar.
    bar.Image("Plate", "UI/lobby/bar").Fill({-200, -100, -200, 0});
    // Callers get the row, not the bar, so that their tabs share the width by flex.
    return bar.Row("Tabs", 0);
}

Piece<NavTab> BuildNavTab(Layout bar, std::string screen, std::string_view icon, const Term& caption) {
    const auto button = bar.Tappable(std::move(screen)).Flex(SHRUNK_WIDTH);
    // NavWidget plays the tab sound itself, and only when the page really changes.
    button->clickSound.clear();
    auto& tab = button.Add<NavTab>();
    tab.layoutElement = button.GetObject().Get<LayoutElement>();
    tab.highlight = button.Image("Highlight", "UI/lobby/nav_tab").Fill({2, -8, 2, -8});
    const auto picture = button.Icon(icon, 80);
    tab.icon = picture;
    tab.badge = picture.Badge();
    tab.caption = button.Text(caption).AlongBottom(38, {8, 6, 8, 0});
    return {button, tab};
}

}  // namespace Vorn
