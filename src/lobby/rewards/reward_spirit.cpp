/*
 * Turns a reward into tokens that fly to its lobby counter, which rises as they land. Generate
 * first cuts the whole amount from the counter, then Create splits it into shares and launches one
 * token for each. Every token adds its share on arrival and destroys itself, so the counter ends
 * where it stood before the cut. Cut and Create can also be called apart, with the cut made
 * earlier.
 */
#include "lobby/rewards/reward_spirit.h"

#include "engine/base/random.h"
#include "frame/global.h"
#include "frame/helpers.h"
#include "frame/kit/layout.h"
#include "lobby/hub/sort_orders.h"
#include "widgets/reward_widgets.h"

namespace Vorn {
namespace {

constexpr float SCATTER = 70;  // Canvas units either way from the origin.
constexpr float DURATION_SPREAD = 0.5f;

// A token carries `amountPerSpirit` until that would take more than `maxSpirit` tokens; from then
// on the shares grow instead of the count.
struct Kind {
    int amountPerSpirit = 1;
    int maxSpirit = 100;
    float landingScale = 0.5f;
    float size = 64;
};

Kind KindOf(ResourceType type) {
    switch (type) {
        case ResourceType::Cash: return {10, 200};
        case ResourceType::Money: return {20, 200};
        case ResourceType::Key: return {1, 200, 0.2f};
        case ResourceType::Crown:
        // Only the landing scale is named here, so the other fields keep the defaults: 1 per
        // token, at most 100 tokens, size 64.
        case ResourceType::Rainbow: return {.landingScale = 1};
        case ResourceType::Treasure: return {.landingScale = 1, .size = 150};
        default: return {};
    }
}

// A chest is one token, whatever its amount says.
int AmountOf(const Resource& reward) {
    // A negative amount counts as 0 and so yields no tokens.
    return reward.Type == ResourceType::Treasure ? 1 : std::max(reward.Amount, 0);
}

// Looked up anew at each use, because the lobby may close while tokens are in flight; a token that
// then lands adds nothing and is still destroyed.
IRewardCounter* CounterOf(ResourceType type) {
    return Lobby::IsActive() ? Lobby::Instance()->GetCounter(type) : nullptr;
}

// The layer is created on first use and found by name afterwards, so all tokens share one canvas.
Layout TokenLayer() {
    Object& canvas = *Global::Instance()->MainCanvasTransform();
    Object* layer = canvas.Find("Tokens");
    return layer ? Layout{*layer} : Layout{canvas}.Canvas("Tokens", SortOrder::TOKENS);
}

}  // namespace

std::vector<int> RewardSpirit::SharesOf(const Resource& reward) {
    const Kind kind = KindOf(reward.Type);
    const int total = AmountOf(reward);
    const int wanted = Helpers::GetNumCells(total, kind.amountPerSpirit);
    // For 2,500 cash, 250 tokens of 10 would exceed the limit of 200, so each share becomes 2500 /
    // 200 = 12.
    const int share = wanted <= kind.maxSpirit ? kind.amountPerSpirit : total / kind.maxSpirit;
    const int count = std::min(wanted, kind.maxSpirit);

    std::vector<int> shares(count, share);
    // The last token takes what rounding left over: in the same example 2500 - 199 * 12 = 112. The
    // check matters because `back()` on an empty vector is undefined.
    if (count > 0) shares.back() = total - (count - 1) * share;
    return shares;
}

void RewardSpirit::Generate(const Object* origin, const Resource& reward) {
    Cut(reward);
    Create(origin, reward);
}

void RewardSpirit::Cut(const Resource& reward) {
    if (IRewardCounter* counter = CounterOf(reward.Type)) counter->CutReward(reward.Type, AmountOf(reward));
}

void RewardSpirit::Create(const Object* origin, const Resource& reward) {
    IRewardCounter* counter = CounterOf(reward.Type);
    if (!counter || AmountOf(reward) == 0) return;
    const Object* target = counter->RewardTarget(reward.Type);
    // With nowhere to fly to, the amount is added at once, which makes up for an earlier cut.
    if (!target) return counter->AddReward(reward.Type, AmountOf(reward));

    const Layout layer = TokenLayer();
    // Tokens are pinned in the layer's own coordinates, so the world position is converted.
    // Without an origin they start from the layer's centre.
    const Vec2 start = layer->ToLocal({(origin ? *origin : *layer).WorldRect().Center(), 0});
    const Sprite icon = RewardIcon(reward);
    for (const int share : SharesOf(reward)) {
        const Vec2 scatter{Random::Range(-SCATTER, SCATTER), Random::Range(-SCATTER, SCATTER)};
        const auto token = layer.Image("Token").Size(KindOf(reward.Type).size).Pin(Anchor::CENTER, start + scatter);
        token->sprite = icon;
        token.Add<RewardSpirit>().Initialize(*target, reward.Type, share);
    }
}

void RewardSpirit::Initialize(const Object& target, ResourceType tokenType, int share) {
    type = tokenType;
    amount = share;
    // Gives flights of 0.5 to 1.5 seconds, so the tokens land one after another and the counter
    // climbs in steps.
    flyingDuration += Random::Range(-DURATION_SPREAD, DURATION_SPREAD);
    Tweens::Scale(GetObject(), KindOf(type).landingScale, flyingDuration).SetEase(Ease::InQuad);
    // The target's centre is read once at launch, so a token does not follow a counter that moves
    // later.
    Tweens::Move(GetObject(), {target.WorldRect().Center(), 0}, flyingDuration)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this] { OnCompleted(); });
}

void RewardSpirit::OnCompleted() {
    if (IRewardCounter* counter = CounterOf(type)) counter->AddReward(type, amount);
    GetObject().Destroy();
}

}  // namespace Vorn
