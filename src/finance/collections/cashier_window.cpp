/*
 * Lets a person enter collections in a window and passes the result on to be stored.
 * collectInWindow fills a sheet from the invoice and the stored rows, and shows it with a Desk
 * that answers the window's lookups and checks each row. While the window is open, Desk keeps any
 * new customer, document, day and key in its own copy, and the invoice takes them over only after
 * the window returns an answer. The rows then go to HizliTahsilatKaydet, which replaces those
 * stored under the key.
 */
#include "finance/collections/cashier_window.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/credit_card.hpp"
#include "core/services/numeric_display.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "documents/storage/collections.hpp"
#include "finance/collections/card_number.hpp"
#include "finance/collections/cashier.hpp"
#include "finance/collections/currency_dialog.hpp"
#include "finance/collections/source.hpp"
#include "integration/services/form_link.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {
namespace {

constexpr int cashModule = 6;
constexpr int quickCollectionProgram = 15;
constexpr std::int16_t companysConversion = -99;

// Leaves the query on its result, so callers read their columns right after it. The next call on
// the same query replaces them.
bool found(TXQuery& query, const SqlText& statement) {
    return query.OpenSQL(AddNoLockHint(statement));
}

/// The form as the ledger integration sees it: the key of its rows, and whether it is told to lock them.
class KeyedForm final : public Object, public IEntegrasyonArayuzu {
public:
    explicit KeyedForm(std::string key) : key_{std::move(key)} {}

    void MuhFisKilitliAyarla(bool locked) override { locked_ = locked; }
    std::string EntegRefKeyAl() override { return key_; }
    bool locked() const { return locked_; }

private:
    std::string key_;
    bool locked_ = false;
};

// The reverse of what saving does: card numbers are decoded for the window and encoded again when
// stored. An empty number skips the decoding, just as it skips the encoding.
std::vector<CollectionEntry> entriesOf(TXQuery& query, std::string_view key) {
    std::vector<CollectionEntry> entries;
    for (const auto& row : TahsilatlariOku(query, key))
        entries.push_back({.contract = row.SOZKODU,
                           .instalments = row.TAKSITSAY,
                           .currency = row.DOVTIP,
                           .currencyAmount = row.DOVTUTAR,
                           .rate = row.KUR,
                           .amount = row.TUTAR,
                           .cardNumber = row.KARTNO.empty() ? "" : KartNoKodla(row.KARTNO, false),
                           .reportCode1 = row.CRAPKOD1,
                           .reportCode2 = row.CRAPKOD2,
                           .projectCode = row.PROJE_KODU,
                           .salesmanCode = row.PLASIYER_KODU,
                           .referenceCode = row.REFERANS_KODU,
                           .customerCurrency = row.CARIDOVTIP,
                           .customerAmount = row.CARIDOVTUTAR});
    return entries;
}

/// The form's lookups and the checks of a row before it is stored.
class Desk final : public CollectionDesk {
public:
    // Holds the caller's invoice by reference for its original amount, day and cash box, and a
    // copy in chosen_ that openRows may change. The invoice must outlive the desk.
    Desk(const TTahsilatFormInput& invoice, DateTime operationDay) : invoice_{invoice}, chosen_{invoice} {
        chosen_.TARIH = operationDay;
    }

    /// The invoice as the person left it: another customer, document, day and key where the form had no amount.
    const TTahsilatFormInput& chosen() const { return chosen_; }

    // An unknown code gives nullopt, which is distinct from a customer whose name is empty.
    std::optional<CollectionCustomer> customer(const std::string& code) override {
        if (!found(query_, sql(" SELECT * FROM CASABIT WHERE CARI_KOD = {}", code))) return std::nullopt;
        return CollectionCustomer{.name = query_["CARI_ISIM"].AsString(),
                                  .salesmanCode = query_["PLASIYER_KODU"].AsString()};
    }

