#include "reports/accounting/sub_ledger.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/session/context.hpp"
#include "core/session/modules.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/report_sheet_form.hpp"

#include <algorithm>

namespace talvoren {

namespace {

constexpr int accountingModule = 12;
constexpr int accountGroup = 1;
constexpr char reflectionVoucher[] = "YANSITMA FİŞİ";
constexpr char userMark[] = "KULL:";

enum Nds { ndsNone = 0, ndsQuantity = 1, ndsAmount = 3, ndsCurrency = 4, ndsCompanyCurrency = 5 };

enum Slot { debitQuantity = 1, creditQuantity, debitAmount, creditAmount, debitCurrency, creditCurrency };

enum Message {
    preparing = 1027,
    finished = 1028,
    accountCode = 503,
    accountName = 706,
    openingDebitQuantity = 761,
    openingCreditQuantity = 762,
    openingCredit = 763,
    openingDebit = 764,
    balance = 765,
    openingDebitCurrency = 766,
    openingCreditCurrency = 767,
    currencyBalance = 768,
    quantityBalance = 1278,
    dateHeading = 533,
    voucherHeading = 532,
    itemNumberHeading = 1346,
    lineHeading = 542,
    descriptionHeading = 541,
    description2Heading = 536,
    accountTextHeading = 1813,
    unitHeading = 728,
    debitQuantityHeading = 524,
    creditQuantityHeading = 525,
    debitHeading = 522,
    creditHeading = 523,
    debitCurrencyHeading = 770,
    creditCurrencyHeading = 771,
    quantityBalanceHeading = 1279,
    balanceHeading = 772,
    currencyBalanceHeading = 769,
    currencyNumberHeading = 580,
    currencyNameHeading = 715,
    companyCurrencyNumberHeading = 717,
    companyCurrencyNameHeading = 718,
    referenceHeading = 630,
    projectHeading = 1222,
    voucherTypeHeading = 1354, // of the general module
    userHeading = 1163,
    groupTotal = 860,
    runningTotal = 774,
    closingBalance = 647,
    voucherOther = 704,
    voucherReceipt = 702,
    voucherPayment = 703,
    voucherOpening = 1353,
    voucherUnknown = 1358,
};

std::string text(int number) {
    return ModuleMessageText(number, accountingModule);
}

std::string fisTipiMetni(std::string_view tip) {
    return text(tip == "M"   ? voucherOther
                : tip == "T" ? voucherReceipt
                : tip == "E" ? voucherPayment
                : tip == "A" ? voucherOpening
                             : voucherUnknown);
}

} // namespace

/// The columns of the layout, 0 for one the report does not show.
struct TMuhRaporThread::Kolonlar {
    int p = 4;
    int q = 4;
    int aciklama2 = 0;
    int hesapIsmi = 0;
    int birim = 0;
    std::array<int, Slots + 1> slot{};
    int miktarBakiye = 0;
    int tutarBakiye = 0;
    int dovizBakiye = 0;
    int dovizNo = 0;
    int dovizAdi = 0;
    int ref = 0;
    int proje = 0;
    int fisTipi = 0;
    int kullanici = 0;
    int son = 0;

