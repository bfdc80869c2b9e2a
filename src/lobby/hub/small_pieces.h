#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// A clock and the time that is left.
class CoolTimeWidget : public Component {
public:
    static Piece<CoolTimeWidget> Build(Layout parent, std::string name = "CoolTimeWidget");

    void SetCoolTime(double leftTime);
    void SetActive(bool active) { GetObject().SetActive(active); }
    bool IsActive() const { return GetObject().IsActive(); }

private:
    Handle<Label> coolTimeTxt;
};

// One line of a unit's statistics.
struct StatusWidget : Component {
    static Piece<StatusWidget> Build(Layout parent, std::string name);

    Handle<Image> statusIcon;
    Handle<Label> statusName;
    Handle<Label> statusValue;
};

// What the middle of a list's well says while the list has nothing in it. It starts hidden.
Layout BuildEmptyNote(Layout well, std::string_view icon, const Term& text);

// A button for the columns beside the arena on the home page: an icon, a caption, and a hidden badge named "Badge".
Piece<Button> BuildSideButton(Layout column, std::string name, std::string_view icon, const Term& caption);

}  // namespace Vorn
