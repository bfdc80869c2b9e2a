#include "frame/script_localization.h"

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace Vorn::ScriptLocalization::System {

std::string Entry::operator()() const {
    if (const std::string* text = World::Get<Localization>().Find(term)) return *text;
    // Still reported, so that a missing text shows up before a player meets the blank.
    World::Get<Resources>().ReportMissing(term);
    return {};
}

}  // namespace Vorn::ScriptLocalization::System
