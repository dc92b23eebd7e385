/*
 * Maps record columns to members of plain field structs, with the same entries used for reading
 * and for writing. Each add call pairs a column name with a function that gives a pointer to the
 * member in whichever struct it is handed. load and store walk these entries and let std::visit
 * pick the code for the member's type.
 */
#pragma once

#include "platform/windows/stock_card_page_windows.hpp"
#include "platform/windows/stock_card_windows.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// Which column of the card's record each field of the units and prices pages shows: one table takes the record to
// a page and what was typed back into the record.

namespace talvoren::ui {

template <typename Fields>
class CardColumns {
public:
    // The member must be a std::string, a double or a std::int32_t, the types that Member can
    // point to; another type does not compile. Returning the table lets the calls be chained.
    template <typename T>
    CardColumns& add(std::string column, T Fields::* member) {
        entries_.push_back({std::move(column), [member](Fields& fields) -> Member { return &(fields.*member); }});
        return *this;
    }
    /// An array of fields shows the columns PREFIX1, PREFIX2 and so on.
    template <typename T, std::size_t count>
    CardColumns& add(const std::string& prefix, std::array<T, count> Fields::* members) {
        // Array elements count from 0 and columns from 1, so element 0 goes with PREFIX1.
        for (std::size_t index = 0; index < count; ++index)
            entries_.push_back({prefix + std::to_string(index + 1),
                                [members, index](Fields& fields) -> Member { return &(fields.*members)[index]; }});
        return *this;
    }

    /// A column that the record lacks leaves its field empty, or 0.
    Fields load(const StockRecord& record) const {
        Fields fields;
        for (const auto& entry : entries_) {
            const auto read = [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                // Text is copied as it stands, while the cast to std::int32_t cuts off any
                // fraction: 2.9 would become 2.
                if constexpr (std::same_as<T, std::string>)
                    *field = record.text(entry.column);
                else
                    *field = static_cast<T>(record.number(entry.column));
            };
            std::visit(read, entry.member(fields));
        }
        return fields;
    }
    // The struct is taken by value because the entry functions need one that can be modified. Each
    // mapped column is written, changed or not, so start from a struct that load has filled;
    // otherwise untouched members overwrite their columns too.
    void store(Fields fields, StockRecord& record) const {
        for (const auto& entry : entries_)
            std::visit([&](const auto* field) { record.set(entry.column, *field); }, entry.member(fields));
    }

private:
    using Member = std::variant<std::string*, double*, std::int32_t*>;
    struct Entry {
        std::string column;
        std::function<Member(Fields&)> member;
    };
    std::vector<Entry> entries_;
};

inline const CardColumns<StockUnitFields>& unitColumns() {
    using F = StockUnitFields;
    // The table is built on the first call and shared afterwards. The chain ends in a reference to
    // a temporary, so plain auto is needed to copy it; a reference here would dangle.
    static const auto table = CardColumns<F>{}
                                  .add("OLCU_BR", &F::units)
                                  .add("PAY_1", &F::PAY_1)
                                  .add("PAYDA_1", &F::PAYDA_1)
                                  .add("PAY2", &F::PAY2)
                                  .add("PAYDA2", &F::PAYDA2)
                                  .add("FIAT_BIRIMI", &F::FIAT_BIRIMI)
                                  .add(std::string{stock_columns::unit4Key}, &F::unit4Key)
                                  .add(std::string{stock_columns::unit5Key}, &F::unit5Key);
    return table;
}

inline const CardColumns<StockPriceFields>& priceColumns() {
    using F = StockPriceFields;
    // The compiler checks the members but not the column names, so a misspelt column shows up only
    // at run time.
    static const auto table = CardColumns<F>{}
                                  .add("SATIS_FIAT", &F::SATIS_FIAT)
                                  .add("ALIS_FIAT", &F::ALIS_FIAT)
                                  .add("ALIS_DOV_TIP", &F::ALIS_DOV_TIP)
                                  .add("DOV_ALIS_FIAT", &F::DOV_ALIS_FIAT)
                                  .add("DOV_MAL_FIAT", &F::DOV_MAL_FIAT)
                                  .add("SAT_DOV_TIP", &F::SAT_DOV_TIP)
                                  .add("DOV_SATIS_FIAT", &F::DOV_SATIS_FIAT)
                                  .add("FIYATKODU", &F::fiyatkodu)
                                  .add("FIYATSIRASI", &F::fiyatsirasi);
    return table;
}

} // namespace talvoren::ui
