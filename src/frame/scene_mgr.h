#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/scene/routine.h"
#include "frame/singleton.h"

namespace Vorn {

// The black curtain that scenes change behind.
class FadingPopover : public Component {
public:
    static constexpr float FADEOUT_DELAY = 0;
    static constexpr float FADEOUT_DURATION = 0.2f;
    static constexpr float FADEIN_DELAY = 0.1f;
    static constexpr float FADEIN_DURATION = 0.2f;

    void Out();  // Darkens.
    void In();   // Lifts.
    void End() { GetObject().SetActive(false); }

    Event<> OnOutComplete;
    Event<> OnInComplete;

private:
    void OnCreated() override { End(); }
    void OnDisabled() override;

    Tween openSequence;
    Tween closeSequence;
};

// The only way that the game changes scenes.
class SceneMgr : public Singleton<SceneMgr> {
public:
    static constexpr float INACTIVE_MAX_PROGRESS = Scenes::READY_PROGRESS;

    // Dropped while another switch is under way. Without `autoActive` there is no curtain, and the scene is held until
    // Activate or the next load.
    void ChangeScene(std::string scene, bool autoActive = true);
    // For a logout, which must not be dropped: during a switch it is remembered, and runs when that one ends.
    void ChangeSceneWithoutFail(std::string scene);
    void Activate();

    bool IsLoading() const { return loading; }
    bool IsLoadingCompleted() const { return loading && completed; }
    bool IsLoaded() const { return loaded; }
    float GetLoadingProgress() const;

    // Fires once, at the next activation, and forgets its listeners.
    Event<> OnChangedCallback;

private:
    void OnCreated() override;
    void OnFrame(float) override;
    void OnActiveSceneChanged();
    Routine Load();

    bool loading = false;
    bool completed = false;
    bool loaded = false;
    bool autoActivation = false;
    bool activate = false;
    std::string nextScene;
    std::optional<std::string> owedScene;
    Handle<FadingPopover> fadingPopover;
};

}  // namespace Vorn
