/*
 * Changes scenes in steps: the next scene loads but is held, the curtain darkens, the held scene
 * is activated and the curtain lifts. `loading` lasts from the request until the active scene has
 * changed, and `completed` says that the held scene may be activated.
 */
#include "frame/scene_mgr.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace Vorn {

void FadingPopover::Out() {
    // A lift that is still running would hide the curtain in the middle of this.
    closeSequence.Kill();
    auto& group = GetObject().GetOrAdd<CanvasGroup>();
    // Only a curtain that is not running starts clear; one that is still lifting darkens on from
    // its present alpha.
    if (!IsRunning()) group.alpha = 0;
    GetObject().SetActive(true);
    openSequence = Tweens::Fade(GetObject(), 1, FADEOUT_DURATION).SetDelay(FADEOUT_DELAY).OnComplete(this, [this] {
        OnOutComplete.Fire();
    });
}

void FadingPopover::In() {
    openSequence.Kill();
    closeSequence = Tweens::Fade(GetObject(), 0, FADEIN_DURATION).SetDelay(FADEIN_DELAY).OnComplete(this, [this] {
        OnInComplete.Fire();
        End();
    });
}

void FadingPopover::OnDisabled() {
    openSequence.Kill();
    closeSequence.Kill();
}

void SceneMgr::OnCreated() {
    fadingPopover = Handle<Object>(Instantiate("UI/FadingPopover", &GetObject()))->Get<FadingPopover>();
    // Stays false if another change began while the curtain was lifting.
    fadingPopover->OnInComplete.Add(this, [this] { loaded = !loading; });
    fadingPopover->OnOutComplete.Add(this, [this] { completed = true; });
    World::Get<Scenes>().activeChanged.Add(this, [this](const std::string&) { OnActiveSceneChanged(); });
}

void SceneMgr::ChangeScene(std::string scene, bool autoActive) {
    if (loading) return;
    if (!World::Get<Scenes>().IsRegistered(scene)) return Log::Error("There is no scene \"{}\"", scene);
    loaded = false;
    loading = true;
    autoActivation = autoActive;
    nextScene = std::move(scene);
    StartRoutine(this, Load());
}

void SceneMgr::ChangeSceneWithoutFail(std::string scene) {
    if (!loading) return ChangeScene(std::move(scene));
    // A later request replaces an earlier one, and the scene already on its way is not owed again.
    if (scene != nextScene) owedScene = std::move(scene);
}

Routine SceneMgr::Load() {
    auto& scenes = World::Get<Scenes>();
    scenes.LoadHeld(nextScene);
    while (scenes.HasHeldLoad() && scenes.HeldProgress() < INACTIVE_MAX_PROGRESS) co_await NextFrame{};
    if (autoActivation) {
        fadingPopover->Out();
    } else {
        // Not simply true, since the switch may have ended during the wait above.
        completed = loading;
    }
}

void SceneMgr::OnFrame(float) {
    // Acts on the check made in the previous frame, so activation follows one frame after it
    // passes.
    if (std::exchange(activate, false)) Activate();
    activate = IsLoadingCompleted() && autoActivation && World::Get<Scenes>().HasHeldLoad();
}

void SceneMgr::Activate() {
    auto& scenes = World::Get<Scenes>();
    if (!scenes.HasHeldLoad()) return;
    scenes.ActivateHeld();
    OnChangedCallback.FireOnce();
}

float SceneMgr::GetLoadingProgress() const {
    if (!loading) return 0;
    return completed ? 1 : World::Get<Scenes>().HeldProgress() / INACTIVE_MAX_PROGRESS;
}

void SceneMgr::OnActiveSceneChanged() {
    // While a load is still held, the scene that became active is not the awaited one.
    if (!loading || World::Get<Scenes>().HasHeldLoad()) return;
    loading = completed = false;
    if (fadingPopover->IsRunning()) fadingPopover->In();
    // `loading` has to be false by now, or ChangeScene would drop the owed scene.
    if (owedScene) ChangeScene(*std::exchange(owedScene, std::nullopt));
}

}  // namespace Vorn
