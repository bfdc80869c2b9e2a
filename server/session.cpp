#include "server/session.h"

#include <fmt/format.h>

#include "codec/crypto.h"
#include "protocol/credential.h"
#include "server/rules/account.h"
#include "server/rules/adverts.h"
#include "server/rules/boosters.h"
#include "server/rules/challenges.h"
#include "server/rules/chest_slots.h"
#include "server/rules/collecting_chests.h"
#include "server/rules/competition.h"
#include "server/rules/deck.h"
#include "server/rules/developer.h"
#include "server/rules/friends.h"
#include "server/rules/identities.h"
#include "server/rules/mail.h"
#include "server/rules/purchases.h"
#include "server/rules/quests.h"
#include "server/rules/seasons.h"
#include "server/rules/shop.h"
#include "server/rules/stages.h"
#include "server/rules/towers.h"
#include "server/rules/units.h"
#include "server/secrets.h"

namespace Vorn::Server {
namespace {

using Code = Common::ResponseCode;

constexpr int FIRST_DEVELOPER_KEY = DevRefreshRes::RESPONSE_KEY;
// An application's version string, such as "1.0.0" or "2.13.4-rc.2+build.1187", is far shorter. The connection keeps
// it and echoes it in every reply, so a longer one is refused.
constexpr size_t MAX_VERSION_BYTES = 64;

template <class Type, class... Others>
concept OneOf = (std::same_as<Type, Others> || ...);

}  // namespace

BaseRes Session::Respond(const BaseReq& envelope) {
    BaseRes reply{.Result = Result{ResultCode::Failure}};
    Code code = Code::Fault;
    try {
        code = Route(envelope.Request, reply);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} failed: {}\n", envelope.Request.Name(), error.what());
    }
    reply.Common = Common{.Uid = uid, .Code = code, .DataHash = game.tables.digest, .Version = versions};
    return reply;
}

Code Session::Route(const IRequest& request, BaseRes& reply) {
    if (!request) return Code::InvalidReq;
    if (Dispatch<WarmReq, LoginReq>(request, reply)) return Code::Ok;
    if (uid == 0) return Code::InvalidSession;
    bool served =
        Dispatch<GameDataReq, AgreeReq, UserInfoReq, DeckChangeReq, SessionUpdateReq, AccountBindReq, NameReq,
                 UnitUpgradeReq, UnitDegradeReq, TowerUpgradeReq, TowerEvolveReq, TowerBuyReq, TowerChangeReq,
                 QuestRewardReq, AdventureStartReq, AdventureEndReq, AdventureRewardReq, ChallengeStartReq,
                 ChallengeEndReq, ChallengeRewardReq, ShopRenewReq, ShopBuyReq, RankReq, KeyReq, MissionRewardReq,
                 MissionReplaceReq, MailCsReq, MailCheckReq, FacebookListReq, FacebookRewardReq, InviteReq,
                 PreGiftRequestReq, GiftRequestReq, PreGiftAcceptReq, GiftAcceptReq, ReviewReq, MoneyBuyReq,
                 PreCashBuyReq, CashBuyReq, TreasureBuyReq, TreasurePackBuyReq, TreasureUnlockReq, TreasureUpdateReq,
                 TreasureOpenReq, TreasureSlotAddReq, ChestOpenReq, BoosterBuyReq, BattleSearchReq, BattleReportReq,
                 DevRefreshReq, DevUnitReq, DevUserReq, DevMissionReq>(request, reply);
    return served ? Code::Ok : Code::InvalidReq;
}

template <class... Requests>
bool Session::Dispatch(const IRequest& request, BaseRes& reply) {
    auto serveIfPresent = [&](const auto& record) {
        if (record) Serve(*record, reply);
        return record != nullptr;
    };
    return (serveIfPresent(request.As<Requests>()) || ...);
}

template <class Request>
void Session::Serve(const Request& request, BaseRes& reply) {
    try {
        Require(game.dev || Request::Reply::RESPONSE_KEY < FIRST_DEVELOPER_KEY, "DEVELOPERS_ONLY");
        Handle(request, reply);
        reply.Result = Result{ResultCode::Success, "", ""};
    } catch (const Refusal& refusal) {
        reply.Response = typename Request::Reply{};
        reply.Result = Result{ResultCode::Failure, "", refusal.what()};
    }
}

template <class Request>
void Session::Handle(const Request& request, BaseRes& reply) {
    Transaction transaction = game.store.Begin();
    Player player = game.Load(uid);
    typename Request::Reply response = Answer(player, request);
    if constexpr (OneOf<Request, AgreeReq, AccountBindReq>) response.AccountInfo->Guid = guid;
    // These follow a pause or a timer that ran out, so the client's countdowns are set afresh.
    if constexpr (OneOf<Request, UserInfoReq, SessionUpdateReq, ShopRenewReq>) mirror.emplace();

    List<Ref<DisplayInfo>> displays;
    if (mirror) displays = std::exchange(player.state.DisplayInfo, {});
    game.Save(player);
    transaction.Commit();

    reply.Response = std::move(response);
    player.state.DisplayInfo = std::move(displays);
    if (mirror) reply.Update = mirror->Changes(std::move(player.state), player.now);
}

void Session::Handle(const WarmReq& request, BaseRes& reply) {
    Require(request.Version.size() <= MAX_VERSION_BYTES, "INVALID_VERSION");
    if (!request.Version.empty()) versions = {request.Version};
    iv = Codec::RandomBytes(Codec::AES_BLOCK_BYTES);
    reply.Response = WarmRes{.Iv = iv, .Notice = R"({"English":[""],"Korean":[""]})"};
}

void Session::Handle(const LoginReq& request, BaseRes& reply) {
    uid = 0;
    mirror.reset();
    Transaction transaction = game.store.Begin();
    std::optional<int64_t> known;
    if (request.Guid) {
        const OpenedCredential opened = DecryptCredential(*request.Guid, game.loginKey, iv);
        // A setting that differs, which the player can mend, rather than an account that this server does not know.
        Require(!opened.otherKey, "OTHER_LOGIN_KEY");
        // Framed otherwise than it is made, or sealed for another connection's IV, a credential opens to nothing,
        // which has no guid's form.
        guid = opened.text.value_or("");
        // A guid that another server issued is taken as it is, so that a game can go from one server to another and
        // back, and find on each the account it left there.
        Require(IsGuidForm(guid), "INVALID_LOGIN");
        known = game.store.Owner(Identity::Guid, Fingerprint(guid));
    } else {
        guid = RandomToken();
    }
    const bool newGuid = !known;
    if (newGuid) known = FindByIdentity(game.store, request);

    Player player = known ? game.Load(*known) : game.Create();
    if (!known) BindAtLogin(player, request);
    if (newGuid) game.store.Bind(Identity::Guid, Fingerprint(guid), player.Uid());
    player.info.LoginDt = player.Date();
    game.Save(player);
    transaction.Commit();

    uid = player.Uid();
    player.info.Guid = guid;
    reply.Response = LoginRes{player.info, player.info.AgreementRevision == 0};
}

}  // namespace Vorn::Server
