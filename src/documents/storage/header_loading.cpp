/*
 * Loads the header of a document together with its extra texts and account cards, and derives the
 * header of a transfer's other side. UstBilgiOku leads: it finds the row, copies it into the
 * document, and then reuses the same query for the texts, the cards and the memo account. The row
 * must therefore be copied before anything else is read. Only the first row found is used, so the
 * sort order of the statement decides between several.
 */
#include "documents/storage/accounts.hpp"
#include "documents/storage/header_rows.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/movement_query.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// A dispatch note is found in whichever state it is.
SqlText codeCondition(DocumentKind kind) {
    // A sales dispatch note is searched under four codes: its own, the billed, the part-billed and
    // the closed export one. An invoice is searched under its own alone.
    std::vector<char> codes{codeOf(kind)};
    if (isDispatchNote(kind)) codes.insert(codes.end(), {codeOf(billedKindOf(kind)), codeOf(partBilledKindOf(kind))});
    if (kind == DocumentKind::salesDispatch) codes.push_back(codeOf(DocumentKind::closedExportDispatch));
    return sql("FtIrSip IN ({})", codes);
}

SqlText headerQuery(const TGnlFat& document, DocumentKind kind, std::string_view number, std::string_view account,
                    bool bySpareLetter) {
    auto text = sql("Select * From {}\r\nWhere {} And (FATIRS_NO = {})", headerTable(kind, document.access()),
                    codeCondition(kind), number);
    // Warehouse slips carry an X in the spare column and the other warehouse documents do not, so
    // the letter keeps the two groups apart when the caller asks for it.
    if (bySpareLetter && DepoBelgesiMi(kind))
        text.addLine(sql("And {} {} 'X'", SqlIsNull("Yedek", TFieldType::ftString),
                         isWarehouseSlip(kind) ? SqlText{"="} : SqlText{"<>"}));
    if (!account.empty()) text.addLine(sql("And (CARI_KODU = {})", account));
    // Orders are not limited to the branch, since an order of all branches is stored under none of
    // them. The sorting below prefers the own branch instead.
    if (!SiparisMi(kind)) text.addLine(sql(" And sube_Kodu = {}", document.Sube));
    // Of several rows, the engine's own branch's order is meant, and a dispatch note itself before its billed parts.
    if (SiparisMi(kind)) text.addLine(sql("Order By Case When Sube_Kodu = {} Then 0 Else 1 End", document.Sube));
    if (isDispatchNote(kind)) text.addLine("Order By FtIrSip");
    if (!document.has(DocumentOption::noWorkplaceMarker)) text.addLine(SqlWorkplaceMarker());
    return AddNoLockHint(text);
}

// Relies on the header being filled already. If no row is found, the texts stay as the caller
// cleared them.
void readExtraTexts(TGnlFat& document) {
    const auto& header = document.Ust;
    // An order of all branches is read from the table itself and without the branch condition.
    const bool ofAllBranches = isOrderOfAllBranches(header);
    auto text = sql("Select * From {}\r\nWhere FKod = {} And {} And FatIrsNo = {}",
                    sqlName(document.TblKullan || ofAllBranches ? "TblFatuEk" : "FatuEk"), codeOf(header.Tip),
                    accountIs("CKod", header.CARI_KODU), header.FATIRS_NO);
    if (!ofAllBranches) text += sql(" And sube_kodu = {}", document.Sube);
    if (document.Query.OpenSQL(AddNoLockHint(text))) FatuEkOku(document.Query, document.FatuEk);
}

bool hasDeliveryAccount(const TGnlFat& document) {
    const auto& parameters = document.Prm;
    return parameters.FARKLI_TESLIM_YERI.on() || parameters.TRANSIT_IRS.on() ||
           IrsaliyeParametresiAcikMi(parameters, document.kind());
}

