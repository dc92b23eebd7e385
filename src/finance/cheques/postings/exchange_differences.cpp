/*
 * Works out what papers in a currency have gained over their book value, and records each gain in
 * three places: the paper's KURFARKI, a row in TBLCEKSENKURFARKI and, where integration is on, a
 * pair of ledger lines. The rows, kept under the key of paper and party, let a gain be taken back
 * later by exactly the amount that was added.
 */
#include "finance/cheques/postings/exchange_differences.hpp"

#include "core/parameters/company.hpp"
#include "finance/cheques/postings/ledger_lines.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

// Adds to the stored value, so a negative difference undoes an earlier one. Only the row changes;
// the Paper in memory keeps its old KURFARKI.
void addToPaper(TXQuery& query, const PaperKind& kind, const Paper& paper, double difference) {
    query.SetLog(session().LogTutulsun);
    query.ExecSQL(
        sql("UPDATE {} SET KURFARKI = ROUND(KURFARKI + {}, 6) WHERE SC_NO = {}", kind.table, difference, paper.SC_NO));
}

TMuhKayit KurFarkiMuhKaydiEkle(const StoredSlip& slip, const Paper& paper, const std::string& account, double amount) {
    TMuhKayit line;
    MuhKayitHazirla(line);
    line.OperationCode = operation::journal;
    line.RecordType = RecordKind::added;
    // Keyed by paper and not by slip, so the lines of a single paper can be found again. A
    // positive amount is the debit and a negative one the credit.
    line.IntegrationReferenceKey = paperKey(paper.SC_NO, slip.party());
    line.Date = session().GetCalismaTarihi();
    line.DocumentDate = slip.date();
    line.Code = account;
    line.Amount = amount;
    line.FXType = narrow<std::uint8_t>(paper.DOVTIP);
    line.Description = paper.SC_NO + (slip.kind.note ? " NOLU SENET KUR FARKI" : " NOLU ÇEK KUR FARKI");
    line.ProjectCode = projectOf(paper);
    MuhKayitModulSec(line);
    return line;
}

void enterGain(const StoredSlip& slip, const Paper& paper, double gain) {
    // One side alone would end on the rounding account.
    if (isBlank(company().KfEntAlacakKod)) RaiseWarning("Kur farkı alacak hesabı tanımsız.");
    auto debit = KurFarkiMuhKaydiEkle(slip, paper, slip.kind.integration().HesKod, gain);
    debit.FXAmount = paper.DOVTUT;
    writeTransfer(slip.slip, {debit, KurFarkiMuhKaydiEkle(slip, paper, company().KfEntAlacakKod, -gain)});
}

// Losses and papers without a currency amount are passed over. For 100 in currency at 32 against
// books of 3000, the gain of 200 goes to the paper and to the table.
void postGain(const StoredSlip& slip, const Paper& paper) {
    const double gain = paper.DOVTUT > 0 ? KurFarkiHesapla(paper) : 0;
    if (gain <= 0) return;
    TXQuery query;
    addToPaper(query, slip.kind, paper, gain);
    query.ExecSQL(sql("INSERT INTO TBLCEKSENKURFARKI (ENTEGREFKEY, TUTAR) VALUES ({}, {})",
                      paperKey(paper.SC_NO, slip.party()), gain));
    if (company().MuhHesEnt && slip.kind.integration().Entegre) enterGain(slip, paper, gain);
}

} // namespace

// KURFARKI counts as part of the book value, so a gain already stored is not found twice: 3200
// against 3000 gives 200, and against 3000 plus 200 gives 0.
double exchangeDifference(const Paper& paper, double rate) {
    return RoundDecimal(currentNdsValues()[TNDSTip::ndsTutar], paper.DOVTUT * rate - (paper.Tutar + paper.KURFARKI));
}

double KurFarkiHesapla(const Paper& paper) {
    const auto rate = findRate(paper.DOVTIP, RateDate::exact, session().GetCalismaTarihi());
    // An empty optional compares less than 0, so a missing rate ends in 0 and is not dereferenced.
    return rate > 0 ? exchangeDifference(paper, *rate) : 0;
}

void KurFarklariniIsle(const StoredSlip& slip) {
    slip.slip.reportingAs(ErrorCode::statementFailed, "Kur farkları hesaplanırken bir hata oluştu", [&] {
        for (const auto& paper : slip.papers) postGain(slip, paper);
    });
}

bool takeBackExchangeDifferences(const PaperKind& kind, const Paper& paper) {
    // The same condition serves the sum and the deletion, so both cover the same rows. SC_VERILENK
    // must still hold the party the gain was posted with, or the key will not match.
    const auto gains = sql("TBLCEKSENKURFARKI WHERE ENTEGREFKEY = {}", paperKey(paper.SC_NO, paper.SC_VERILENK));
    TXQuery query;
    query.OpenSQL(sql("SELECT SUM(TUTAR) FROM {}", gains));
    const double sum = query.Fields(0).AsFloat();
    if (sum == 0) return false;
    addToPaper(query, kind, paper, -sum);
    // Once the rows are gone, a second call finds no sum and cannot reduce KURFARKI again.
    query.ExecSQL(sql("DELETE FROM {}", gains));
    return true;
}

} // namespace talvoren
