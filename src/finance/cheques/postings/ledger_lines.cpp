/*
 * Turns a slip, or a part collected on a note, into ledger lines and hands them to the posting
 * provider. SlipLines first settles the accounts and the kind of line, then builds lines by paper
 * or for the whole slip, with opposite lines where the other account is known. The finished lines
 * go through writeTransfer, which also serves other callers and can replace an earlier posting.
 * Lines are built completely before the provider is created, so an error in building them writes
 * nothing.
 */
#include "finance/cheques/postings/ledger_lines.hpp"

#include "core/parameters/company.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/providers/factory.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view notEntered = "Muhasebe Kaydı yapılamadı.";
constexpr int nameLength = 11;

// No row gives nullopt, which callers can tell from a row whose first field is empty.
std::optional<std::string> lookUp(const SqlText& statement) {
    TXQuery row;
    return row.OpenSQL(statement) ? std::optional{row.Fields(0).AsString()} : std::nullopt;
}

// The name is cut to nameLength characters to leave room in the description. Without a card the
// party's code stands in for it.
std::string partyName(const StoredSlip& slip) {
    const auto name = lookUp(slip.BankaTahsilPozisyonuMu()
                                 ? sql("SELECT ACIKLAMA FROM BnkHesSabitOtr WHERE KavHesKodu = {}", slip.party())
                                 : sql("SELECT CARI_ISIM FROM CASABIT WHERE CARI_KOD = {}", slip.party()));
    return name ? leftText(*name, nameLength) : trim(slip.party()) + " NOLU CARİ ";
}

std::string summaryName(const StoredSlip& slip) {
    if (slip.AliciTuru() != Receiver::ledgerAccount) return partyName(slip);
    const auto name = lookUp(sql("SELECT HS_ADI FROM MUPLAN WHERE HESAP_KODU = {}", slip.party()));
    return name ? leftText(*name, nameLength) : trim(slip.party());
}

/// Builds the ledger lines of one slip.
class SlipLines {
public:
    // Only a reference to the slip is kept, so the slip must outlive the object. Since ofSlip and
    // ofPart both change common_, an object should build lines only once.
    explicit SlipLines(const StoredSlip& slip);

    std::vector<TMuhKayit> ofSlip();
    TMuhKayit ofPart(const Paper& part);

private:
    std::string required(std::string account) const;
    std::optional<std::string> chooseOtherSide();
    std::string accountOf(const Paper& paper) const;
    std::string withCurrency(const std::string& account, int currency) const;
    const char* kindText() const { return slip_.kind.note ? " SEN." : " ÇEK "; }
    double sign() const;
    TMuhKayit lineOf(const Paper& paper, double amount, double currencyAmount) const;
    TMuhKayit lineOfWhole(double amount) const;

    // Must stay the first member: members are initialised in order of declaration, and the next
    // two read the slip through it. A blank account for the kind is therefore reported during
    // construction.
    const StoredSlip& slip_;
    const std::string kindAccount_ = required(slip_.kind.integration().HesKod);
    const std::string partyName_ = partyName(slip_);
    bool currencyInCode_ = false;
    TMuhKayit common_;
};

// Works on a copy, so description, project and currency fields are the same on both lines. Only
// the account and the sign of Amount differ.
TMuhKayit opposite(TMuhKayit line, const std::string& account) {
    line.Code = account;
    line.Amount = -line.Amount;
    return line;
}

SlipLines::SlipLines(const StoredSlip& slip) : slip_{slip} {
    // A missing parameter row compares unequal to "E" and leaves currency codes out of the
    // accounts.
    if (!slip.parameters.localCurrencyOnly)
        currencyInCode_ = lookUp(sql("SELECT YEDEK13 FROM PARAM WHERE {}", session().KapsamKosulu())) == "E";
    MuhKayitHazirla(common_);
    common_.Date = slip.date();
    common_.RecordType = RecordKind::added;
    MuhKayitModulSec(common_);
}

std::string SlipLines::required(std::string account) const {
    if (isBlank(account)) slip_.slip.HataVer(uncodedFailure, "Entegrasyon kodu bulunamadı.");
    return account;
}

