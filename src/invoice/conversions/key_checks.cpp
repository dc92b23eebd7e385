/*
 * Decides whether a document may take a number and an account, and whether its account may still
 * be changed. The checks look into stored documents, account tables and the loaded lines, and the
 * first that fails puts its reason in the collector and aborts. Callers run them inside
 * TFatura::reportingAsCollected, which turns the abort into an error.
 */
#include "invoice/conversions/key_checks.hpp"

#include "core/services/messages.hpp"
#include "documents/flows/open_lines.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/support.hpp"
#include "documents/storage/accounts.hpp"
#include "documents/storage/lookups.hpp"
#include "invoice/object/invoice.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int localPriceMessage = 1866;
constexpr int fromOrderMessage = 2086;
constexpr int deliveredMessage = 2087;
constexpr int billedNumberMessage = 3175;
// Of the offer module
constexpr int fromRequestMessage = 143;
constexpr int fromOfferMessage = 144;
constexpr int orderedMessage = 145;
constexpr int offeredMessage = 146;

// EAbort is thrown without a text, so the reason has to be in the collector before.
[[noreturn]] void refuse(TFatura& invoice, std::string_view reason) {
    invoice.collector().warn(reason);
    throw EAbort{};
}

/// Up to the code. A slip's account is whatever it issues to.
std::optional<SqlText> accountLookup(const TGnlUst& header) {
    using enum TCikisYeri;
    // Each statement ends where the code belongs, and CariVarMi appends it as an SQL literal.
    if (TeklifMi(header.Tip)) return "Select Cari_Kod,DOVIZLIMI,DOVIZ_TIPI  From CRMCasabit\r\nWhere Cari_Kod = ";
    // Kinds other than warehouse slips are treated as cySerbest and looked up in CaSabit. A slip
    // with a letter not listed here has no lookup, so its account counts as not found.
    switch (isWarehouseSlip(header.Tip) ? header.CikisYeri : storedLetter(cySerbest)) {
    case storedLetter(cyAnaMalGrp): return "Select AnaKod From MaliAnaG Where AnaKod = ";
    case storedLetter(cyMalGrp): return "Select GrupKod From MaliGrup Where GrupKod = ";
    case storedLetter(cyMasrafMer): return "Select MKod From Masraf Where Mkod = ";
    case storedLetter(cyStokKod): return "Select Stok_Kodu From StSabit Where Stok_kodu = ";
    case storedLetter(cySerbest): return "Select Cari_Kod,DOVIZLIMI,DOVIZ_TIPI From CaSabit Where Cari_Kod = ";
    default: return std::nullopt;
    }
}

struct FoundAccount {
    bool keptInCurrency = false;
};

std::optional<FoundAccount> CariVarMi(TXQuery& row, const TGnlUst& header, std::string_view code) {
    // The sundry account is accepted without a look at the table and counts as not kept in a
    // currency. On a slip the same code gets no such exception.
    if (code == sundryAccount && !isWarehouseSlip(header.Tip)) return FoundAccount{};
    const auto lookup = accountLookup(header);
    // The order matters: the lookup is dereferenced only once it is known to exist, and an empty
    // code costs no query.
    if (code.empty() || !lookup || !row.OpenSQL(AddNoLockHint(*lookup + toSql(code)))) return std::nullopt;
    // The slip tables have no DOVIZLIMI column in their statements, hence FindField first. A row
    // with 'E' and type 1 is kept in currency; 'E' with type 0, or an empty mark, read as 'H', is
    // not.
    return FoundAccount{row.FindField("DOVIZLIMI") && row["DOVIZLIMI"].AsChar('H') == 'E' &&
                        row["DOVIZ_TIPI"].AsInteger() != 0};
}

// Has a price in local money but none in currency. Lines of the group KURFARKI are exempt.
bool isPricedLocally(const TGnlKalem& line) {
    return line.StHar_BF != 0 && line.StHar_DovFiat == 0 && line.card->GRUP_KODU != "KURFARKI";
}

