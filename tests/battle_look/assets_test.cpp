/*
 * Goes through the staged tables row by row and checks that the models, clips, effects and maps
 * they name exist and hold the nodes and events that a battle relies on. Staging a match supplies
 * the world and the tables, but no battle is entered. Teardown requires that no resource was
 * reported missing, so a failed lookup can fail a test whose own checks passed.
 */
#include <gtest/gtest.h>

#include "battle/match/battle_pools.h"
#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "frame/global.h"
#include "tests/staging/staged_match.h"

namespace Vorn {
namespace {

// The shipped tables name models, and the rules hang on what is in them.
class BattleAssets : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(World::Get<Resources>().Missing().empty()); }

    // The reference points into the model, which must outlive its use. A missing clip throws and
    // so ends the test with the clip's name, which lets callers do without a check.
    static const Clip& ClipOf(const ModelData& model, std::string_view name) {
        const auto clip = std::ranges::find(model.clips, name, &Clip::name);
        if (clip == model.clips.end()) throw std::runtime_error(fmt::format("No clip {}", name));
        return *clip;
    }

    // As a share of the clip; beyond its end when it never hits.
    static float HitMoment(const Clip& clip) {
        const auto hit = std::ranges::find(clip.events, "OnAttackEvent", &Clip::Cue::name);
        // An event 0.3 s into a clip of 0.6 s gives 0.5. The 2 for a clip without the event fails
        // each "less than" check below, so none of them has to ask whether there is an event.
        return hit == clip.events.end() ? 2 : hit->time / clip.length;
    }

    StagedMatch match{{}};
    // Declared after the match because it refers into it, and members are built in the order of
    // their declaration.
    const GameData& tables = *match.tables;
};

TEST_F(BattleAssets, EveryUnitCanFightAndStandInItsFormation) {
    for (const auto& unit : tables.UnitData) {
        SCOPED_TRACE(unit->Id);
        const auto model = FindModel(Global::RES_UNIT_MODEL + unit->ModelName);
        ASSERT_TRUE(model);
        EXPECT_GE(model->FindNode("SpawnPoint"), 0);
        // These two repeat for as long as the unit stands or runs, while the clips in the next
        // line play through once.
        for (const char* name : {"Idle", "Run"}) EXPECT_TRUE(ClipOf(*model, name).loops);
        for (const char* name : {"Attack", "Skill", "Hit", "Die"}) EXPECT_FALSE(ClipOf(*model, name).loops);
        for (const char* name : {"Attack", "Skill"}) EXPECT_LT(HitMoment(ClipOf(*model, name)), 1);

        // A single body needs no formation. Places are named from 0 upwards, so three bodies need
        // a node "2"; the nodes before it are not looked for.
        if (unit->SpawnCount == 1) continue;
        const auto formation = FindModel(Global::RES_UNIT_POINT + unit->SpawnPoint);
        ASSERT_TRUE(formation);
        EXPECT_GE(formation->FindNode(std::to_string(unit->SpawnCount - 1)), 0);
    }
}

// The field shows the lighter model, which must move, hold and shoot like the one on the cards.
TEST_F(BattleAssets, EveryUnitHasALighterFieldModelThatMovesLikeTheFullOne) {
    const auto triangles = [](const ModelData& model) {
        size_t count = 0;
        // Three indices make one triangle.
        for (const Mesh& mesh : model.meshes) count += mesh.indices.size() / 3;
        return count;
    };
    for (const auto& unit : tables.UnitData) {
        SCOPED_TRACE(unit->Id);
        const auto full = FindModel(Global::RES_UNIT_MODEL + unit->ModelName);
        const auto light = FindModel(Global::RES_UNIT_FIELD_MODEL + unit->ModelName);
        ASSERT_TRUE(full && light);
        // Names are compared in order, so a node or clip that is missing, extra or moved fails.
        // Clip lengths and node positions are not compared.
        EXPECT_TRUE(std::ranges::equal(full->nodes, light->nodes, {}, &ModelData::Node::name, &ModelData::Node::name));
        EXPECT_TRUE(std::ranges::equal(full->clips, light->clips, {}, &Clip::name, &Clip::name));
        EXPECT_LT(triangles(*light), triangles(*full));
    }
}

TEST_F(BattleAssets, EveryTowerShootsBeforeItGoesIdle) {
    for (const auto& tower : tables.TowerData) {
        const auto model = FindModel(Global::RES_TOWER_MODEL + tower->ModelName);
        ASSERT_TRUE(model) << tower->Id;
        EXPECT_GE(model->FindNode("SpawnPoint"), 0);
        // The limit is tighter than for units: the shot has to leave within the first nine tenths
        // of the clip.
        EXPECT_LT(HitMoment(ClipOf(*model, "Attack")), 0.9f);
    }
}

TEST_F(BattleAssets, EveryProjectileEffectAndMapCanBeBuilt) {
    for (const auto& skill : tables.SkillData) {
        // A lookup that yields no template is passed over here. A projectile that has one must
        // contain at least one model.
        if (const Template* ammo = FindBattleTemplate(Global::RES_AMMO, skill->Projectile)) {
            EXPECT_FALSE(ammo->Instantiate().GetAllInChildren<Model>().empty()) << skill->Projectile;
        }
        // An effect needs no model; it just has to be built without an exception.
        if (const Template* hit = FindBattleTemplate(Global::RES_EFFECT, skill->TargetEffect)) hit->Instantiate();
    }
    for (const auto& stage : tables.StageData) EXPECT_TRUE(World::Get<Scenes>().IsRegistered(stage->Map)) << stage->Id;
}

}  // namespace
}  // namespace Vorn
