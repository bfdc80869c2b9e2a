#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"

namespace Vorn {

// The root of the popup "UI/InputPopup". Whoever opens it wires the two.
struct InputPopup : Component {
    static constexpr const char* TEMPLATE = "UI/InputPopup";

    Handle<InputField> inputField;
    Handle<Button> okButton;
};

}  // namespace Vorn
