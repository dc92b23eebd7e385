/*
 * Takes papers out of the portfolio. PortfoyCikis locks the numbers, checks receiver and papers,
 * and then goes one of two ways: a whole slip is written by giveOut under one number and posted
 * once, while a partial collection reads, reduces and posts its documents one after another. The
 * checks also fill in missing exit dates, which the later steps write to the database.
 */
#include "finance/cheques/saving/portfolio.hpp"

#include "core/session/environment.hpp"
#include "finance/cheques/cards.hpp"
#include "finance/cheques/postings/postings.hpp"
#include "finance/cheques/saving/numbers.hpp"
#include "finance/cheques/saving/partial_collection.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

constexpr std::string_view leavesTooEarly = "Çıkış tarihi, giriş tarihine eşit veya büyük olmalıdır.";

/// Answers the receiver's name.
std::string checkReceiver(const SlipSave& save) {
    const auto& code = save.first().SC_VERILENK;
    TXQuery row;
    // A missing row ends in the error `unknown`, so the lines after a call may read the row.
    const auto find = [&](SqlText statement, std::string_view unknown) {
        if (!save.run(row, std::move(statement), uncodedFailure, {})) save.slip.HataVer(ErrorCode::notDefined, unknown);
    };

    if (save.AliciTuru() == Receiver::currentAccount) {
        find(sql("SELECT * FROM CASABIT WHERE CARI_KOD = {}", code), "Cari Kodu tanımsız.");
        return partyAccountOf(row).name;
    }
    if (save.AliciTuru() == Receiver::bankAccount) {
        // The account type sought depends on the kind of paper and on whether it goes to
        // collection or collateral.
        find(sql("Select * From BnkHesSabitOtr Where HesapTipi={} And KavHesKodu = {}",
                 save.kind.bankAccountType(save.place()), code),
             "Banka Hesap Kodu tanımsız.");
        return row["ACIKLAMA"].AsString();
    }
    find(sql("SELECT * FROM MUPLAN WHERE HESAP_KODU = {}", code), "Muhasebe Hesap Kodu tanımsız.");
    const auto account = chartAccountOf(row);
    if (!account.takesPostings())
        save.slip.HataVer(ErrorCode::valueNotAllowed, "Muhasebe Hesap Kodu muavin olmalıdır.");
    return account.name;
}

/// Locked, so that no payment or other slip takes the paper between this check and the commit.
Paper lockWaitingPaper(const SlipSave& save, const std::string& number) {
    const auto where = sql(" WHERE SC_NO = {} AND {}", number, session().KapsamKosulu());
    TXQuery row;
    try {
        row.OpenSQL(sql("SELECT * FROM {}{}", save.kind.table, where), "Tbl" + save.kind.table, where);
    } catch (const EDatabaseError&) {
        save.slip.SorguHatasiVer(ErrorCode::statementFailed, "Evrak bulunamadı", row);
    }

    const auto quoted = SqlQuote(number).str();
    if (!row.Found()) save.slip.HataVer(ErrorCode::notDefined, quoted + " nolu evrak bulunamadı");
    auto stored = EvrakSatiriYukle(row);
    // giveOut moves SC_YERI away from the portfolio, so a paper that was given out fails here on a
    // later slip.
    if (stored.SC_YERI != paperPlace::portfolio)
        save.slip.HataVer(ErrorCode::valueNotAllowed, quoted + " nolu evrak portföyde değil.");
    // The part that closes a note changes SC_SONDUR but not SC_YERI, so a paid note is caught only
    // by this check.
    if (stored.SC_SONDUR != paperState::waiting)
        save.slip.HataVer(ErrorCode::valueNotAllowed, quoted + " nolu evrak beklemede değil.");
    return stored;
}

/// Answers the receiver's name.
std::string VerilenKontrol(const SlipSave& save) {
    auto name = checkReceiver(save);
    for (const auto& document : save.documents) {
        auto& paper = document->paper;
        if (paper.SC_VERILENK != save.first().SC_VERILENK)
            save.slip.HataVer(ErrorCode::valueNotAllowed, "Verilen kodlar her evrak için eşit olmalıdır.");
        // Filled in the document itself, before the comparison below, because giveOut and
        // collectPart take the date from there.
        if (!paper.SC_CIKTRH.isSet()) paper.SC_CIKTRH = today();
        // The later of the client's and the stored entry date counts. A paper entered at noon on
        // day 5 may leave on day 5, since the time of day is dropped, but not on day 4.
        const auto entered = std::max(paper.SC_GIRTRH, lockWaitingPaper(save, paper.SC_NO).SC_GIRTRH);
        if (entered.dateOnly() > paper.SC_CIKTRH) save.slip.HataVer(ErrorCode::valueNotAllowed, leavesTooEarly);
    }
    return name;
}

void giveOut(const SlipSave& save, const std::string& slipNumber) {
    // The voucher that collects the paper tells by this letter where to look for the receiver.
    const char toAccount = switchLetter(save.AliciTuru() != Receiver::ledgerAccount);
    TXQuery query;
    query.SetLog(save.slip.sirket().Log());
    for (const auto& document : save.documents) {
        const auto& paper = document->paper;
        query.ExecSQL(sql("UPDATE {} SET SC_VERILENK={},SC_VERYCM={},SC_YERI={},SC_CIKTRH={},SC_VERB_NO={},"
                          "DUZELTMETARIHI={} WHERE SC_NO={}",
                          save.kind.table, paper.SC_VERILENK, toAccount, save.place(), paper.SC_CIKTRH, slipNumber,
                          today(), paper.SC_NO));
    }
    try {
        // The slip keeps the number that was read, and the next one is left for the following
        // slip: 00041 is used and 00042 stored.
        query.ExecSQL(sql("UPDATE {} SET VERB_NO = {}", save.kind.numberTable(), SonrakiNumara(slipNumber)));
    } catch (const EDatabaseError&) {
        save.slip.HataVer(ErrorCode::statementFailed, "Verildi bordro no kaydedilirken hata oluştu",
                          "İşlem gerçekleştirilemedi");
    }
}

} // namespace

void PortfoyCikis(const SlipSave& save) {
    constexpr ErrorCode numbersUnread{705};
    // Taken before any paper is locked, and also for a partial collection, which uses no number.
    // Saves that give out papers of one kind thus pass one by one and cannot hold papers that the
    // other is waiting for.
    const auto numbers = lockNumbers(save, numbersUnread, "Numara okunmaya çalışılırken bir hata oluştu.");
    const auto receiverName = VerilenKontrol(save);
    if (!save.partial()) {
        // The rows must carry the slip number before the posting, which finds them by it.
        giveOut(save, numbers.slip);
        return EvrakHareketleriniIsle(save, numbers.slip);
    }
    for (const auto& document : save.documents) {
        // Read again, since the slip may name a note twice.
        collectPart(save, *document, lockWaitingPaper(save, document->paper.SC_NO), receiverName);
        // Posted within the loop because it reads the stored row, which a later document for the
        // same note would change again.
        postCollectedPart(save, document->paper);
    }
}

} // namespace talvoren
