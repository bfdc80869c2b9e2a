/*
 * Holds one curl easy handle with its request and the answer as it comes in; the caller runs the
 * handle, alone or in a multi handle, and then calls Finish once, since that moves the answer out.
 */
#pragma once

#include <curl/curl.h>

#include "engine/net/http.h"

namespace Vorn {

// One request as curl carries it out. Internal to the engine.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request, std::stop_token stop = {});
    // Curl's callbacks keep a pointer to this object, so it must stay where it was built.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* Easy() const { return easy; }
    float Progress() const { return progress; }
    HttpResponse Finish(CURLcode result);

private:
    void SetAddress();
    void SetContent();
    void SetCallbacks();

    static size_t OnHeader(char* data, size_t, size_t size, HttpTransfer* self);
    static size_t OnBody(char* data, size_t, size_t size, HttpTransfer* self);
    static int OnProgress(HttpTransfer* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t);

    HttpRequest request;
    std::stop_token stop;
    HttpResponse response;
    CURL* easy = curl_easy_init();
    curl_slist* headerLines = nullptr;
    float progress = 0;
};

}  // namespace Vorn
