#pragma once

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"

namespace Vorn {

// Starts and stops the particle systems on and below its object as one.
class ParticleActivator : public Component {
public:
    bool deactivateOnAwake = true;

    void Activate();
    void Deactivate();

private:
    void OnCreated() override;

    std::vector<Handle<ParticleSystem>> particles;
};

// Destroys its object when the last particle has gone.
class FxAutoDestroy : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame(float) override;

    std::vector<Handle<ParticleSystem>> particles;
};

// Holds the animated figures below it back for a while.
class SkelActivator : public Component {
public:
    bool deactivateOnAwake = true;
    float activateDelay = 0;

    void Activate() { SetFiguresActive(true); }
    void Deactivate() { SetFiguresActive(false); }

private:
    void OnCreated() override;
    void OnFrame(float dt) override;
    void SetFiguresActive(bool active);

    std::vector<Handle<Animator>> anims;
};

// Varies the start and the speed of the looping figures below it, and gives each round a sound.
class SkelEffector : public Component {
public:
    float startDelay = 0;
    float startDelayVariation = 0;
    std::string startSound;
    float timeScaleVariation = 0;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void Begin();
    void VarySpeed(Animator& skel) const;

    std::vector<Handle<Animator>> skels;
};

class TextAnimation : public Component {
public:
    // The last frame of the text's clip calls this.
    void AnimationEnd() { GetObject().Destroy(); }
};

// Slides the picture of its object's Image round and round.
class TextureOffsetScroller : public Component {
public:
    float scrollSpeed = 0.2f;  // Rounds a second.
    bool isHorizontalScroll = false;
    bool isVerticalScroll = false;  // Wins over the other.
    bool leftToRight = true;
    bool topToBottom = true;

private:
    void OnFrame(float) override;
};

}  // namespace Vorn
