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

    // These are safe on any thread. A bot whose script stopped short is never done, and still reads as waiting for
    // its reply.
    bool IsDone() const { return done; }
    std::string Status() const;
    // What went wrong, once: a thread without a world cannot write to the log itself.
    std::string TakeReport();

protected:
    virtual void Run() { MarkDone(); }
    void MarkDone() { done = true; }

    // Blocks until the reply has come, whatever its result. A failed exchange, or a reply whose code is not Ok, throws,
    // which ends the script.
    template <class Req>
    Ref<BaseRes> SendReq(Req request) {
        return Exchange({.Request = std::move(request)});
    }

    BotContext& context;
    const std::string userAgent;

private:
    Ref<BaseRes> Exchange(BaseReq baseReq);
    std::vector<uint8_t> Post(std::vector<uint8_t> body);
    void SetStatus(std::string value);
    void Report(std::string line);

    std::string cookie;
    Ref<Common> sessionCommon;
    std::stop_token stop;
    mutable std::mutex statusMutex;
    std::string status;
    std::string report;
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
