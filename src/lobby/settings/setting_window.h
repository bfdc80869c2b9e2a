/*
 * Declares the settings window and the language list with its rows. The layout code adds these
 * components and fills their public handles; their own methods then react to the screen being
 * shown, to switches and to clicks. The list serves as the scroller's data source, with one row
 * for each entry of the fixed language table.
 */
#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

class SettingWindow : public Component {
public:
    // The builder sets these handles after adding the component, and OnCreated uses them, so all
    // must be filled before it runs.
    Handle<Label> language;
    Handle<Toggle> bgmToggle;
    Handle<Toggle> sfxToggle;
    Handle<Toggle> notificationToggle;
    Handle<Toggle> accountToggle;
    Handle<Screen> element;

    void OnBGMToggled(bool on);
    void OnSFXToggled(bool on);
    void OnNotificationToggled(bool on);
    void OnAccountToggled(bool on);
    void OpenTos();
    void OpenPrivacy();

private:
    void OnCreated() override;
    void OnShowStarted();
    void ShowAccount();
};

// A row of the language window. Another language than the current one takes a new login, which rebuilds every screen.
class LanguageCellView : public CellView {
public:
    // Used both for the row size given to the scroller and for the height of the whole list, which
    // keeps the two in step.
    static constexpr float HEIGHT = 96;

    Handle<Label> languageNameTxt;
    Handle<Image> languageButtonImg;
    Handle<Object> currentMark;

    void Setup(std::string_view lang);
    void OnClick();

private:
    bool IsCurrent() const;

    // An owned copy, so the row does not depend on the lifetime of the view passed to Setup.
    std::string language;
};

class LanguageList : public Component, public IListSource {
public:
    Template cellViewTemplate;
    Handle<Screen> element;
    Handle<RecyclingList> scroller;

    int GetNumberOfCells() override { return LANGUAGES.size(); }
    float GetCellViewSize(int /*dataIndex*/) override { return LanguageCellView::HEIGHT; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreated() override;
};

// "SettingWindow" and "LanguageWindow".
void BuildSettingWindows(Layout ui);

}  // namespace Vorn
