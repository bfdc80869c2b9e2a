/*
 * Runs HTTP requests through curl, either spread over the frames or blocking on the calling
 * thread. Http::Send hands a request to the shared client, whose Deliver moves the transfers on,
 * keeps the answer of each that has ended, and then calls the handlers. Http::Perform bypasses
 * that client and the world. Both leave it to HttpTransfer to prepare the curl handle and to turn
 * curl's result into a response.
 */
#include "engine/net/http.h"

#include <list>

#include "engine/net/http_transfer.h"
#include "engine/net/network.h"

namespace Vorn {
namespace {

// Moves all the world's requests forward, a little in each frame, without ever blocking.
class HttpClient : public NetworkChannel {
public:
    ~HttpClient() override {
        // Each easy handle has to leave the multi handle before either is cleaned up. The
        // transfers clean up theirs after this body, when the list is destroyed.
        for (const Exchange& exchange : exchanges) curl_multi_remove_handle(multi, exchange.transfer->Easy());
        curl_multi_cleanup(multi);
    }

    void Send(HttpRequest request, Callback<const HttpResponse&> onFinished, Callback<float> onProgress) {
        exchanges.push_back(
            {std::make_unique<HttpTransfer>(std::move(request)), std::move(onFinished), std::move(onProgress)});
        curl_multi_add_handle(multi, exchanges.back().transfer->Easy());
    }

    bool AwaitAnswers(Deadline deadline) override {
        constexpr int POLL_MS = 10;
        while (Advance() > 0) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            curl_multi_poll(multi, nullptr, 0, POLL_MS, nullptr);
        }
        return true;
    }

    void Deliver() override {
        Advance();
        // A request that one of these handlers sends waits for the next frame.
        auto exchange = exchanges.begin();
        // The count is taken before any handler runs, and a list keeps `exchange` valid while a
        // handler appends to it. With two requests in the list and a third sent by a handler, the
        // loop still ends after two.
        for (size_t left = exchanges.size(); left > 0; --left) {
            exchange->onProgress(exchange->transfer->Progress());
            if (!exchange->response) {
                ++exchange;
                continue;
            }
            exchange->onFinished(*exchange->response);
            exchange = exchanges.erase(exchange);
        }
    }

private:
    struct Exchange {
        std::unique_ptr<HttpTransfer> transfer;
        Callback<const HttpResponse&> onFinished;
        Callback<float> onProgress;
        std::optional<HttpResponse> response;
    };

    // Answers how many requests are still under way.
    int Advance() {
        if (exchanges.empty()) return 0;
        for (const Exchange& exchange : exchanges) {
            // Nobody is left to take the answer. The response that End stores lets Deliver erase
            // the exchange, and keeps it from being ended a second time.
            if (!exchange.onFinished && !exchange.response) End(exchange.transfer->Easy(), CURLE_ABORTED_BY_CALLBACK);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (const CURLMsg* done = curl_multi_info_read(multi, &queued)) End(done->easy_handle, done->data.result);
        return running;
    }

    void End(CURL* easy, CURLcode result) {
        // Removing the handle invalidates the message that curl_multi_info_read gave, which is why
        // handle and result are passed by value.
        curl_multi_remove_handle(multi, easy);
        for (Exchange& exchange : exchanges) {
            if (exchange.transfer->Easy() == easy) exchange.response = exchange.transfer->Finish(result);
        }
    }

    CURLM* multi = curl_multi_init();
    std::list<Exchange> exchanges;
};

struct SharedClient {
    // Network holds only a weak pointer, so the shared one here is what keeps the client alive.
    SharedClient() { World::Get<Network>().Watch(client); }

    std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
};

}  // namespace

std::string_view NameOf(HttpState state) {
    // The names are looked up by the number of the state, so their order has to match HttpState.
    constexpr std::string_view NAMES[]{"Finished", "Error", "TimedOut", "Aborted"};
    return NAMES[static_cast<int>(state)];
}

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
    for (const auto& [each, value] : headers) {
        if (curl_strequal(each.c_str(), name.c_str())) return value;
    }
    return std::nullopt;
}

void Http::Send(HttpRequest request, Callback<const HttpResponse&> onFinished, Callback<float> onProgress) {
    World::Get<SharedClient>().client->Send(std::move(request), std::move(onFinished), std::move(onProgress));
}

HttpResponse Http::Perform(HttpRequest request, std::stop_token stop) {
    HttpTransfer transfer(std::move(request), std::move(stop));
    return transfer.Finish(curl_easy_perform(transfer.Easy()));
}

}  // namespace Vorn
