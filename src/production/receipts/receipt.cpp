/*
 * Keeps one receipt in memory as a header, its lines, a state and the number its rows are saved
 * under. Init and MakbuzOku replace that content, clients edit it through the references from Ust
 * and Kalem, and Sakla checks, completes, totals, writes and posts it. The state decides what is
 * allowed: a cancelled receipt can be neither saved nor cancelled again, and a fresh one cannot be
 * cancelled. Changes to the rows are made inside a transaction, and the state moves on only after
 * the commit.
 */
#include "production/receipts/receipt.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/rights/rights.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"
#include "production/receipts/receipt_postings.hpp"
#include "production/receipts/receipt_storage.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

[[noreturn]] void refuse(ErrorCode code, const std::string& text) {
    throw EReceiptRefused{code, text};
}

/// The user's right in the program of receipts, for one of that date.
void requireRight(RightOperation operation, DateTime date) {
    // No message is shown here; the refusal travels as an exception with its code, and the caller
    // reports it.
    if (!KullaniciTarihKontrol(producerReceiptModule, producerReceiptProgramNo, operation, date, ShowMessage::no))
        refuse(ErrorCode::noRight, noRightText());
}

void requireItem(const std::string& code) {
    if (!TXQuery{}.OpenSQL(sql("SELECT STOK_KODU FROM STSABIT WHERE STOK_KODU = {}", code)))
        refuse(ErrorCode::notDefined, code + " : Stok Kodu Bulunamadı");
}

// KalemEkle already checks the item and sets the direction, but clients can change the fields of a
// line afterwards, so both are checked again at saving. A quantity of zero or less is refused too.
void requireEntry(const MustahsilKalemBilgi& line) {
    requireItem(line.Stra_Kod.str());
    if (line.STra_GC.str() != "G")
        refuse(ErrorCode::ruleBroken, line.Stra_Kod.str() + " : müstahsil makbuzu yalnız giriş kalemi taşır.");
    if (line.STra_GCMIK <= 0) refuse(ErrorCode::ruleBroken, line.Stra_Kod.str() + " : kalemin miktarı yok.");
}

/// What a receipt takes of its producer's account.
const RecordTable<MustahsilUstBilgi>& accountColumns() {
    using H = MustahsilUstBilgi;
    // The names on the left are columns of the SELECT in Init; one added here has to be added
    // there as well.
    static const RecordTable<H> table{
        {"CARI_ISIM", &H::CARI_ISIM}, {"CARI_ADRES", &H::CARI_ADRES},          {"CARI_IL", &H::CARI_IL},
        {"CARI_ILCE", &H::CARI_ILCE}, {"VERGI_DAIRESI", &H::Cari_Vergi_Daire}, {"VERGI_NUMARASI", &H::Cari_Vergi_No},
    };
    return table;
}

} // namespace

void MustahsilMakbuzu::Init(const std::string& CariKod) {
    const auto scope = context_.enter();
    TXQuery account;
    if (!account.OpenSQL(sql("SELECT CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, VERGI_DAIRESI, VERGI_NUMARASI"
                             " FROM CASABIT WHERE CARI_KOD = {}",
                             CariKod)))
        refuse(ErrorCode::notDefined, CariKod + " : Cari Kod Bulunamadı");

    // Reached only when the account was found, so an unknown code leaves the present receipt as it
    // was.
    header_ = {};
    header_.Sube_Kodu = session().GetSubeKodu();
    header_.Cari_Kodu = CariKod;
    accountColumns().load(account, header_);
    header_.Tarih = today();
    lines_.clear();
    state_ = State::fresh;
    // Without a saved number the next Sakla inserts a new receipt and leaves the rows of the
    // earlier one alone.
    savedNumber_.clear();
}

void MustahsilMakbuzu::SonNumaraYaz(const std::string& number) {
    const auto scope = context_.enter();
    auto transaction = Transaction::unlessOpen();
    setLastReceiptNumber(number);
    transaction.commit();
}

std::string MustahsilMakbuzu::SonNumaraOku() {
    const auto scope = context_.enter();
    return lastReceiptNumber();
}

MustahsilKalemi& MustahsilMakbuzu::Kalem(std::int32_t index) {
    // With three lines, 0 to 2 are accepted and 3 is refused. The sign is tested before the cast
    // to an unsigned type below.
    if (index < 0 || index >= KalemAdedi())
        refuse(ErrorCode::valueOutOfRange, fmt::format("Makbuzun {} numaralı kalemi yok.", index));
    return lines_[static_cast<std::size_t>(index)];
}

MustahsilKalemi& MustahsilMakbuzu::KalemEkle(const std::string& StokKodu) {
    const auto scope = context_.enter();
    // Checked before the line is added, so an unknown item leaves the lines unchanged.
    requireItem(StokKodu);
    auto& line = lines_.emplace_back().bilgi;
    line.Stra_Kod = StokKodu;
    line.STra_GC = "G";
    line.CEVRIM = 1;
    // Date, warehouse and project are copied from the header as it stands now; changing the header
    // later does not change them in this line.
    line.STra_TAR = header_.Tarih;
    line.DEPO_KODU = header_.GirDepo;
    line.ProjeKodu = header_.Proje_Kodu;
    return lines_.back();
}