    // Switches the form to another customer, document and day, and returns the rows already stored
    // under the key these make, together with what is locked there.
    CollectionRows openRows(const std::string& customer, const std::string& document,
                            const std::string& dateText) override {
        // Only a form without an amount names its own rows; the invoice's stay where the invoice put them.
        if (invoice_.amount != 0) throw Exception{"The collections of an invoice stay with the invoice"};
        // A date that cannot be read falls back to the invoice's day instead of failing.
        const auto day = tryParseDate(dateText, shownFormats()).value_or(invoice_.TARIH);
        chosen_.CARI_KODU = customer;
        chosen_.FATIRS_NO = document;
        chosen_.TARIH = day;
        // Rebuilt from the same parts each time, so the same cash box, day, customer and document
        // lead back to the same rows. It is kept in chosen_ because saving must use the key whose
        // rows were shown.
        chosen_.ENTEGREFKEY =
            HizliTahsilatAnahtari(invoice_.KS_KODU + formatDateTime("yyyymmdd", day), customer, document);
        CollectionRows rows{.entries = entriesOf(query_, chosen_.ENTEGREFKEY)};
        // A stand-alone form object carries the key in and the lock out; locked() stays false
        // unless MuhFisKilitliAyarla is called on it.
        auto form = makeObject<KeyedForm>(chosen_.ENTEGREFKEY);
        FormMuhFisDurumuAyarla(*form);
        rows.voucherLocked = form->locked();
        // One bank movement marked "E" in YEDEK1 under the key is enough to report the bank side
        // as locked.
        rows.bankLocked = found(query_, sql(" SELECT YEDEK1 FROM BNKHESTRA WHERE ENTEGREFKEY = {} AND YEDEK1={}",
                                            chosen_.ENTEGREFKEY, "E"));
        return rows;
    }

    std::optional<std::string> contractName(const std::string& code) override {
        if (!found(query_, sql(" SELECT * FROM KRTSOZMAS WHERE  SOZKOD = {}", code))) return std::nullopt;
        return query_["ACIKLAMA"].AsString();
    }

    bool currencyKnown(std::int32_t currency) override {
        return found(query_,
                     sql(" SELECT SIRA,ISIM FROM {} WHERE SIRA = {}", QualifiedTableName("Kavrin", "KUR"), currency));
    }

    double todaysRate(std::int32_t currency) override {
        // Looks for the rate nearest to today, not to the invoice's day, and gives 0 when none is
        // found.
        return findRate(currency, RateDate::nearest, today()).value_or(0);
    }

    bool cardNumberValid(const std::string& number) override { return IsCreditCardNoValid(number); }

    // Tells whether the code exists in the table of its kind; for projects, only rows with TUR "M"
    // count.
    bool codeKnown(Code kind, const std::string& code) override {
        switch (kind) {
        case Code::project:
            return found(query_, sql(" SELECT * FROM PROJE WHERE TUR = {} AND PROJE_KODU = {}", "M", code));
        case Code::salesman: return found(query_, sql(" SELECT * FROM CARIPLASIYER WHERE  PLASIYER_KODU = {}", code));
        case Code::reference: return found(query_, sql(" SELECT * FROM MUHAREF WHERE GRUP_KOD = {}", code));
        }
        // Reached only by a value that is none of the enumerators.
        return false;
    }

