/*
 * Performs one HTTP exchange through curl and gathers the status, reason and body into an
 * HttpAnswer. Exchange parses the address and writes the headers before it creates a curl handle,
 * so a malformed request throws before anything is sent. Perform then drives the transfer while
 * the two Collect callbacks fill the answer through a raw pointer. If the transfer fails, that
 * partly filled answer is dropped and a fresh one carries the failure.
 */
#include "online/transport/HttpClient.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Workers.h"
#include "online/transport/PeersInProcess.h"
#include "online/transport/Url.h"

namespace yumbo {
namespace {

using Failure = HttpAnswer::Failure;

// This is 8,388,608 bytes. A body of exactly that size is still accepted, and one byte more ends
// the transfer.
constexpr std::size_t kMaxAnswerBytes = 8 << 20;
// The longest sleep between two looks at Workers::Stopping, and so roughly the delay a quit can
// meet here.
constexpr int kQuitCheckMilliseconds = 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

// The status stays 0 and the body empty, so a failure cannot be mistaken for an answer from the
// server.
HttpAnswer Failed(Failure failure, std::string reason) { return {failure, 0, std::move(reason), {}}; }

HeaderList WriteHeaders(const HttpHeaders& headers) {
    // A name with nothing after its colon withdraws one of curl's own headers.
    HeaderList list(curl_slist_append(nullptr, "Accept:"));
    // Otherwise curl may announce a larger POST with "Expect: 100-continue" and hold the body back
    // while it waits for the server's consent.
    curl_slist_append(list.get(), "Expect:");
    for (const auto& [name, value] : headers) {
        // To curl, blanks after the colon count as nothing, so "Name:  " would drop the header.
        // The form "Name;" sends it with an empty value instead.
        const bool isBlank = value.find_first_not_of(" \t") == std::string::npos;
        const std::string line = isBlank ? name + ";" : name + ": " + value;
        // A line break would start another header, and a zero byte would cut the line short at
        // c_str(). The explicit length 3 is needed because the literal would otherwise end at its
        // own zero.
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            throw std::invalid_argument("A request header holds a line break");
        }
        curl_slist_append(list.get(), line.c_str());
    }
    return list;
}

// Curl hands the body over in pieces, with the unnamed element size always 1. Returning less than
// count makes curl stop with CURLE_WRITE_ERROR, which Classify reports as Local.
std::size_t CollectBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = static_cast<HttpAnswer*>(target)->body;
    if (body.size() + count > kMaxAnswerBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Curl calls this once for each header line, and the bytes have no terminating zero. "HTTP/1.1 404
// Not Found" leaves "Not Found" after the first 13 characters. If several status lines arrive, a
// later phrase replaces an earlier one. A line without a phrase changes nothing.
std::size_t CollectReason(char* bytes, std::size_t, std::size_t count, void* target) {
    constexpr std::size_t kReasonOffset = std::string_view("HTTP/1.1 200 ").size();
    const std::string_view whole(bytes, count);
    const std::string_view line = whole.substr(0, whole.find_first_of("\r\n"));
    if (line.starts_with("HTTP/") && line.size() > kReasonOffset) {
        static_cast<HttpAnswer*>(target)->reason = line.substr(kReasonOffset);
    }
    return count;
}

void Configure(CURL* curl, const HttpRequest& request, const Url& url) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);  // A search for ".." is a value, not a step up.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a stuck name lookup.
    const auto limit = PeersInProcess::Limit(url, request.options.timeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    if (!request.options.trustedCertificate.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.options.trustedCertificate.c_str());
    }
    // The prefix "host!" makes curl read the rest as an address or host name and not as the name
    // of a network interface. Curl copies the string, so a local variable will do.
    const std::string source = "host!" + request.options.localAddress;
    if (!request.options.localAddress.empty()) curl_easy_setopt(curl, CURLOPT_INTERFACE, source.c_str());
    if (request.body) {
        // The explicit size lets a body contain zero bytes. Curl does not copy the data given by
        // CURLOPT_POSTFIELDS, so the request must outlive the transfer; setting it also turns the
        // method into POST.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }
}

// Driven by hand, because curl_easy_perform would notice a quit only once a second.
CURLcode Perform(CURL* curl) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !Workers::Stopping()) {
        curl_multi_poll(multi.get(), nullptr, 0, kQuitCheckMilliseconds, nullptr);
    }
    int unread = 0;
    // No message means that the loop ended before the transfer did, through a quit or an error of
    // the multi handle. The result is read before the handle is removed, because the message does
    // not survive the removal.
    const CURLMsg* done = curl_multi_info_read(multi.get(), &unread);
    const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return code;
}

// Only a refused or unreachable connection counts as CannotConnect. A failed name lookup or a
// timeout falls to the default and becomes Transport.
Failure Classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return Failure::CannotConnect;
        case CURLE_WRITE_ERROR:
        case CURLE_OUT_OF_MEMORY:
        case CURLE_FAILED_INIT: return Failure::Local;
        default: return Failure::Transport;
    }
}

// The first two steps of the path, as "/Team/CreateTeam": the rest and the query may hold a credential.
std::string RouteOf(const Url& url) {
    const std::string_view target = url.target;
    // The search starts at 1 to pass over the leading slash. In "/Team/CreateTeam/7?x=1" it stops
    // at 5, then at 16, which leaves "/Team/CreateTeam"; "/Team?x=1" stops at the question mark
    // and leaves "/Team".
    std::size_t end = target.find_first_of("/?", 1);
    if (end != std::string_view::npos && target[end] == '/') end = target.find_first_of("/?", end + 1);
    return std::string(target.substr(0, end));
}

}  // namespace

HttpAnswer Exchange(const HttpRequest& request) {
    if (request.url.empty()) return Failed(Failure::CannotConnect, "No server address is set");
    const Url url = Url::Parse(request.url);
    const HeaderList headers = WriteHeaders(request.headers);
    Workers::AwaitFromHere(
        fmt::format("The request {} {}{}", request.body ? "POST" : "GET", url.authority, RouteOf(url)),
        PeersInProcess::AwaitsFrom(url));

    // A static local is initialised once even when several threads arrive together, and this must
    // happen before the first handle is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    HttpAnswer answer;
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    if (!curl) return Failed(Failure::Local, "The HTTP client cannot start");

    Configure(curl.get(), request, url);
    // An empty proxy string overrides proxy settings from the environment too, so a loopback
    // address is reached directly.
    if (url.IsLoopback()) curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    // Curl keeps only the pointer to this list. The list is declared before the handle and is
    // therefore freed after it.
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, CollectReason);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &answer);

    // An HTTP error such as 500 is not a failure here: the exchange succeeded, and the caller
    // finds the number in status.
    if (const CURLcode code = Perform(curl.get()); code != CURLE_OK) {
        return Failed(Classify(code), curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    return answer;
}

}  // namespace yumbo
