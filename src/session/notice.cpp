/*
 * Picks the first notice listed under the current language's name, and keeps the earlier notice
 * when the JSON can't be used.
 */
#include <nlohmann/json.hpp>

#include "engine/text/localization.h"
#include "session/session_mgr.h"

namespace Vorn {

void SessionMgr::SetNotice(std::string_view noticeJson) {
    try {
        const auto notices = nlohmann::json::parse(noticeJson);
        // A missing language or an empty list throws here and ends in the log.
        const auto& text = notices.at(World::Get<Localization>().Current().name).at(0);
        if (text.is_structured() || text.is_null()) return Log::Info("The notice is not a plain value.");
        // A number or a boolean is kept as its JSON text, 5 as "5".
        notice = text.is_string() ? text.get<std::string>() : text.dump();
    } catch (const nlohmann::json::exception& error) {
        Log::Info("{}", error.what());
    }
}

}  // namespace Vorn
