#pragma once

#include "support/books/books.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {

/// The sample company with a second branch and three warehouses. Each test ends on whole books.
struct Saving : testing::Test {
    explicit Saving(Ports ports = builtInLibraries()) : demo{std::move(ports)} {
        demo.change(R"(
            INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')
            INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0), (2, 0), (3, 1))");
    }
    ~Saving() override { EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty()); }

    /// What has come in less what has gone out; warehouse 0 is the whole branch.
    std::string stockOf(const std::string& item, int warehouse = 0, int branch = 0) {
        return demo.row(sql("SELECT ISNULL(SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK), 0) FROM TBLSTOKPH "
                            "WHERE STOK_KODU = {} AND DEPO_KODU = {} AND SUBE_KODU = {}",
                            item, warehouse, branch)
                            .str());
    }
    /// Account, debit and credit.
    std::vector<std::string> movements() {
        return demo.rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY INC_KEY_NUMBER");
    }
    /// The balance of each ledger account; a credit is negative.
    std::vector<std::string> ledger() {
        return demo.rows(
            "SELECT HES_KOD, SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM TBLMUHFIS GROUP BY HES_KOD ORDER BY HES_KOD");
    }

    SampleCompany demo;
};

inline testing::AssertionResult saves(TestDocument& document) {
    return document.save() ? testing::AssertionSuccess() : testing::AssertionFailure() << document.complaints();
}

/// Saves the document, and reads it back to be changed.
inline testing::AssertionResult savesAndLoads(TestDocument& document) {
    if (document.save() && document.load()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << document.complaints();
}

} // namespace talvoren::test
