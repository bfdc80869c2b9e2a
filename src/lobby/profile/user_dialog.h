/*
 * Declares the components of the profile dialog and of the deck dialog as a tree of handles:
 * dialogs hold panels, panels hold widgets, and a Setup call travels down the same way with the
 * matching part of the data. The handles are public because the layout code binds them after
 * adding a component. BattleDeckDialog is the one type here that takes part in refreshes.
 */
#pragma once

#include <array>

#include "protocol/records.h"
#include "session/lobby_topics.h"
#include "widgets/unit_cards.h"

namespace Vorn {

// Declared only, as handles to them are all this header needs; the source files include the full
// types.
class TowerAttribWidget;
class TowerWidget;

struct UserTowerDeck : Component {
    Handle<TowerWidget> towerWidget;
    std::vector<Handle<TowerAttribWidget>> towerAttribWidgets;

    void Setup(const Ref<TowerInfo>& tower);
};

struct UserUnitDeck : Component {
    std::vector<Handle<UnitWidget>> unitWidgets;

    void Setup(const Ref<UserDeckInfo>& deckInfo);
};

// A tower with its attributes, and five units.
struct UserDeckPanel : Component {
    Handle<UserTowerDeck> towerDeck;
    Handle<UserUnitDeck> unitDeck;

    void Setup(const Ref<UserDeckInfo>& deckInfo);
    void Setup();  // The player's own.
};

struct UserStatWidget : Component {
    Handle<Label> nameTxt;
    Handle<Label> valueTmt;

    void Setup(std::string_view name, std::string_view value);
};

// The slots are not interchangeable: the first switches between a rate and a total, and the second
// can be hidden.
struct UserStatsPanel : Component {
    Handle<UserStatWidget> stat1, stat2, stat3, stat4;

    void Setup(const Ref<UserInfo>& user);
};

// Another player's profile: GuiMgr::ShowElement<UserDialog>("UserDialog", true)->Setup(info).
struct UserDialog : Component {
    Handle<Label> titleTxt;
    Handle<UserDeckPanel> deckPanel;
    Handle<UserStatsPanel> statsPanel;
    Ref<UserDetailInfo> userDetailInfo;

    void Setup(const Ref<UserDetailInfo>& info);
};

// Shows the deck that the player is about to fight with.
class BattleDeckDialog : public Component, public IRefreshable {
public:
    Handle<Label> titleTxt;
    Handle<UserDeckPanel> deckPanel;

    void Setup() { deckPanel->Setup(); }
    void OnRefresh() override { Setup(); }

private:
    // A refresh of the Unit topic then ends in Setup, which reads the deck from the session again.
    void OnFirstFrame() override { LobbyTopics::Register(LobbyTopic::Unit, this); }
};

}  // namespace Vorn
