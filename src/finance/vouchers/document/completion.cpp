/*
 * Completes a voucher: settles its number, makes sure the header row exists, writes the lines held
 * in memory, then checks the balance in the database and posts. The steps share one transaction,
 * and each relies on the ones before it. The lines as stored earlier are read before any of them
 * is changed, because undoing the old postings needs them. A failure in a step is raised through
 * HataVer before the commit is reached.
 */
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "finance/vouchers/document/postings.hpp"
#include "finance/vouchers/document/voucher.hpp"
#include "finance/vouchers/line/parameters.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {

// Runs complete() and puts the header's number back if it fails, so a drawn number does not stay
// on a document that was not written.
bool TDekomas::Tamamla() {
    const auto bracket = enterSession();
    const auto givenNumber = header_.Dekont_No;
    try {
        // A client that keeps the transactions but has none open would be left half a document by a failure.
        auto transaction = TransactSupport() ? Transaction{connection()} : Transaction::unlessOpen(connection());
        complete();
        transaction.commit();
    } catch (const Exception& failure) {
        // A number that was drawn goes back to the counter with the rollback.
        header_.Dekont_No = givenNumber;
        // The cause is reworded under this one code; its own text follows the general sentence.
        HataVer(ErrorCode::ruleBroken, "Dekont belgesi tamamlanamadı...",
                std::string{"Dekont belgesi tamamlanırken hata oluştu."} + failure.what());
    }
    // A new document is not marked as loaded. Completing it a second time is refused in
    // settleNumber, since its number then has lines.
    if (loaded_) takeLinesAsStored();
    return true;
}

// The number comes first because voucher() builds the key of the later statements from it. The
// postings object must be made before KalemleriKaydet, which also searches its earlier lines for
// the rows to change.
void TDekomas::complete() {
    settleNumber();
    ensureHeaderRow();
    checkDates();

    const DocumentPostings postings{rows_, voucher()};
    KalemleriKaydet(postings.earlierLines());
    BelgeMuhasebelestir(postings);
}

// A loaded voucher must keep its series and number, but may have lost all its lines: that is how
// it is deleted. A new one needs at least one line that is not deleted, and its number is either
// drawn here (0) or given and still without lines.
void TDekomas::settleNumber() {
    if (loaded_) {
        if (voucher() != *loaded_) HataVer(ErrorCode::ruleBroken, "Okunan dekontun serisi ve numarası değiştirilemez.");
        return;
    }
    if (KalemAdedi() == 0)
        HataVer(ErrorCode::ruleBroken,
                "Yeni dekont belgenizde hiç kalem bulunmadığı için belge tamamlama yapılamayacaktır.");

    rows_.checkSeries(header_.Seri_No);
    if (header_.Dekont_No == 0)
        header_.Dekont_No = rows_.takeNumber(header_.Seri_No);
    else if (rows_.hasLines(voucher()))
        HataVer(ErrorCode::ruleBroken, "Verilen seri-dekont numarası sistemde kayıtlıdır.",
                "Kayıtlı bir dekont belgesine ulaşmak için lütfen BelgeGetir metodunu kullanınız.");
}

void TDekomas::ensureHeaderRow() {
    const auto header = voucher().condition();
    try {
        // The lock makes a second completion of the voucher wait for this one.
        if (!query().OpenSQL(sql("SELECT DEKONT_NO FROM DEKOMAS WHERE {}", header), "TBLDEKOMAS", header))
            rows_.execute(sql("INSERT INTO DEKOMAS (SUBE_KODU,SERI_NO,DEKONT_NO) VALUES({},{},{})",
                              session().GetSubeKodu(), header_.Seri_No, header_.Dekont_No));
    } catch (const EDatabaseError& failure) {
        HataVer(ErrorCode::statementFailed, "Dekont master bilgisi güncellenirken hata oluştu.",
                fmt::format("DEKOMAS tablosuna kayıt atılamadı.Dekont No : {} - Seri No : {}\r\n{}", header_.Dekont_No,
                            header_.Seri_No, failure.what()));
    }
}