/// Sets the kind of the lines, and answers the party's ledger account. Nothing where the company has one account for
/// all its customers or suppliers, on which the provider closes the run.
std::optional<std::string> SlipLines::chooseOtherSide() {
    common_.OperationCode = operation::journal;
    // A ledger account given as receiver is used as it stands; banks and current accounts have to
    // be translated into one first.
    if (slip_.AliciTuru() == Receiver::ledgerAccount) return slip_.party();
    if (slip_.BankaTahsilPozisyonuMu()) return required(BankaMuhKoduBul(slip_.party()));

    const auto card = CariTipDovizAl(slip_.party());
    if (!card) slip_.slip.HataVer(ErrorCode::notDefined, "Cari kod bilgileri okunamadı");
    ShortText<35> commonAccount;
    // When no account can be determined, the blank code passed to required raises the usual error
    // for a missing integration code.
    if (!CariMuhKoduBelirle(slip_.side.receiving() ? 'A' : 'B', card->CariTip, commonAccount, company().CariEntegrasyon,
                            true, common_))
        required({});
    // With a common account set, the caller gets nothing and adds no opposite lines.
    if (!commonAccount.empty()) return std::nullopt;
    return required(CariMuhasebeKoduBul(slip_.party()));
}

// A drawee without a ledger account falls back to the account of the kind, so a cheque drawn on an
// account still gets its line.
std::string SlipLines::accountOf(const Paper& paper) const {
    if (!slip_.drawsOnAccounts()) return kindAccount_;
    const auto drawee = trim(paper.SC_VERENK);
    const auto account = company().banksIntegrated ? BankaMuhKoduBul(drawee) : CariMuhasebeKoduBul(drawee);
    return isBlank(account) ? kindAccount_ : account;
}

std::string SlipLines::withCurrency(const std::string& account, int currency) const {
    constexpr int lastCurrency = 99;
    // Only the kind's own account has currency variants; an account found through the drawee is
    // left alone.
    if (!currencyInCode_ || account != kindAccount_ || currency < 1 || currency > lastCurrency) return account;
    const auto digits = std::to_string(currency);
    // The currency number overwrites the last digits and keeps the length: account 1210100 becomes
    // 1210102 for currency 2 and 1210112 for currency 12.
    return leftText(account, textLength(account) - textLength(digits)) + digits;
}

/// Of the papers' own lines. Every kind of line but the journal's says by itself which side a positive amount is on.
double SlipLines::sign() const {
    // In a journal the sign alone tells the sides apart, so a paper of 500 stands at -500 on its
    // own account and the opposite line at 500.
    return common_.OperationCode == operation::journal ? -1 : 1;
}

TMuhKayit SlipLines::lineOf(const Paper& paper, double amount, double currencyAmount) const {
    auto line = common_;
    line.Code = withCurrency(accountOf(paper), paper.DOVTIP);
    line.Amount = sign() * amount;
    line.ProjectCode = projectOf(paper);
    line.Description = partyName_ + kindText() + "NO:" + trim(paper.SC_NO);
    // The currency type can be set while the amount stays 0, which happens when the company does
    // not track currencies.
    if (paper.DOVTIP != 0 && (!slip_.parameters.localCurrencyOnly || session().DovizliMuhasebe == 'E')) {
        line.FXType = narrow<std::uint8_t>(paper.DOVTIP);
        line.FXAmount = company().DovizTakibi ? roundedCurrencyAmount(currencyAmount) : 0;
    }
    return line;
}

// Carries no currency, as the papers may differ in theirs, and takes its project from the last
// paper.
TMuhKayit SlipLines::lineOfWhole(double amount) const {
    auto line = common_;
    line.Code = kindAccount_;
    line.Amount = sign() * amount;
    line.ProjectCode = projectOf(slip_.papers.back());
    line.Description =
        summaryName(slip_) + kindText() + (slip_.side.receiving() ? "AL.NO:" : "VER.NO:") + trim(slip_.number());
    return line;
}

