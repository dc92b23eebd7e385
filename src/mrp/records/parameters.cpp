/*
 * Runs one query at construction and answers every lookup from its row, with found_ guarding the
 * reads when there is none.
 */
#include "mrp/records/parameters.hpp"

#include "core/data/query.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {

TMrpParametreleri::TMrpParametreleri() : ParamSorgusu{std::make_unique<TXQuery>()} {
    found_ = ParamSorgusu->OpenSQL(AddNoLockHint("SELECT * FROM MRP2PARAM"));
}

// Defined here because unique_ptr's deleter needs TXQuery complete, and the header only declares
// it.
TMrpParametreleri::~TMrpParametreleri() = default;

bool TMrpParametreleri::Evet(std::string_view column) const {
    return found_ && (*ParamSorgusu)[column].AsChar() == 'E';
}

std::string TMrpParametreleri::Metin(std::string_view column) const {
    return found_ ? (*ParamSorgusu)[column].AsString() : std::string{};
}

} // namespace talvoren
