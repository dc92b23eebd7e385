/*
 * Loads libcurl at the first call of curl() and keeps the addresses of its functions in one table
 * for all later calls.
 */
#include "platform/base/curl_library.hpp"

#include "platform/base/system_library.hpp"

namespace talvoren {

const CurlLibrary& curl() {
    // A failed load throws out of the initialiser and leaves the static unset, so the next call
    // tries again.
    static const CurlLibrary functions = [] {
        const SystemLibrary library{TALVOREN_CURL_LIBRARY, "The library for mail and the web (libcurl)"};
        // Designated initialisers must follow the order of the members in CurlLibrary.
        return CurlLibrary{
            .easy_init = library.function<decltype(&curl_easy_init)>("curl_easy_init"),
            .easy_cleanup = library.function<decltype(&curl_easy_cleanup)>("curl_easy_cleanup"),
            .easy_setopt = library.function<decltype(&curl_easy_setopt)>("curl_easy_setopt"),
            .easy_perform = library.function<decltype(&curl_easy_perform)>("curl_easy_perform"),
            .easy_getinfo = library.function<decltype(&curl_easy_getinfo)>("curl_easy_getinfo"),
            .easy_strerror = library.function<decltype(&curl_easy_strerror)>("curl_easy_strerror"),
            .slist_append = library.function<decltype(&curl_slist_append)>("curl_slist_append"),
            .slist_free_all = library.function<decltype(&curl_slist_free_all)>("curl_slist_free_all"),
        };
    }();
    return functions;
}

} // namespace talvoren
