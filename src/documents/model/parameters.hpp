#pragma once

#include "core/parameters/numbered.hpp"
#include "platform/base/short_text.hpp"

#include <cstdint>

namespace talvoren {

/// A switch of a parameter table. An empty one is neither on nor off, and some rules tell that from 'H'.
struct YesNo {
    char letter;

    constexpr YesNo(char stored = '\0') : letter{stored} {}
    constexpr bool on() const { return letter == 'E'; }
    constexpr bool off() const { return letter == 'H'; }
    constexpr operator char() const { return letter; }
    explicit operator bool() const = delete;
};

/// The invoice parameters of one branch and side, or of one kind of request or offer. Each field is named like its
/// column of TBLSFATUPRM, TBLAFATUPRM and TBLTEKLIFPRM.
struct TFatuPrm {
    // Discounts
    YesNo MAL_BAZI_ISKONTOSU;  ///< Line discounts.
    std::uint8_t KADEMELI = 0; ///< How many of them cascade.
    YesNo YUZDE_SORULSUN;
    YesNo ADET_ISKONTOSU;
    YesNo BFISK_ILK;
    YesNo SABISKMALBAZ;
    YesNo MAL_FAZLASI_ISKONTO; ///< Free goods.
    YesNo MAL_FAZLASI_KDVSI;
    char MALFAZKDVSIBRUTNET = 0;
    YesNo ISKONTO3; ///< General discount 1.
    ShortText<20> ISKONTO3_TANIM;
    YesNo ISKONTO4; ///< General discount 2.
    ShortText<20> ISKONTO4_TANIM;
    YesNo ISKONTO5; ///< General discount 3.
    ShortText<20> ISKONTO5_TANIM;
    YesNo ISKONTO5_HESAPLANSI; ///< It is the regional discount.
    YesNo BOLGF_HERSATIR;
    YesNo ISKFARKLIHESAP;
    YesNo CARIYE_ISK_YAZILSIN;
    YesNo isk_vade_mudahale;

    // The two extra amounts
    YesNo FAT_ALTM1_VARMI;
    ShortText<20> FAT_ALTM1_TANIM;
    YesNo FAT_ALTM1_HESAPLANSI; ///< The totals compute the freight.
    std::int32_t NAKLIYE_KDV_ORANI = 0;
    YesNo OZEL_NAKLIYE;
    YesNo Sipmaliyet;
    YesNo Irsmaliyet;
    YesNo Datmaliyet;
    YesNo FAT_ALTM2_VARMI;
    ShortText<20> FAT_ALTM2_TANIM;
    YesNo FAT_ALTM2_HESAPLANSI; ///< The totals compute the fund.
    double SIGORTA_FON_ORANI = 0;
    std::int32_t SIGORTA_FON_KDV_ORAN = 0;
    char FON_BRUT_ZOD = 0;
    YesNo FON_SADECE_ALISTA;

    // Taxes
    YesNo KDV_DH; ///< New documents start with prices that exclude VAT.
    YesNo KDV_SORULSUN;
    YesNo KDVDEGIS;
    YesNo KDVEKLENSIN; ///< Invoices store their VAT inside their prices.
    YesNo KDVDAHILONCEKDVDUSUL;
    YesNo KDV_AYRILSIN; ///< VAT is posted to an account of its own.
    char KDV_OZEL_KODU = 0;
    YesNo kdv_vade_tar;
    ShortText<15> kdvckodmaske;
    YesNo GECICI_KDV_SIFIRLAMA;
    char KOD2_SKOD = 0;
    YesNo Otv_Ayrilsin;
    YesNo OTV_SIFIRLAMA;
    char OTV_SIFIR_KOD2 = 0;
    std::int32_t TevkifatOraniPay = 0;
    std::int32_t TevkifatOraniPayda = 0;
    double FAT_ALT_LIMIT = 0; ///< The total from which VAT is withheld.

