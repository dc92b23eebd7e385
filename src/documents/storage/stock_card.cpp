#include "documents/storage/stock_card.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "documents/storage/record_columns.hpp"
#include "platform/base/numbers.hpp"
#include "stock/prices/rates.hpp"

namespace talvoren {
namespace {

constexpr int lockedMessage = -983;
constexpr int noPointsMessage = 2071;

using Line = TGnlKalem;

constexpr RecordColumn<Line> cardColumns[] = {
    column<&Line::Stok_Kodu>("STOK_KODU"),
    column<&Line::MALADI>("STOK_ADI"),
    column<&Line::URETICI_KODU>("URETICI_KODU"),
    column<&Line::Satici_Kodu>("SATICI_KODU"),
    column<&Line::SONRAKI_KOD>("SONRAKI_KOD"),
    column<&Line::GRUP_KODU>("GRUP_KODU"),
    column<&Line::KOD>("KOD_#"),
    column<&Line::KULL1S>("KULL1S"),
    column<&Line::TUR>("TUR"),
    column<&Line::KODTURU>("KODTURU"),
    column<&Line::MAMULMU>("MAMULMU"),
    column<&Line::MUH_DETAYKODU>("MUH_DETAYKODU"),
    column<&Line::Stok_IsletmeKod>("ISLETME_KODU"),
    column<&Line::Kilit>("KILIT"),
    column<&Line::SatisKilit>("SATISKILIT"),
    column<&Line::SatinAlmaKilit>("SATINALMAKILIT"),
    column<&Line::SaticiSipKilit>("SATICISIPKILIT"),
    column<&Line::MusteriSipKilit>("MUSTERISIPKILIT"),
    column<&Line::OLCU_BR>("OLCU_BR1", 1),
    column<&Line::OLCU_BR>("OLCU_BR2", 2),
    column<&Line::OLCU_BR>("OLCU_BR3", 3),
    column<&Line::Payda_1>("PAYDA_1"),
    column<&Line::BIRIM_AGIRLIK>("BIRIM_AGIRLIK"),
    column<&Line::Kul_Mik>("KUL_MIK"),
    column<&Line::Fiyatlar>("DOV_ALIS_FIAT", 5),
    column<&Line::Fiyatlar>("DOV_SATIS_FIAT", 6),
    column<&Line::Fiyatlar>("DOV_MAL_FIAT", 7),
    column<&Line::FIYATKODU>("FIYATKODU"),
    column<&Line::DOV_TUR>("DOV_TUR"),
    column<&Line::NAKLIYET_TUT>("NAKLIYET_TUT"),
    column<&Line::ECZACI_KARI>("ECZACI_KARI"),
    column<&Line::SatisKDVOran>("KDV_ORANI"),
    column<&Line::AlisKDVOran>("ALIS_KDV_KODU"),
    column<&Line::OtvFlag>("B_YEDEK1"),
    column<&Line::Otvtut>("F_YEDEK1"),
};

constexpr RecordColumn<Line> salesColumns[] = {
    column<&Line::Fiyatlar>("SATIS_FIAT1", 1), column<&Line::Fiyatlar>("SATIS_FIAT2", 2),
    column<&Line::Fiyatlar>("SATIS_FIAT3", 3), column<&Line::Fiyatlar>("SATIS_FIAT4", 4),
    column<&Line::DOVTIP>("SAT_DOV_TIP"),      column<&Line::StHar_KDV>("KDV_ORANI"),
    column<&Line::SeriTakibi>("CIKIS_SERI"),
};

constexpr RecordColumn<Line> purchaseColumns[] = {
    column<&Line::Fiyatlar>("ALIS_FIAT1", 1), column<&Line::Fiyatlar>("ALIS_FIAT2", 2),
    column<&Line::Fiyatlar>("ALIS_FIAT3", 3), column<&Line::Fiyatlar>("ALIS_FIAT4", 4),
    column<&Line::DOVTIP>("ALIS_DOV_TIP"),    column<&Line::StHar_KDV>("ALIS_KDV_KODU"),
    column<&Line::SeriTakibi>("GIRIS_SERI"),
};

bool refuse(TGnlFat& document, const std::string& reason) {
    document.HataForm.addError(reason);
    return false;
}

bool isLocked(const TXKavSet& card) {
    return card["KILIT"].AsChar() == 'E' && !(EczaMuavinMi() && card["KODTURU"].AsChar() == 'A');
}

/// In a joined row the line's columns come first, and the card's of the same names end in _1.
void readSharedNames(const TXKavSet& card, bool joined, Line& line) {
    const auto field = [&](const std::string& name) { return card[joined ? name + "_1" : name]; };
    line.KoliStok = field("B_YEDEK7").AsInteger() == 1;
    line.BirimPuan = field("L_YEDEK9").AsInteger();
    line.PuanDeger = field("F_YEDEK4").AsFloat();
    line.Stok_SubeKod = field("SUBE_KODU").AsSmallInt();
    line.SabitDepKod = field("DEPO_KODU").AsSmallInt();
}

void readUnits(const TXKavSet& card, Line& line) {
    const auto readFactor = [&](int unit, std::string_view numerator, std::string_view denominator) {
        const double divisor = card[denominator].AsFloat();
        if (divisor != 0) line.factorOfUnit(unit) = card[numerator].AsFloat() / divisor;
        return divisor != 0;
    };
    readFactor(2, "PAY_1", "PAYDA_1");
    readFactor(3, "PAY2", "PAYDA2");
    if (card["I_YEDEK1"].AsInteger() != 0 && readFactor(4, "IBR_PAY", "IBR_PAYDA"))
        line.OLCU_BR[4] = card["IBR_OLCUBIRIMI"].AsString();
    if (card["L_YEDEK1"].AsInteger() != 0 && readFactor(5, "LBR_PAY", "LBR_PAYDA"))
        line.OLCU_BR[5] = card["LBR_OLCUBIRIMI"].AsString();
    line.Fiat_Birimi = narrow<std::uint8_t>(tryParseInteger(card["FIAT_BIRIMI"].AsString()).value_or(1));
}

/// A card may give its prices for its second or third unit; a line's are for the first.
void takePrice(Line& line, int priceNumber) {
    constexpr int currencyPurchasePrice = 5;
    constexpr int currencySalesPrice = 6;
    const bool otherUnit = (line.Fiat_Birimi == 2 || line.Fiat_Birimi == 3) && line.factorOfUnit(line.Fiat_Birimi) != 0;
    const double factor = otherUnit ? line.factorOfUnit(line.Fiat_Birimi) : 1;
    line.Yed_Bf = line.StHar_BF = line.Fiyatlar[priceNumber >= 1 && priceNumber <= 4 ? priceNumber : 1] * factor;
    line.Fiyatlar[currencyPurchasePrice] *= factor;
    line.Fiyatlar[currencySalesPrice] *= factor;
}

/// The taxes whose column a switch names.
void readSwitchedTaxes(const TXKavSet& card, Line& line) {
    const auto named = [&](std::string_view key) { return card[faturaSetting(key)]; };
    if (faturaSwitch("SIGARA_KDV") && faturaSwitch("SIGARA_STOK"))
        line.Sigara = named("SIGARA_STOK").AsString() == "SIGARA";
    if (Kultur6Mi() && faturaSwitch("HOLDINGTAXSAHA")) line.holdingTax = named("HOLDINGTAXSAHA").AsFloat();
    if (SatirBaziTevkifatMi()) line.withholdingCode = named("SATIRBAZITEVKIFAT").AsString();
    if (OtvBirimAgirlikMi() && line.Otvtut > 0) line.OTVFIYAT = line.BIRIM_AGIRLIK;
}

bool isExcludedComponent(const TGnlFat& document, const TXKavSet& row, std::string_view code) {
    const auto headKey = storedParcelLink(row);
    if (headKey <= 0 || !KarmaKoliKullanilirMi()) return false;
    TXQuery query;
    if (!query.OpenSQL(sql("Select Stok_Kodu From {} Where Inckeyno = {}", lineTable(document.kind()), headKey)))
        return false;
    return query.OpenSQL(sql("select bileseniskonto from stokkoli where kolistok_kodu = {} and bilesenstok_kodu = {}",
                             query.Fields(0).AsString(), code)) &&
           query.Fields(0).AsChar() == 'E';
}

const TXKavSet* findCard(TGnlFat& document, std::string_view code) {
    auto& query = document.Kalemler.Query();
    return query.OpenSQL(sql("SELECT * FROM FATURASTSABIT WHERE STOK_KODU = {}", code)) ? &query : nullptr;
}

/// The lock of the item that counts for the kind.
char lockFor(DocumentKind kind, const Line& line) {
    using enum DocumentKind;
    const bool sells = faturaSwitch("DARVESKOMBUL") ? isTransfer(kind) : isAnyOf(kind, salesInvoice, salesDispatch);
    if (sells) return line.SatisKilit;
    if (kind == salesOrder) return line.MusteriSipKilit;
    if (kind == purchaseOrder) return line.SaticiSipKilit;
    return isAnyOf(kind, purchaseInvoice, purchaseDispatch) ? line.SatinAlmaKilit : 'H';
}

void applyAccountVat(const TGnlUst& header, bool salesSide, Line& line) {
    const char mode = header.Cari.musteribaziKdv;
    if (mode == 'E') {
        line.StHar_KDV = CariStokKdvOrani(salesSide, header.CARI_KODU, line.Stok_Kodu, header.TARIH);
        (salesSide ? line.SatisKDVOran : line.AlisKDVOran) = line.StHar_KDV;
    }
    if (mode == 'T' && salesSide) line.StHar_KDV = line.AlisKDVOran = line.SatisKDVOran;
}

} // namespace

bool StokKartiBilgileriniAl(TGnlFat& document, const std::string& code, TGnlKalem& line, bool salesSide,
                            bool pointCheck, const CardRequest& request) {
    line = {};
    const auto* card = code.empty() ? nullptr : request.joinedRow ? request.joinedRow : findCard(document, code);
    if (!card) return false;
    if (request.newLine && isLocked(*card)) return refuse(document, MessageText(lockedMessage));

    readSharedNames(*card, request.joinedRow != nullptr, line);
    if (pointCheck && line.PuanDeger <= 0) {
        line = {};
        return refuse(document, documentMessage(noPointsMessage));
    }
    readColumns(*card, line, cardColumns);
    readColumns(*card, line, salesSide != isReturn(document.Ust.TIPI) ? salesColumns : purchaseColumns);
    readUnits(*card, line);
    takePrice(line, request.priceNumber);
    readSwitchedTaxes(*card, line);
    line.EsnekMi = company().EsnekYapi && (*card)["YAPILANDIR"].AsChar() == 'E';
    line.TutarHaric = request.joinedRow && isExcludedComponent(document, *card, code);
    if (isExport(document.Ust.TIPI)) line.details.STHAR_GTIP = (*card)["GUMRUKTARIFEKODU"].AsString();
    return true;
}

bool StokKartiniKaleme(TGnlFat& document, const std::string& code, TGnlKalem& line, const CardRequest& request) {
    const auto& header = document.Ust;
    const bool salesSide = SatisBelgesiMi(header.Tip);
    if (!StokKartiBilgileriniAl(document, code, line, salesSide, document.work.paidInPoints, request)) return false;
    applyAccountVat(header, salesSide, line);
    if (lockFor(header.Tip, line) == 'E') return refuse(document, MessageText(lockedMessage));
    if (request.newLine && isReturn(header.TIPI)) line.StHar_KDV = salesSide ? line.SatisKDVOran : line.AlisKDVOran;
    return true;
}

double FireStokSahasi(TXQuery& query, std::string_view code) {
    constexpr std::string_view key = "FIRESTOKSAHA";
    if (!faturaSwitch(key)) return 0;
    const bool found =
        query.OpenSQL(sql("Select {} From StSabit,StSabitEk Where Stsabit.stok_kodu = StsabitEk.Stok_Kodu "
                          "and StSAbit.stok_kodu = {}",
                          faturaColumn(key), code));
    return found ? query.Fields(0).AsFloat() : 0;
}

} // namespace talvoren
