#pragma once

#include <ostream>
#include <span>

#include "tests/drive/commands.h"

namespace Vorn::Drive {

// A short piece of play. Together the errands visit each feature of the lobby and each kind of battle.
struct Errand {
    const char* name;
    const char* account;  // Driver commands that prepare it, before the login.
    const char* script;   // From the lobby's home page.
    Platform platform = Platform::Desktop;

    friend std::ostream& operator<<(std::ostream& out, const Errand& errand) { return out << errand.name; }
};

std::span<const Errand> Errands();

// What --gtest_random_seed gave: 0 in an ordinary run, and each in turn in a soak.
uint32_t SoakSeed();

}  // namespace Vorn::Drive
