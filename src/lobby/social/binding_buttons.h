#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The session's account is linked to the social network, and the player is logged in to that.
bool IsSociallyConnected();

// Signs in to a platform and binds the account to it. It cannot be pressed once the account is bound.
class BindingButton : public Component {
public:
    Handle<Button> button;
    Handle<Object> boundMark;

    virtual void Login() = 0;

protected:
    void Check();

private:
    void OnEnabled() override { Check(); }
    virtual bool IsBound() const = 0;
};

class FacebookButton : public BindingButton {
public:
    void Login() override;

private:
    bool IsBound() const override;
    void Bind();
};

class AppleButton : public BindingButton {
public:
    void Login() override;

private:
    bool IsBound() const override;
    void OnAppleResult();
};

// Its object exists only where Sign in with Apple is offered.
class AppleAuthChecker : public Component {
    void OnCreated() override;
};

}  // namespace Vorn
