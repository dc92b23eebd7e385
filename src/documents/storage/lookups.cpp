/*
 * Answers single questions with one or two short queries each, mostly on a query object that the
 * caller lends and whose former result is lost. A missing row is a normal answer here, and each
 * function decides for itself whether it means yes, no, an empty text or a fallback. Session and
 * company parameters can settle the answer before the database is asked.
 */
#include "documents/storage/lookups.hpp"

#include "core/parameters/company.hpp"
#include "documents/model/keys.hpp"

namespace talvoren {
namespace {

bool openWithoutLocks(TXQuery& query, const SqlText& text) {
    return query.OpenSQL(AddNoLockHint(text));
}

// Billing changes the code stored in FTIRSIP, so a dispatch note is sought under three codes:
// open, billed and partly billed. Any other kind has just its own.
SqlText codeCondition(DocumentKind kind) {
    if (!isDispatchNote(kind)) return sql("(FTIRSIP = {})", codeOf(kind));
    return sql("((FTIRSIP = {}) Or (FTIRSIP = {}) Or (FTIRSIP = {}))", codeOf(kind), codeOf(billedKindOf(kind)),
               codeOf(partBilledKindOf(kind)));
}

} // namespace

bool BelgeBul(TXQuery& query, DocumentKind kind, std::string_view number, std::string_view account,
              RowLocking locking) {
    auto condition = sql("{}\r\nAnd {}\r\nAnd FatIrs_No = {}", session().KapsamKosulu(), codeCondition(kind), number);
    if (!account.empty()) condition.addLine(sql("And Cari_Kodu = {}", account));

    const auto text = sql("Select FTIRSIP, FatIrs_No, Cari_Kodu From {}\r\nWhere {}", headerTable(kind), condition);
    if (locking == RowLocking::none) return query.OpenSQL(text);
    // The table and the condition are passed once more on their own for the locking, with the
    // table named directly instead of through the usual access.
    return query.OpenSQL(text, headerTable(kind, TableAccess::direct), condition);
}

bool BelgeNoKullanildiMi(const TGnlFat& document) {
    const auto& header = document.Ust;
    if (!KaynakBelgeTuruMu(header.Tip)) return false;
    TXQuery query;
    const auto exists = [&](const SqlText& column, std::string_view number) {
        return openWithoutLocks(query, sql("Select Fatirs_No From {} Where {} = {}\r\nAnd Ftirsip = {}",
                                           headerTable(header.Tip), column, number, codeOf(header.Tip)));
    };
    // Two lookups on the header table of the document's own kind. If A names B, the answer is true
    // while B exists and no document of that kind names A in its S_Yedek1.
    return exists("Fatirs_No", header.linkedNumber) && !exists("S_Yedek1", header.FATIRS_NO);
}

bool KapaliHesapVarMi(const TGnlFat& document, TXQuery& query) {
    // A new document is answered without a query.
    if (!isInvoice(document.kind()) || document.YeniBelgeMi()) return false;
    if (document.Ust.Cari.HESAPTUTMASEKLI != 'K' || !document.Prm.Ozelhesapkontrol.on()) return false;
    return query.OpenSQL(sql("Select Cari_Kod From Cahar Where ent_ref_Key = {}\r\nAnd Kapatilmis_Tutar > 0\r\nAnd {}",
                             EntRefKeyOlustur(document.Ust), session().KapsamKosulu()));
}

bool KalemIliskisiYokMu(const TGnlUst& header, bool onlyMarked) {
    try {
        TXQuery query;
        query.OpenSQL(sql("SELECT COUNT(*) FROM FATKALEMILISKI WHERE {} AND ANAHTAR = {} AND KALEMYERI = {}",
                          onlyMarked ? SqlText{"UPDATE_KODU = 'Y'"} : SqlText{"1 = 1"}, BelgeAnahtari(header),
                          BelgeYeriKodu(header.Tip)));
        // Zero rows means that there is no relation, and so does a database error, which is caught
        // below and does not reach the caller.
        return query.Fields(0).AsInteger() <= 0;
    } catch (const EKavDataBaseError&) {
        return true;
    }
}

std::int32_t IrsaliyeBaglantiNoGetir(TXQuery& query, const TGnlUst& invoice) {
    // An aggregate without grouping gives one row even when nothing matches, so the field can be
    // read without checking for a row.
    query.OpenSQL(sql(" SELECT MAX(STRA_IRSKONT) FROM STHAR WHERE STHAR_ACIKLAMA = {} AND STHAR_FTIRSIP = {}"
                      " AND IRSALIYE_NO = {}",
                      invoice.CARI_KODU, codeOf(partBilledKindOf(invoice.Tip)), invoice.FATIRS_NO));
    return query.Fields(0).AsInteger();
}

// A warehouse that is not in the table counts as one whose C_Yedek1 is off, so the answer is true.
bool DepoYedekKoduGetir(TXQuery& query, int warehouse, bool skip) {
    if (skip || !openWithoutLocks(query, sql("Select C_Yedek1 From StokDP\r\nWhere Depo_Kodu = {}", warehouse)))
        return true;
    return query.Fields(0).AsChar() != 'E';
}

bool DepoEksiBakiyeAyari(TXQuery& query, int warehouse, int branch) {
    // STOKDP.C_YEDEK2 'E' turns the warehouse's negative-balance control on, as its EKSIBAKIYE 'E' does.
    constexpr std::string_view balanceControl = "C_YEDEK2";
    // Without LocalDepo balances are checked everywhere and no query runs. With it, a warehouse
    // that is not found is not checked.
    if (!company().LocalDepo) return true;
    auto text = sql("SELECT C_YEDEK2,EKSIBAKIYE FROM STOKDP WHERE DEPO_KODU={}", warehouse);
    // The branch is added to the condition only when it differs from the session's.
    if (branch != session().GetSubeKodu()) text.addLine(sql("AND SUBE_KODU = {}", branch));
    return query.OpenSQL(text) && (query[balanceControl].AsChar() == 'E' || query["EKSIBAKIYE"].AsChar() == 'E');
}

std::string DepoAdi(TXQuery& query, int warehouse) {
    const bool found =
        openWithoutLocks(query, sql(" SELECT DEPO_ISMI CLC_DEPO_ISMI FROM STOKDP  WHERE DEPO_KODU =  {}", warehouse));
    return found ? query.Fields(0).AsString() : "";
}

// The direction picks the column, the purchase account for incoming stock and the sales account
// otherwise. The fallback covers both a code without a row and a row whose account is empty.
std::string TevkifatHesapKodu(TXQuery& query, char code, char direction, std::string fallback) {
    const auto column = sqlName(direction == incoming ? "ALIS_HESAP_KODU" : "SATIS_HESAP_KODU");
    if (!openWithoutLocks(query, sql("SELECT {} FROM TEVKIFATKOD WHERE OZELKOD={}", column, code))) return fallback;
    const auto account = query.Fields(0).AsString();
    return account.empty() ? fallback : account;
}

} // namespace talvoren