    explicit Kolonlar(const TMuavinAyarlari& a) {
        if (a.Aciklama2Basilsin) aciklama2 = ++p;
        if (a.Aciklama3Basilsin) hesapIsmi = ++p;
        q = p;
        if (a.MiktarYazilsin) {
            birim = p + 1;
            slot[debitQuantity] = p + 2;
            slot[creditQuantity] = p + 3;
            q = p + 3;
        }
        slot[debitAmount] = q + 1;
        slot[creditAmount] = q + 2;
        int next = q + 3;
        if (a.dovizKolonlari()) {
            slot[debitCurrency] = q + 3;
            slot[creditCurrency] = q + 4;
            next = q + 5;
        }
        if (a.BakiyeYazilsin) {
            if (a.MiktarYazilsin) miktarBakiye = next++;
            tutarBakiye = next++;
            if (a.dovizKolonlari()) dovizBakiye = next++;
        }
        if (a.dovizKolonlari()) dovizNo = next++, dovizAdi = next++;
        if (a.RefBasilsin) ref = next++;
        if (a.ProjeBasilsin) proje = next++;
        if (a.FisTipiBasilsin) fisTipi = next++;
        if (a.KullaniciNoBasilsin) kullanici = next++;
        son = next - 1;
    }
};

/// An account as the headings show it.
struct TMuhRaporThread::Hesap {
    std::string kod;
    std::string ad;
    std::string birim;
};

/// A ledger line with what the worker looked up for it.
struct TMuhRaporThread::Satir {
    DateTime tarih;
    std::string fisNo;
    int ay = 0;
    double sira = 0;
    std::string aciklama;
    std::string aciklama2;
    std::string hesapIsmi;
    bool borc = false;
    double miktar = 0;
    double tutar = 0;
    double doviz = 0;
    int dovizNo = 0;
    std::string dovizAdi;
    std::string ref;
    std::string proje;
    std::string fisTipi;
    std::string kullanici;
    /// A reflection voucher's line that carries a company-currency amount alone.
    bool yansitma = false;
};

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

TMuhRaporThread::~TMuhRaporThread() {
    Stop();
}

namespace {

/// Stops the run where the form no longer takes its calls, or the run was cancelled.
struct Stopped {};

} // namespace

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
            const auto& q = *hesapQu_;
            const Hesap hesap{.kod = q["HESAP_KODU"].AsString(),
                              .ad = q[ayarlar_.HesapAdiTipi == 1 ? "HS_YD_ADI" : "HS_ADI"].AsString(),
                              .birim = q["OLCU_BIRIM"].AsString()};
            hesapCalistir(hesap);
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
    aktifAy_ = (*detayQu_)["AY_KODU"].AsInteger();
    aktifFis_ = (*detayQu_)["FISNO"].AsString();
    yeniSatir_ = true;
    for (; !detayQu_->Eof(); detayQu_->MoveNext()) {
        const auto satir = satirOku();
        if (satir.yansitma) continue;
        if (ayarlar_.FisBazinda && (satir.fisNo != aktifFis_ || satir.ay != aktifAy_)) {
            onForm([this] { SatirYaz(SatirTuru::toplam); });
            aktifFis_ = satir.fisNo;
        }
        if ((ayarlar_.FisBazinda || ayarlar_.AyToplami) && satir.ay != aktifAy_) {
            if (ayarlar_.AyToplami) onForm([this] { ToplamYaz(); });
            aktifAy_ = satir.ay;
        }
        onForm([&] { SatirYaz(SatirTuru::detay, &satir); });
        satiraEkle(satir);
        if (!ayarlar_.FisBazinda) onForm([this] { SatirYaz(SatirTuru::toplam); });
        if (IsCancelled()) throw Stopped{};
    }
    onForm([this] {
        if (ayarlar_.FisBazinda) SatirYaz(SatirTuru::toplam);
        ToplamYaz();
    });
}

