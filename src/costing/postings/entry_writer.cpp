/*
 * Turns the short lines of the posting passes into complete ledger entries and passes them on. A
 * line goes from write into the shared record, then through MuhKaydiYaz, which fills in the common
 * fields, rounds the amount, gives the entry its key and, in difference mode, subtracts what the
 * ledger already holds. The result goes to the account lists, or while collecting is on to a tree
 * of sums. The caller sets the public row before writing, because branch and reference are taken
 * from it.
 */
#include "costing/postings/entry_writer.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/ports.hpp"
#include "core/services/numeric_display.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_period.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <cmath>

namespace talvoren {
namespace {

constexpr int costModule = 28;
constexpr int costProgram = 4;
constexpr char keyMark = '\x1b';

// The decimals are read once, when the writer is constructed. If they cannot be had, the
// constructor throws and no entry has been written yet.
int amountDecimals() {
    const auto values = GetNdsValues(session().KullaniciNo, costModule, costProgram);
    if (!values) throw EMissingLibrary{DecimalsPort::library};
    return (*values)[TNDSTip::ndsTutar];
}

/// Half away from zero, whatever the sign.
double rounded(int decimals, double amount) {
    // The magnitude is rounded and the sign put back, so a debit and a credit of the same amount
    // round alike and still cancel. At two decimals, 10.125 and -10.125 become 10.13 and -10.13.
    const double magnitude = RoundDecimal(decimals, std::abs(amount));
    return amount < 0 ? -magnitude : magnitude;
}

} // namespace

bool currencyAccounting() {
    const char mode = session().DovizliMuhasebe;
    return mode == 'F' || mode == 'I';
}

bool keptBySide(std::string_view account) {
    return account.starts_with("151") || account.starts_with("152");
}

DateTime EntryDate(const CostRun& run, int month) {
    return LocalizationConvert::EncodeDateText(std::to_string(run.parameters.YilKodu), std::to_string(month),
                                               std::to_string(DonemGunu(month)));
}

CostEntryWriter::CostEntryWriter(CostRun& run, TAccountListManager& lists, EntegRefKey head, bool earlierPostings)
    : run_{run}, lists_{lists}, head_{std::move(head)}, earlierPostings_{earlierPostings}, decimals_{amountDecimals()} {
    MuhKayitHazirla(record);
}

void CostEntryWriter::write(const EntryLine& line, int sequence) {
    record.Code = line.code;
    record.Description = line.description;
    record.Amount = line.amount;
    record.FXAmount = line.fxAmount;
    record.Quantity = line.quantity;
    record.ErrorText = line.failureText;
    MuhKaydiYaz(sequence);
}

void CostEntryWriter::MuhKaydiYaz(int sequence, bool keepReference) {
    // A session without currency accounting gets no currency amount, whatever the pass supplied.
    if (currencyAccounting()) {
        record.FXType = static_cast<std::uint8_t>(company().FirmaDovizTipi);
    } else {
        record.FXType = 0;
        record.FXAmount = 0;
    }
    // The currency amount is kept without a sign. Its side follows from Amount, which is why the
    // code below uses copysign wherever it has to add or subtract.
    record.FXAmount = std::abs(record.FXAmount);
    record.CashCode = noCashBox;
    record.OperationCode = operation::journal;
    record.UserId = static_cast<std::int16_t>(session().KullaniciNo);
    record.RecordType = earlierPostings_ ? RecordKind::replacing : RecordKind::added;
    if (record.Amount == 0) return;

    const auto date = record.Date;
    const auto amount = record.Amount;
    const auto fxAmount = record.FXAmount;
    // Completing the record and subtracting the ledger both overwrite these fields. The guard puts
    // them back on each way out from here, including the early return and an exception, so a
    // caller can write the same record again.
    const ScopeExit restore{[&] {
        record.Quantity = 0;
        record.Date = date;
        record.Amount = amount;
        record.FXAmount = fxAmount;
    }};
    record.Amount = rounded(decimals_, record.Amount);
    completeRecord(sequence, keepReference);
    // The record must be completed first, since the ledger is looked up by the key set there. An
    // entry with nothing left to post stops here but has already used its number.
    if (FarkModu() && !keepingSums_ && !subtractLedger()) return;
    record.BranchCode = row.headOffice ? session().GetSubeKoduMetni() : std::to_string(row.branch);
    handOver();
}

void CostEntryWriter::completeRecord(int sequence, bool keepReference) {
    record.Date = EntryDate(run_, run_.parameters.AyKodu);
    MuhKayitModulSec(record);
    record.ReferenceCode = sequence == yearEndSequence ? std::string{"YF"} : std::to_string(sequence);
    record.ProjectCode = "MALIYET";
    if (!keepReference) setAccountReference();
    // The counter runs through the writer's whole life, and the seventh entry ends in 00007. Zero
    // amounts return before this point and take no number, so the numbering depends on which lines
    // have an amount.
    record.IntegrationReferenceKey = fmt::format("{}{:05}", head_.str(), ++counter_);
}

void CostEntryWriter::setAccountReference() {
    const std::string description = record.Description.str();
    // The marker and what follows it are cut, so "G1: SMM STAN R:STAN" is stored as "G1: SMM
    // STAN". With keepReference this method is not called and the text stays whole.
    if (const auto marker = description.find(" R:"); marker != std::string::npos)
        record.Description = description.substr(0, marker);
    const std::string code = record.Code.str();
    // Accounts that begin with 1 get no reference, nor does a line whose order row has a blank
    // one. The field is then emptied, so the previous entry's reference cannot stay behind.
    const bool referenced = !code.empty() && code[0] != '1' && !trim(row.reference).empty();
    record.AccountReferenceCode = referenced ? row.reference : std::string{};
}

// What the key holds already, each row with its side: the month's posting and the differences of earlier runs, so
// that a run made again adds nothing. A credit of 120 against 100 already posted leaves a credit of 20.
bool CostEntryWriter::subtractLedger() {
    TXQuery ledger;
    ledger.OpenSQL(sql(" SELECT SUM(CASE WHEN BA = '2' THEN -TUTAR ELSE TUTAR END),"
                       " SUM(CASE WHEN BA = '2' THEN -DOVIZTUT ELSE DOVIZTUT END) FROM MUHFIS WHERE ENTEGREFKEY = {}",
                       record.IntegrationReferenceKey.str()));
    // A null sum means the ledger has nothing under this key, so the full amount is posted with
    // the date it has.
    if (ledger.Fields(0).IsNull()) return true;
    // The currency sign comes from Amount, so this has to be worked out before Amount is reduced.
    // A credit with 12 in currency against 10 already credited gives -12 + 10 = -2, stored as 2.
    const double signedFx = std::copysign(record.FXAmount, record.Amount) - ledger.Fields(1).AsFloat();
    record.Amount -= ledger.Fields(0).AsFloat();
    record.FXAmount = std::abs(signedFx);
    record.Date = EntryDate(run_, run_.parameters.FarkMahsupAyKodu);
    // A difference in the currency alone is still posted, with an amount of 0.
    return record.Amount != 0 || record.FXAmount != 0;
}

void CostEntryWriter::handOver() {
    if (collecting_) {
        AgacaEkle(record.BranchCode.str());
    } else {
        lists_.KayitEkle(record);
    }
}

// Both currencies are summed with their sides, so that a debit and a credit on one account net in each.
void CostEntryWriter::AgacaEkle(const std::string& branch) {
    // The mark between the parts keeps different combinations from running together into the same
    // key.
    auto key = branch + keyMark + record.Code.str() + keyMark + record.AccountReferenceCode.str();
    // On these accounts the side becomes part of the key. A debit of 100 and a credit of 30 stay
    // two sums there, while on another account they would net to 70.
    if (keptBySide(record.Code.str())) key += std::string{keyMark} + (record.Amount > 0 ? 'B' : 'A');
    const double signedFx = std::copysign(record.FXAmount, record.Amount);
    if (const auto found = tree_.find(key); found != tree_.end()) {
        found->second.record.Amount += record.Amount;
        found->second.record.FXAmount += signedFx;
        return;
    }
    // The first entry of a key gives the sum its whole record, so its text, date and key stand for
    // the later ones too. Those add just their amounts.
    auto& entry = tree_.emplace(std::move(key), CollectedEntry{leftText(branch, 5), record}).first->second;
    entry.record.FXAmount = signedFx;
}

} // namespace talvoren