std::vector<TMuhKayit> SlipLines::ofSlip() {
    common_.IntegrationReferenceKey = slip_.key();
    common_.ModulChoice = slipAuthor;
    // Has to come before any line is built, because it sets the operation code in common_, which
    // sign reads and each line copies.
    const auto otherSide = chooseOtherSide();
    const bool byPaper = slip_.parameters.ledgerByPaper;
    // In a journal, papers of 100 and 200 give -100, 100, -200, 200 when paired. By paper but in
    // local currency only, they give -100, -200 and one opposite line of 300. Otherwise there is
    // one line of -300 and one of 300.
    const bool paired = byPaper && !slip_.parameters.localCurrencyOnly;

    std::vector<TMuhKayit> lines;
    double total = 0;
    for (const auto& paper : slip_.papers) {
        // Exchange differences go in only by paper; a summed slip is posted at the face amounts.
        const double amount = byPaper ? paper.Tutar + paper.KURFARKI : paper.Tutar;
        total += amount;
        if (byPaper) lines.push_back(lineOf(paper, amount, paper.DOVTUT));
        if (paired && otherSide) lines.push_back(opposite(lines.back(), *otherSide));
    }
    if (paired) return lines;

    const auto whole = lineOfWhole(total);
    // By paper the papers' lines already make up this side, so the whole is then used only to form
    // its opposite.
    if (!byPaper) lines.push_back(whole);
    if (otherSide) lines.push_back(opposite(whole, *otherSide));
    return lines;
}

// The cash debit code makes sign positive. For a note of 1000 with a KURFARKI of 50, collected as
// 600 and then 400, the lines are 600 and, once the note is paid, 450.
TMuhKayit SlipLines::ofPart(const Paper& part) {
    const auto& note = slip_.papers.front();
    common_.OperationCode = operation::cashDebit;
    common_.CashCode = part.KasaKodu;
    // The note's exchange differences leave its account once, with the last part.
    const double amount = part.Tutar + (note.SC_SONDUR == paperState::paid ? note.KURFARKI : 0);
    return lineOf(note, amount, slip_.rate != 0 ? slip_.inCurrency(part.Tutar) : 0);
}

} // namespace

void MuhasebeKaydiYap(const StoredSlip& slip) {
    // Leaving before SlipLines is built also means that a kind without integration needs no
    // account.
    if (!slip.kind.integration().Entegre) return;
    // One paper already marked "E" is enough to replace the slip's earlier posting, since all its
    // lines share one key.
    const bool postedBefore = std::ranges::count(slip.papers, "E", slip.side.posted) > 0;
    writeTransfer(slip.slip,
                  slip.slip.reportingAs(uncodedFailure, notEntered, [&] { return SlipLines{slip}.ofSlip(); }),
                  postedBefore);
}

void enterCollectedPart(const StoredSlip& slip, const Paper& part) {
    if (!slip.kind.integration().Entegre) return;
    writeTransfer(slip.slip,
                  {slip.slip.reportingAs(uncodedFailure, notEntered, [&] { return SlipLines{slip}.ofPart(part); })});
}

void writeTransfer(TMerkez& owner, std::vector<TMuhKayit> lines, bool replacing) {
    constexpr ErrorCode providerFailed{703};
    owner.reportingAs(providerFailed, "Entegrasyon kaydı başarısız.", [&] {
        const auto provider = TDurvekProviderFactory::CreateProvider(
            {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true});
        // Must come before the loop, which asks whether old records were found. It uses the key of
        // the first line, so a replacing call needs at least one line and the same key on all of
        // them.
        if (replacing) provider->ProcessOldRecord(lines.front().IntegrationReferenceKey);
        for (auto& line : lines) {
            // Without replacing, the lines keep the record type they were built with.
            if (replacing)
                line.RecordType = provider->IsOldRecordFound() ? RecordKind::replacing : RecordKind::forTheRecord;
            provider->AddRecord(line);
        }
        // Closes the run, so it may only follow once the last line has been added.
        provider->ProcessNewRecord(session().GetSubeKoduMetni());
    });
}

} // namespace talvoren