void MustahsilMakbuzu::Sakla() {
    const auto scope = context_.enter();
    requireRight(state_ == State::saved ? RightOperation::update : RightOperation::insert, header_.Tarih);
    requireSavable();
    auto transaction = Transaction::unlessOpen();
    // If a later step throws, the header gets back the number it came with, so a drawn number is
    // not mistaken for one given by the client on the next try.
    ScopeExit keepGivenNumber{[this, given = header_.FATIRS_NO] { header_.FATIRS_NO = given; }};
    if (state_ == State::saved) {
        // Uses savedNumber_ because the client may have changed the number in the header since.
        // The old rows must go first, or receiptExists below would find this very receipt and
        // refuse it.
        unpostReceipt(savedNumber_);
        deleteReceipt(savedNumber_);
    }
    if (isBlank(header_.FATIRS_NO.str()))
        header_.FATIRS_NO = drawReceiptNumber();
    else if (receiptExists(header_.FATIRS_NO.str()))
        refuse(ErrorCode::alreadyExists, header_.FATIRS_NO.str() + " numaralı müstahsil makbuzu var.");
    // Must follow the choice of the number, which is copied into the lines, and precede the
    // totals, which use the net prices set here.
    completeLines();
    workOutTotals();
    writeReceipt(header_, lines_);
    postReceipt(header_, lines_);
    transaction.commit();

    keepGivenNumber.dismiss();
    savedNumber_ = header_.FATIRS_NO.str();
    state_ = State::saved;
}

void MustahsilMakbuzu::MakbuzIptal() {
    const auto scope = context_.enter();
    if (state_ == State::cancelled) refuse(ErrorCode::ruleBroken, "Makbuz iptal edilmiş.");
    if (state_ == State::fresh) refuse(ErrorCode::ruleBroken, "Saklanmamış makbuz iptal edilemez.");
    requireRight(RightOperation::remove, header_.Tarih);
    auto transaction = Transaction::unlessOpen();
    unpostReceipt(savedNumber_);
    markReceiptCancelled(savedNumber_);
    transaction.commit();

    // Memory follows only after the commit, so a failed cancellation leaves the object in its
    // saved state.
    header_.IPTAL = true;
    for (auto& line : lines_) line.bilgi.STHAR_INC = 0;
    state_ = State::cancelled;
}

void MustahsilMakbuzu::MakbuzOku(const std::string& number) {
    const auto scope = context_.enter();
    // Read into locals first: a missing receipt or a missing right leaves the one in memory
    // untouched.
    MustahsilUstBilgi header;
    std::vector<MustahsilKalemi> lines;
    if (!readReceipt(number, header, lines))
        refuse(ErrorCode::notDefined, number + " numaralı müstahsil makbuzu bulunamadı.");
    requireRight(RightOperation::query, header.Tarih);
    header_ = std::move(header);
    lines_ = std::move(lines);
    savedNumber_ = number;
    state_ = header_.IPTAL ? State::cancelled : State::saved;
}

void MustahsilMakbuzu::requireSavable() const {
    if (state_ == State::cancelled) refuse(ErrorCode::ruleBroken, "İptal edilmiş makbuz saklanamaz.");
    if (isBlank(header_.Cari_Kodu.str())) refuse(ErrorCode::codeEmpty, "Makbuzun cari kodu yok: önce Init.");
    if (lines_.empty()) refuse(ErrorCode::ruleBroken, "Makbuzun kalemi yok.");
    for (const auto& line : lines_) requireEntry(line.bilgi);
}

void MustahsilMakbuzu::completeLines() {
    std::int32_t position = 0;
    for (auto& line : lines_) {
        auto& fields = line.bilgi;
        fields.SUBE_KODU = session().GetSubeKodu();
        fields.STra_FATIRSNO = header_.FATIRS_NO;
        fields.SIRA = ++position;
        if (!fields.STra_TAR.isSet()) fields.STra_TAR = header_.Tarih;
        // The net price follows the unit price until the client sets its own. With STra_BF 10 and
        // STra_NF 0, both STra_NF and netFromUnit become 10; if STra_BF is then changed to 12, the
        // next save moves STra_NF to 12. Had the client set STra_NF to 9, it would stay 9.
        if (fields.STra_NF == 0 || fields.STra_NF == line.netFromUnit)
            line.netFromUnit = fields.STra_NF = fields.STra_BF;
    }
}

/// The producer is owed what the goods come to, less what is kept back. Every amount is rounded, so the ledger's
/// lines balance.
void MustahsilMakbuzu::workOutTotals() {
    const auto rounded = [](double amount) { return RoundDecimal(currentNdsValues()[TNDSTip::ndsTutar], amount); };
    header_.Sube_Kodu = session().GetSubeKodu();
    header_.Son_Islem_Tar = today();
    double gross = 0;
    for (const auto& line : lines_) gross += receiptLineAmount(line.bilgi);
    header_.BRUTTUTAR = rounded(gross);
    // Rounded in place, so the header that is written and posted carries the same amounts as the
    // total below.
    for (auto* deduction : {&header_.Stopaj, &header_.Fon, &header_.Borsa, &header_.Mera})
        *deduction = rounded(*deduction);
    // Lines worth 250 with Stopaj 5 and Borsa 1 keep back 6 and leave a Genel_Toplam of 244.
    // Deductions equal to the gross are still accepted and leave 0.
    const double keptBack = rounded(deductions(header_));
    if (keptBack < 0 || keptBack > header_.BRUTTUTAR)
        refuse(ErrorCode::ruleBroken,
               fmt::format("Kesintiler ({}) sıfır ile brüt tutar ({}) arasında olmalı.", keptBack, header_.BRUTTUTAR));
    header_.Genel_Toplam = rounded(header_.BRUTTUTAR - keptBack);
}

} // namespace talvoren
