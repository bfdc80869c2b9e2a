/*
 * Lays out the home page from top to bottom: progress chests, a middle row with the arena between
 * two columns of buttons, the battle modes, and the chest slots. The arena is a component of its
 * own that loads the league's model on a user refresh and points its stage's camera at it.
 */
#include "lobby/home/home_menu.h"

#include "engine/render/model.h"
#include "frame/global.h"
#include "lobby/adventure/adventure_layout.h"
#include "lobby/battle_entry/battle_entry_layout.h"
#include "lobby/challenge/challenge_layout.h"
#include "lobby/chests/chests_layout.h"
#include "lobby/leagues/leagues_layout.h"
#include "lobby/mail/mail_window.h"
#include "lobby/quests/quest_layout.h"
#include "lobby/ranks/rank_layout.h"
#include "lobby/shop/shop_layout.h"
#include "lobby/social/social_layout.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// Shows the diorama of the player's league, swaying gently.
class ArenaView : public Component, public IRefreshable {
public:
    explicit ArenaView(Camera& camera) : camera(camera), model(camera.subject->AddChild("Arena").Add<Model>()) {}

    void OnRefresh() override {
        const std::string diorama = DioramaOf(SessionMgr::Instance()->GetUserLeagueData()->Map.ValueAt(0));
        // A league whose diorama has no model falls back to the meadow.
        model->Load(FindModel(diorama) ? diorama : "Prop/arena_meadow");
        model->Play("Idle");
        // Framing reads the bounds of the loaded model, so it must follow Load.
        Frame();
    }

private:
    void OnCreated() override {
        LobbyTopics::Register(LobbyTopic::User, this);
        OnRefresh();
    }

    void OnFrame(float dt) override {
        time += dt;
        // Swings between -12 and 12 around the vertical axis; a full cycle takes 2 pi / 0.45,
        // about 14 seconds.
        model->GetObject().SetLocalRotation(EulerRotation({0, 12 * std::sin(time * 0.45f), 0}));
    }

    void Frame() {
        const ModelData& data = *model->Data();
        const Vec3 middle = (data.boundsMin + data.boundsMax) / 2.0f;
        const float width = data.boundsMax.x - data.boundsMin.x;
        camera->fieldOfView = 22;
        camera->narrowestAspect = 1.25f;
        // The offset grows with the width, so wide and narrow dioramas fill the view alike: a
        // width of 10 puts the camera 11.5 above the middle and 21 in front of it.
        camera->LookAt(middle + Vec3{0, 1.15f, 2.1f} * width, middle);
    }

    Handle<Camera> camera;
    Handle<Model> model;
    float time = 0;
};

void BuildArena(Layout area) {
    area.Image("Glow", "UI/kit/glow").Tint(Theme::BLUE.WithAlpha(0.55f)).Fill(Edges::All(-70));
    const auto stage = area.Stage("ArenaView").Fill({-20, 50, -20, 0});
    stage.Add<ArenaView>(*stage);
    BuildLeagueButton(area);
}

}  // namespace

void BuildHomeMenu(Layout page) {
    page.AsColumn(12).Padding({14, 26, 14, 14});
    BuildProgressChests(page.Box("ProgressChests").Height(104));

    const Layout middle = page.Row("Middle", 0).Flex();
    const Layout left = middle.Column("Left", 6).Width(104).Align(Anchor::TOP);
    // The box is made before the right column so that it stands between the two, and it takes the
    // width they leave.
    BuildArena(middle.Box("Arena").Flex());
    const Layout right = middle.Column("Right", 6).Width(104).Align(Anchor::TOP);
    BuildTreasurePanel(right);
    BuildMailButton(right);
    BuildInvitationButton(right);
    BuildAdsButton(right);
    BuildQuestButtons(left);
    BuildRankButton(left);
    BuildBattleTutorialButton(left);

    const Layout modes = page.Row("Modes").Height(140);
    BuildAdventureButton(modes.Box("AdventureButton").Flex());
    BuildBattlePanel(modes.Box("Battle").Width(330));
    BuildChallengeButton(modes.Box("ChallengeButton").Flex());

    BuildChestSlots(page.Box("ChestSlots").Height(200));
}

}  // namespace Vorn
