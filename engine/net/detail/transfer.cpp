/*
 * Carries one HTTP request through libcurl, hop by hop. The constructor fixes a deadline, Begin
 * checks the current address and sets up the easy handle, Write gathers the body as it arrives,
 * and Complete turns the end of a hop into a result or, through Redirect, into another Begin. The
 * deadline, the redirect count and the memory of https last across hops, while the body, error
 * text and header list start afresh in each. Begin has to succeed before Complete is called, since
 * Complete reads the easy handle.
 */
#include "engine/net/detail/transfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::detail {
namespace {

struct Address {
    std::string scheme;
    std::string host;
};

// With no flags set libcurl rejects an address without a scheme, so "example.com/a" gives nothing.
// The host comes without port or user name, and an IPv6 host keeps the brackets that HostPolicy
// looks for.
std::optional<Address> Parse(const std::string& url) {
    CURLU* handle = curl_url();
    if (!handle) return std::nullopt;
    std::optional<Address> address;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        address = Address{scheme, host};
        std::transform(address->scheme.begin(), address->scheme.end(), address->scheme.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    // Freed on failure too: the scheme may have been read when the host was not. curl_free accepts
    // null.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    return address;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size check comes first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Rounds up because curl takes 0 as no limit: 0.4 ms left gives 1, and only a deadline reached or
// passed gives 0 or less, which Begin refuses.
long MillisecondsLeft(Transfer::Clock::time_point deadline, Transfer::Clock::time_point now) {
    return static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
}

}  // namespace

Transfer::Transfer(HttpJob job, Clock::time_point now)
    : _id(job.id), _request(std::move(job.request)), _settings(std::move(job.settings)) {
    double seconds =
        _request.timeoutSeconds > 0 ? _request.timeoutSeconds : _settings->defaultTimeoutSeconds;
    // curl reads a limit of 0 as none: there always is one.
    if (!(seconds > 0)) seconds = HttpClientSettings{}.defaultTimeoutSeconds;
    // The cap of a day keeps a huge or infinite limit within the clock's range, and the
    // milliseconds within a 32-bit long: 86400 s is 86,400,000 ms.
    _deadline = now + std::chrono::duration_cast<Clock::duration>(
                          std::chrono::duration<double>(std::min(seconds, 86400.0)));
}

Transfer::~Transfer() {
    // The handle goes before the header list it points to. libcurl wants it taken off the multi
    // handle before this.
    if (_easy) curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

HttpResult Transfer::Failure(std::string error, long status) {
    HttpResult result;
    result.networkError = true;
    // Both flags can be set: a 503 whose body runs over the cap is a network error and an HTTP
    // error.
    result.httpError = status >= 400;
    result.error = std::move(error);
    result.status = status;
    return result;
}

std::optional<HttpResult> Transfer::Begin(Clock::time_point now) {
    const std::optional<Address> address = Parse(_request.url);
    if (!address) return Failure(fmt::format("malformed address \"{}\"", _request.url));
    if (address->scheme != "http" && address->scheme != "https")
        return Failure(fmt::format("scheme \"{}\" refused: only http and https", address->scheme));
    if (_wasHttps && address->scheme == "http")
        return Failure(fmt::format("redirect from https to http refused ({})", _request.url));
    if (!_settings->hosts.Allows(address->host))
        return Failure(fmt::format("host \"{}\" not allowed here", address->host));
    // Each hop gets only what the earlier ones left: with a limit of 30 s and 12 s spent, the next
    // hop has 18000 ms.
    const long left = MillisecondsLeft(_deadline, now);
    if (left <= 0) return Failure("time limit reached");

    // _host is empty on the first hop, so the headers go out as given. The removal is for good: a
    // redirect from a to b and back to a no longer carries them.
    if (!_host.empty() && !EqualsIgnoringCase(address->host, _host)) {
        // Credentials stay with the host they were meant for.
        std::erase_if(_request.headers, [](const HttpHeader& h) {
            return EqualsIgnoringCase(h.name, "Authorization") ||
                   EqualsIgnoringCase(h.name, "Cookie");
        });
    }
    _host = address->host;
    // Stays true once set, so a later hop cannot fall back to http either.
    _wasHttps = _wasHttps || address->scheme == "https";

    if (_easy)
        curl_easy_reset(_easy);  // keeps the connection and session caches
    else
        _easy = curl_easy_init();
    if (!_easy) return Failure("libcurl could not make a handle");
    // Only after the reset above, when the handle no longer refers to the old list.
    curl_slist_free_all(_headers);
    _headers = nullptr;
    for (const HttpHeader& h : _request.headers)
        _headers = curl_slist_append(_headers, (h.name + ": " + h.value).c_str());
    // Without it a larger POST waits for a "100 Continue" that many servers never send.
    if (_request.method == HttpMethod::Post) _headers = curl_slist_append(_headers, "Expect:");
    _body.clear();
    _errorText[0] = '\0';
    _overCap = false;

    CURL* e = _easy;
    // Lets whoever holds only the easy handle find its Transfer through CURLINFO_PRIVATE. The
    // address stays good because a Transfer cannot be copied or moved.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Without this libcurl may use signals for timeouts, which do not go with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Dropping a request whose name is still being looked up must not wait for the lookup.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    // A proxy from the environment would be a host the policy never saw.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, left);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_settings->caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, _settings->caFile.c_str());
    // Ends a transfer early when the announced length is over the cap; Write covers answers that
    // announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(_settings->maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, _errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "vellgame/" VG_VERSION);
    // libcurl keeps the pointer, not a copy, so _headers must live until the hop is over.
    if (_headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, _headers);
    if (_request.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Not copied either: _request.body must stay unchanged while the hop runs, and it is kept
        // afterwards for a redirect that repeats the POST.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, _request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(_request.body.size()));
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    return std::nullopt;
}

std::optional<HttpResult> Transfer::Complete(CURLcode code, Clock::time_point now) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Comes before the general check because stopping in Write ends as a write error, whose text
    // would hide the real reason.
    if (_overCap || code == CURLE_FILESIZE_EXCEEDED)
        return Failure(fmt::format("answer body over {} bytes", _settings->maxBodyBytes), status);
    if (code != CURLE_OK)
        return Failure(_errorText[0] ? _errorText : curl_easy_strerror(code), status);
    // libcurl gives the redirect target as an absolute address. A 3xx without one, such as a 304,
    // falls through and becomes an ordinary result.
    if (status >= 300 && status < 400) {
        const char* location = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &location);
        if (location) return Redirect(status, location, now);
    }
    HttpResult result;
    result.status = status;
    result.httpError = status >= 400;
    if (result.httpError) result.error = fmt::format("HTTP status {}", status);
    result.body = std::move(_body);
    return result;
}

std::optional<HttpResult> Transfer::Redirect(long status, const char* location,
                                             Clock::time_point now) {
    // Counts before comparing: with a maximum of 5 the fifth redirect is followed and the sixth
    // fails.
    if (++_redirects > HttpClient::kMaxRedirects)
        return Failure(fmt::format("more than {} redirects", HttpClient::kMaxRedirects), status);
    // As browsers do: a 303, and a 301 or 302 after a POST, continue as a GET.
    if (status == 303 ||
        (_request.method == HttpMethod::Post && (status == 301 || status == 302))) {
        // Other redirects, such as 307 and 308, keep method and body, so a POST is sent again in
        // full.
        _request.method = HttpMethod::Get;
        _request.body.clear();
    }
    // location is owned by the easy handle, so it is copied before Begin resets that handle.
    _request.url = location;
    return Begin(now);
}

size_t Transfer::Write(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Compares with the room left rather than adding, so nothing can wrap. With a cap of 1048576
    // and 1048000 bytes read, 576 more fit and a piece of 577 is refused whole.
    if (bytes > self->_settings->maxBodyBytes -
                    std::min(self->_body.size(), self->_settings->maxBodyBytes)) {
        self->_overCap = true;
        return 0;  // any other count than given makes libcurl abort the transfer
    }
    self->_body.append(data, bytes);
    return bytes;
}

}  // namespace engine::detail
