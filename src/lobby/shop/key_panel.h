#pragma once

#include <deque>

#include "frame/kit/layout.h"
#include "protocol/records.h"

namespace Vorn {

// How lucky an advert's reward was: its multiplier, and stars that light up one by one.
class LuckyPanel : public Component {
public:
    std::vector<Handle<Object>> stars;
    Handle<Image> luckyImg;
    std::vector<Sprite> luckySprs;  // By multiplier; the first serves for any that has none.

    void Show(const KeyChanceData& data);
    void InitStar(int count);
    void AddStar();
    void Hide() { GetObject().SetActive(false); }

private:
    void OnCreated() override { InitStar(0); }

    int totalStar = 0;
    int currentStar = 0;
};

// Hands out an advert's gold or keys in parts, one a second or one a tap.
class KeyPanel : public Component {
public:
    static constexpr const char* SCREEN = "KeyPanel";
    static constexpr float GENERATE_DELAY = 1;

    Handle<Button> backgroundButton;
    Handle<LuckyPanel> luckyPanel;
    Handle<Image> rewardIcon;
    Handle<Label> paidTxt;
    Handle<ParticleSystem> burst;
    std::string keySound;

    // Opens the panel for the reply's first reward, if that is of the type and the reply names a known outcome.
    static void Present(const KeyRes& res, ResourceType type);
    // Equal parts, with the remainder in the last.
    static std::deque<int> PartsOf(int amount, int clicks);

    void Setup(const Resource& reward, const KeyChanceData& data);
    void OnClick() { Generate(); }

private:
    void OnFrame(float dt) override;
    void Generate();
    void Complete();
    void Hide();

    std::deque<int> keyAmountQueue;
    Resource paid;
    bool generate = false;
    float delay = 0;
    Task hiding;
};

}  // namespace Vorn
