#pragma once

#include "engine/device/services/advert_network.h"
#include "frame/singleton.h"

namespace Vorn {

class AdsMgr : public Singleton<AdsMgr> {
public:
    static constexpr const char* AD_GAME_ID_ANDROID = "vorn-android";  // Used on every platform.
    static constexpr const char* AD_GAME_ID_IOS = "vorn-ios";

    void Initialize();
    static bool IsAdReady();
    // Calls back once. Without an advert that is at once, with Failed: disable the button before asking.
    static void ShowAd(Callback<ShowResult> callback);
};

}  // namespace Vorn
