#pragma once

#include <atomic>
#include <mutex>
#include <semaphore>
#include <thread>

#include "protocol/envelope.h"

namespace Vorn {

// What the bots of one test share. It is read from the managers beforehand, since their threads cannot reach those.
struct BotContext {
    static constexpr int MAX_CONNECTIONS = 255;

    std::string url;
    std::string version;
    std::string dataHash;
    std::string deviceId;
    std::string pushToken;
    std::string regionCode;
    StoreType storeType{};
    bool waitsForever = false;
    std::counting_semaphore<MAX_CONNECTIONS> connections{MAX_CONNECTIONS};
};

// A simulated client with a thread of its own, which posts its envelopes uncompressed.
class BaseBot {
public:
    static constexpr const char* COOKIE = "Cookie";
    static constexpr const char* SET_COOKIE = "SET-COOKIE";
    static constexpr const char* USER_AGENT = "User-Agent";

    BaseBot(int idx, BotContext& context);
    // Stop has to come first: the thread is inside the derived class's Run.
    virtual ~BaseBot() = default;

    void Start();
    void RequestStop() { thread.request_stop(); }
    void Stop() { thread = {}; }

    // These two are safe on any thread. A bot that failed is never done, and its status says why.
    bool IsDone() const { return done; }
    std::string Status() const;

protected:
    virtual void Run() {}

    // Blocks until the reply has come. Any failure throws, which ends the bot.
    template <class Req>
    Ref<typename Req::Reply> SendReq(Req request) {
        return Exchange({.Request = std::move(request)})->Response.template As<typename Req::Reply>();
    }

    BotContext& context;
    const std::string userAgent;

private:
    Ref<BaseRes> Exchange(BaseReq baseReq);
    std::vector<uint8_t> Post(std::vector<uint8_t> body);
    void SetStatus(std::string value);

    std::string cookie;
    Ref<Common> sessionCommon;
    std::stop_token stop;
    mutable std::mutex statusMutex;
    std::string status;
    std::atomic<bool> done = false;
    std::jthread thread;
};

// Takes a new player through the login, up to the name.
class StressBot final : public BaseBot {
public:
    using BaseBot::BaseBot;
    ~StressBot() override { Stop(); }

private:
    void Run() override;
};

}  // namespace Vorn
