/*
 * Turns one cash movement into current-account, bank and ledger records that share the integration
 * key taken when CashPostings is constructed. Each ledger posting starts from ledgerLine, is
 * adjusted for its kind of transaction and goes through post, which adds a balancing line where
 * needed and hands the batch to a new provider. Cancelling finds the account and ledger records by
 * that key, so a movement must have its final time before a CashPostings is built for it. The
 * providers are opened as part of the caller's transaction, and failures are raised so that the
 * caller does not commit.
 */
#include "finance/cash/postings.hpp"

#include "core/parameters/company.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "finance/cash/printing.hpp"
#include "finance/cheques/cards.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/providers/factory.hpp"
#include "integration/records/rounding.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "root/objects/merkez.hpp"

namespace talvoren {
namespace {

constexpr ErrorCode providerFailed{703};
constexpr std::string_view postingScreen = "PELVANTIS";

/// One for each transaction, so that nothing of a failed one can be posted with the next.
std::unique_ptr<TBaseARProvider> MuhasebeSaglayici() {
    return TDurvekProviderFactory::CreateProvider(
        {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .FromTable = true});
}

// A refused write comes back as a result that names the locked account. Raising it as a warning
// keeps the caller from going on to the ledger and committing. Inserting and removing both pass
// through here.
void writeAccountMovement(const TCariHareketKaydi& record) {
    if (const auto result = CariHareketYaz(record); !result)
        RaiseWarning(result.lockedAccount + " kodlu cari hareket girişine kilitli.");
}

// A text given for the account movement wins; otherwise the box code is put in, so box 01 gives
// "NAKİT TAHSİLAT(01)".
std::string CariHareketAciklamasiAl(const CashMovement& movement) {
    return movement.CariHareketAciklama.empty() ? "NAKİT TAHSİLAT(" + movement.KsMas_Kod + ")"
                                                : movement.CariHareketAciklama;
}

// The account's kind picks a pair of parameters: a kind found in ADKT takes MuhMustd and
// MustHesKod, any other kind or an account that is not found takes MuhSatd and SatHesKod. The flag
// of the pair then decides between the account's own ledger code and the company-wide one. An
// empty result raises, so that no line without an account is posted.
std::string ledgerAccountOf(const std::string& account) {
    TXQuery card;
    const bool found = card.OpenSQL(sql("SELECT CARI_TIP, M_KOD FROM CASABIT WHERE CARI_KOD = {}", account));
    const auto party = found ? partyAccountOf(card) : PartyAccount{};
    const auto& own = party.ledgerAccount;
    const bool customer = found && positionOf(party.kind, "ADKT") > 0;

    const auto& parameters = company().CariEntegrasyon;
    const auto& code = customer ? (parameters.MuhMustd ? own : parameters.MustHesKod)
                                : (parameters.MuhSatd ? own : parameters.SatHesKod);
    if (code.empty()) throw Exception{"Cari Muhasebe Kodu veya Entegrasyon Muhasebe Kodu Tanımsız."};
    return code;
}

// KasaMuhKoduAl answers empty for an unknown box; this raises instead, for postings that cannot do
// without the account.
std::string requiredAccountOfBox(const std::string& cashBox) {
    auto account = KasaMuhKoduAl(cashBox);
    if (account.empty()) throw Exception{cashBox + " kodlu kasa için muhasebe kodu bulunamadı."};
    return account;
}

// Compares the rate with the company's VAT rates 1 to 5 and answers the account that has the same
// number. The comparison is exact and the first match wins. A rate that is not among them gives an
// empty code, which KdvMuhasebeKaydi turns into a warning.
std::string KdvHesapKoduBul(bool payable, double rate) {
    constexpr int ratesOfCashEntries = 5;
    const auto& accounts = company().FaturaEntegrasyon;
    for (int number = 1; number <= ratesOfCashEntries; ++number)
        if (company().KdvOrani(number) == rate)
            return payable ? accounts.TahedKdvHesKod[number] : accounts.IndKdvHesKod[number];
    return {};
}

/// The provider adds the cash box's own line, but knows only the boxes of the session's branch.
void balanceBoxOfOtherBranch(std::vector<TMuhKayit>& lines) {
    // The lines of a batch share one cash box, so the first stands for all of them; the batch must
    // not be empty. A box that is not found gets no line here.
    const auto box = findCashBox(lines.front().CashCode);
    if (!box || box->branch == session().GetSubeKodu()) return;
    auto own = lines.front();
    own.Code = requiredAccountOfBox(own.CashCode);
    // The copy keeps the date, key and operation code of the first line. Its amount is the negated
    // sum, so the batch adds up to zero: a net line of 100 and a VAT line of 18 give -118.
    own.Amount = 0;
    for (const auto& line : lines) own.Amount -= line.Amount;
    lines.push_back(std::move(own));
}

} // namespace

// Money received is credited to the account and money paid is debited: an incoming 250 sets ALACAK
// to 250 and leaves BORC at its default.
void CashPostings::CariHareketiOlustur() {
    constexpr char fromCash = 'A';
    constexpr char cashMovement = 'D';
    TCariHareketKaydi record{.CARI_KOD = movement_.Kod,
                             .TARIH = movement_.Tarih,
                             .VADE_TARIHI = movement_.CariEfektifTarih,
                             .BELGE_NO = movement_.Fisno,
                             .ACIKLAMA = CariHareketAciklamasiAl(movement_),
                             .HKA = fromCash,
                             .RAPOR_KODU = ' ',
                             .HAREKET_TURU = cashMovement,
                             .SUBE_KODU = session().GetSubeKodu(),
                             .ENT_REF_KEY = key_,
                             .RAPOR_KODU2 = " ",
                             .operation = MovementOperation::insert};
    (movement_.isIncoming() ? record.ALACAK : record.BORC) = movement_.Tutar;
    // The currency is that of the running transaction, not the row's own DovizTipi.
    if (movement_.DovizliIslem) {
        record.DOVIZ_TURU = narrow<std::uint8_t>(movement_.IslemDovizTipi);
        record.DOVIZ_TUTAR = movement_.DovizTut;
    }
    // Without CrapKod both report codes stay a single space. With it, a blank letter becomes the
    // null character and a blank second code an empty string.
    if (company().CrapKod) {
        record.RAPOR_KODU = isBlank(movement_.reportLetter) ? '\0' : FirstCharOf(movement_.reportLetter, '\0');
        record.RAPOR_KODU2 = isBlank(movement_.Rapor_Kodu2) ? "" : movement_.Rapor_Kodu2;
    }
    if (company().PlasiyerVar) record.PLASIYER_KODU = movement_.Plasiyer_Kodu;
    if (session().Proje) record.PROJE_KODU = movement_.Proje_Kodu;
    writeAccountMovement(record);
}

// The ledger side of CariHareketiOlustur, against the same account.
void CashPostings::CariOdemeMuhasebeKaydi() {
    if (company().MuhHesEnt) post({ledgerLine(ledgerAccountOf(movement_.Kod))});
}

void CashPostings::FaturaMuhasebeKaydi() {
    if (!company().MuhHesEnt) return;
    const AmountRounding rounding{ModuleProgram{}};
    const double rate = movement_.Kdv_Oran;
    // Any value but H counts as VAT included, an empty one too.
    const bool vatIncluded = movement_.Kdv_Dahil != "H";

    auto net = lineWithReference(movement_.Cari_Muh == cashParty::ledger ? movement_.Kod
                                                                         : requiredAccountOfBox(movement_.KsMas_Kod));
    // At a zero rate one line holds the whole amount, and no VAT account is looked up.
    if (rate == 0) return post({net});
    // VAT is taken out of the total: 118 at 18 percent gives 118 * 100 / 118 = 100 net.
    if (vatIncluded) net.Amount = rounding.amount(divide(movement_.Tutar * 100, rate + 100));
    // Included VAT is what the net amount leaves of the total, so both lines add up to it even
    // after rounding. VAT on top is computed from the amount: 100 at 18 percent stays 100 net and
    // adds 18.
    const double vat = vatIncluded ? movement_.Tutar - net.Amount : movement_.Tutar * rate / 100;
    post({net, KdvMuhasebeKaydi(rounding.amount(vat))});
}

TMuhKayit CashPostings::KdvMuhasebeKaydi(double amount) const {
    auto line = lineWithReference(KdvHesapKoduBul(movement_.isIncoming(), movement_.Kdv_Oran));
    if (line.Code.empty())
        RaiseWarning("%" + floatToText(movement_.Kdv_Oran, shownFormats()) + " KDV oranının muhasebe kodu tanımsız.");
    line.Description = movement_.Aciklama + " KDVSI";
    line.Amount = amount;
    // ledgerLine may have put the movement's whole currency amount here. The net line carries it
    // already, and a second copy would count it twice.
    line.FXType = 0;
    line.FXAmount = 0;
    return line;
}

// The account opposite the cash box is the other box's ledger account for a transfer; for other
// kinds Kod itself is used as the ledger code.
void CashPostings::MuhtelifMuhasebeKaydi() {
    if (!company().MuhHesEnt) return;
    post({lineWithReference(movement_.Tip == cashType::transfer ? KasaMuhKoduAl(movement_.transferBox)
                                                                : movement_.Kod)});
}

void CashPostings::TransferMuhasebeKaydi() {
    if (!company().MuhHesEnt) return;
    auto line = ledgerLine(KasaMuhKoduAl(movement_.KsMas_Kod));
    // ledgerLine took the incoming row and would debit the receiving box. The entry is made from
    // the sender's side instead: for 500 from box A to box B, CashCode is A, credited with 500,
    // and Code is the ledger account of B. This one entry covers both rows of the transfer.
    line.OperationCode = operation::cashCredit;
    line.CashCode = movement_.transferBox;
    post({line});
}

void CashPostings::BankaHareketiMuhasebeKaydi() {
    constexpr std::uint8_t deposit = 4;
    TBankaHareketKaydi record{.KAVHESKODU = movement_.Kod,
                              .TARIH = movement_.Tarih,
                              .HARTURU = deposit,
                              .VADETARIH = movement_.BankaEfektifTarih,
                              .EFFEKTIFTARIH = movement_.BankaEfektifTarih,
                              .BA = movement_.isIncoming() ? "A" : "B",
                              .PLASIYERKODU = company().PlasiyerVar ? movement_.Plasiyer_Kodu : "",
                              .PROJEKODU = session().Proje ? movement_.Proje_Kodu : "",
                              .ENTEGREFKEY = key_,
                              .TUTAR = movement_.Tutar,
                              .DOVIZTIPI = narrow<std::int16_t>(movement_.IslemDovizTipi),
                              .DOVIZTUTAR = company().DovizTakibi ? movement_.DovizTut : 0,
                              .ACIKLAMA = movement_.BankaAciklama,
                              .BELGENO = movement_.Fisno};
    BankaHareketiYaz(record, true);
    // The bank movement is already written at this point, so a company without ledger posting
    // still gets it.
    if (!company().MuhHesEnt) return;

    auto line = ledgerLine(BankaMuhKoduBul(movement_.Kod));
    MuhKayitModulSec(line);
    line.Description = movement_.BankaYevmiyeAciklama;
    // Replaces what ledgerLine set. Both values come from the bank record, so bank and ledger
    // agree, and the amount is 0 unless the company tracks currencies.
    line.FXType = narrow<std::uint8_t>(record.DOVIZTIPI);
    line.FXAmount = record.DOVIZTUTAR;
    if (company().MuhRef) line.ReferenceCode = movement_.ReferansKodu;
    post({line}, "Banka hareketi muhasebeye işlenirken hata oluştu.");
}

void CashPostings::CekSenetMuhasebeKaydi(const std::string& account) {
    auto line = ledgerLine(account);
    MuhKayitModulSec(line);
    // Currency and project are filled in here whatever DovizliIslem and the session's project
    // setting say.
    line.FXType = narrow<std::uint8_t>(movement_.IslemDovizTipi);
    line.FXAmount = movement_.DovizTut;
    line.ProjectCode = movement_.Proje_Kodu;
    post({line});
}

// A row does not tell which kind of transaction entered it, so every kind of posting is looked for.
void CashPostings::cancel() {
    writeAccountMovement({.ENT_REF_KEY = key_, .operation = MovementOperation::remove});
    // Kod is passed on only when Cari_Muh marks it as a bank's code; for other movements the key
    // has to identify the record.
    BankaHareketiSil({.KAVHESKODU = movement_.Cari_Muh == cashParty::bank ? movement_.Kod : "", .ENTEGREFKEY = key_});
    if (!company().MuhHesEnt) return;

    const auto provider = MuhasebeSaglayici();
    // The old entries have to be processed first, because IsOldRecordFound reports on that step.
    // If there were none under the key, a notice is added before the batch is processed.
    provider->ProcessOldRecord(key_);
    if (!provider->IsOldRecordFound()) provider->AddRecord(cancellationNotice());
    owner_.reportingAs(providerFailed, integrationFailed,
                       [&] { provider->ProcessNewRecord(session().GetSubeKoduMetni()); });
}

TMuhKayit CashPostings::cancellationNotice() const {
    TMuhKayit notice;
    MuhKayitHazirla(notice);
    notice.OperationCode = operation::journal;
    notice.Date = notice.DocumentDate = movement_.Tarih;
    // The amount appears only in this text, not in the Amount field. Kod is a current account only
    // when Tip says so, hence the condition on the name.
    notice.Description = "KS:C " + trim(movement_.Kod) + "TUT:" + floatToText(movement_.Tutar, session().formats) +
                         (movement_.Tip == cashType::account ? CariIsmiAl(movement_.Kod) : "");
    notice.IntegrationReferenceKey = key_;
    notice.RecordType = RecordKind::notice;
    notice.ModulChoice = postingScreen;
    return notice;
}

// The common base of the ledger lines, apart from the notice. The direction shows only in the
// operation code; Amount is Tutar either way. Callers override fields afterwards, so a change here
// reaches every kind of posting.
TMuhKayit CashPostings::ledgerLine(const std::string& account) const {
    TMuhKayit line;
    MuhKayitHazirla(line);
    line.OperationCode = movement_.isIncoming() ? operation::cashDebit : operation::cashCredit;
    line.CashCode = movement_.KsMas_Kod;
    line.Date = line.DocumentDate = movement_.Tarih;
    line.Code = account;
    line.Description = movement_.Aciklama;
    line.Amount = movement_.Tutar;
    line.IntegrationReferenceKey = key_;
    line.RecordType = RecordKind::added;
    line.ModulChoice = postingScreen;
    if (movement_.DovizliIslem) {
        line.FXType = narrow<std::uint8_t>(movement_.IslemDovizTipi);
        line.FXAmount = movement_.DovizTut;
    }
    if (session().Proje) line.ProjectCode = movement_.Proje_Kodu;
    return line;
}

TMuhKayit CashPostings::lineWithReference(const std::string& account) const {
    auto line = ledgerLine(account);
    if (company().MuhRef) line.AccountReferenceCode = movement_.ReferansKodu;
    return line;
}

// Balancing comes first, since the line it may append has to go in the same batch. Only
// ProcessNewRecord is reported with failureText; an exception from the steps before it passes on
// as it is.
void CashPostings::post(std::vector<TMuhKayit> lines, std::string_view failureText) {
    balanceBoxOfOtherBranch(lines);
    const auto provider = MuhasebeSaglayici();
    for (const auto& line : lines) provider->AddRecord(line);
    owner_.reportingAs(providerFailed, failureText, [&] { provider->ProcessNewRecord(session().GetSubeKoduMetni()); });
}

} // namespace talvoren
