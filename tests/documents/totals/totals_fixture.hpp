#pragma once

#include "core/session/environment.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "documents/totals/totals.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {

/// A document of the sample company, with every parameter off and prices that exclude VAT.
class TotalsFixture : public testing::Test {
protected:
    TotalsFixture() { demo.addSample(); }

    void turnOn(std::string_view key, std::string_view value = {}, std::string_view group = "FATURA") {
        session().CustomPrm.Add(group, key, value);
    }
    TGnlFat& open(DocumentKind kind = DocumentKind::salesInvoice) {
        TGnlFat& opened = document.emplace(collector, kind, TFatuPrm{});
        opened.Ust.KDV_DAHILMI = false;
        opened.Ust.TARIH = today;
        opened.Secenekler.add(DocumentOption::enteredByClient);
        return opened;
    }
    void calculate() { ToplamlariHesapla(*document, {.DegerleriYenile = true}); }

    static inline const DateTime today = DateTime::of(2026, 12, 1);
    TestCompany demo;
    TestSession signedIn{demo};
    THataForm collector;
    std::optional<TGnlFat> document;
};

inline TGnlKalem& addLine(TGnlFat& document, double quantity, double price, double vatRate = 20) {
    TGnlKalem& line = document.Kalemler.Liste.append({});
    line.Stok_Kodu = "K001";
    line.StHar_Tarih = document.Ust.TARIH;
    line.StHar_GCMik = quantity;
    line.StHar_BF = line.Yed_Bf = price;
    line.StHar_KDV = vatRate;
    line.factorOfUnit(2) = 1;
    return line;
}

} // namespace talvoren::test
