#pragma once

#include <string>

#include "engine/scene/event.h"

namespace Vorn {

// Only Finished means that the player watched to the end.
enum class ShowResult { Failed, Skipped, Finished };

// The network of rewarded video adverts.
class AdvertNetwork : public Lifetime {
public:
    static AdvertNetwork& Get();
    virtual ~AdvertNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady() const = 0;
    // Calls back once, when the advert has closed.
    virtual void Show(Callback<ShowResult> onClosed) = 0;
};

class SimulatedAdvertNetwork : public AdvertNetwork {
public:
    bool hasAdverts = true;

    void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    bool IsReady() const override { return hasAdverts; }
    void Show(Callback<ShowResult> onClosed) override;

private:
    bool initialized = false;
};

}  // namespace Vorn
