#pragma once

#include "core/data/query.hpp"
#include "core/session/installation.hpp"
#include "platform/base/files.hpp"
#include "reports/accounting/module_context.hpp"
#include "reports/accounting/sub_ledger.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/viewer/report_sheet_form.hpp"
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

// A quarter of the sample company's books. March is the month reported: voucher 5 is another branch's, voucher 6 is
// common to all branches and in dollars, voucher 7 only reflects a company-currency amount, voucher 8 is April's.
constexpr char ledger[] = R"(
    INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU, RES_YEVM_NO, FISTIP) VALUES
        (1, '0000001', 0, 1, 'A'), (2, '0000002', 0, 2, 'M'), (3, '0000003', 0, 3, 'M'), (3, '0000004', 0, 4, 'T'),
        (3, '0000005', 5, 5, 'M'), (3, '0000006', -1, 6, 'M'), (3, '0000007', 0, 7, 'M'), (4, '0000008', 0, 8, 'M')
    INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, EVRAKTARIHI, BA, ACIKLAMA, TUTAR, DOVIZTIP, DOVIZTUT,
                           FIRMADOVTIP, FIRMADOVTUT, PROJE_KODU, SUBE_KODU) VALUES
        (1, '0000001', 1, '100-01-001', '20260102', '20260102', '1', 'Açılış kaydı', 5000, 0, 0, 0, 0, NULL, 0),
        (1, '0000001', 2, '500-01-001', '20260102', '20260102', '2', 'Açılış kaydı', 5000, 0, 0, 0, 0, NULL, 0),
        (2, '0000002', 1, '120-01-001', '20260215', '20260214', '1', 'Fatura F-1', 1200, 0, 0, 0, 0, 'P1', 0),
        (2, '0000002', 2, '600-01-001', '20260215', '20260214', '2', 'Satış F-1', 1000, 0, 0, 0, 0, 'P1', 0),
        (2, '0000002', 3, '391-01-001', '20260215', '20260214', '2', 'KDV F-1', 200, 0, 0, 0, 0, 'P1', 0),
        (3, '0000003', 1, '120-01-001', '20260305', '20260304', '1', 'Fatura F-2', 2400, 0, 0, 0, 0, 'P1', 0),
        (3, '0000003', 2, '600-01-001', '20260305', '20260304', '2', 'Satış F-2', 2000, 0, 0, 0, 0, 'P1', 0),
        (3, '0000003', 3, '391-01-001', '20260305', '20260304', '2', 'KDV F-2', 400, 0, 0, 0, 0, 'P1', 0),
        (3, '0000004', 1, '100-01-001', '20260310', '20260310', '1', 'Tahsilat M001', 1500, 0, 0, 0, 0, NULL, 0),
        (3, '0000004', 2, '120-01-001', '20260310', '20260310', '2', 'Tahsilat M001', 1500, 0, 0, 0, 0, 'P3', 0),
        (3, '0000005', 1, '120-01-001', '20260320', '20260320', '1', 'Başka şube', 999, 0, 0, 0, 0, 'P1', 5),
        (3, '0000005', 2, '600-01-001', '20260320', '20260320', '2', 'Başka şube', 999, 0, 0, 0, 0, 'P1', 5),
        (3, '0000006', 1, '120-01-002', '20260325', '20260325', '1', 'İhracat E-1', 300, 1, 7.5, 0, 0, NULL, -1),
        (3, '0000006', 2, '601-01-001', '20260325', '20260325', '2', 'İhracat E-1', 300, 1, 7.5, 0, 0, NULL, -1),
        (3, '0000007', 1, '120-01-001', '20260331', '20260331', '1', 'YANSITMA FİŞİ', 0, 0, 0, 1, 10, NULL, 0),
        (4, '0000008', 1, '120-01-001', '20260403', '20260403', '1', 'Fatura F-3', 100, 0, 0, 0, 0, NULL, 0),
        (4, '0000008', 2, '600-01-001', '20260403', '20260403', '2', 'Satış F-3', 100, 0, 0, 0, 0, NULL, 0)
)";

struct SubLedgerReports : testing::Test {
    SubLedgerReports() {
        demo.addSample();
        demo.execute(ledger);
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