bool TMuhRaporThread::acilisVeSifirTesti(const std::string& kod) {
    acilis_.fill(0);
    const bool doviz = ayarlar_.dovizKolonlari();
    const int dovizOndalik = decimals_[ayarlar_.DovizModu == MuavinDovizModu::firma ? ndsCompanyCurrency : ndsCurrency];
    for (toplamQu_->OpenSQL(MuavinToplamSorgusu(ayarlar_, kod, false)); !toplamQu_->Eof(); toplamQu_->MoveNext()) {
        const auto& q = *toplamQu_;
        const bool borc = q.Fields(0).AsString() == "1";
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
    double borc = acilis_[debitAmount];
    double alacak = acilis_[creditAmount];
    for (toplamQu_->OpenSQL(MuavinToplamSorgusu(ayarlar_, kod, true)); !toplamQu_->Eof(); toplamQu_->MoveNext())
        (toplamQu_->Fields(0).AsString() == "1" ? borc : alacak) += toplamQu_->Fields(1).AsFloat();
    // Sums of decimal amounts carry binary noise: a balance is zero to the balances' eight decimals.
    return RoundDecimal(8, borc - alacak) == 0;
}

TMuhRaporThread::Satir TMuhRaporThread::satirOku() {
    const auto& q = *detayQu_;
    const auto& a = ayarlar_;
    Satir satir{.tarih = q[a.EvrakTarihli ? "EVRAKTARIHI" : "TARIH"].AsDateTime(),
                .fisNo = q["FISNO"].AsString(),
                .ay = q["AY_KODU"].AsInteger(),
                .sira = q[a.MaddeNoBasilsin ? "RES_YEVM_NO" : "SIRA"].AsFloat(),
                .aciklama = q["ACIKLAMA"].AsString(),
                .borc = q["BA"].AsString() == "1",
                .miktar = q["MIKTAR"].AsFloat(),
                .tutar = q["TUTAR"].AsFloat()};
    satir.yansitma = q["FIRMADOVTUT"].AsFloat() != 0 && satir.tutar == 0 && q["FIRMADOVTIP"].AsInteger() != 0 &&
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
    if (a.RefBasilsin) satir.ref = q["REF_KOD"].AsString() + " " + RefGrupAdi(q["REF_KOD"].AsString());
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
    const int side = satir.borc ? 0 : 1;
    bekleyen_[debitQuantity + side] += RoundDecimal(decimals_[ndsQuantity], satir.miktar);
    bekleyen_[debitAmount + side] += satir.tutar;
    bekleyen_[debitCurrency + side] += satir.borc ? RoundDecimal(dovizOndalik, satir.doviz) : satir.doviz;
}

void TMuhRaporThread::Bitir() {
    if (!form_.Closing()) {
        if (satir_ > 0) GenelToplamYaz();
        form_.RaporStatus = text(finished);
    }
    TRaporThread::Bitir();
}

void TMuhRaporThread::Temizle() {
    hesapQu_.reset();
    detayQu_.reset();
    toplamQu_.reset();
    kullaniciQu_.reset();
    kurQu_.reset();
    refQu_.reset();
}

// On the form's thread.

void TMuhRaporThread::satirIlerlet() {
    form_.SonrakiSatir(satir_);
}

void TMuhRaporThread::yaziYaz(int kolon, const std::string& metin) {
    if (kolon > 0) form_.TBasisRaporForm::HucreYaz(metin, 0, satir_, kolon);
}

void TMuhRaporThread::sayiYaz(int kolon, double deger, int tur) {
    if (kolon > 0) form_.TBasisRaporForm::HucreYaz(deger, 1, satir_, kolon, 0, tur);
}

void TMuhRaporThread::satirStili(RaporSatirStili stil) {
    ApplyGridCellStyle(form_.RaporBook, satir_, satir_, form_.HucreStilleri, stil, accountGroup, kolonlar_->son);
}

void TMuhRaporThread::AciklamaYaz(int kolon, const std::string& metin, bool dogrudan) {
    if (!ayarlar_.HesapAdiGoster) {
        form_.RaporBook.SetColWidth(kolon, kolon, 0);
        return;
    }
    const auto cut = ayarlar_.HesapAdiUzunlugu > 0 ? leftText(metin, ayarlar_.HesapAdiUzunlugu) : metin;
    if (dogrudan)
        form_.RaporBook.SetTextRC(satir_, kolon, cut);
    else
        yaziYaz(kolon, cut);
}

void TMuhRaporThread::SatirYaz(SatirTuru tur, const Satir* satir) {
    switch (tur) {
    case SatirTuru::baslangic: form_.RaporStatus = text(preparing); break;
    case SatirTuru::detay: detaySatiri(*satir); break;
    case SatirTuru::toplam: toplamSatiri(); break;
    }
}

void TMuhRaporThread::detaySatiri(const Satir& satir) {
    const auto& k = *kolonlar_;
    if (yeniSatir_) {
        satirIlerlet();
        yeniSatir_ = false;
    }
    yaziYaz(1, dateToText(satir.tarih, shownFormats()));
    yaziYaz(2, satir.fisNo);
    sayiYaz(3, satir.sira, ndsNone);
    AciklamaYaz(4, satir.aciklama, false);
    yaziYaz(k.aciklama2, satir.aciklama2);
    yaziYaz(k.hesapIsmi, satir.hesapIsmi);
    yaziYaz(k.birim, hesapBirimi_);
    sayiYaz(k.dovizNo, satir.dovizNo, ndsNone);
    yaziYaz(k.dovizAdi, satir.dovizAdi);
    yaziYaz(k.ref, satir.ref);
    yaziYaz(k.proje, satir.proje);
    yaziYaz(k.fisTipi, satir.fisTipi);
    yaziYaz(k.kullanici, satir.kullanici);
}

namespace {

int ndsOfSlot(int slot) {
    return slot <= creditQuantity ? ndsQuantity : slot <= creditAmount ? ndsAmount : ndsCurrency;
}

} // namespace

void TMuhRaporThread::tutarlariYaz(const Toplamlar& degerler, bool sifirlarTursuz) {
    for (int slot = 1; slot <= Slots; ++slot) {
        const bool tursuz = sifirlarTursuz && degerler[slot] == 0 && ndsOfSlot(slot) != ndsAmount;
        sayiYaz(kolonlar_->slot[slot], degerler[slot], tursuz ? ndsNone : ndsOfSlot(slot));
    }
}

void TMuhRaporThread::toplamSatiri() {
    const auto& k = *kolonlar_;
    for (int slot = 1; slot <= Slots; ++slot) {
        if (k.slot[slot] == 0) continue;
        sayiYaz(k.slot[slot], bekleyen_[slot], ndsOfSlot(slot));
        yuruyen_[slot] += bekleyen_[slot];
        grup_[slot] += bekleyen_[slot];
    }
    sayiYaz(k.miktarBakiye, RoundDecimal(8, yuruyen_[debitQuantity] - yuruyen_[creditQuantity]), ndsQuantity);
    sayiYaz(k.tutarBakiye, RoundDecimal(8, yuruyen_[debitAmount] - yuruyen_[creditAmount]), ndsAmount);
    sayiYaz(k.dovizBakiye, RoundDecimal(8, yuruyen_[debitCurrency] - yuruyen_[creditCurrency]), ndsCurrency);
    satirStili(RaporSatirStili::detail);
    bekleyen_.fill(0);
    yeniSatir_ = true;
}

void TMuhRaporThread::HesapBaslikYaz(const Hesap& hesap) {
    const auto& k = *kolonlar_;
    satirIlerlet();
    if (satir_ > 1) satirIlerlet(), satirIlerlet();
    if (ayarlar_.HesapSayfaBasi && !ilkHesap_) form_.RaporBook.AddRowPageBreak(satir_);
    ilkHesap_ = false;
    hesapBirimi_ = hesap.birim;

    const auto heading = [&](int kolon, int number, int module = accountingModule) {
        if (kolon > 0) form_.RaporBook.SetTextRC(satir_, kolon, ModuleMessageText(number, module));
    };
    heading(1, accountCode);
    AciklamaYaz(4, text(accountName), true);
    heading(k.slot[debitQuantity], openingDebitQuantity);
    heading(k.slot[creditQuantity], openingCreditQuantity);
    heading(k.slot[debitAmount], openingDebit);
    heading(k.slot[creditAmount], openingCredit);
    heading(k.slot[debitCurrency], openingDebitCurrency);
    heading(k.slot[creditCurrency], openingCreditCurrency);
    heading(k.miktarBakiye, quantityBalance);
    heading(k.tutarBakiye, balance);
    heading(k.dovizBakiye, currencyBalance);
    satirStili(RaporSatirStili::heading);

    satirIlerlet();
    yaziYaz(1, hesap.kod);
    AciklamaYaz(4, hesap.ad, false);
    for (int slot = 1; slot <= Slots; ++slot) {
        if (k.slot[slot] == 0) continue;
        sayiYaz(k.slot[slot], acilis_[slot], ndsOfSlot(slot));
        yuruyen_[slot] += acilis_[slot];
    }
    sayiYaz(k.miktarBakiye, acilis_[debitQuantity] - acilis_[creditQuantity], ndsQuantity);
    sayiYaz(k.tutarBakiye, acilis_[debitAmount] - acilis_[creditAmount], ndsAmount);
    sayiYaz(k.dovizBakiye, acilis_[debitCurrency] - acilis_[creditCurrency], ndsCurrency);
    satirStili(RaporSatirStili::detail);

    satirIlerlet();
    const bool operasyon = ayarlar_.DovizModu == MuavinDovizModu::operasyon;
    heading(1, dateHeading);
    heading(2, voucherHeading);
    heading(3, ayarlar_.MaddeNoBasilsin ? itemNumberHeading : lineHeading);
    AciklamaYaz(4, text(descriptionHeading), true);
    heading(k.aciklama2, description2Heading);
    heading(k.hesapIsmi, accountTextHeading);
    heading(k.birim, unitHeading);
    heading(k.slot[debitQuantity], debitQuantityHeading);
    heading(k.slot[creditQuantity], creditQuantityHeading);
    heading(k.slot[debitAmount], debitHeading);
    heading(k.slot[creditAmount], creditHeading);
    heading(k.slot[debitCurrency], debitCurrencyHeading);
    heading(k.slot[creditCurrency], creditCurrencyHeading);
    heading(k.miktarBakiye, quantityBalanceHeading);
    heading(k.tutarBakiye, balanceHeading);
    heading(k.dovizBakiye, currencyBalanceHeading);
    heading(k.dovizNo, operasyon ? currencyNumberHeading : companyCurrencyNumberHeading);
    heading(k.dovizAdi, operasyon ? currencyNameHeading : companyCurrencyNameHeading);
    heading(k.ref, referenceHeading);
    heading(k.proje, projectHeading);
    heading(k.fisTipi, voucherTypeHeading, generalModule);
    heading(k.kullanici, userHeading);
    satirStili(RaporSatirStili::heading);
}

void TMuhRaporThread::ToplamYaz() {
    const auto& k = *kolonlar_;
    const auto label = [&](int number) {
        if (k.p == 4)
            AciklamaYaz(4, text(number), false);
        else
            yaziYaz(k.p, text(number));
    };
    satirIlerlet();
    label(groupTotal);
    tutarlariYaz(grup_, false);
    satirStili(RaporSatirStili::totals);
    grup_.fill(0);

    satirIlerlet();
    label(runningTotal);
    tutarlariYaz(yuruyen_, false);
    satirStili(RaporSatirStili::totals);

    satirIlerlet();
    label(closingBalance);
    Toplamlar kalan{};
    for (int slot = debitQuantity; slot <= Slots; slot += 2) {
        const double fark = yuruyen_[slot] - yuruyen_[slot + 1];
        if (fark > 0)
            kalan[slot] = fark;
        else
            kalan[slot + 1] = yuruyen_[slot + 1] - yuruyen_[slot];
    }
    tutarlariYaz(kalan, true);
    satirStili(RaporSatirStili::totals);
}

void TMuhRaporThread::GenelToplamYaz() {
    for (int slot = 1; slot <= Slots; ++slot) tasinan_[slot] += yuruyen_[slot], yuruyen_[slot] = 0;
    satirIlerlet();
    tutarlariYaz(tasinan_, false);
    satirStili(RaporSatirStili::totals);
}

} // namespace talvoren
