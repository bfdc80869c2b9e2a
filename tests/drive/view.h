#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// What a player sees and can reach in the current world. The answers are good until the next frame.
namespace Vorn::Drive {

struct ShownText {
    Object* object;
    std::string text;
    bool overflows;
};

struct ShownControl {
    Object* object;
    Vec2 point;  // Where a pointer reaches it.
    bool enabled;
};

// Popups stand under their template's name.
std::vector<std::string> ShownScreens();
std::vector<ShownText> ShownTexts();
std::vector<ShownControl> ReachableControls();
// A sentence for an error message.
std::string DescribeView();

// The object's path. Of siblings that share a name, the second in reading order is "Name[2]".
std::string PathOf(const Object& object);
bool EndsInPath(std::string_view path, std::string_view tail);

// A target is a tail of an object's path or, failing that, the whole text of a label on a control. One that is
// ambiguous throws.
// Where a pointer reaches the target; nothing when it is hidden or covered.
std::optional<Vec2> FindPoint(const std::string& target);
// The same, throwing with the reason.
Vec2 PointOn(const std::string& target);
// Whether a pointer reaches the target and it can, or cannot, be operated.
bool HasControl(const std::string& target, bool enabled);
// The middle of a target that need only be visible, such as the place to drop something.
Vec2 MiddleOf(const std::string& target);

}  // namespace Vorn::Drive
