/*
 * Starts the advert network once and shows adverts through it, answering Failed at once when none
 * can be shown.
 */
#include "services/ads_mgr.h"

namespace Vorn {

void AdsMgr::Initialize() {
    auto& network = AdvertNetwork::Get();
    if (!network.IsInitialized()) network.Initialize(AD_GAME_ID_ANDROID, false);
}

bool AdsMgr::IsAdReady() {
    return AdvertNetwork::Get().IsInitialized() && AdvertNetwork::Get().IsReady();
}

void AdsMgr::ShowAd(Callback<ShowResult> callback) {
    // Without a callback nobody could learn the outcome, so the advert is not even tried.
    if (!callback) return Log::Warning("No advert is shown: the callback is missing");
    auto& network = AdvertNetwork::Get();
    if (!IsAdReady()) {
        Log::Info("No advert is shown: the network is not {}", network.IsInitialized() ? "ready" : "initialised");
        return callback(ShowResult::Failed);
    }
    Log::Info("Showing an advert");
    network.Show(std::move(callback));
}

}  // namespace Vorn
