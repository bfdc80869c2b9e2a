/*
 * Connects the settings window and the language list to the systems that own their values. The
 * window keeps no settings itself: each opening reads them afresh from audio, localization and the
 * session, and each toggle writes its change straight back. The language list fills its reused
 * rows from the table of languages, and picking another one logs the session out.
 */
#include "lobby/settings/setting_window.h"

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "services/game_service_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {

void SettingWindow::OnCreated() {
    element->showStarted.Add(this, &SettingWindow::OnShowStarted);
    bgmToggle->onChanged.Add(this, &SettingWindow::OnBGMToggled);
    sfxToggle->onChanged.Add(this, &SettingWindow::OnSFXToggled);
    notificationToggle->onChanged.Add(this, &SettingWindow::OnNotificationToggled);
    accountToggle->onChanged.Add(this, &SettingWindow::OnAccountToggled);
    // The game service account is offered on phones only.
    accountToggle->GetObject().SetActive(World::Get<Device>().IsPhone());
}

void SettingWindow::OnShowStarted() {
    language->SetText(Helpers::GetStr(World::Get<Localization>().Current().name));
    // Audio stores whether it is muted while the switch shows whether it is on, so the value is
    // negated here and again in the handlers.
    bgmToggle->SetOn(!World::Get<Audio>().IsMusicMuted(), false);
    sfxToggle->SetOn(!World::Get<Audio>().IsSoundMuted(), false);
    notificationToggle->SetOn(SessionMgr::Instance()->IsNotificationAllowed(), false);
    ShowAccount();
}

void SettingWindow::ShowAccount() {
    accountToggle->SetOn(SessionMgr::Instance()->IsAccountBinded(), false);
}

void SettingWindow::OnBGMToggled(bool on) {
    World::Get<Audio>().SetMusicMuted(!on);
}

void SettingWindow::OnSFXToggled(bool on) {
    World::Get<Audio>().SetSoundMuted(!on);
}

void SettingWindow::OnNotificationToggled(bool on) {
    SessionMgr::Instance()->SetNotificationAllowed(on);
}

void SettingWindow::OnAccountToggled(bool on) {
    GameServiceMgr& service = *GameServiceMgr::Instance();
    // Nothing is done when the service is already in the state asked for, so neither call is
    // repeated.
    if (on == service.IsConnected()) return;
    // ShowAccount is the callback, so the switch is set again from the session's binding state
    // instead of staying where the player put it.
    on ? service.Connect(true, {this, &SettingWindow::ShowAccount}) : service.Disconnect();
}

void SettingWindow::OpenTos() {
    World::Get<Device>().OpenUrl(DataMgr::Instance()->Constants()->TosUrl);
}

void SettingWindow::OpenPrivacy() {
    World::Get<Device>().OpenUrl(DataMgr::Instance()->Constants()->PrivacyUrl);
}

void LanguageCellView::Setup(std::string_view lang) {
    // Stored first, because IsCurrent compares this field and both the button's colour and the
    // mark depend on it.
    language = lang;
    // The language's name doubles as the key of its displayed text.
    languageNameTxt->SetText(Helpers::GetStr(lang));
    languageButtonImg->SetSprite(Theme::SpriteOf(IsCurrent() ? Tone::Confirm : Tone::Neutral));
    currentMark->SetActive(IsCurrent());
}

bool LanguageCellView::IsCurrent() const {
    return language == World::Get<Localization>().Current().name;
}

void LanguageCellView::OnClick() {
    // Picking the language already in use only closes the window and spares the player a new
    // login.
    if (IsCurrent()) return GuiMgr::HideElement("LanguageWindow");
    // The language changes before the logout, so the screens rebuilt by the next login come up in
    // it.
    World::Get<Localization>().SetLanguage(language);
    SessionMgr::Instance()->Logout(false);
}

void LanguageList::OnCreated() {
    // The source is attached when the window starts to show, so the scroller has no rows to ask
    // for before that.
    element->showStarted.Add(this, [this] { scroller->SetSource(this); });
}

CellView& LanguageList::GetCellView(RecyclingList& list, int dataIndex) {
    auto& cell = list.GetCell<LanguageCellView>(cellViewTemplate);
    cell.Setup(LANGUAGES[dataIndex].name);
    return cell;
}

}  // namespace Vorn
