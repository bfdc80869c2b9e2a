#pragma once

#include <variant>

#include "protocol/game_data.h"
#include "session/lobby_topics.h"
#include "widgets/unit_cards.h"

namespace Vorn {

// A league's name and badge, and the trophies that it takes.
struct LeagueWidget : Component {
    Handle<Label> leagueName;
    Handle<Image> leagueIcon;
    Handle<Label> leagueTrophy;
    Ref<LeagueData> leagueData;

    void Setup(const Ref<LeagueData>& data);
    void SetContent();
    void ShowTrophy();
};

// The player's league, on the home page.
class LeaguePanel : public LeagueWidget, public IRefreshable {
public:
    void OnRefresh() override;

private:
    void OnFirstFrame() override;
};

struct LeagueButton : Component {
    void OnClick();
};

// The cards of a league's units, in its object's grid.
class LeagueUnitWidget : public Component {
public:
    static constexpr int COLUMNS = 5;

    void Setup(const std::vector<Ref<UnitData>>& units);
    void Clear() { GetObject().DestroyChildren(); }
};

struct LeagueHeader {
    Ref<LeagueData> leageData;
};
struct LeagueUnit {
    std::vector<Ref<UnitData>> unitList;
};
struct LeagueFooter {
    int resetTrophy = 0;
};
using LeagueContent = std::variant<LeagueHeader, LeagueUnit, LeagueFooter>;

struct LeagueCellView : CellView {
    virtual void SetContent(const LeagueContent& content) = 0;
};

struct LeagueHeaderCellView : LeagueCellView {
    static constexpr float HEIGHT = 200;
    Handle<LeagueWidget> leagueWidget;
    Handle<Object> currentMark;  // On the player's own league.

    void SetContent(const LeagueContent& content) override;
};

struct LeagueUnitCellView : LeagueCellView {
    static constexpr Vec2 CARD{120, 142};
    static constexpr float SPACING = 14;
    static float GetHeight(int unitCount);
    Handle<LeagueUnitWidget> leagueUnitWidget;

    void SetContent(const LeagueContent& content) override;
};

struct LeagueFooterCellView : LeagueCellView {
    static constexpr float HEIGHT = 96;
    Handle<Object> seasonResetPanel;

    void SetContent(const LeagueContent& content) override;
};

// Every league, with the units that it unlocks.
class LeagueList : public Component, public IListSource {
public:
    static constexpr int OFFSET = 372;

    Handle<RecyclingList> scroller;
    std::array<Template, std::variant_size_v<LeagueContent>> cellTemplates;  // By kind of content.

    // Opens the list at the player's league.
    void Setup();

    int GetNumberOfCells() override { return static_cast<int>(leagueContents.size()); }
    float GetCellViewSize(int dataIndex) override;
    CellView& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void LoadContents();
    void Snap();

    std::vector<LeagueContent> leagueContents;
};

}  // namespace Vorn