    // Prices, currencies and conditions
    YesNo FIAT_DEGISIM;
    YesNo MUSTMALBAZIFIAT;
    YesNo SATIR_BAZI_FIAT;
    YesNo ALIS_FIATI;
    YesNo Fiyat_Listesi;
    YesNo TUTARDAN_BIRIM_FIATA;
    YesNo FiyatbirimiSor;
    YesNo SAT_FIATA_MUD_ETME;
    YesNo SF_FIAT0; ///< Sales may have the price 0.
    YesNo AF_FIAT0; ///< Purchases may.
    YesNo FIAT_KONTROLU;
    std::uint8_t FIAT_ORANI_YUKSEK = 0;
    std::uint8_t FIAT_ORANI_DUSUK = 0;
    YesNo BRUT_GECSIN;
    std::uint8_t tutarondalik = 0;
    YesNo DOVIZ_TAKIP;
    std::uint8_t DOVIZ_TAKIP_HANGISI = 0;
    YesNo satisfiat_dovfiat;
    YesNo SipKurGuncelle;
    YesNo SATIRBAZIKOSUL;
    YesNo KosulKoduFatseri;
    YesNo kosuldegismesin;
    char KOSGRUPUYGULAMAYERI = 0;
    YesNo GRPKOSMALFBAG;
    char GRPKOSISKPOLITIKA = 0;

    // Accounts and payment
    YesNo CARIDE_BOLUNSUN; ///< One movement for each due date.
    YesNo vade_gun;        ///< Lines have their own payment days.
    YesNo vade_tar;        ///< Lines have their own due dates.
    YesNo IRS_ODEME_GUN_TAKIBI;
    YesNo IRS_CARI; ///< Dispatch notes are posted to the account.
    YesNo MUSTERI_RISK_UYARISI;
    YesNo Ozelhesapkontrol;
    YesNo KAPALIFATURACARI;   ///< Cash invoices pass through the account.
    YesNo HIZLITAHSILAT;      ///< Cash sales are collected on the spot.
    YesNo FARKLI_TESLIM_YERI; ///< A second account takes delivery.
    YesNo SATIRBAZITESLIMCARI;
    YesNo TRANSIT_IRS;

    // The ledger
    ShortText<15> RefKod;
    YesNo LOKAL_MUH;
    YesNo ITHMUHYAZMA;
    ShortText<35> TecTerKdvKodu;
    ShortText<35> BorcluKdvKodu;
    ShortText<35> TecTerOtvKodu;
    ShortText<35> BorcluOtvKodu;
    ShortText<35> KdvBorcKodu;
    ShortText<35> KdvAlacakKodu;
    ShortText<35> Yurt_Disi_Gider;
    ShortText<35> Yurt_ici_Gider;

    // Orders and dispatch notes
    YesNo FAT_SIPARIS_TAKIBI;
    YesNo SIPKN;
    YesNo SIPHERTES; ///< Each line has its own delivery date.
    YesNo SIPARISFIFO;
    YesNo ASIPMAZ;
    YesNo SSIPMAZ;
    YesNo STOK_AYIR;
    YesNo SIPTE_STOK_KONT;
    YesNo SIP_IRS_MUDAHALE_ETM;
    double FazTesOran = 0;
    YesNo bakiyekadargetir;
    YesNo GETIRME_SIRASI;
    YesNo IRS_TARIHI_KALSIN;
    YesNo IrsSaklansin;      ///< A billed dispatch note is kept.
    YesNo IrsaliyeParcalama; ///< One may be billed in parts.
    YesNo IrsKn;
    YesNo irsfatengelle;
    YesNo Ihrexportmik;

    // Warehouses and stock
    YesNo TOPLU_DEPO;
    YesNo stok_lokal_depo;
    YesNo satis_depo_kodu;
    std::int32_t hizmetdepo = 0;
    YesNo EKSI_BAKIYE_GOSTERIM;
    YesNo EKSIDE_CIKMA;
    YesNo asgariazami;
    YesNo AMBNO_TAKIBI;
    YesNo AMBARCIKISTAKODDEGIS;
    YesNo DEP_SIPNO;
    YesNo DEP_TRANS_CARIYE;
    YesNo DEP_TRANS_ONAYLI;    ///< A transfer waits for its receiver.
    YesNo ISKONTO3_ORANLANSIN; ///< A local transfer does.
    YesNo DEPODA_ISKONTO;
    YesNo DAT_TESAYRI;
    YesNo Konsinye;
    char MALIYET_TIPI = 0;
    YesNo URET_RECETE;

    // Quantities
    YesNo FARKLI_BIRIMDEN_GIRI;
    YesNo IKINCI_MIKTAR_GIRILS;
    YesNo OlcuBirimiTablodan;
    char OlcuBirimKodu = 0;
    YesNo MIKKONT;
    YesNo MiktarNetlestirilsin;
    YesNo miktar_bir_gelsin;
    YesNo EBAT_GIRILECEK;
    YesNo EBAT_TUTULSUN;
    char EBATLAR_KACA_BOLUNSU = 0;
    YesNo BENZIN;
    YesNo Kereste;
    YesNo Kaplama;
    YesNo altin;

