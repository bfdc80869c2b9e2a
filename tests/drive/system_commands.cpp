#include "app/client_flags.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

void SetPaused(Driver& driver, bool paused) {
    World::Get<Device>().SetPaused(paused);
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

}  // namespace

void AddSystemCommands(Commands& commands) {
    commands["run"] = [](Call& call) { call.driver.Run(call.Seconds(0)); };
    commands["pause"] = [](Call& call) { SetPaused(call.driver, true); };
    commands["resume"] = [](Call& call) { SetPaused(call.driver, false); };
    commands["restart"] = [](Call& call) { call.driver.Restart(); };
    commands["size"] = Resize;
    commands["disconnect"] = Disconnect;
}

}  // namespace Vorn::Drive