    // Returns the name of the control at fault, or nullopt when the row may be stored. The checks
    // run in a fixed order and stop at the first failure, so one control is named at a time. An
    // accepted entry may come back changed, with its amount in the customer's currency filled in.
    std::optional<std::string> refusal(CollectionEntry& entry) override {
        if (!KullaniciTarihKontrol(cashModule, quickCollectionProgram, RightOperation::insert, chosen_.TARIH,
                                   ShowMessage::yes))
            return std::string{};
        const bool cash = entry.contract.empty() || entry.contract == cashContract;
        if (!cash) {
            if (auto refused = contractRefusal(entry)) return refused;
        } else {
            // Instalments and a card number belong to card contracts, so a cash row that carries
            // either is refused.
            if (entry.instalments > 0) return "TaksitSayisi";
            if (!entry.cardNumber.empty()) return "KartNo";
        }
        if (entry.currency > 0 && !currencyKnown(entry.currency)) return "DovizTipi";
        if (entry.amount == 0) return "Tutar";
        if (entry.currency > 0 && entry.currencyAmount == 0) return "DovizTutari";
        // Pairs each code with its kind and whether it must be filled in. The names in controls
        // follow the same order, and the index ties the two arrays together, so a change to one
        // needs the same change to the other.
        const std::pair<const std::string&, std::pair<Code, bool>> codes[] = {
            {entry.projectCode, {Code::project, session().Proje}},
            {entry.salesmanCode, {Code::salesman, company().PlasiyerVar}},
            {entry.referenceCode, {Code::reference, false}}};
        const char* const controls[] = {"ProjeKodu", "PlasiyerKodu", "ReferansKodu"};
        for (std::size_t index = 0; index < std::size(codes); ++index) {
            const auto& [code, rule] = codes[index];
            const auto [kind, required] = rule;
            // An empty code is refused only where it is required, a filled one whenever it is
            // unknown. With salesmen in use, an empty salesman code gives "PlasiyerKodu"; an empty
            // reference code passes, but an unknown one gives "ReferansKodu".
            if (code.empty() ? required : !codeKnown(kind, code)) return controls[index];
        }
        // Comes last because it opens a dialog: the person is asked for a rate only once the row
        // has passed every other check.
        if (IsSwitchOn("KASA", "CARIDOVIZ")) inCustomersCurrency(entry);
        return std::nullopt;
    }

private:
    // Checks a card row against all contracts of its code, the latest first. The currency must
    // match that of the latest row, while the instalment count may be covered by any of them: if
    // the latest covers 1 to 3 and an older one 4 to 6, then 5 instalments pass.
    std::optional<std::string> contractRefusal(const CollectionEntry& entry) {
        auto& terms = query_.rows(AddNoLockHint(
            sql(" SELECT KRTSOZTRA.*, KRTSOZMAS.INCKEYNO MASINCKEYNO, DOVIZTIPI FROM KRTSOZMAS, KRTSOZTRA, BNKHESSABIT "
                "WHERE  KRTSOZMASINCKEYNO = KRTSOZMAS.INCKEYNO AND BANKAKAVHESKODU = KAVHESKODU AND SOZKOD = {} "
                "ORDER BY BASTAR DESC",
                entry.contract)));
        bool first = true, covered = false;
        for (auto& row : terms) {
            const auto range = contractRangeOf(row);
            // std::exchange clears the flag on the first row, so the currency is compared once.
            if (std::exchange(first, false) && range.currency != entry.currency) return "TahsilatTipi";
            covered = covered || range.covers(entry.instalments);
        }
        // Still set only when the query gave no row, which means that the contract code is unknown
        // or has no terms.
        if (first) return "TahsilatTipi";
        if (!covered) return "TaksitSayisi";
        if (!IsCreditCardNoValid(entry.cardNumber)) return "KartNo";
        return std::nullopt;
    }

    /// What the collection makes in the customer's currency, at the rate the person gives.
    void inCustomersCurrency(CollectionEntry& entry) {
        // Uses the customer chosen in the form, which may differ from the invoice's. If that
        // customer is not found, the entry stays as it was.
        if (!found(query_, sql(" SELECT DOVIZ_TIPI FROM CASABIT WHERE CARI_KOD = {}", chosen_.CARI_KODU))) return;
        auto currency = static_cast<std::int16_t>(query_["DOVIZ_TIPI"].AsInteger());
        double rate = 0;
        DovizKurDiyaloguAc(currency, rate, true, companysConversion, cashModule, today());
        entry.customerCurrency = currency;
        // The rate is local money for one unit: 300 at a rate of 30 makes 10. A rate left at 0
        // gives 0 instead of a division by zero.
        entry.customerAmount = rate != 0 ? entry.amount / rate : 0;
    }

