#pragma once

#include <curl/curl.h>

namespace talvoren {

/// The functions of libcurl that mail, web services and the exchange rates use, opened with their first call.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

/// Throws when libcurl cannot be loaded.
const CurlLibrary& curl();

} // namespace talvoren
