#pragma once

#include "costing/run/cost_accounting_run.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/scope.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>

namespace talvoren::test {

/// March 2026 of a plant with one main group A1 and its cost group M1, which makes P1 of the raw materials H1 and H2.
/// The cost rows are as the preparation phase leaves them; each test adds its month's amounts.
class CostPostingCompany : public PostingCompany {
protected:
    CostPostingCompany() {
        change(R"(
INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES
    ('M', '150-01', 'İlk madde'), ('M', '151-01', 'Yarı mamul üretim'), ('M', '152-01', 'Mamul'),
    ('M', '620-01', 'Satılan mamul maliyeti'), ('M', '710-01', 'Direkt ilk madde'),
    ('M', '711-01', 'Direkt ilk madde yansıtma'), ('M', '712-01', 'Direkt ilk madde fiyat farkı'),
    ('M', '721-01', 'Direkt işçilik yansıtma'), ('M', '722-01', 'Direkt işçilik farkı'),
    ('M', '731-01', 'Genel üretim yansıtma'), ('M', '732-01', 'Genel üretim farkı'),
    ('M', '151-02', 'Yarı mamul işçilik'), ('M', '151-03', 'Yarı mamul genel'), ('M', '151-04', 'Yarı mamul amortisman'),
    ('M', '151-05', 'Yarı mamul diğer')
INSERT INTO TBLMUPLANEK (KOD) SELECT HESAP_KODU FROM TBLMUPLAN WHERE HESAP_KODU NOT IN (SELECT KOD FROM TBLMUPLANEK)
INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, S_YEDEK1, ALIS_HESABI, SATIS_DIGER_1, SATIS_DIGER_2)
VALUES (0, 2, 'İlk madde', '150-01', '712-01', '711-01')
INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, MUH_DETAYKODU) VALUES
    ('H1', 'Sac', 'KG', 2), ('H2', 'Boya', 'KG', 2), ('P1', 'Kazan', 'AD', 0)
INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('H1', 'H', NULL), ('H2', 'H', NULL), ('P1', 'M', 'M1')
INSERT INTO TBLSTMGRUP (STOKKODU, MGRUP) VALUES ('P1', 'M1')
INSERT INTO MALIANAG (ANAKOD, ANAISMI) VALUES ('A1', 'Kazanlar')
INSERT INTO MALISIRA (ANAKOD, SUBENO, SIRANO) VALUES ('A1', 0, 1)
INSERT INTO MALIGRUP (GRUPKOD, ISIM, ANAKOD, TUR, YARIMAMULHESKOD, MAMULHESKOD, HAMMADSARFHES, SATMALMALIYET,
                      ILKMADMALZYANS, ISCIYANS1, ENERJIYANS)
VALUES ('M1', 'Kazan', 'A1', 'M', '151-01', '152-01', '710-01', '620-01', '711-01', '721-01', '731-01')
)");
    }

    /// The group's cost row of the month, or of the standard when the date is the standard's.
    void costRow(std::string_view assignments, std::string_view date = "20260330") {
        change(fmt::format("INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD) VALUES ('M1', '{}', 'A1') "
                           "UPDATE TBLMALIYET SET {} WHERE TARIH = '{}'",
                           date, assignments, date));
    }

    void consumption(std::string_view item, double quantity, double amount, std::string_view date = "20260330",
                     char direction = 'G', std::string_view consumer = "M1") {
        change(fmt::format("INSERT INTO TBLMALISARF (HAMKOD, MAMKOD, CIKIS, SARFMIK, SARFTUT, CURSARFTUT, TARIH) "
                           "VALUES ('{}', '{}', '{}', {}, {}, 0, '{}')",
                           item, consumer, direction, quantity, amount, date));
    }

    void setCostParameters(std::string_view assignments) { change(fmt::format("UPDATE MALIPRM SET {}", assignments)); }

    /// The accounting phase of March, made afresh so that it reads the parameters as they are now.
    void postMonth(bool yearly = false, bool differences = false) {
        const auto caller = current->exchangeProgram(costProgram);
        const ScopeExit back{[&] { current->exchangeProgram(caller); }};
        TKavXMalMuh run{CallerMode::automation};
        auto& parameters = run.run().parameters;
        parameters.YilKodu = 2026;
        parameters.AyKodu = yearly ? 12 : 3;
        parameters.YillikIslemYapilacak = yearly;
        parameters.GenelSafhaSayisi = 1;
        parameters.MahsupOlusturulacak = true;
        parameters.FarkMahsupOlusturulacak = differences;
        parameters.FarkMahsupAyKodu = 12;
        run.Calistir();
    }

    /// The last two digits of the key, account, side, amount and quantity of each line of the cost run, by key.
    std::string ledger() {
        return rows("SELECT RIGHT(ENTEGREFKEY, 2), HES_KOD, BA, TUTAR, MIKTAR FROM TBLMUHFIS "
                    "WHERE ENTEGREFKEY LIKE '282026%' ORDER BY ENTEGREFKEY");
    }

    /// The cost module, whose number the run's keys begin with.
    static constexpr ModuleProgram costProgram{28, 4};

    std::string books() { return join(faultsInBooks(demo), "; "); }
};

} // namespace talvoren::test
