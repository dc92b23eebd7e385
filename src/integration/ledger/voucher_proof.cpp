/*
 * Sums posted lines again from the ledger and reports those that do not add up: proveBalance takes
 * a whole voucher, proveClosing the lines of some keys. Both hand a mismatch to fail, which raises
 * or logs it according to one setting for the process. They run on the ledger's shared query, so a
 * caller must have finished reading its own result there.
 */
#include "integration/ledger/voucher_proof.hpp"

#include "core/data/record_table.hpp"
#include "core/services/message_log.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "integration/ledger/lines.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace talvoren {
namespace {

// Only the exact text "error" selects errors; an unset variable or any other text means a notice.
ProofFailure failureOfProcess() {
    const char* asked = std::getenv("TALVOREN_PROOFS");
    return asked && std::string_view{asked} == "error" ? ProofFailure::error : ProofFailure::notice;
}

// The environment is read once, at the first call. Later changes to the variable have no effect,
// while setProofFailure still does.
std::atomic<ProofFailure>& failureSetting() {
    static std::atomic<ProofFailure> setting{failureOfProcess()};
    return setting;
}

/// What the proof reads of a line of the voucher.
struct ProvedLine {
    std::string account;
    Side side = Side::debit;
    double amount = 0;
    std::string description;
};

// The names must match the columns that proveClosing selects, since its rows are loaded through
// this table.
const RecordTable<ProvedLine>& provedColumns() {
    using L = ProvedLine;
    static const RecordTable<L> table{
        {"HES_KOD", &L::account}, {"BA", &L::side}, {"TUTAR", &L::amount}, {"ACIKLAMA", &L::description}};
    return table;
}

// Only proveClosing counts lines, for its allowance; proveBalance leaves the count at 0.
struct Sums {
    double debit = 0;
    double credit = 0;
    int lines = 0;
};

std::string figure(double amount) {
    return floatToText(amount, shownFormats());
}

void fail(const Ledger& ledger, const std::string& reason, const VoucherId& voucher, const Sums& sums) {
    const auto text = reason + " Ay: " + std::to_string(voucher.month) + ", fiş no: " + voucher.number +
                      ", borç: " + figure(sums.debit) + ", alacak: " + figure(sums.credit) +
                      ", fark: " + figure(ledger.rounded(std::abs(sums.debit - sums.credit)));
    if (proofFailure() == ProofFailure::error) RaiseWarning(text);
    appendToMessageLog(session(), "notice", text);
}

// Callers must not pass an empty list, because IN () is not valid SQL; proveClosing returns before
// that.
SqlText keyList(std::span<const std::string> keys) {
    std::vector<SqlText> values;
    for (const auto& key : keys) values.push_back(sql("{}", key));
    return joinSql(values, SqlText{","});
}

} // namespace

ProofFailure proofFailure() {
    return failureSetting().load();
}

void setProofFailure(ProofFailure failure) {
    failureSetting().store(failure);
}

double allowedRounding(const LedgerParameters& parameters, int lines) {
    const double halfUnit = 0.5 * std::pow(10.0, -parameters.amountDecimals);
    // With two decimals, a largest rounding of 0.01 and ten lines, half units give 0.05 and win.
    // For one line they give 0.005, so 0.01 stands.
    return std::max(RoundDecimal(parameters.amountDecimals, parameters.mostRounding), halfUnit * lines);
}

void proveBalance(const Ledger& ledger, const VoucherId& voucher) {
    ledger.query.OpenSQL(sql("SELECT SUM(CASE WHEN BA = '1' THEN TUTAR ELSE 0 END), "
                             "SUM(CASE WHEN BA = '2' THEN TUTAR ELSE 0 END) FROM TBLMUHFIS{}WHERE {}",
                             NoLockHint(), voucher.lines()));
    const auto& row = ledger.query;
    const Sums sums{ledger.rounded(row.Fields(0).AsFloat()), ledger.rounded(row.Fields(1).AsFloat())};
    // The difference is rounded again because subtracting two rounded doubles can leave a tiny
    // remainder.
    if (ledger.rounded(sums.debit - sums.credit) != 0) fail(ledger, "Fiş dengede değil.", voucher, sums);
}

void proveClosing(const Ledger& ledger, const VoucherId& voucher, std::span<const std::string> keys) {
    const auto& rounding = ledger.header.roundingAccount.str();
    if (rounding.empty() || keys.empty()) return;
    // The lines as the posters gave them, a rounding record of their own among them; what they lack is what the
    // ledger closed on the rounding account, under its own description.
    const auto closingText = roundingClosingText();
    Sums sums;
    bool closed = false;
    for (const auto& row : ledger.query.rows(sql("SELECT HES_KOD, BA, TUTAR, ACIKLAMA FROM TBLMUHFIS{}WHERE "
                                                 "ENTEGREFKEY IN ({})",
                                                 NoLockHint(), keyList(keys)))) {
        ProvedLine line;
        provedColumns().load(row, line);
        // Both account and description must match. Another line on the rounding account is summed
        // like the rest, and a skipped one does not raise the allowance either.
        if (line.account == rounding && line.description == closingText) {
            closed = true;
            continue;
        }
        (line.side == Side::debit ? sums.debit : sums.credit) += line.amount;
        ++sums.lines;
    }
    sums.debit = ledger.rounded(sums.debit);
    sums.credit = ledger.rounded(sums.credit);
    const double allowed = allowedRounding(ledger.parameters, sums.lines);
    // Three lines with debits of 100.00 and credits of 99.97 differ by 0.03. With two decimals and
    // a largest rounding of 0.01 the allowance is 0.015, so the proof fails.
    if (std::abs(ledger.rounded(sums.debit - sums.credit)) <= allowed) return;
    if (!closed) return fail(ledger, "Kayıtlar dengede değil.", voucher, sums);
    fail(ledger, "Kayıtlar yuvarlama farkı hesabında izin verilen " + figure(allowed) + " tutarından fazla kapanıyor.",
         voucher, sums);
}

} // namespace talvoren
