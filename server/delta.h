#pragma once

#include <map>

#include "protocol/envelope.h"

namespace Vorn::Server {

// Remembers what one client holds of its account, so that a reply carries only what has changed.
class Mirror {
public:
    // Absent when nothing has changed. It takes over the state's records, and turns their timers into seconds left.
    Ref<Update> Changes(Update state, double now);

private:
    template <class Record>
    void KeepChanged(Ref<Record>& record);
    template <class Record>
    void KeepChanged(List<Ref<Record>>& rows);
    bool Differs(size_t row, std::vector<uint8_t> bytes);

    // By member of the state and position in it; an account's rows never move.
    std::map<std::pair<int, size_t>, std::vector<uint8_t>> held;
    int member = 0;
    bool changed = false;
};

}  // namespace Vorn::Server
