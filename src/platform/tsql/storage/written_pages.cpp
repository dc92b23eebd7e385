#include "platform/tsql/storage/written_pages.hpp"

#include <sqlite3.h>

#include <cstring>

namespace talvoren::tsql {
namespace {

/// Set while this thread writes pages out: the cache then drops each page that has been written, as it is unpinned.
thread_local bool lettingGo = false;

void unpin(sqlite3_pcache* cache, sqlite3_pcache_page* page, int discard);

/// SQLite's own cache, and whether SQLite took ours in its place: settled once, before SQLite's first handle.
struct PageCache {
    sqlite3_pcache_methods2 standard{};
    bool installed = false;
};

const PageCache& pageCache() {
    static const PageCache cache = [] {
        PageCache settled;
        if (sqlite3_config(SQLITE_CONFIG_GETPCACHE2, &settled.standard) != SQLITE_OK || !settled.standard.xUnpin)
            return settled;
        auto ours = settled.standard;
        ours.xUnpin = unpin;
        settled.installed = sqlite3_config(SQLITE_CONFIG_PCACHE2, &ours) == SQLITE_OK;
        return settled;
    }();
    return cache;
}

void unpin(sqlite3_pcache* cache, sqlite3_pcache_page* page, int discard) {
    pageCache().standard.xUnpin(cache, page, discard != 0 || lettingGo ? 1 : 0);
}

/// A file whose changes go into its log until a checkpoint, not into the file itself; true for one not being written.
bool writesThroughLog(sqlite3* handle, const char* schema) {
    if (sqlite3_txn_state(handle, schema) != SQLITE_TXN_WRITE) return true;
    char* const sql = sqlite3_mprintf("PRAGMA \"%w\".journal_mode", schema);
    sqlite3_stmt* mode = nullptr;
    const bool read =
        sql && sqlite3_prepare_v2(handle, sql, -1, &mode, nullptr) == SQLITE_OK && sqlite3_step(mode) == SQLITE_ROW;
    sqlite3_free(sql);
    const auto* text = read ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : nullptr;
    const bool log = text && std::strcmp(text, "wal") == 0;
    sqlite3_finalize(mode);
    return log;
}

} // namespace

void keepPagesForWritingOut() {
    static_cast<void>(pageCache());
}

void writeOutPages(sqlite3* handle) noexcept {
    if (!pageCache().installed) return;
    for (int index = 0;; ++index) {
        const char* schema = sqlite3_db_name(handle, index);
        if (!schema) break;
        if (!writesThroughLog(handle, schema)) return;
    }
    lettingGo = true;
    sqlite3_db_cacheflush(handle);
    lettingGo = false;
}

} // namespace talvoren::tsql
