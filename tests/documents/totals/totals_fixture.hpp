#pragma once

#include "core/session/environment.hpp"
#include "documents/totals/totals.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {

/// A document of the sample company, with every parameter off and prices that exclude VAT.
class TotalsFixture : public testing::Test {
protected:
    /// Until the session reads its parameters again.
    static void turnOn(std::string_view key, std::string_view value = {}, std::string_view group = "FATURA") {
        session().CustomPrm.Add(group, key, value);
    }
    TGnlFat& open(DocumentKind kind = DocumentKind::salesInvoice) {
        document = &*opened_.emplace(kind, "M001");
        document->Prm = {};
        return *document;
    }
    void calculate() { ToplamlariHesapla(*document, {.DegerleriYenile = true}); }

    SampleCompany demo;
    TGnlFat* document = nullptr;

private:
    std::optional<TestDocument> opened_;
};

/// A line that takes nothing from a card.
inline TGnlKalem& addLine(TGnlFat& document, double quantity, double price, double vatRate = 20) {
    TGnlKalem& line = document.Kalemler.Liste.append({});
    line.rest.edit().Stok_Kodu = "K001";
    line.rest.edit().StHar_Tarih = document.Ust.TARIH;
    line.rest.edit().StHar_GCMik = quantity;
    line.StHar_BF = line.Yed_Bf = price;
    line.StHar_KDV = vatRate;
    line.setFactorOfUnit(2, 1);
    return line;
}

} // namespace talvoren::test