// Both the order's number and the link to its line must be set; one alone does not tie the line.
bool comesFromOrder(const TGnlKalem& line) {
    return !line.rest->StHar_SipNum.empty() && line.Stra_SipKont != 0;
}

bool comesFromRequest(const TGnlKalem& line) {
    return !line.rest->AMBAR_KABULNO.empty() && line.rest->Stra_IrsKont != 0;
}

bool comesFromOffer(const TGnlKalem& line) {
    return !line.rest->IRSALIYE_NO.empty() && line.rest->receivingWarehouse != 0;
}

// The kind is tested first, so other kinds cost no query. Any count of tied documents above zero
// is a yes.
bool isAnsweredRequest(TFatura& invoice) {
    return isAnyOf(invoice.kind(), purchaseRequest, salesRequest) &&
           BagliBelgeSayisi(invoice.document(), invoice.query());
}

} // namespace

void NumaraCariKontrol(TFatura& invoice, const ShortText<15>& number, const ShortText<15>& account, KeyUse use) {
    auto& query = invoice.query();
    const auto kind = invoice.kind();
    // A new number or a copy needs a number that is not empty and not yet taken under this kind
    // and account. The search uses the padded form, as documents are stored with it.
    if (use != KeyUse::newAccount && (number.empty() || BelgeBul(query, kind, paddedNumber(number), account)))
        refuse(invoice, "Numaranız tanımsız !..");

    const auto found = CariVarMi(query, invoice.header(), account);
    if (!found) refuse(invoice, "Cari kodunuz tanımsız !..");
    if (isAnsweredRequest(invoice))
        refuse(invoice, "Bu talep ile ilgili teklif bilgisi girilmiş cari kodu degiştirilemez !..");
    if (!TeklifMi(kind) && CariAltKodBul(query, &invoice.collector(), account)) refuse(invoice, "Cari kod uyumsuz");

    // Concerns only a new account that is kept in currency: lines priced in local money alone
    // would not suit it. The lines must have been read before, which KodDegistir sees to; with an
    // empty list this passes.
    if (use == KeyUse::newAccount && needsAccountCard(kind) && found->keptInCurrency &&
        invoice.parameters().DOVIZ_TAKIP.on() && std::ranges::any_of(invoice.lines(), isPricedLocally))
        refuse(invoice, MessageText(localPriceMessage));
    // A note's number must also be free among the invoices that it would be billed to. This search
    // is not given the account.
    if (use == KeyUse::newNumber && isDispatchNote(kind) && BelgeBul(query, billedKindOf(kind), paddedNumber(number)))
        refuse(invoice, documentMessage(billedNumberMessage));
}

void KodDegistirKontrol(TFatura& invoice) {
    const auto kind = invoice.kind();
    // Takes a plain function, so the predicates above can be passed by name. It is false for a
    // document without lines.
    const auto anyLine = [&](bool (*matches)(const TGnlKalem&)) {
        return std::ranges::any_of(invoice.lines(), matches);
    };
    const auto refuseAsOffer = [&](int message) { refuse(invoice, ModuleMessageText(message, offerModule)); };

    if ((isInvoice(kind) || isDispatchNote(kind)) && anyLine(comesFromOrder))
        refuse(invoice, MessageText(fromOrderMessage));
    if (KaynakBelgeTuruMu(kind) && anyLine(comesFromRequest)) refuseAsOffer(fromRequestMessage);
    if (SiparisMi(kind) && anyLine(comesFromOffer)) refuseAsOffer(fromOfferMessage);
    // The stored tie is asked for here, as the lines of an order or offer do not themselves show
    // what was drawn from them.
    if (isOrderOrOffer(kind) && !drawnLines(invoice.document(), invoice.query()).empty())
        refuse(invoice,
               SiparisMi(kind) ? MessageText(deliveredMessage) : ModuleMessageText(orderedMessage, offerModule));
    if (isAnsweredRequest(invoice)) refuseAsOffer(offeredMessage);
}

} // namespace talvoren
