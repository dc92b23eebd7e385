/*
 * Runs the sub-ledger report on a worker thread: Calistir walks the accounts, and hesapCalistir
 * reads one account's lines and decides when sum and total rows are due. The worker does the
 * queries itself but writes rows through onForm, which ends the run by throwing Stopped when the
 * form refuses a call. Totals travel in shared arrays: acilis_ takes the opening sums, bekleyen_
 * the lines read, and yuruyen_ moves into tasinan_ when a later account begins. Bitir adds the
 * grand total and Temizle frees the queries.
 */
#include "reports/accounting/sub_ledger.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/context.hpp"
#include "core/session/modules.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/accounting/sub_ledger_layout.hpp"
#include "reports/viewer/report_sheet_form.hpp"

#include <algorithm>

namespace talvoren {

using namespace sub_ledger_layout;

namespace {

constexpr char reflectionVoucher[] = "YANSITMA FİŞİ";
constexpr char userMark[] = "KULL:";

std::string fisTipiMetni(std::string_view tip) {
    return text(tip == "M"   ? voucherOther
                : tip == "T" ? voucherReceipt
                : tip == "E" ? voucherPayment
                : tip == "A" ? voucherOpening
                             : voucherUnknown);
}

/// The columns every line of the detail query reads; those that a setting asks for are read only then.
struct StoredLine {
    std::string voucher;
    int month = 0;
    std::string description;
    std::string side; ///< "1" debit
    double quantity = 0;
    double amount = 0;
    // Read in every currency mode, because satirOku needs it to recognise reflection lines.
    double companyCurrencyAmount = 0;
    int companyCurrency = 0;
};

StoredLine readStoredLine(const TXKavSet& row) {
    using R = StoredLine;
    static const RecordTable<R> table{
        {"FISNO", &R::voucher},
        {"AY_KODU", &R::month},
        {"ACIKLAMA", &R::description},
        {"BA", &R::side},
        {"MIKTAR", &R::quantity},
        {"TUTAR", &R::amount},
        {"FIRMADOVTUT", &R::companyCurrencyAmount},
        {"FIRMADOVTIP", &R::companyCurrency},
    };
    StoredLine line;
    table.load(row, line);
    return line;
}

/// The columns of an account the report heads it with.
struct StoredAccount {
    std::string code;
    std::string name;
    std::string foreignName;
    std::string unit;
};

StoredAccount readStoredAccount(const TXKavSet& row) {
    using R = StoredAccount;
    static const RecordTable<R> table{
        {"HESAP_KODU", &R::code},
        {"HS_ADI", &R::name},
        {"HS_YD_ADI", &R::foreignName},
        {"OLCU_BIRIM", &R::unit},
    };
    StoredAccount account;
    table.load(row, account);
    return account;
}

} // namespace

// kolonlar_ is built from the member ayarlar_, as the parameter has been moved from by then;
// ayarlar_ must therefore stay declared before kolonlar_.
TMuhRaporThread::TMuhRaporThread(TRaporForm& form, TMuavinAyarlari ayarlar)
    : TRaporThread{form},
      form_{form},
      ayarlar_{std::move(ayarlar)},
      kolonlar_{std::make_unique<const Kolonlar>(ayarlar_)},
      hesapQu_{std::make_unique<TXQuery>()},
      detayQu_{std::make_unique<TXQuery>()},
      toplamQu_{std::make_unique<TXQuery>()},
      kullaniciQu_{std::make_unique<TXQuery>()},
      kurQu_{std::make_unique<TXQuery>()},
      refQu_{std::make_unique<TXQuery>()} {
    if (form_.NdsYukle()) std::ranges::copy(form_.Decimals, decimals_.begin());
}

// Stops the worker while the queries and settings it uses still exist; in the base destructor they
// would be gone.
TMuhRaporThread::~TMuhRaporThread() {
    Stop();
}

namespace {

/// Stops the run where the form no longer takes its calls, or the run was cancelled.
struct Stopped {};

} // namespace

// The calls capture locals by reference, so each must have run when SyncCall returns. Only
// Calistir catches Stopped, so this is for use within a run.
void TMuhRaporThread::onForm(const std::function<void()>& call) {
    if (!SyncCall(call)) throw Stopped{};
}

void TMuhRaporThread::Calistir() {
    try {
        satir_ = 0;
        ilkHesap_ = true;
        onForm([this] { SatirYaz(SatirTuru::baslangic); });
        hesapQu_->OpenSQL(MuavinHesapSorgusu(ayarlar_));
        if (!hesapQu_->IsEmpty()) yuruyen_.fill(0), tasinan_.fill(0);
        for (; !hesapQu_->Eof(); hesapQu_->MoveNext()) {
            auto read = readStoredAccount(*hesapQu_);
            const Hesap hesap{.kod = std::move(read.code),
                              .ad = std::move(ayarlar_.HesapAdiTipi == 1 ? read.foreignName : read.name),
                              .birim = std::move(read.unit)};
            hesapCalistir(hesap);
            // Skipped accounts return without asking for a cancel, so a long stretch of them is
            // stopped here.
            if (IsCancelled()) return;
        }
    } catch (const Stopped&) {
        // Swallowed: the form is closing or the run was stopped: the rows written so far stay.
    }
}

void TMuhRaporThread::hesapCalistir(const Hesap& hesap) {
    detayQu_->OpenSQL(MuavinDetaySorgusu(ayarlar_, hesap.kod));
    const bool satirlar = !detayQu_->IsEmpty();
    if (!satirlar && !ayarlar_.HareketsizBasilsin) return;
    // Moves the running totals of the account before into the carried ones and clears them, so
    // they count once even if this account is left out below. With 500 in yuruyen_[3] and 200 in
    // tasinan_[3], the slots become 0 and 700.
    for (int slot = 1; slot <= Slots; ++slot) tasinan_[slot] += yuruyen_[slot], yuruyen_[slot] = 0, grup_[slot] = 0;
    if (acilisVeSifirTesti(hesap.kod)) return;
    if (!satirlar) {
        onForm([&] {
            HesapBaslikYaz(hesap);
            ToplamYaz();
        });
        return;
    }
    onForm([&] { HesapBaslikYaz(hesap); });
    bekleyen_.fill(0);
    // Does not move the cursor: the loop below starts on this same row, which here only sets the
    // active month and voucher.
    auto first = readStoredLine(*detayQu_);
    aktifAy_ = first.month;
    aktifFis_ = std::move(first.voucher);
    yeniSatir_ = true;
    for (; !detayQu_->Eof(); detayQu_->MoveNext()) {
        const auto satir = satirOku();
        if (satir.yansitma) continue;
        // A voucher ends when its number or month changes: number 15 in month 1, then 15 in month
        // 2, gives two sum rows. The row is written before satiraEkle adds the new line, and
        // aktifAy_ must still hold the old month here.
        if (ayarlar_.FisBazinda && (satir.fisNo != aktifFis_ || satir.ay != aktifAy_)) {
            onForm([this] { SatirYaz(SatirTuru::toplam); });
            aktifFis_ = satir.fisNo;
        }
        // In voucher mode the month moves on even without month totals; otherwise the test above
        // would take each later line for a new voucher.
        if ((ayarlar_.FisBazinda || ayarlar_.AyToplami) && satir.ay != aktifAy_) {
            if (ayarlar_.AyToplami) onForm([this] { ToplamYaz(); });
            aktifAy_ = satir.ay;
        }
        onForm([&] { SatirYaz(SatirTuru::detay, &satir); });
        satiraEkle(satir);
        if (!ayarlar_.FisBazinda) onForm([this] { SatirYaz(SatirTuru::toplam); });
        // Throws instead of leaving the loop, so that a half-read account gets no closing total.
        if (IsCancelled()) throw Stopped{};
    }
    // No further line follows to trigger the last voucher's sum row, so it is written here, ahead
    // of the total.
    onForm([this] {
        if (ayarlar_.FisBazinda) SatirYaz(SatirTuru::toplam);
        ToplamYaz();
    });
}

// Also fills acilis_ for the heading, so it must run before HesapBaslikYaz even when the
// zero-balance filter is off. True tells hesapCalistir to leave the account out.
bool TMuhRaporThread::acilisVeSifirTesti(const std::string& kod) {
    acilis_.fill(0);
    const bool doviz = ayarlar_.dovizKolonlari();
    const int dovizOndalik = decimals_[ayarlar_.DovizModu == MuavinDovizModu::firma ? ndsCompanyCurrency : ndsCurrency];
    for (toplamQu_->OpenSQL(MuavinToplamSorgusu(ayarlar_, kod, false)); !toplamQu_->Eof(); toplamQu_->MoveNext()) {
        const auto& q = *toplamQu_;
        const bool borc = q.Fields(0).AsString() == "1";
        // Columns go by position: 0 side, 1 amount, 2 quantity, 3 currency amount. The last two
        // are read only when the settings ask for them.
        acilis_[borc ? debitAmount : creditAmount] += q.Fields(1).AsFloat();
        if (ayarlar_.MiktarYazilsin)
            acilis_[borc ? debitQuantity : creditQuantity] +=
                RoundDecimal(decimals_[ndsQuantity], q.Fields(2).AsFloat());
        if (doviz) {
            const double tutar = q.Fields(3).AsFloat();
            acilis_[borc ? debitCurrency : creditCurrency] += borc ? RoundDecimal(dovizOndalik, tutar) : tutar;
        }
    }
    if (!ayarlar_.SifirBakiyeBasilmasin) return false;
    // Copies, so that acilis_ keeps the opening sums alone. An opening debit of 100 and credit of
    // 40 with a credit of 60 in the period gives 100 - 100, and the account is left out.
    double borc = acilis_[debitAmount];
    double alacak = acilis_[creditAmount];
    for (toplamQu_->OpenSQL(MuavinToplamSorgusu(ayarlar_, kod, true)); !toplamQu_->Eof(); toplamQu_->MoveNext())
        (toplamQu_->Fields(0).AsString() == "1" ? borc : alacak) += toplamQu_->Fields(1).AsFloat();
    // Sums of decimal amounts carry binary noise: a balance is zero to the balances' eight decimals.
    return RoundDecimal(8, borc - alacak) == 0;
}

// Reads the current row without moving on. Columns that hang on a setting are read only when it is
// on.
TMuhRaporThread::Satir TMuhRaporThread::satirOku() {
    const auto& q = *detayQu_;
    const auto& a = ayarlar_;
    auto stored = readStoredLine(q);
    Satir satir{.tarih = q[a.EvrakTarihli ? "EVRAKTARIHI" : "TARIH"].AsDateTime(),
                .fisNo = std::move(stored.voucher),
                .ay = stored.month,
                .sira = q[a.MaddeNoBasilsin ? "RES_YEVM_NO" : "SIRA"].AsFloat(),
                .aciklama = std::move(stored.description),
                .borc = stored.side == "1",
                .miktar = stored.quantity,
                .tutar = stored.amount};
    // All the conditions must hold together, the description to the letter. It is taken from satir
    // because stored.description has been moved from.
    satir.yansitma = stored.companyCurrencyAmount != 0 && satir.tutar == 0 && stored.companyCurrency != 0 &&
                     satir.aciklama == reflectionVoucher;
    if (satir.yansitma) return satir;
    if (a.Aciklama2Basilsin) satir.aciklama2 = q["ACIKLAMA2"].AsString();
    if (a.Aciklama3Basilsin) satir.hesapIsmi = q["HESAPISMI"].AsString();
    if (a.dovizKolonlari()) {
        const bool operasyon = a.DovizModu == MuavinDovizModu::operasyon;
        satir.doviz = q[operasyon ? "DOVIZTUT" : "FIRMADOVTUT"].AsFloat();
        satir.dovizNo = q[operasyon ? "DOVIZTIP" : "FIRMADOVTIP"].AsInteger();
        satir.dovizAdi = KurIsmiAl(*kurQu_, satir.dovizNo).value_or("");
    }
    if (a.RefBasilsin) {
        // The code is kept when the group has no name; the text is then the code and a trailing
        // space.
        const auto reference = q["REF_KOD"].AsString();
        satir.ref = reference + " " + RefGrupAdi(reference);
    }
    if (a.ProjeBasilsin) satir.proje = q["PROJE_KODU"].AsString();
    if (a.FisTipiBasilsin) satir.fisTipi = fisTipiMetni(q["FISTIP"].AsString());
    if (a.KullaniciNoBasilsin && company().UserSor)
        satir.kullanici = kullaniciMetni(q["MASACIK1"].AsString(), q["SUBE_KODU"].AsInteger());
    return satir;
}

std::string TMuhRaporThread::RefGrupAdi(const std::string& kod) {
    if (!refQu_->OpenSQL(AddNoLockHint(sql("SELECT GRUP_ISIM FROM MUHAREF WHERE GRUP_KOD={}", kod)))) return {};
    return (*refQu_)["GRUP_ISIM"].AsString();
}

// With a known user, KULL:7 gives 7, a slash and the name. A missing mark, a negative number or
// one above 32767, such as KULL:40000, gives an empty text before any query runs.
std::string TMuhRaporThread::kullaniciMetni(const std::string& aciklama, int subeKodu) {
    if (!aciklama.starts_with(userMark)) return {};
    const auto number = tryParseInteger(aciklama.substr(std::string_view{userMark}.size()));
    if (!number || *number < 0 || *number > INT16_MAX) return {};
    try {
        if (!kullaniciQu_->OpenSQL(
                AddNoLockHint(sql("SELECT KULLANICI_ISIM FROM KULLANP WHERE SUBE_KODU = {}\r\nAND KULLANICI_NO = {}",
                                  subeKodu, *number))))
            return {};
        const auto name = (*kullaniciQu_)["KULLANICI_ISIM"].AsString();
        return std::to_string(*number) + "/" + ScrambleUserText(name, ScrambleDirection::unscramble);
    } catch (const std::exception&) {
        // A user that cannot be looked up leaves the cell empty.
        return {};
    }
}

void TMuhRaporThread::satiraEkle(const Satir& satir) {
    const int dovizOndalik = decimals_[ayarlar_.DovizModu == MuavinDovizModu::firma ? ndsCompanyCurrency : ndsCurrency];
    // Each credit slot follows its debit slot: a credit line adds to slots 2, 4 and 6, a debit
    // line to 1, 3 and 5.
    const int side = satir.borc ? 0 : 1;
    // Quantities are rounded line by line, not at the end: at two decimals, 1.004 twice adds up to
    // 2.00 and not 2.01.
    bekleyen_[debitQuantity + side] += RoundDecimal(decimals_[ndsQuantity], satir.miktar);
    bekleyen_[debitAmount + side] += satir.tutar;
    bekleyen_[debitCurrency + side] += satir.borc ? RoundDecimal(dovizOndalik, satir.doviz) : satir.doviz;
}

// Writes without onForm, so it has to run on the form's thread. A closing form gets no more rows,
// but the base class's part runs in either case.
void TMuhRaporThread::Bitir() {
    if (!form_.Closing()) {
        if (satir_ > 0) GenelToplamYaz();
        form_.RaporStatus = text(finished);
    }
    TRaporThread::Bitir();
}

// The queries are created only in the constructor, so the object cannot run again after this.
void TMuhRaporThread::Temizle() {
    hesapQu_.reset();
    detayQu_.reset();
    toplamQu_.reset();
    kullaniciQu_.reset();
    kurQu_.reset();
    refQu_.reset();
}

} // namespace talvoren
