#pragma once

struct sqlite3;

namespace talvoren::tsql {

/// Before SQLite's first handle: SQLite's own page cache, which lets go of a page as `writeOutPages` writes it. Once
/// SQLite runs with the cache it had (a program that loaded the library may have used it first), nothing changes and
/// `writeOutPages` does nothing.
void keepPagesForWritingOut();

/// Writes the pages that the handle's write transactions changed, and that no statement holds, into their files' logs
/// ahead of the commit, and lets go of their memory; the clean pages stay in the cache. Only where every file that the
/// handle writes keeps a log: a file written in place would be locked against its readers until the commit, and the
/// private databases keep their pages in memory for as long as their caches have room. An error stays with the file's
/// pager, and fails the statement or the commit that comes next.
void writeOutPages(sqlite3* handle) noexcept;

} // namespace talvoren::tsql
