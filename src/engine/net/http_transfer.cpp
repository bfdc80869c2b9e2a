/*
 * Prepares one curl easy handle for a request and gathers what comes back. The constructor sets
 * address, content and callbacks; while curl runs the handle, the callbacks fill `response` and
 * `progress` through a pointer to this object. Finish then combines curl's result with what was
 * gathered. Curl reads the request body straight from this object, so the transfer has to outlive
 * its run.
 */
#include "engine/net/http_transfer.h"

#include "engine/net/address.h"

namespace Vorn {
namespace {

constexpr size_t LARGEST_BODY = 64 << 20;
constexpr long MOST_REDIRECTS = 5;

std::string Trimmed(std::string_view text) {
    constexpr const char* BLANKS = " \t\r\n";
    // For " text/html\r\n" the first kept character is at 1 and the last at 9, which gives 9 + 1 -
    // 1 = 9 characters.
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) return "";
    return std::string{text.substr(first, text.find_last_not_of(BLANKS) + 1 - first)};
}

// "HTTP/1.1 404 Not Found" gives "Not Found".
std::string StatusText(std::string_view line) {
    // A line with a single space, such as "HTTP/1.1 200", has no text. With no space at all, npos
    // + 1 wraps to 0 and the second search fails as well.
    const size_t afterStatus = line.find(' ', line.find(' ') + 1);
    return afterStatus == line.npos ? "" : Trimmed(line.substr(afterStatus));
}

HttpState StateOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return HttpState::Finished;
        case CURLE_OPERATION_TIMEDOUT: return HttpState::TimedOut;
        case CURLE_ABORTED_BY_CALLBACK: return HttpState::Aborted;
        default: return HttpState::Error;
    }
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::stop_token stop)
    : request(std::move(request)), stop(std::move(stop)) {
    // Keeps curl from using signals for its timeouts, as they act on the whole process and
    // Http::Perform may run on any thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(this->request.timeout.count()));
    SetAddress();
    SetContent();
    SetCallbacks();
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerLines);
}

void HttpTransfer::SetAddress() {
    const auto address = Address::Parse(request.url);
    // Without an address the transfer fails, where curl would guess at what the text means.
    if (!address) return;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Curl holds redirects to this list too: from https only https can be reached, from http both.
    // Any other scheme fails.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, address->scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    if (address->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

void HttpTransfer::SetContent() {
    // An empty Expect keeps curl from asking leave before it sends a large body.
    headerLines = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        line.append(": ").append(value);
        // A line break in a name or value would begin another header line, so such a header is
        // left out as a whole.
        if (line.find_first_of("\r\n") == line.npos) headerLines = curl_slist_append(headerLines, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);

    if (!request.body) return;
    // The size is given because the body may contain zero bytes, at which curl would otherwise
    // stop.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    // Curl keeps this pointer without copying the body. An empty vector may give null, which would
    // send curl to a read callback instead.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                     request.body->empty() ? "" : reinterpret_cast<const char*>(request.body->data()));
}

void HttpTransfer::SetCallbacks() {
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Without this curl never calls OnProgress, and a stop request would go unnoticed.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

size_t HttpTransfer::OnHeader(char* data, size_t, size_t size, HttpTransfer* self) {
    const std::string_view line{data, size};
    if (line.starts_with("HTTP/")) {
        // What came before this status line belonged to a redirect.
        self->response = {.message = StatusText(line)};
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        self->response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return size;
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, HttpTransfer* self) {
    auto& body = self->response.body;
    // Taking fewer bytes than offered makes curl end the transfer with a write error, which Finish
    // reports as Error.
    if (body.size() + size > LARGEST_BODY) return 0;
    body.insert(body.end(), data, data + size);
    return size;
}

int HttpTransfer::OnProgress(HttpTransfer* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    // The expected size is 0 while unknown, and progress then stays as it was. 50 of 200 bytes
    // give 0.25.
    if (expected > 0) self->progress = static_cast<float>(received) / static_cast<float>(expected);
    return self->stop.stop_requested();
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
    // What had arrived before the failure is not passed on. A 404 is no failure here: it ends as
    // Finished with that status.
    if (result != CURLE_OK) return {.state = StateOf(result), .message = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.state = HttpState::Finished;
    response.status = static_cast<int>(status);
    return std::move(response);
}

}  // namespace Vorn
