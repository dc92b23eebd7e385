/*
 * Fetches one page into memory through a libcurl easy handle, within limits of time, size and
 * redirections. The callback append collects the pieces during the transfer, and httpGet turns the
 * result code into the text, nothing or an exception.
 */
#include "masterdata/currencies/http_get.hpp"

#include "platform/base/curl_library.hpp"
#include "platform/base/errors.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace talvoren {
namespace {

struct Body {
    std::size_t mostBytes;
    std::string text = {};
};

/// Taking less than was given ends the transfer.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) noexcept {
    auto& body = *static_cast<Body*>(target);
    // libcurl gives an element size of 1, so count alone is the number of bytes. With a limit of
    // 1000 and 900 held, 100 more fit, while 101 are refused whole.
    if (body.text.size() + count > body.mostBytes) return 0;
    body.text.append(bytes, count);
    return count;
}

} // namespace

std::optional<std::string> httpGet(const std::string& address, std::chrono::seconds timeout, std::size_t mostBytes) {
    constexpr long mostRedirections = 5;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl().easy_init(), curl().easy_cleanup};
    if (!request) throw Exception{curl().easy_strerror(CURLE_FAILED_INIT)};

    Body body{mostBytes};
    // The option call is variadic and converts nothing, so numbers must be passed as long. A
    // timeout of 0 would mean no limit to libcurl, hence the minimum of 1 below.
    const auto set = [&](CURLoption option, auto value) { curl().easy_setopt(request.get(), option, value); };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirections);
    set(CURLOPT_TIMEOUT, std::max<long>(timeout.count(), 1));
    set(CURLOPT_NOSIGNAL, 1L); // Signals are the host's.
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_WRITEFUNCTION, append);
    set(CURLOPT_WRITEDATA, &body);

    switch (const auto result = curl().easy_perform(request.get())) {
    case CURLE_OK: return std::move(body.text);
    case CURLE_HTTP_RETURNED_ERROR: return std::nullopt;
    case CURLE_WRITE_ERROR: throw Exception{fmt::format("The reply is longer than {} bytes.", mostBytes)};
    default: throw Exception{curl().easy_strerror(result)};
    }
}

} // namespace talvoren
