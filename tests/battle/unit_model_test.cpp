/*
 * Checks which model the field picks for a unit and how the shown model trails behind its unit.
 * The first test points the resources at a temporary folder with a few chosen files, and the
 * second compares model and unit after a single frame.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "tests/battle/fight.h"
#include "tests/temporary_folder.h"

namespace Vorn {
namespace {

using UnitModels = Fight;

// A replacement model may come without a lighter one for the field, and then the field shows it in full.
TEST_F(UnitModels, TheFieldShowsTheLightModelWhereThereIsOneAndTheFullOneOtherwise) {
    Resources& resources = World::Get<Resources>();
    const auto shipped = resources.root / Global::RES_UNIT_MODEL;
    const TemporaryFolder folder;
    // The knight gets a field model and a full one, the imp a full one alone. Both knight copies
    // come from the same file, because the test goes by the path and not by the content.
    for (const auto& [file, copy] : {std::pair{"knight.glb", "Unit/model/knight.glb"},
                                     {"knight.glb", "Unit/field/knight.glb"},
                                     {"imp.glb", "Unit/model/imp.glb"}}) {
        std::filesystem::create_directories((folder.path / copy).parent_path());
        std::filesystem::copy_file(shipped / file, folder.path / copy);
    }
    resources.root = folder.path;

    const auto shown = [](const std::string& unit) {
        const Template* model = FindUnitModel(unit);
        return model ? model->name : "";
    };
    EXPECT_EQ(shown("knight"), "Unit/field/knight");
    EXPECT_EQ(shown("imp"), "Unit/model/imp");
    // A unit with neither model is shown as the knight, and its full model is the one path
    // reported missing. The imp's lack of a field model is not reported.
    EXPECT_EQ(shown("nobody"), "Unit/field/knight");
    EXPECT_THAT(resources.Missing(), testing::ElementsAre("Unit/model/nobody"));
}

TEST_F(UnitModels, AModelGlidesAfterItsUnitAndTurnsMoreSlowlyToItsVeryRotation) {
    Unit& unit = Place(PLAYER, Dummy(), -3);
    const Object& model = unit.Part()->GetObject();
    const auto degreesApart = [&] {
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // minimum keeps a rounding error above 1 from turning the arc cosine into NaN.
        const float cosine = std::min(1.0f, std::abs(glm::dot(model.Rotation(), unit.GetObject().Rotation())));
        return glm::degrees(2 * std::acos(cosine));
    };
    world.Run(3);
    EXPECT_NEAR(degreesApart(), 0, 0.1f);

    unit.GetObject().SetRotation(EulerRotation({0, 90, 0}) * unit.GetObject().Rotation());
    unit.Move({1, 0, 0});
    const Vec3 before = model.Position();
    world.Step(1.0f / 60);
    EXPECT_NEAR(glm::distance(model.Position(), before), 0.2f, 0.005f) << "a fifth of the way in a frame";
    // The remaining angle decays at a rate of 3 a second: after one frame 90 * e^-0.05 leaves
    // about 85.6 degrees.
    EXPECT_NEAR(degreesApart(), 90 * std::exp(-3.0f / 60), 0.2f);
}

}  // namespace
}  // namespace Vorn
