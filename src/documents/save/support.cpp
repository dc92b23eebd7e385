/*
 * Answers questions about a document from its lines and parameters or by a short SELECT, and
 * changes no stored data. Functions that take a query reuse it, so a caller loses the result it
 * had open there.
 */
#include "documents/save/support.hpp"

#include "core/parameters/company.hpp"
#include "platform/base/letter_case.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// In this code -1 stands for no restriction, both in stored headers and in the lineKey argument.
constexpr int everyBranch = -1;
constexpr int everyPlant = -1;
constexpr std::int32_t anyLine = -1;

const char* configurationColumn(DocumentKind kind) {
    switch (kind) {
    case DocumentKind::salesOrder: return "SIPARIS_KONFIG";
    case DocumentKind::salesRequest: return "TALEP_KONFIG";
    case DocumentKind::salesOffer: return "TEKLIF_KONFIG";
    default: return nullptr;
    }
}

} // namespace

bool KarisikDovizliMi(const TGnlFat& document) {
    const auto& lines = document.Kalemler.Liste;
    if (!document.Prm.DOVIZ_TAKIP.on() || lines.empty()) return false;
    const auto currency = lines[0].rest->StHar_DovTip;
    // The first line sets the foreign currency, so it must have one and a positive price.
    // Currencies 1, 0, 1 count as mixed; 1, 0, 2 do not, because of the third currency, nor do 0,
    // 1, because the first line has none.
    if (currency == 0 || lines[0].StHar_DovFiat <= 0) return false;

    const auto count = [&](std::int32_t wanted) {
        return std::ranges::count(lines, wanted, [](const TGnlKalem& line) { return line.rest->StHar_DovTip; });
    };
    return count(0) > 0 && count(0) + count(currency) == lines.size();
}

bool TumSubeSiparisiMi(const TGnlFat& document) {
    const auto& header = document.Ust;
    if (document.YeniBelgeMi() || !SiparisMi(header.Tip) || header.Sube_Kodu != everyBranch) return false;
    // Outside the head branch every stored order for branch -1 qualifies. At the head branch the
    // plant decides: for plant 2, an order for plant -1 or 3 qualifies and one for plant 2 does
    // not.
    if (!company().MerkezSubeMi) return true;
    if (company().VarsayilanIsletmeMi()) return header.Isletme_Kodu != everyPlant;
    return header.Isletme_Kodu != company().IsletmeKodu;
}

// Tells whether linked offers exist, not how many. It also answers true when OpenSQL answers
// false. An empty stockCode or a lineKey of -1 leaves that condition out.
bool BagliBelgeSayisi(const TGnlFat& document, TXQuery& query, std::string_view stockCode, std::int32_t lineKey) {
    using enum DocumentKind;
    auto statement = sql("Select count(*) From TeklifTra Where AMBAR_KABULNO={}", document.Ust.FATIRS_NO);
    if (lineKey != anyLine) statement.addLine(sql("And Stra_Irskont={}", lineKey));
    if (!stockCode.empty()) statement.addLine(sql("And Stok_Kodu={}", stockCode));
    statement.addLine(
        sql("And Sthar_FtIrsip={}", codeOf(document.kind() == salesRequest ? salesOffer : purchaseOffer)));
    return !query.OpenSQL(statement) || query.Fields(0).AsInteger() > 0;
}

bool SevkiyatVarMi(TXQuery& query, std::string_view orderNumber) {
    return query.OpenSQL(sql("SELECT SIPNO FROM SEVKTRA WHERE SIPNO={} AND TIP=1", orderNumber));
}

// Negative points count as 0: 3 pieces at 2 points and 5 at -1 give 6, not 1.
double PuanToplami(const TGnlFat& document, bool paidInPoints) {
    double points = 0;
    for (const auto& line : document.Kalemler.Liste)
        points += std::max(paidInPoints ? line.card->PuanDeger : line.card->BirimPuan, 0.0) * line.rest->StHar_GCMik;
    return points;
}

bool postsVatApart(const TGnlFat& document, const TGnlUst& header) {
    const char code = document.Prm.KDV_OZEL_KODU;
    return document.Prm.KDV_AYRILSIN.on() && (code == header.KOD1 || code == header.KOD2) &&
           !document.YedekSSiparisMi();
}

std::string CariHesapKoduGetir(const TGnlFat& document, const TGnlUst& header) {
    if (!postsVatApart(document, header)) return {};
    const auto& mask = document.Prm.kdvckodmaske;
    std::string account;
    // Positions start at 1. Mask 99__ with account 1234 gives 9934; with the shorter account 123
    // it gives 993_, as the mask's own letter stays where the account has none.
    for (int position = 1; position <= textLength(mask); ++position) {
        const bool fromAccount = letterAt(mask, position) == '_' && position <= textLength(header.CARI_KODU);
        account += midText(fromAccount ? header.CARI_KODU : mask, position, 1);
    }
    return account;
}

// A branch without a row in tblparam is not local.
bool LocalDepoMu(TXQuery& query, int branch) {
    return query.OpenSQL(AddNoLockHint(sql("Select Local_Depo from tblparam where sube_kodu = {}", branch))) &&
           query["Local_Depo"].AsChar() == 'E';
}

bool Ozelkod2PuanMi(TXQuery& query, char code) {
    return query.OpenSQL(AddNoLockHint(sql("Select * From Ozelkod2\r\nWhere Ozelkod = {}", code))) &&
           sameText(query["aciklama"].AsString(), "PUAN");
}

bool KonfigurasyonParametreleriOku(DocumentKind kind) {
    const auto* column = configurationColumn(kind);
    if (!column) return false;

    TXQuery query;
    // Asks for the table first, since selecting from a missing one would fail. Its result is read
    // before the same query is opened again.
    query.OpenSQL(
        sql("SELECT OBJECT_ID({}){}", std::string_view{"CONFIGPARAMS"}, onSqlServer() ? SqlText{} : " FROM DUAL "));
    if (query.Fields(0).AsLargeInt() == 0 || !query.OpenSQL("SELECT * FROM CONFIGPARAMS ORDER BY INCKEYNO"))
        return false;
    // Reads the first row by INCKEYNO; a table without the column answers false.
    const auto field = query.FindField(column);
    return field && field->AsChar() == 'E';
}

} // namespace talvoren
