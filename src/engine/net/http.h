#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Vorn {

struct HttpRequest {
    std::string url;  // http or https.
    std::map<std::string, std::string> headers;
    std::optional<std::vector<uint8_t>> body;                      // With one it is a POST, without a GET.
    std::chrono::milliseconds timeout = std::chrono::seconds{30};  // For the whole exchange; zero for none.
};

enum class HttpState { Finished, Error, TimedOut, Aborted };

std::string_view NameOf(HttpState state);

struct HttpResponse {
    HttpState state = HttpState::Error;
    int status = 0;
    std::string message;  // The text after the status, or why there was no answer.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;

    bool IsNetworkError() const { return state != HttpState::Finished; }
    bool IsSuccess() const { return !IsNetworkError() && status >= 200 && status < 300; }
    std::string Text() const { return {body.begin(), body.end()}; }
    // The first value of that header, in whatever case it is written.
    std::optional<std::string> Header(const std::string& name) const;
};

// Certificates are verified, and redirects followed unless they lead from https to http.
namespace Http {

// Answers at the start of a later frame. The request is dropped when the owner of `onFinished` ends.
// Progress is the fraction of the answer that has arrived.
void Send(HttpRequest request, Callback<const HttpResponse&> onFinished, Callback<float> onProgress = nullptr);

// Blocks the calling thread, which needs no world. A stop is noticed within a second.
HttpResponse Perform(HttpRequest request, std::stop_token stop = {});

}  // namespace Http

}  // namespace Vorn
