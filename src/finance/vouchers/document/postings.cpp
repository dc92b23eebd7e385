/*
 * Replaces a voucher's postings in the ledger, the accounts, the stock and the banks. Making the
 * object captures the lines as they are stored; after the caller has changed them, EntegrasyonYap
 * removes the old postings and builds new ones from the rows it finds then. One provider carries
 * both halves, so what it finds while undoing decides how the lines are posted.
 */
#include "finance/vouchers/document/postings.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/vouchers/line/postings.hpp"
#include "finance/vouchers/line/record.hpp"
#include "finance/vouchers/posting/general_voucher.hpp"
#include "integration/providers/factory.hpp"

namespace talvoren {
namespace {

// A voucher without a header row counts as not posted. MUH becomes 1 at the end of post().
bool wasPosted(const VoucherNumber& voucher) {
    TXQuery header;
    return header.OpenSQL(sql("SELECT MUH FROM DEKOMAS WHERE {}", voucher.condition())) &&
           header["MUH"].AsInteger() == 1;
}

SqlText linesToPost(const VoucherNumber& voucher) {
    // KUR is worked out as TUTAR/DOVTUT, so 3200 for 100 in currency gives 32. It is 0 when the
    // currency type or the currency amount is 0, which also avoids dividing by zero.
    const auto rate =
        onSqlServer()
            ? SqlText{"(CASE DOVTIP WHEN 0 THEN 0 ELSE (CASE DOVTUT WHEN 0 THEN 0 ELSE TUTAR/DOVTUT END) END)"}
            : SqlText{"(DECODE(SIGN(DOVTIP),+1,(DECODE(SIGN(DOVTUT),+1,TUTAR/DOVTUT,0)),0))"};
    return sql("SELECT DEKOTRA.*,(SELECT ST_KOD FROM DEKPRM) ST_KOD,(SELECT SF_KOD FROM DEKPRM) SF_KOD, {} KUR "
               "FROM DEKOTRA WHERE {} ORDER BY  FISNO,SIRA_NO",
               rate, voucher.condition());
}

/// Of the voucher parameters and the line's currency, joined to the row by linesToPost.
const RecordTable<TGenelDekont>& joinedColumns() {
    using R = TGenelDekont;
    static const RecordTable<R> table{{"ST_KOD", &R::StopajHesapKodu}, {"SF_KOD", &R::SsdfHesapKodu}, {"KUR", &R::Kur}};
    return table;
}

// One engine serves all the lines, so the values that belong to a line are set again here for each
// row.
void takeLine(TGenelDekont& engine, TXKavSet& row) {
    const auto line = voucherLineOf(row);
    // The engine keeps a pointer to the row, so it may work on a line only while that row is the
    // current one.
    engine.SatirVerisi = &row;
    engine.EntegRefKey = line.Entegrefkey;
    engine.DepoKodu = line.DEPO_KODU;
    engine.StopajTutari = line.withholding;
    engine.SsdfTutari = line.ssdfLevy;
    engine.DovizTipi = line.DOVTIP;
    joinedColumns().load(row, engine);
}

} // namespace

// The lines are read through voucher_, as the parameter has been moved from by then; voucher_ must
// therefore stay declared before earlierLines_. The rows are held by reference and must outlive
// this object.
DocumentPostings::DocumentPostings(const VoucherRows& rows, VoucherNumber voucher)
    : rows_{rows}, voucher_{std::move(voucher)}, earlierLines_{rows.linesOf(voucher_)} {}

std::optional<DocumentPostings> DocumentPostings::ifPosted(const VoucherRows& rows, const VoucherNumber& voucher) {
    if (!wasPosted(voucher)) return std::nullopt;
    return DocumentPostings{rows, voucher};
}

void DocumentPostings::EntegrasyonYap(bool byOneLine) const {
    const auto provider = TDurvekProviderFactory::CreateProvider({.InTransaction = true, .WithLog = true});
    provider->LeavesVoucherOpen = byOneLine;
    // Undoing has to come before posting: it deletes by the voucher's key, which would take the
    // new postings along.
    undo(*provider);
    if (rows_.hasLines(voucher_))
        post(*provider);
    else
        rows_.execute(sql("DELETE FROM TBLDEKOMAS WHERE {}", voucher_.condition()));
    // Runs on both paths, also when no line is left and only the old postings were removed.
    provider->ProcessNewRecord(session().GetSubeKoduMetni());
}

// Account and bank movements are found by the prefix of the voucher's key. Stock movements go line
// by line from earlierLines_, because a line removed since then can no longer be read from the
// table.
void DocumentPostings::undo(TBaseARProvider& provider) const {
    provider.ProcessOldRecord(voucher_.key());
    removeAccountMovements(rows_.owner(), voucher_.key() + "%");
    for (const auto& line : earlierLines_)
        if (line.C_M == lineSide::stock) StokHareketiSil(rows_, line, "Stok hareketleri silinirken hata oluştu.");
    if (company().banksIntegrated) removeBankMovements();
}

// Checks the card of each account that the movements touch before deleting the first one. A
// missing or locked account raises and ends the posting.
void DocumentPostings::removeBankMovements() const {
    const auto movements = keyCondition(voucher_.key(), KeyMatch::prefix);
    TXQuery accounts;
    if (!accounts.OpenSQL(sql("SELECT DISTINCT KavHesKodu FROM BnkHesTra WHERE {}", movements))) return;

    for (const auto& row : accounts) {
        const auto account = row["KAVHESKODU"].AsString();
        TXQuery card;
        if (!card.OpenSQL(sql("SELECT Kilit FROM BnkHesSabitOtr WHERE KavHesKodu={}", account)))
            rows_.owner().HataVer(ErrorCode::ruleBroken, account + ": Banka hesap kodu bulunamadı!...",
                                  account + ":Banka hesap kodu bulunamadı!...");
        if (bankAccountCardOf(card).locked) {
            const auto text = account + ": Banka hesap kodu kilitli!...";
            rows_.owner().HataVer(ErrorCode::ruleBroken, text, text);
        }
    }
    rows_.execute(sql("DELETE FROM BnkHesTra WHERE {}", movements));
}

// Needs undo() to have run, as IsOldRecordFound is asked about what ProcessOldRecord met. A
// voucher posted before, by the provider's or the header's account, has its lines posted as
// changed, otherwise as added.
void DocumentPostings::post(TBaseARProvider& provider) const {
    if (provider.IsOldRecordFound() || wasPosted(voucher_)) {
        postLines(provider, LinePosting::changed, false);
    } else {
        const auto ledgerLines =
            sql("SELECT FISNO FROM MUHFIS  Where {}", keyCondition(voucher_.key(), KeyMatch::prefix));
        // New in the ledger only if no MUHFIS row has a number beginning with the voucher's key.
        postLines(provider, LinePosting::added, !TXQuery{}.OpenSQL(ledgerLines));
    }
    rows_.execute(sql("UPDATE TBLDEKOMAS SET MUH = 1,DEGISTI=0 WHERE {}", voucher_.condition()),
                  "Dekont üst bilgisi güncellenirken hata oluştu.");
}

void DocumentPostings::postLines(TBaseARProvider& provider, LinePosting posting, bool newInLedger) const {
    // The engine gets pointers to both parameter queries, so they are declared before it and stay
    // open for the whole loop.
    TXQuery DekoPrm;
    TXQuery MuhaPrm;
    rows_.openVoucherParameters(DekoPrm);
    rows_.openLedgerParameters(MuhaPrm);

    TGenelDekont engine;
    engine.DekontParametreleri = &DekoPrm;
    engine.MuhasebeParametreleri = &MuhaPrm;
    engine.MuhRefKullan = company().MuhRef;
    engine.Islem = posting;
    engine.YeniKayit = newInLedger;

    TXQuery lines;
    for (auto& row : lines.rows(linesToPost(voucher_))) {
        takeLine(engine, row);
        try {
            engine.SatirIsle(provider);
        } catch (const Exception&) {
            // The message comes from the engine and not from the exception; the first line that
            // fails ends the run.
            rows_.owner().HataVer(postingFailed, engine.HataMesaji, engine.HataMesaji);
        }
    }
}

} // namespace talvoren
