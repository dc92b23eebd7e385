#pragma once

#include "platform/base/letter_case.hpp"

#include <functional>
#include <string>
#include <unordered_map>

namespace talvoren::db {

/// Of a connection whose result columns never say which is their table's identity column, as some drivers' do not:
/// its catalogue is asked instead, once per table.
class IdentityColumns {
public:
    /// "" for a table without one; `lookUp` asks the catalogue.
    const std::string& of(std::string_view table, const std::function<std::string()>& lookUp) {
        if (const auto known = known_.find(table); known != known_.end()) return known->second;
        return known_.emplace(std::string{table}, lookUp()).first->second;
    }

protected:
    IdentityColumns() = default;
    ~IdentityColumns() = default;

private:
    std::unordered_map<std::string, std::string, CaseBlindHash, CaseBlindEqual> known_;
};

} // namespace talvoren::db
