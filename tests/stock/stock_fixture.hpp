#pragma once

#include "platform/base/text.hpp"
#include "support/books/books.hpp"
#include "support/company/test_session.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {

inline DateTime day(int month, int dayOfMonth) {
    return DateTime::of(2026, month, dayOfMonth);
}

/// A company with a session, whose books must be whole at the end.
class StockTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty()); }

    /// A row of item K1, from "COLUMN = value, ...".
    void add(std::string_view table, std::string_view assignments) {
        std::string columns;
        std::string values;
        for (const auto& assignment : split(assignments, ", ")) {
            const auto sides = split(assignment, " = ");
            columns += "," + sides.at(0);
            values += "," + sides.at(1);
        }
        demo.execute(fmt::format("INSERT INTO {} (STOK_KODU{}) VALUES ('K1'{})", table, columns, values));
    }

    /// `what` is the direction and the movement type, `date` a month and day of 2026.
    void move(std::string_view date, std::string_view what, double quantity, double price, std::string more = {}) {
        add("TBLSTHAR", fmt::format("STHAR_TARIH = '2026-{}', STHAR_GCKOD = '{}', STHAR_HTUR = '{}', STHAR_GCMIK = {}, "
                                    "STHAR_NF = {}{}",
                                    date, what[0], what[1], quantity, price, more.empty() ? more : ", " + more));
    }

    void switchOn(std::string_view group, std::string_view key) { current->CustomPrm.Add(group, key, ""); }

    TestCompany demo;
    TestSession current{demo};
};

} // namespace talvoren::test
