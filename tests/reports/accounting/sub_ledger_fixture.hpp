#pragma once

#include "core/data/query.hpp"
#include "core/session/installation.hpp"
#include "platform/base/files.hpp"
#include "reports/accounting/module_context.hpp"
#include "reports/accounting/sub_ledger.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "support/company/quarter_ledger.hpp"
#include "support/company/test_session.hpp"
#include "support/sheet_rows.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
// A namespace of its own, so that each test file that includes it has the same fixture.
namespace sub_ledger_tests {

using test::freeXlRows;
using test::rowText;
using test::rowTexts;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

struct SubLedgerReports : testing::Test {
    SubLedgerReports() {
        demo.addSample();
        demo.execute(test::quarterLedger);
        // The head office of a company that keeps its branches' books apart: the branch switch is shown, unchecked.
        user->MerkezSubeMi = true;
        user->vouchersByBranch = true;
    }

    /// March, as a person fills the pre-query form: the accounts 100 to 600 without the 39x, with balances, the
    /// operation currency and the voucher type.
    static void fillMarch(TRMuavin& form) {
        form.FormCreate();
        form.trh__1 = "01.03.2026";
        form.Trh__2 = "31.03.2026";
        form.hesKodu__1 = "100";
        form.heskodu__2 = "600";
        form.hsHAric__1 = "390";
        form.hsHAric__2 = "399";
        form.TutarBakiye = true;
        form.DovizYazilsin = 0;
        form.DovizYazilsinClick();
        form.ChbFisTip = true;
    }

    /// A run of the settings into a new sheet, drained on this thread.
    std::unique_ptr<TRaporForm> run(const TMuavinAyarlari& ayarlar) {
        auto form = std::make_unique<TRaporForm>();
        form->SetProgramKodu(TRMuavin::ModulNo, TRMuavin::ProgramNo);
        form->RaporuBaslat(std::make_unique<TMuhRaporThread>(*form, ayarlar));
        EXPECT_EQ(form->RaporBitene(), nullptr);
        return form;
    }

    static TMuavinAyarlari march() {
        return {.BaslangicTarihi = DateTime::of(2026, 3, 1), .BitisTarihi = DateTime::of(2026, 3, 31)};
    }

    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
};

} // namespace sub_ledger_tests
} // namespace talvoren
