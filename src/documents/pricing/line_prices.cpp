#include "documents/pricing/line_prices.hpp"

#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/numbers.hpp"
#include "stock/prices/card_price.hpp"
#include "stock/prices/rates.hpp"

namespace talvoren {
namespace {

PriceKind kindOfMethod(char letter) {
    return letter >= 'A' && letter <= 'T' ? static_cast<PriceKind>(letter - 'A' + 1) : PriceKind::none;
}

SqlText cardStatement(PriceKind kind, std::string_view stockCode) {
    if (kind != PriceKind::fifo && kind != PriceKind::lifo)
        return sql("SELECT * FROM STSABIT WHERE STOK_KODU = {}", stockCode);
    return sql("SELECT * FROM STOKPH WHERE STOK_KODU = {} AND DEPO_KODU = 0 AND {}", stockCode,
               session().KapsamKosulu());
}

} // namespace

double KalemMaliyetFiyati(TGnlFat& document, TXQuery& query, TGnlKalem& line, DateTime date, bool stored) {
    if (stored) return line.Yed_Bf;
    const auto kind = kindOfMethod(document.Prm.MALIYET_TIPI);
    if (!query.OpenSQL(cardStatement(kind, line.rest->Stok_Kodu))) return 0;

    const CardPriceRequest request{.kind = kind,
                                   .scope = {line.rest->Stok_Kodu, FiscalYearStart(BasAyGetir()), date},
                                   .quantity = line.rest->StHar_GCMik,
                                   .document = PricedDocument{BelgeCariKodu(document.Ust), document.Ust.TARIH}};
    return line.Yed_Bf = StokKartiFiyatBilgisi(query, request).unitCost;
}

double EczaciFiyati(const TGnlKalem& line, const TGnlUst& header, double fallback) {
    if (!IsSwitchOn("FATURA", "ECZACIFATURASI_FIYAT")) return fallback;
    const auto setting = session().CustomPrm.ReadString("FATURA", "ECZACIFATURASI_FIYAT");
    const int number = narrow<int>(tryParseInteger(setting).value_or(1));
    if (!company().FiatSistemi) return line.card->Fiyatlar[number];
    return StokFiyatGetir({PriceSide::sale, line.rest->Stok_Kodu, {}, header.FIYATTARIHI, number}).price;
}

std::string BelgeCariKodu(const TGnlUst& header) {
    return header.Tip == DocumentKind::localTransfer ? header.CARI_KOD2.str() : header.CARI_KODU.str();
}

} // namespace talvoren
