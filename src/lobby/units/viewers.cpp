/*
 * Shows one unit or tower at a time as a turning model with its name and description, chosen from
 * a list of table rows. BuildViewer lays out the scene and fills the handles of a Viewer, and
 * every selection goes through Show, which swaps the texts and the model, frames the camera and
 * restarts the animation loop. One template serves both tables.
 */
#include "lobby/units/viewers.h"

#include "engine/render/model.h"
#include "frame/global.h"
#include "frame/scene_mgr.h"
#include "gamedata/data_mgr.h"
#include "widgets/data_lists.h"

namespace Vorn {
namespace {

class Viewer : public Component {
public:
    Handle<Camera> camera;
    Handle<Model> model;
    Handle<Label> nameTxt;
    Handle<Label> descTxt;

    // The overloads differ only in the prefixes for terms and models. Both dereference the row, so
    // it must not be null.
    void Show(const Ref<UnitData>& unit) { Show(*unit, Global::STR_UNIT, Global::RES_UNIT_MODEL); }
    void Show(const Ref<TowerData>& tower) { Show(*tower, Global::STR_TOWER, Global::RES_TOWER_MODEL); }
    void OnClickBack() { SceneMgr::Instance()->ChangeScene("Lobby"); }

private:
    template <class Row>
    void Show(const Row& row, const char* terms, const char* models) {
        nameTxt->SetTerm({terms + row.Name});
        descTxt->SetTerm({terms + row.Desc});
        model->Load(models + row.ModelName);
        // Needs the model loaded, because the camera distance comes from its bounds.
        Frame();
        // Without this the loop of the previous row would go on and two of them would play clips
        // on the same model.
        performance.Stop();
        performance = StartRoutine(this, Perform());
    }

    // Fits the camera to the larger of the height and three quarters of the bounds' diagonal.
    // Bounds from (-1, 0, -1) to (1, 2, 1) have a diagonal of 3.46, so size is 2.6 and the camera
    // stands about 8.3 in front and 2.1 above the middle.
    void Frame() {
        const ModelData& data = *model->Data();
        const Vec3 middle{0, data.boundsMax.y / 2, 0};
        const float size = std::max(data.boundsMax.y, glm::distance(data.boundsMin, data.boundsMax) * 0.75f);
        camera->fieldOfView = 24;
        camera->narrowestAspect = 1;
        camera->LookAt(middle + Vec3{0, 0.8f, 3.2f} * size, middle);
        model->shadowRadius = size / 3;
    }

    Routine Perform() {
        constexpr float REST = 2.5f;
        constexpr float BLEND = 0.1f;
        while (true) {
            // A model that cannot play the attack goes straight to idling. The rest below is
            // awaited on every pass, so the endless loop always yields.
            if (model->Play("Attack", BLEND)) co_await Until{[this] { return model->IsFinished(); }};
            model->Play("Idle", BLEND);
            co_await Seconds{REST};
        }
    }

    void OnFrame(float dt) override {
        constexpr float DEGREES_A_SECOND = 24;
        // A full turn takes 15 seconds. The angle carries over when another row is chosen.
        yaw += DEGREES_A_SECOND * dt;
        model->GetObject().SetLocalRotation(EulerRotation({0, yaw, 0}));
    }

    Task performance;
    float yaw = 0;
};

void BuildStage(Layout area, Viewer& viewer) {
    area.Rays(900, Theme::BLUE.WithAlpha(0.3f));
    area.Image("Glow", "UI/kit/glow").Tint(Theme::MIST.WithAlpha(0.5f));
    viewer.camera = area.Stage("Turntable");
    // The model hangs under the camera's subject, and it alone is rotated, so the framing holds
    // while it turns.
    viewer.model = viewer.camera->subject->AddChild("Model").Add<Model>();
    viewer.model->teamColor = Theme::PLAYER;
}

template <class Row>
void BuildViewer(Layout scene, const char* name, const Ref<Row>& first) {
    const auto canvas = scene.Canvas(Global::MASTER_CANVAS);
    canvas.Background();
    const auto screen = canvas.SafeArea().Screen(name).Shown().AsColumn().Padding({16, 24, 16, 120});
    auto& viewer = screen.Add<Viewer>();
    screen->modal = true;
    screen->onBack.Add(&viewer, &Viewer::OnClickBack);

    BuildStage(screen.Box("Stage").Flex(), viewer);
    viewer.descTxt = screen.Panel("Description", Surface::Inset).Height(130).Text("Text").Wrap().Fill(Edges::All(18));
    DataList<Row>::Build(screen)->onSelected.Add(viewer, [&viewer](const Ref<Row>& row) { viewer.Show(row); });
    viewer.nameTxt = screen.Text("Name", Theme::Outlined(56, Theme::GOLD)).AlongTop(84, {116, 0, 116, 20});
    screen.IconButton("BackButton", "ico_back").At(Anchor::TOP_LEFT, {16, -20}).OnClick(viewer, &Viewer::OnClickBack);
    // Comes last, since Show writes to the labels and the model set up above. Without a first row
    // the stage stays empty until one is selected.
    if (first) viewer.Show(first);
}

}  // namespace

void BuildUnitViewer(Layout scene) {
    BuildViewer(scene, "UnitViewer", DataMgr::Instance()->Units().ValueAt(0));
}

void BuildTowerViewer(Layout scene) {
    BuildViewer(scene, "TowerViewer", DataMgr::Instance()->Towers().ValueAt(0));
}

}  // namespace Vorn