// Compares with the first held line, whether or not a line is marked as deleted.
void TDekomas::checkDates() {
    for (const auto& line : lines_)
        if (line.values->Tarih != lines_.front().values->Tarih)
            HataVer(ErrorCode::ruleBroken, "Tarih Alanı Geçersiz", "Kalemlerin tarihi aynı olmalıdır!");
}

// A deleted line loses its row, or is skipped if it never had one. A new line is inserted. A
// stored line is updated only if it was handed out, since otherwise no client could have changed
// it.
void TDekomas::KalemleriKaydet(const std::vector<VoucherLine>& stored) {
    const auto rowOf = [&](std::int32_t lineNumber) -> const VoucherLine& {
        // The binary search needs the stored lines in ascending Sira_No.
        const auto row = std::ranges::lower_bound(stored, lineNumber, {}, &VoucherLine::Sira_No);
        if (row == stored.end() || row->Sira_No != lineNumber) rows_.lineNotFound(voucher(), lineNumber);
        return *row;
    };

    for (auto& [values, storedAs, handedOut, deleted] : lines_) {
        if (deleted) {
            if (storedAs) rows_.remove(rowOf(*storedAs));
        } else if (!storedAs) {
            // The next number is asked for line by line, after the line before it was inserted.
            checkLine(*values, rows_.nextLineNumber(voucher()));
            rows_.insert(*values, now());
        } else if (handedOut) {
            checkLine(*values, *storedAs);
            rows_.SatiriGuncelle(*values, rowOf(*storedAs));
        }
    }
}

// Overwrites the key fields, because a client can set them through the object it holds; the header
// and the given number decide which row is meant.
void TDekomas::checkLine(VoucherLine& line, std::int32_t lineNumber) {
    line.Seri_No = header_.Seri_No;
    line.Dekont_No = header_.Dekont_No;
    line.Sira_No = lineNumber;
    const auto side = sideOf(line);
    if (!side)
        HataVer(ErrorCode::ruleBroken, "C_M sahasının değeri geçersiz",
                "C_M sahasının değeri C(Cari),S(Stok),B(Banka),M(Muhasebe) değerlerinden biri olmalıdır.");
    checkAndComplete(rows_, line, *side, {.OtoVadeGunuGetir = OtoVadeGunu});
}

// Sums the stored rows, so it must run after KalemleriKaydet. Side B counts as plus and A as
// minus: B 100 against A 60 and A 40 gives 0 and passes.
void TDekomas::checkBalance() {
    rows_.openVoucherParameters(query());
    if (voucherSwitchesOf(query()).unbalancedCompletes) return;

    query().OpenSQL(
        sql("SELECT SUM(CASE B_A WHEN 'B' THEN TUTAR WHEN 'A' THEN -TUTAR ELSE 0 END) FROM DEKOTRA WHERE {}",
            voucher().condition()));
    // Rounded to the decimals of amounts: with two of them, a remainder of 0.004 passes and 0.01
    // does not.
    const auto balance = RoundDecimal(currentNdsValues()[TNDSTip::ndsTutar], query().Fields(0).AsFloat());
    if (balance != 0)
        HataVer(ErrorCode::ruleBroken, "Dekont belgesi bakiye verdiği için tamamlanamaz.",
                "Bakiye : " + floatToText(balance, shownFormats()));
}

void TDekomas::BelgeMuhasebelestir(const DocumentPostings& postings) {
    checkBalance();
    try {
        postings.EntegrasyonYap();
        // Comes after the posting, which deletes the header of a voucher without lines; the update
        // then matches no row.
        rows_.execute(sql("UPDATE TBLDEKOMAS SET D_YEDEK1={},S_YEDEK1={} WHERE {}", now(), header_.S_Yedek1,
                          voucher().condition()));
    } catch (const Exception& failure) {
        const auto text = std::string{"Dekont tamamlanırken hata oluştu "} + failure.what();
        HataVer(postingFailed, text, text);
    }
}

// So that completing a loaded document once more does not add its new lines again.
void TDekomas::takeLinesAsStored() {
    // Deleted lines go first, so that the loop numbers only lines that have a row. Their Sira_No
    // was set by checkLine.
    std::erase_if(lines_, [](const HeldLine& line) { return line.deleted; });
    for (auto& line : lines_)
        if (!line.storedAs) line.storedAs = line.values->Sira_No;
}

} // namespace talvoren
