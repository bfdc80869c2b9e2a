#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tests/drive/driver.h"

namespace Vorn::Drive {

// One line of a script as it is being run. Reading an argument that is absent or malformed throws.
struct Call {
    Driver& driver;
    std::vector<std::string> arguments;
    nlohmann::ordered_json& answer;  // What is put here goes out beside "ok".

    const std::string& Word(size_t index) const;
    // That word and all after it.
    std::string Text(size_t index = 0) const;
    bool IsNumber(size_t index) const;
    float Number(size_t index) const;
    float Seconds(size_t index) const;
    uint32_t Count(size_t index) const;
    // Two numbers that count pixels from the top left, as a point of the engine.
    Vec2 Point(size_t index) const;
};

using Commands = std::map<std::string, void (*)(Call&), std::less<>>;

// Each file of commands has one of these, which AllCommands in commands.cpp calls.
void AddChestCommand(Commands& commands);
void AddInputCommands(Commands& commands);
void AddLoginCommand(Commands& commands);
void AddMonkeyCommand(Commands& commands);
void AddPuzzleCommands(Commands& commands);
void AddServerCommands(Commands& commands);
void AddSystemCommands(Commands& commands);
void AddViewCommands(Commands& commands);

struct Answer {
    bool ok;
    std::string json;  // Empty for a line without a command.
};

Answer Execute(Driver& driver, const std::string& line);
// Runs the lines of a script, for a test. The first that fails throws.
void Play(Driver& driver, const std::string& script);

}  // namespace Vorn::Drive
