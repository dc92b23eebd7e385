/*
 * Offers one voucher line as an automation object that can be read, added, changed, deleted and
 * posted. The side operations go through operate, which has the line checked and completed and
 * then calls the record operation; calling a record operation directly skips those checks. Each
 * record operation that writes does its row and posting work inside writeWhole, so both are
 * committed together or the line in memory is put back. Changes and deletions first fetch the
 * stored line, because rights and postings depend on what was saved and not only on what the
 * client has set.
 */
#include "finance/vouchers/line/voucher_line.hpp"

#include "core/data/record_table.hpp"
#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"
#include "finance/vouchers/document/postings.hpp"
#include "finance/vouchers/export/closing.hpp"
#include "finance/vouchers/line/postings.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {

// The table is built on the first call and shared by all objects. The C_M setter raises the letter
// to upper case because the rules compare it exactly: "c" from a client is kept as "C".
const Class& TDekont::staticClass() {
    static const Class table =
        Class::of<TDekont>("IDekont", "{33CD381B-9F77-4762-AB9D-2A81869B0CD0}")
            .inherits<TData>()
            .record(&TDekont::line)
            .fields(voucherLineFields())
            .property(
                410, "C_M", [](TDekont& self) { return self.line().C_M; },
                [](TDekont& self, const std::string& side) { self.line().C_M = upperAscii(side); },
                "Kod names: C an account, M a ledger account, B a bank account, S an item")
            .property(
                428, "Entegrefkey", [](TDekont& self) { return self.line().Entegrefkey.str(); },
                [](TDekont& self, const std::string& key) { self.line().Entegrefkey = trim(key); },
                "The key of its postings")
            .method(445, "CDekont", &TDekont::CDekont, "Opr, Sonuc", "Adds, changes or deletes an account's line")
            .method(446, "MDekont", &TDekont::MDekont, "Opr, Sonuc", "The same for a ledger account")
            .field(448, "OtoVadeGunuGetir", &TDekont::OtoVadeGunuGetir, "ValorGun comes from the account's card")
            .method(449, "BDekont", &TDekont::BDekont, "Opr, Sonuc", "The same for a bank account")
            .method(454, "SDekont", &TDekont::SDekont, "Opr, Sonuc", "The same for an item")
            .method(455, "IhracatKapat", &TDekont::IhracatKapat, "IhracatKapatmaBilgi",
                    "Turns an export's dispatch note into its invoice, at the actual rate")
            .build();
    return table;
}

// Delegates first, so the line and rows_ exist before the session is entered. Keys are upgraded
// before the object can read or write any voucher.
TDekont::TDekont(TKernel& kernel, TSirket& sirket) : TDekont{kernel, sirket, std::make_shared<VoucherLine>()} {
    const auto bracket = enterSession();
    rows_.upgradeKeys();
    line() = newVoucherLine();
}

// Shares the line with whoever passed it, so edits made through this object show there too. No
// session is entered and no defaults are set.
TDekont::TDekont(TKernel& kernel, TSirket& sirket, std::shared_ptr<VoucherLine> KaynakSatir)
    : TData{kernel, sirket, voucherProgram, "DEKOTRA"}, line_{std::move(KaynakSatir)} {}

// With otAc the query is only opened and the line keeps its values; the other kinds of read load
// the found record into it. When nothing is found, both the line and the branch mark stay as they
// were.
bool TDekont::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    TData::kayitOku(OkumaTipi, Kisit);
    const auto bracket = enterSession();
    const bool found = openOrMove(OkumaTipi, Kisit);
    if (found && OkumaTipi != TOkumaTipi::otAc) {
        voucherLineFields().load(query(), line());
        readFromOtherBranch_ = line().Sube_Kodu != session().GetSubeKodu();
    }
    return found;
}

// Numbering, inserting and posting share one transaction. If posting fails, writeWhole also
// restores the numbers, so a line that came with Dekont_No 0 has 0 again and a retry numbers it
// afresh.
void TDekont::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    writeWhole(ErrorCode::ruleBroken, "Dekont kaydı yapılırken bir hata oluştu:", [this] {
        numberLine();
        rows_.insert(line(), today());
        postLine(rows_, line());
    });
    readFromOtherBranch_ = false;
}

// Dekont_No 0 asks for a new voucher, whose first line is 1. Any other number adds to that
// voucher, and a Sira_No set by the client is overwritten.
void TDekont::numberLine() {
    if (line().Dekont_No == 0) {
        line().Dekont_No = rows_.takeNumber(line().Seri_No);
        line().Sira_No = 1;
    } else {
        rows_.checkSeries(line().Seri_No);
        line().Sira_No = rows_.nextLineNumber(line().voucher());
    }
}

// The ledger undoes a document's lines only together, so a change to one of them posts them all again.

void TDekont::kayitDuzelt() {
    TData::kayitDuzelt();
    const auto bracket = enterSession();
    const auto stored = storedLine(RightOperation::update);
    writeWhole(ErrorCode::statementFailed, "DEKOTRA tablosu update edilirken hata oluştu ", [&] {
        // The document's postings are looked up under the stored voucher before the row changes,
        // and made anew after it, so that they include the new values. Without a posted document
        // only this line is posted, with the stored one to compare against.
        auto document = DocumentPostings::ifPosted(rows_, stored.voucher());
        rows_.SatiriGuncelle(line(), stored);
        document ? document->EntegrasyonYap(true) : postLine(rows_, line(), &stored);
    });
}