    const TTahsilatFormInput& invoice_;
    TTahsilatFormInput chosen_;
    TXQuery query_;
};

// Gathers what the window shows at its start: the invoice's values, the company settings that
// decide which columns appear, and the stored rows. An unknown customer gives an empty name, not
// an error.
QuickCollectionSheet sheetOf(const TTahsilatFormInput& invoice, bool showDate) {
    const auto& values = company();
    const auto nds = currentNdsValues();
    TXQuery query;
    const bool customer = found(query, sql(" SELECT * FROM CASABIT WHERE CARI_KOD = {}", invoice.CARI_KODU));
    QuickCollectionSheet sheet{.customerCode = invoice.CARI_KODU,
                               .customerName = customer ? query["CARI_ISIM"].AsString() : std::string{},
                               .documentNumber = invoice.FATIRS_NO,
                               .amount = invoice.amount,
                               .cashBox = invoice.KS_KODU,
                               .dateText = dateToText(invoice.TARIH, shownFormats()),
                               .showDate = showDate,
                               .currency = invoice.currency,
                               .projectCode = invoice.Proje_Kodu,
                               .salesmanCode = invoice.Pla_kodu,
                               .referenceCode = invoice.referenceCode,
                               .currencyTracked = values.DovizTakibi,
                               .currencyEditable = invoice.currency == 0,
                               .reportCodes = values.CrapKod,
                               .projects = session().Proje,
                               .salesmen = values.PlasiyerVar,
                               .references = values.MuhRef,
                               .customerCurrencyColumns = IsSwitchOn("KASA", "CARIDOVIZ"),
                               .multiCurrencyCustomers = IsSwitchOn("FATURA", "COKLUDOVIZLICARI"),
                               .amountDecimals = nds[TNDSTip::ndsTutar],
                               .rateDecimals = nds[TNDSTip::ndsKur],
                               .currencyAmountDecimals = nds[TNDSTip::ndsDovtutar],
                               .currencyTable = QualifiedTableName("Kavrin", "KUR").str()};
    // With this switch on the person cannot change the document number; an empty one is filled
    // with the next voucher number first.
    if (IsSwitchOn("KASA", "HIZLITAHSILATFISNO")) {
        if (sheet.documentNumber.empty()) sheet.documentNumber = SiradakiKasaFisNo();
        sheet.documentNumberFixed = true;
    }
    // Reuses the query, which is possible because the customer's name has already been copied into
    // the sheet.
    sheet.entries = entriesOf(query, invoice.ENTEGREFKEY);
    return sheet;
}

// The project, salesman and reference codes are passed as given even when empty, so a code cleared
// in the window stays empty and is not replaced by the invoice's.
EnteredCollection enteredOf(const CollectionEntry& entry) {
    return {.SOZKODU = entry.contract,
            .TUTAR = entry.amount,
            .TAKSITSAY = entry.instalments,
            .KARTNO = entry.cardNumber,
            .DOVTIP = entry.currency,
            .DOVTUTAR = entry.currencyAmount,
            .KUR = entry.rate,
            .CRAPKOD1 = entry.reportCode1,
            .CRAPKOD2 = entry.reportCode2,
            .PROJE_KODU = entry.projectCode,
            .PLASIYER_KODU = entry.salesmanCode,
            .REFERANS_KODU = entry.referenceCode,
            .CARIDOVTIP = entry.customerCurrency,
            .CARIDOVTUTAR = entry.customerAmount};
}

} // namespace

// Gives nullopt when the session has no windows, an empty list when the window was left without an
// answer, and otherwise the rows as stored. The invoice is changed only in the last case, or when
// a check after the answer throws.
std::optional<std::vector<TTahsilatRec>> collectInWindow(TTahsilatFormInput& invoice) {
    auto* windows = sessionWindows();
    if (windows == nullptr) return std::nullopt;
    // Asked before NPSScope is opened with cashModule, so that it tells which module the call came
    // from.
    const bool showDate = session().GetModulNo() == cashModule;
    const NPSScope form{cashModule, quickCollectionProgram};
    Desk desk{invoice, invoice.TARIH};
    const auto sheet = sheetOf(invoice, showDate);
    const auto answer = windows->collect(sessionWindowHost(), sheet, desk);
    if (!answer) return std::vector<TTahsilatRec>{};
    // If openRows was not called, the desk still holds a copy of the invoice, and these
    // assignments change nothing.
    invoice.CARI_KODU = desk.chosen().CARI_KODU;
    invoice.ENTEGREFKEY = desk.chosen().ENTEGREFKEY;
    // An invoice with an amount takes the sheet's number, which may be the voucher number filled
    // in by sheetOf; without an amount the desk's number counts, the one its key was made from.
    invoice.FATIRS_NO = invoice.amount == 0 ? desk.chosen().FATIRS_NO : sheet.documentNumber;
    invoice.TARIH = desk.chosen().TARIH;
    // The date typed in the window counts only where the date was shown and can be read; otherwise
    // the desk's day stands.
    if (const auto day = tryParseDate(answer->dateText, shownFormats()); day && showDate) invoice.TARIH = *day;
    // The desk checked its own day for each row, but the date just taken from the answer may be
    // another one. The check stands before the saving, so a refused day stores nothing.
    if (!KullaniciTarihKontrol(cashModule, quickCollectionProgram, RightOperation::insert, invoice.TARIH,
                               ShowMessage::yes))
        throw EAbort{};
    std::vector<EnteredCollection> entered;
    for (const auto& entry : answer->entries) entered.push_back(enteredOf(entry));
    // Here the sum is compared with the invoice's amount, and a mismatch raises before any stored
    // row is deleted.
    return HizliTahsilatKaydet(invoice, entered);
}

} // namespace talvoren
