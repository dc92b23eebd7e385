#pragma once

#include "core/session/context.hpp"
#include "platform/base/date_time.hpp"

#include <map>

namespace talvoren {

/// Clients pass these as numbers; any other number asks for the right to query.
enum class RightOperation { insert = 0, update = 1, remove = 2, query = 3 };

/// What a user may do in one program.
struct ProgramRights {
    bool query = false;
    bool insert = false;
    bool update = false;
    bool remove = false;

    static constexpr ProgramRights all() { return {true, true, true, true}; }
    constexpr bool allows(RightOperation operation) const {
        switch (operation) {
        case RightOperation::insert: return insert;
        case RightOperation::update: return update;
        case RightOperation::remove: return remove;
        default: return query;
        }
    }
    /// 1 query, 2 insert, 4 update, 8 delete.
    constexpr int bits() const { return query * 1 + insert * 2 + update * 4 + remove * 8; }
};

/// Both ends belong to it.
struct DateRange {
    DateTime start;
    DateTime end;

    bool contains(DateTime date) const { return start <= date && date <= end; }
    bool operator==(const DateRange&) const = default;
};

/// A row of TBLKULLANPROGP.
struct CachedRights {
    ProgramRights rights;
    DateRange dates;
};

/// The rights of a session's user. Program -1 stands for a module in which the user may do anything at all.
using RightsCache = std::map<ModuleProgram, CachedRights>;

} // namespace talvoren