void TDekont::kayitSil() {
    TData::kayitSil();
    const auto bracket = enterSession();
    const auto stored = storedLine(RightOperation::remove);
    writeWhole(ErrorCode::statementFailed, "Dekont silinmeye çalışılırken veritabanı hatası oluştu. ", [&] {
        // Looked up while the row still exists. After the removal the rest of the document is
        // posted again, or this line's own postings are undone.
        auto document = DocumentPostings::ifPosted(rows_, stored.voucher());
        rows_.remove(stored);
        document ? document->EntegrasyonYap(true) : unpostLine(rows_, stored);
    });
    // The client may have set only the numbers that find the line, so these fields are filled from
    // the deleted row and tell what was removed.
    line().C_M = stored.C_M;
    line().Kod = stored.Kod;
    line().Entegrefkey = stored.Entegrefkey;
    line().IncKeyNo = stored.IncKeyNo;
}

// A line read from another branch is reported as not found, since its numbers could match a
// different line in the session's branch.
VoucherLine TDekont::storedLine(RightOperation operation) {
    if (readFromOtherBranch_) rows_.lineNotFound(line().voucher(), line().Sira_No);
    auto stored = rows_.SatiriOku(line().voucher(), line().Sira_No);
    // BelgeTarihiAl answers with the line's date, so the stored date stands in for it during the
    // rights check. Moving a line from March to May is thus checked against March here; the
    // client's date returns when the scope ends.
    const ScopedValue storedDate{line().Tarih, stored.Tarih};
    KayitHakKontrol(operation);
    return stored;
}

// The copy is taken before the work starts, because the work writes numbers and keys into the
// line. The original failure's text follows the given one, and a database error also passes on its
// cause.
void TDekont::writeWhole(ErrorCode code, std::string_view failure, const std::function<void()>& work) {
    auto before = line();
    try {
        Transaction transaction{connection(), TransactSupport()};
        work();
        transaction.commit();
    } catch (const Exception& error) {
        line() = std::move(before);
        const auto* ofDatabase = dynamic_cast<const EKavDataBaseError*>(&error);
        HataVer(code, std::string{failure} + error.what(), ofDatabase ? ofDatabase->cause() : "");
    }
}

bool TDekont::CDekont(TDekOpr Opr) {
    return operate(Opr, TDekontTip::dekCari, {ErrorCode::ruleBroken, ErrorCode::statementFailed});
}

// Empty codes let failures through as writeWhole reported them.
bool TDekont::MDekont(TDekOpr Opr) {
    return operate(Opr, TDekontTip::dekMuhasebe, {});
}

bool TDekont::BDekont(TDekOpr Opr) {
    return operate(Opr, TDekontTip::dekBanka, {ErrorCode::statementFailed, ErrorCode::statementFailed});
}

bool TDekont::SDekont(TDekOpr Opr) {
    return operate(Opr, TDekontTip::dekStok, {std::nullopt, ErrorCode::statementFailed});
}

// Checks run outside reworded, so a broken rule keeps its own code. Changes are not reworded for
// any side, and deletions skip the checks because the stored row decides.
bool TDekont::operate(TDekOpr operation, TDekontTip side, Rewording rewording) {
    const auto bracket = enterSession();
    switch (operation) {
    case TDekOpr::doEkle:
        checkAndComplete(rows_, line(), side, {.OtoVadeGunuGetir = OtoVadeGunuGetir});
        reworded(rewording.ofSave, [this] { kayitYeni(); });
        return true;
    case TDekOpr::doDuzelt:
        checkAndComplete(rows_, line(), side, {.change = true});
        kayitDuzelt();
        return true;
    case TDekOpr::doSil: reworded(rewording.ofDeletion, [this] { kayitSil(); }); return true;
    }
    HataVer(ErrorCode::valueOutOfRange, "İşlem tipi doEkle,doDuzelt veya doSil olmalıdır.");
}

// Without a code the exception goes on untouched; with one, its text serves as both message and
// detail.
void TDekont::reworded(std::optional<ErrorCode> code, const std::function<void()>& work) {
    try {
        work();
    } catch (const Exception& failure) {
        if (!code) throw;
        HataVer(*code, failure.what(), failure.what());
    }
}

// EAbort is caught ahead of the general handler so that only the collected messages are reported.
// Any other failure adds its own text behind them.
void TDekont::IhracatKapat(const Ref<TIhracatKapatmaBilgi>& IhracatKapatmaBilgi) {
    constexpr auto failed = "İhracat kapatma işleminde hata oluştu.";
    const auto bracket = enterSession();
    if (!IhracatKapatmaBilgi) HataVer(ErrorCode::invalidObject, failed, "Geçersiz ihracat kapatma parametresi.");

    THataForm collector;
    try {
        closeExport(*IhracatKapatmaBilgi, collector, TransactSupport());
    } catch (const EAbort&) {
        HataVer(ErrorCode::ruleBroken, failed, HataMetniOlustur(collector));
    } catch (const Exception& failure) {
        HataVer(ErrorCode::ruleBroken, failed, HataMetniOlustur(collector) + failure.what());
    }
}

} // namespace talvoren
