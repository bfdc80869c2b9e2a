/*
 * Hands out the advert network, and lets the simulated one end an advert with the outcome picked
 * in a prompt.
 */
#include "engine/device/services/advert_network.h"

#include "engine/device/services/simulation.h"

namespace Vorn {

AdvertNetwork& AdvertNetwork::Get() {
    return Simulation::ServiceOr<AdvertNetwork, SimulatedAdvertNetwork>();
}

void SimulatedAdvertNetwork::Show(Callback<ShowResult> onClosed) {
    // Indexed by the button chosen, so the order must follow the buttons below: 1 is FAIL and
    // gives Failed.
    static constexpr ShowResult RESULTS[]{ShowResult::Finished, ShowResult::Failed, ShowResult::Skipped};
    Simulation::Choose("ADVERT", Simulation::Text("ADVERT_MSG"), {"WATCH", "FAIL", "SKIP"},
                       {this, [onClosed](int outcome) { onClosed(RESULTS[outcome]); }});
}

}  // namespace Vorn
