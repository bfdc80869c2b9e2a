#pragma once

#include "lobby/hub/arrow_guide.h"

namespace Vorn {

// A tab of the navigation bar. Its object is named like the screen that it shows.
class NavTab : public Component {
public:
    static constexpr float ReactionDuration = 0.5f;

    Handle<LayoutElement> layoutElement;
    Handle<Object> highlight;
    Handle<Object> icon;
    Handle<Object> caption;
    Handle<BadgeWidget> badge;

    void Expand(bool immediate) { SetActivated(true, immediate); }
    void Shrink(bool immediate) { SetActivated(false, immediate); }

private:
    void OnCreated() override { Pose(0); }
    void SetActivated(bool activated, bool immediate);
    void Pose(float value);

    float activation = 0;
    Tween reaction;
};

// The bar at the bottom, which switches between the lobby's pages.
class NavWidget : public Component {
public:
    static constexpr float HEIGHT = 116;
    static constexpr float TRASITION_TIME = 0.6f;

    void OnTab(const std::string& name);
    // Points the arrow guide at a tab.
    void Guide(std::string_view name, bool block);
    // Refreshes the IRefreshable that the tab carries, if any.
    void Refresh(std::string_view name);
    void InvokeHomeButtonClick() { homeTab->GetObject().Get<Button>()->Click(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override { tabDelay = std::max(0.0f, tabDelay - dt); }
    NavTab* FindTab(std::string_view name) const;
    void SwitchTo(NavTab& tab);
    void PassGuideOn(std::string_view name);

    std::vector<Handle<NavTab>> navTabs;
    Handle<NavTab> homeTab;
    Handle<NavTab> currentTab;
    Handle<ArrowGuide> guide;
    float tabDelay = 0;
};

// A tab inside a screen: its object's toggle shows and hides `element`, without animation.
class TabControl : public Component {
public:
    Handle<Screen> element;

    void SetActive(bool on);
    void SetVisible(bool visible);

private:
    void OnCreated() override;

    Handle<Toggle> toggle;
};

// The bar, to be filled with BuildNavTab.
Layout BuildNavWidget(Layout ui);
Piece<NavTab> BuildNavTab(Layout bar, std::string screen, std::string_view icon, const Term& caption);

}  // namespace Vorn
