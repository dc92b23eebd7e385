#pragma once

#include "platform/tsql/locks/application_locks.hpp"
#include "platform/tsql/locks/write_lock.hpp"
#include "platform/tsql/storage/sqlite.hpp"

#include <list>
#include <span>

namespace talvoren::tsql {

/// What the connection that is using a handle may do.
struct Access {
    bool readOnly = false;
    std::chrono::milliseconds lockTimeout{0};
};

/// One name under which a file is, or can be, attached.
struct Attachment {
    explicit Attachment(std::string plainName) : name{std::move(plainName)}, quoted{'"' + name + '"'} {}

    std::string name;
    std::string quoted;
    bool attached = false;
    std::uint64_t lastUse = 0;
};

struct DatabaseLocks {
    explicit DatabaseLocks(const std::filesystem::path& lockFile) : file{lockFile} {}

    LockFile file;
    WriteLock write{file};
    ApplicationLocks application{file};
};

/// A database as one handle knows it.
struct Database {
    Database(std::string keptName, std::filesystem::path path);

    /// Opened at their first use; a reader never needs them.
    DatabaseLocks& locks();
    Attachment& current() { return redirected ? spare : usual; }

    std::string name;
    std::filesystem::path file;
    Attachment usual;
    /// A transaction that has read a file cannot write it once another has committed to it, and SQLite has no way to
    /// renew the view of one file. So the file is attached a second time, and used by that name until the end.
    Attachment spare;
    bool redirected = false;
    /// Its indexes are known to be in this build's order.
    bool upToDate = false;
    std::optional<DatabaseLocks> openedLocks;
};

/// The files of one handle. SQLite attaches only ten at a time, so the one longest unused makes room for another.
class Databases {
public:
    /// Each file grows to `sizeLimit` KiB at most, unless that is 0.
    Databases(sqlite3* handle, std::filesystem::path folder, std::int64_t sizeLimit = 0);
    Databases(const Databases&) = delete;
    Databases& operator=(const Databases&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    /// Error 911 if there is none.
    Database& find(std::string_view name);
    void attach(Database& database);

    /// Until releaseLocks(). An error for a read-only connection, at the time-out, and if the own thread has the lock.
    void lockForWriting(Database& database, const Access& access);
    /// When no transaction is open and no statement is writing.
    void releaseLocks() noexcept;

    struct Prepared {
        SqliteStatement statement;
        std::vector<Database*> used;
        std::vector<Database*> written;
        /// It defines, attaches or detaches, and counts a change of the schema each time that it runs.
        bool changesSchema = false;
    };
    Prepared prepare(const std::string& sql);
    /// Changes when statements must be prepared anew, because a file goes by another name.
    std::uint64_t layout() const { return layout_; }
    /// Rises with every statement prepared or run that may change a file's schema, or the files attached.
    std::uint64_t schemaChanges() const { return schemaChanges_; }
    void noteSchemaChange() { ++schemaChanges_; }

private:
    static int noteWrite(void* self, int action, const char* first, const char* second, const char* schema,
                         const char*);
    void makeRoom();
    /// Rebuilds, once, the indexes of a file that an earlier build wrote, before anything reads them.
    void bringUpToDate(Database& database);
    bool viewIsOutdated(const Attachment& attachment);

    sqlite3* handle_;
    std::filesystem::path folder_;
    std::int64_t sizeLimit_;
    std::list<Database> databases_;
    std::uint64_t uses_ = 0;
    std::uint64_t layout_ = 0;
    std::uint64_t schemaChanges_ = 0;
    /// The statement being prepared; its `written` has room for all databases.
    Prepared* preparing_ = nullptr;
};

} // namespace talvoren::tsql
