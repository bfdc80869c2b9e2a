/*
 * Commands for what surrounds the game: time, pauses, restarts, the window's size, the connection,
 * reminders and opened links. Those that change the device or drop the connection step once right
 * away, so that the change does not wait for the next command. Reminders and opened only look, and
 * fail when the script expected something else.
 */
#include <nlohmann/json.hpp>

#include "app/client_flags.h"
#include "engine/device/services/notifications.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

void SetPaused(Driver& driver, bool paused) {
    World::Get<Device>().SetPaused(paused);
    // After a pause this step moves only the clock; after a resume it runs the world again.
    driver.Step();
}

void Resize(Call& call) {
    const auto size = ParseSize(call.Word(0));
    if (!size) throw Failure("\"{}\" is not a size such as 540x960", call.Word(0));
    World::Get<Device>().screenSize = *size;
    call.driver.Step();
}

void Disconnect(Call& call) {
    call.driver.OwnServer().DropConnections();
    call.driver.Step();
}

void Reminders(Call& call) {
    const auto& scheduled = dynamic_cast<SimulatedNotifications&>(Notifications::Get()).scheduled;
    auto& list = call.answer["reminders"] = nlohmann::ordered_json::array();
    for (const auto& each : scheduled)
        list.push_back({{"title", each.title}, {"text", each.body}, {"seconds", each.delay}});
    if (call.arguments.empty()) return;

    const std::string wanted = call.Text();
    // "none" asks for an empty list. Any other text has to equal the whole body of at least one
    // reminder; titles are not compared.
    const bool holds =
        wanted == "none" ? scheduled.empty() : std::ranges::count(scheduled, wanted, &LocalNotification::body) > 0;
    if (!holds) throw Failure("The reminders are {}", list.dump());
}

void Opened(Call& call) {
    const std::string& url = World::Get<Device>().LastOpenedUrl();
    // A part of the link is enough, so a script need not spell out all of it.
    if (url.find(call.Word(0)) == url.npos) throw Failure("The last link that was opened is \"{}\"", url);
}

}  // namespace

void AddSystemCommands(Commands& commands) {
    commands["run"] = [](Call& call) { call.driver.Run(call.Seconds(0)); };
    commands["pause"] = [](Call& call) { SetPaused(call.driver, true); };
    commands["resume"] = [](Call& call) { SetPaused(call.driver, false); };
    commands["restart"] = [](Call& call) { call.driver.Restart(); };
    commands["new-device"] = [](Call& call) { call.driver.RestartOnNewDevice(); };
    commands["reminders"] = Reminders;
    commands["opened"] = Opened;
    commands["size"] = Resize;
    commands["disconnect"] = Disconnect;
}

}  // namespace Vorn::Drive