void readAccountCards(TGnlFat& document, bool singleBranch) {
    auto& header = document.Ust;
    if (isWarehouseSlip(header.Tip)) {
        constexpr char issuedFreely = 'F';
        // A warehouse slip needs no account. Only one issued freely has its card read, and a
        // missing card is no error there.
        if (header.CikisYeri == issuedFreely)
            CariKartOku(header.CARI_KODU, header.Cari, document.Query,
                        {.keepCard = true, .singleBranchView = singleBranch});
        return;
    }
    // Every other document must have its account. The exception leaves UstBilgiOku with the header
    // already filled but the document not yet marked as loaded.
    if (!CariKartOku(header.CARI_KODU, header.Cari, document.Query,
                     {.directTables = document.TblKullan, .singleBranchView = singleBranch}))
        throw EAbort{fmt::format("{} için cari kod bulunamadı...", header.CARI_KODU.str())};
    // A delivery account that is not found raises nothing; its card stays empty.
    if (hasDeliveryAccount(document) && !header.CARI_KOD2.empty())
        CariKartOku(header.CARI_KOD2, header.TeslimCari, document.Query,
                    {.singleBranchView = singleBranch, .deliveryAccount = true});
}

} // namespace

/// From the order's sub-account (type 3) to its main account, and on to that one's counterpart (type 4).
void readMemoAccount(TGnlUst& header, TXQuery& query) {
    // For sub-account S, a type 3 row gives its main account M, and a type 4 row of M gives the
    // counterpart K. AltCariKodu holds M in between and keeps it, without a ledger code, if there
    // is no K. Without M both fields stay empty.
    if (!query.OpenSQL(sql("Select Cari_Kod From CariAltKod Where (CAltkod = {}) And Tip = 3", header.CARI_KODU)))
        return;
    header.AltCariKodu = query.Fields(0).AsString();
    if (!query.OpenSQL(sql("Select CAltKod From CariAltKod Where Cari_Kod = {} And Tip = 4", header.AltCariKodu)))
        return;
    header.AltCariKodu = query.Fields(0).AsString();
    header.AltCariMuhKodu = CariMuhasebeKodu(query, header.AltCariKodu);
}

bool UstBilgiOku(TGnlFat& document, DocumentKind kind, const std::string& number, const std::string& account,
                 HeaderLookup lookup) {
    using enum DocumentOption;
    // Stays set after the call, so later reads for this document also go to the tables.
    if (lookup.directTables) document.TblKullan = true;
    if (!document.Query.OpenSQL(headerQuery(document, kind, number, account, lookup.bySpareLetter))) {
        // A failed search empties the document, so nothing of an earlier one remains to be saved
        // by mistake.
        document.BelgeyiSifirla();
        return false;
    }
    auto& header = document.Ust;
    readHeaderRow(document.Query, header, lookup.bySpareLetter);

    // Nothing of the previous document's may pass for this one's.
    header.Cari = header.TeslimCari = {};
    header.AltCariKodu = header.AltCariMuhKodu = "";
    document.FatuEk = {};

    if (document.YonParametresiAcikMi()) readExtraTexts(document);
    readAccountCards(document, lookup.singleBranchCards);
    if (document.YedekSSiparisMi()) readMemoAccount(header, document.Query);

    // Only the two due-day options survive a load. All others are dropped, including
    // noWorkplaceMarker, which the statement above has already used.
    document.Secenekler =
        (document.Secenekler & DocumentOptions{keepsDueDays, keepsSourceDueDays}) | DocumentOptions{loaded};
    // Taken last, so that the copy also holds the cards and the memo account, and later changes
    // can be compared with the loaded state.
    document.EskiUst = header;
    return true;
}

// Kinds other than the two transfers get a plain copy. For a transfer with GitSube_Kodu 3,
// GelSube_Kodu 5 and accounts A and B, the partner belongs to branch 5, has B as its account and A
// as the second, and holds 5 and 3 in the two branch fields.
TGnlUst KarsiUstBilgisi(const TGnlFat& document) {
    const auto& own = document.Ust;
    auto partner = own;
    if (own.Tip == DocumentKind::transfer) {
        partner.Sube_Kodu = own.GelSube_Kodu;
        partner.CARI_KODU = own.CARI_KOD2;
        partner.CARI_KOD2 = own.CARI_KODU;
        std::swap(partner.GitSube_Kodu, partner.GelSube_Kodu);
    } else if (own.Tip == DocumentKind::localTransfer) {
        // Both sides of a local transfer lie in the document's own branch, so the partner is
        // booked there under the sundry account.
        partner.Sube_Kodu = narrow<std::int16_t>(document.Sube);
        partner.CARI_KODU = sundryAccount;
    }
    if (isTransfer(own.Tip)) partner.Tip = DocumentKind::receiptSlip;
    return partner;
}

} // namespace talvoren
