#pragma once

#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "frame/singleton.h"

namespace Vorn {

// The root of the first scene. It fills the battle's pools behind the maker's logo, and then goes on to the login.
class Logo : public SceneObject<Logo> {
public:
    void CheckGameService();
    void OnServiceResult() { gameServiceResult = true; }
    void Complete();

private:
    void OnFrame(float) override;

    bool gameServiceResult = false;
    bool kelmoCompleted = false;
    bool next = false;
};

// On the logo's screen: shows it, and hides it again as soon as it has come in.
class KelmoLogo : public Component {
public:
    std::string logoSfx;

private:
    void OnCreated() override;
    void OnInAnimmationFinish();
    void OnOutAnimationFinish() { Logo::Instance()->Complete(); }

    Handle<Screen> uIElement;
};

class Login : public SceneObject<Login> {
public:
    Handle<Label> version;

private:
    void OnCreated() override;
};

// Drifts backwards, once.
class LoginCamera : public Component {
public:
    static constexpr float MOVE_OFFSET = 60;
    static constexpr float MOVE_DURATION = 10;

private:
    void OnFirstFrame() override;
};

}  // namespace Vorn