    // Numbers, codes and texts
    YesNo FATURADA_SERI_VARMI; ///< A number's first letter is its series.
    YesNo OZEL_KOD1;
    char OZEL_KOD1_SECIM11 = 0;
    char OZEL_KOD1_SECIM12 = 0;
    char OZEL_KOD1_SECIM21 = 0;
    char OZEL_KOD1_SECIM22 = 0;
    char OZEL_KOD1_SECIM31 = 0;
    char OZEL_KOD1_SECIM32 = 0;
    char OZEL_KOD1_SECIM41 = 0;
    char OZEL_KOD1_SECIM42 = 0;
    YesNo OZEL_KOD2;
    YesNo KOD2_ZORLANSIN;
    YesNo ACIKLAMA;
    YesNo ACIK_ZORLANSIN;
    YesNo Acik_Tekrar;
    YesNo EK_ALAN;
    YesNo ALISTAEK;  ///< Purchases have extra texts.
    YesNo SATISTAEK; ///< Sales have.
    YesNo FACIK_KUL;
    Numbered<ShortText<45>, 16> ACIKLAR; ///< Their captions.

    // Entry and printing
    char SIRALAMA_TURU = 0; ///< How lines are sorted; 'G' leaves them as entered.
    YesNo SiralamaSorulsun;
    YesNo SATIR_ONLINE;
    YesNo BAZTSOR;
    YesNo BARKODSYS;
    YesNo BarkodDosyadanMi;
    YesNo BarkodluIslem;
    YesNo ALIS_PRM_AYRI;
    YesNo STANDART_BASIM;
    YesNo SONRABAS;
    YesNo ALISLAR_BASILSIN; ///< Sales orders and requests wait for an approval.

    // The numbered columns (c_yedek1 to C_yedek20), under the uses they have found; the column of each is in the
    // record's table. The extra switches are read and kept for the host; no rule reads them.
    YesNo quickLinesNeedAccount; ///< Quick-sale lines need a ledger account.
    YesNo extraSwitch2;
    YesNo linesHaveNotes; ///< Lines have notes.
    YesNo extraSwitch4;
    YesNo extraSwitch5;
    YesNo extraSwitch6;
    YesNo extraSwitch7;
    YesNo notesKeepTheirInvoice; ///< A sales dispatch note keeps the number of the invoice that billed it.
    YesNo extraSwitch9;
    YesNo vatAccountsByMonth;       ///< VAT accounts end in the posting's month.
    YesNo linesHaveReference;       ///< Lines have a reference code, and the other lines need a ledger account.
    std::uint8_t roundingDigit = 0; ///< The digit the grand total is rounded to; 2 and more also post the rounding.
    /// Of the sales record: the account's cheque and note risks stay out of its risk. Of the purchase record: the
    /// special consumption tax of purchases is a cost.
    YesNo C_yedek13;
    YesNo keepsUnchangedPostings;     ///< Postings that have not changed are kept.
    YesNo code2Points;                ///< A second special code may name points.
    YesNo usesConditions;             ///< Conditions are in use.
    YesNo slipDescriptionOnLedger;    ///< A warehouse slip's description goes onto its postings.
    YesNo purchaseOrdersNeedApproval; ///< Purchase orders wait for an approval.
    YesNo roundsOrderPricesAtNewRate; ///< A delivered order's price at the day's rate is rounded.
    YesNo paymentDaysFromAccount; ///< Documents take the account's payment days; off, an order's passed days shorten
                                  ///< its term.

    bool risksLeaveOutPapers() const { return C_yedek13.on(); }
    bool purchaseTaxIsCost() const { return C_yedek13.on(); }

    // From other parameter tables
    YesNo Ref; ///< Reference codes are in use.
    std::uint8_t RefUz = 0;
    std::uint8_t Mik_Hane = 0; ///< The decimals of quantities.
    YesNo zeroListPricesCount; ///< StokParam.C_Yedek4: a price list's zero price is a price.
    YesNo dat_isemribaktakip;
    YesNo BRUTNET_TAKIBI;
    YesNo SERIFATURADAMI;
    YesNo SIPSATAKTOLUS;
    YesNo TEKSATAKTOLUS;
    YesNo OKOD1_ALMUHKODD; ///< This and the next two of purchases alone.
    Numbered<char, 4> ALIS_KODU;
    Numbered<char, 4> ALIS_KODUN_DEGERI;
    YesNo AyrilmisBayrak = 'H';
};

} // namespace talvoren
