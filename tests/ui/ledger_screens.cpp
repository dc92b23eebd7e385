// The ledger's screens of form_viewer over the sample company: the chart-of-accounts card and its groups, the
// sub-ledger's pre-query form and the quick entry of a group code.

#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "form_viewer.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/accounting/group_codes.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "support/company/test_session.hpp"
#include "ui/forms/components.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/reports/restriction_frame.hpp"

#include <QApplication>
#include <QTabWidget>
#include <memory>
#include <optional>
#include <string_view>

namespace talvoren {

std::optional<int> showLedgerScreen(std::string_view name, QApplication& application,
                                    const test::TestSession& session) {
    if (name == "LedgerAccountCard") {
        // The chart of accounts in levels 3-2-3, on an account of the sample's cash.
        auto& levels = session->MuhRec;
        levels.HesapSeviyeSabit = true;
        levels.HesapSeviyeSayisi = 3;
        levels.SeviyeUzunlugu(1) = 3;
        levels.SeviyeUzunlugu(2) = 2;
        levels.SeviyeUzunlugu(3) = 3;
        session->DovizliMuhasebe = 'I';
        // The cash account belongs to the head office, as its scope panel shows.
        TXQuery{}.ExecSQL("UPDATE TBLMUPLAN SET ISLETME_KODU = 1, SUBE_KODU = 0 WHERE HESAP_KODU = '100-01-001'");
        if (!openAccountCard("100-01-001")) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "MuhHesapForm") {
                window->resize(800, 540);
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "LedgerAccountTotals") {
        // The cash account's page of monthly totals: taken in in January and March, paid out in March.
        TXQuery{}.ExecSQL("INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                          "(1, '0000001', 1, '100-01-001', '20260112', '1', 'Tahsilat', 12500), "
                          "(3, '0000002', 1, '100-01-001', '20260304', '1', 'Tahsilat', 3250.5), "
                          "(3, '0000003', 1, '100-01-001', '20260318', '2', 'Ödeme', 8000)");
        if (!openAccountCard("100-01-001")) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "MuhHesapForm") {
                window->resize(800, 540);
                auto& pages = *window->findChild<QTabWidget*>("HesapPageControl");
                pages.setCurrentWidget(window->findChild<QWidget*>("HesapSheet4"));
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "LedgerAccountGroups") {
        // The ledger's account groups of the sample, on the cash group.
        LedgerAccountGroups groups;
        ui::Tmuhgrupform form{sessionWindowHost(),
                              {.caption = "Muhasebe &Grup Kodları",
                               .codeCaption = "Grup Kodu",
                               .nameCaption = "Grup İsmi",
                               .foreignNameCaption = "Yabancı İsim",
                               .foreignNameEnabled = true,
                               .code = "10"},
                              groups,
                              nullptr};
        // The form's own show() shows a group.
        static_cast<QWidget&>(form).show();
        EscapeCloses escape{form};
        return application.exec();
    }
    if (name == "SubLedgerPreQuery" || name == "SubLedgerPreQuery2") {
        // March of the domestic customers, at a head office whose branches keep their books apart.
        auto& levels = session->MuhRec;
        levels.HesapSeviyeSabit = true;
        levels.HesapSeviyeSayisi = 3;
        levels.SeviyeUzunlugu(1) = 3;
        levels.SeviyeUzunlugu(2) = 2;
        levels.SeviyeUzunlugu(3) = 3;
        session->MerkezSubeMi = true;
        session->vouchersByBranch = true;
        auto form = std::make_shared<TRMuavin>("120-01-001", MuavinRaporAnahtari);
        form->FormCreate();
        form->trh__1 = "01.03.2026";
        form->Trh__2 = "31.03.2026";
        form->hsHAric__1 = form->hsHAric__2 = "120-01-002";
        form->TutarBakiye = form->ChbFisTip = true;
        form->DovizYazilsin = 0;
        form->DovizYazilsinClick();
        if (!OnSorguFormuAc(form)) return 1;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "OnSorguForm") {
                window->findChild<QTabWidget*>("PageControl")->setCurrentIndex(name == "SubLedgerPreQuery" ? 0 : 1);
                window->resize(720, 460);
                EscapeCloses escape{*window};
                return application.exec();
            }
        return 1;
    }
    if (name == "GroupEntry") {
        // A stock card asks for a group that its table does not have yet.
        TXQuery{}.ExecSQL("INSERT INTO TBLSTGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('HAM', 'Hammadde'), "
                          "('MAM', 'Mamul'), ('TIC', 'Ticari Mal')");
        GroupCodeTable table{"TBLSTGRUP"};
        ui::TGrInput_Form::GrupKoduGir(
            sessionWindowHost(),
            {.caption = "Stok Grup Kodu", .codeCaption = "Grup Kodu", .nameCaption = "Grup İsmi", .code = "YAR"}, table,
            nullptr);
        return 0;
    }
    return std::nullopt;
}

} // namespace talvoren
