/*
 * Pays customers' papers and our own, or takes such a payment back, for clients that reach the
 * object through the table in staticClass. Both operations read and check the paper first, then
 * lock it, post and change its state in one transaction. The check of a customer's paper completes
 * the voucher's own fields, which writeCollection and revaluation read afterwards, so it has to
 * come before them. The paper's stored state, not an argument, decides the direction.
 */
#include "finance/vouchers/payments/payment_voucher.hpp"

#include "finance/vouchers/line/parameters.hpp"
#include "finance/vouchers/numbering.hpp"
#include "finance/vouchers/payments/collection_voucher.hpp"
#include "finance/vouchers/payments/paid_paper.hpp"
#include "finance/vouchers/posting/common.hpp"
#include "integration/services/voucher_key_upgrade.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

constexpr int chequePaymentProgram = 6;

ModuleProgram programOf(TDekCSTip Tip) {
    // A value below csCek raises ERangeError. From there on csSenet alone selects the note
    // program, and the rest get the cheque program.
    if (Tip < TDekCSTip::csCek) throw ERangeError{};
    return {voucherModuleNo, Tip == TDekCSTip::csSenet ? notePaymentProgram : chequePaymentProgram};
}

/// Whether Tablo means notes; error 203 with the text when it means neither those nor cheques.
bool namesNotes(TDekCekSen& voucher, TCekSenType Tablo, const std::string& refusal) {
    // refusePayment does not return, so the last line sees only csMCEK or csMSEN, and false there
    // means a cheque.
    if (Tablo != TCekSenType::csMCEK && Tablo != TCekSenType::csMSEN)
        refusePayment(voucher, ErrorCode::valueNotAllowed, refusal);
    return Tablo == TCekSenType::csMSEN;
}

// A parameter table without a row counts as switched off. Found is tested first, so the column is
// read only when there is a row to read it from.
bool switchIsOn(const TXKavSet& parameters, std::string_view column) {
    return parameters.Found() && parameters[column].AsChar() == 'E';
}

// Runs inside the caller's transaction and after MusteriEvrakKontrol, because the amounts,
// accounts and codes copied here are the completed ones. Both parameter tables are opened before
// the collection is built, since its initializers already read switches from them.
void writeCollection(const TDekCekSen& voucher, PaidPaper& paper, const PaymentCurrency& currency) {
    TXQuery MuhaPrm, DekoPrm;
    MuhaPrm.OpenSQL("SELECT * FROM MUHAPRM");
    DekoPrm.OpenSQL("SELECT * FROM DEKOPRM");
    // Designated initializers have to follow the order in which TDekTahsil declares its members,
    // so a new entry goes where its member stands there.
    TDekTahsil collection{
        .EvrakVerisi = paper.row(),
        .MuhParamVerisi = MuhaPrm,
        .SC_NO = voucher.SC_NO,
        .SERI_NO = voucher.Seri,
        .DEKONT_NO = DekontNoAl(voucher.Seri),
        .DEKONT_PRGNO = voucher.program().ProgramNo,
        .FISNO = voucher.Fisno,
        .ISLEM_TARIHI = voucher.Dekont_Tarihi,
        .DEKTUTAR = voucher.Tutar,
        .DEKDOVTIPI = currency.OdemeDovizTipi,
        .DEKDOVKUR = currency.OdemeKuru,
        .DEKKURFARKI = voucher.KURFARKI,
        .TAHTEMHES_KOD = voucher.TTHesap_Kodu,
        .GIDERHES_KOD = voucher.GiderHesapKodu,
        .VIRMANHES_KOD = voucher.VirmanHesapKodu,
        .ALACAKCARI_KODU = voucher.AlacakCari,
        .BORCCARI_KODU = voucher.BorcCari,
        .TAHSILMASRAFTUT = voucher.TahsilMasraf,
        .BANKABORCBEDELI = voucher.BankaBorcBedel,
        .DEKONTACIK = voucher.Aciklama,
        .DEKPLASKODU = voucher.Plasiyer_Kodu,
        .DEKREFKODU = voucher.ReferansKodu,
        .DEKPROJEKODU = voucher.Proje_Kodu,
        .TERSISLEM = paper.TersIslem(),
        .CariRaporKodu = voucher.CariRaporKodu,
        .giverCurrency = currency.CariDovizTipi,
        .ModulSecimi = std::string{postingProgram},
        .RefKoduKullan = switchIsOn(MuhaPrm, "REF"),
        .CalismaTarihiKullan = voucherSwitchesOf(DekoPrm).postsOnWorkingDate,
    };
    // A refusal leaves here with the collection's own message, before SatirYaz runs and before the
    // caller reaches its commit.
    if (!collection.Kaydet()) throw EAbort{collection.HataMesaji};
    collection.SatirYaz();
}

/// A paid paper keeps the rate, and is worth its exchange difference more from then on.
SqlText revaluation(const TDekCekSen& voucher, const PaidPaper& paper, const PaymentCurrency& currency) {
    // Taking a payment back adds no columns, so updateState then changes only the state and the
    // date.
    if (paper.TersIslem()) return {};
    auto columns = sql(", yedek4 = {}", currency.OdemeKuru);
    // The new difference is added to the one read with the paper: 30 stored and 12.5 now give
    // KurFarki = 42.5. lock compares KURFARKI among its columns, so the sum starts from the
    // current value. A zero difference leaves the column out of the update.
    if (voucher.KURFARKI != 0) columns += sql(", KurFarki = {}", voucher.KURFARKI + paper.paper().KURFARKI);
    return columns;
}

} // namespace

// The key upgrade runs inside the session bracket at each construction, so it comes before any
// payment made through the object. Its failure is reported as ruleBroken.
TDekCekSen::TDekCekSen(TKernel& kernel, TSirket& sirket, TDekCSTip Tip)
    : TData{kernel, sirket, programOf(Tip), "DEKOTRA"} {
    const auto bracket = enterSession();
    reportingAs(ErrorCode::ruleBroken, "Yeni entegrefkey yapısına geçiş sırasında hata oluştu.",
                [] { DekontEntRefKeyGuncelle(false); });
}

bool TDekCekSen::CSDOdeme(TCekSenType Tablo) {
    const auto bracket = enterSession();
    const bool note = namesNotes(*this, Tablo, "Sadece Müşteri Çek (tablo=0) ve senetleri (tablo=1) ödenebilir.");
    // Read before the transaction begins. lock later compares the stored row with this copy, which
    // closes the gap between the check and the writing.
    PaidPaper paper{*this, note ? TCekSenType::csMSEN : TCekSenType::csMCEK, "Evrak kontrol edilirken hata oluştu"};
    const auto currency = MusteriEvrakKontrol(*this, paper);

    try {
        // Declared inside the try block, so on a failure the transaction is destroyed uncommitted
        // before the handler reports the error.
        Transaction transaction{connection(), TransactSupport()};
        paper.lock();
        writeCollection(*this, paper, currency);
        paper.updateState(Dekont_Tarihi, revaluation(*this, paper, currency));
        transaction.commit();
    } catch (const Exception& failure) {
        const std::string cause = failure.what();
        // HataVer does not return, as refusePayment also relies on, so the true below is reached
        // only after the commit.
        HataVer(paymentFailed, "Islem başarısız:" + cause, "Islem başarısız." + cause);
    }
    return true;
}

bool TDekCekSen::BCSDOdeme(TCekSenType Tablo) {
    const auto bracket = enterSession();
    // The client passes the same two values as for a customer's paper. The next line turns them
    // into csBCEK or csBSEN, which select our own papers.
    const bool note = namesNotes(*this, Tablo, "Sadece Borç Çek (tablo=0) ve senetleri (tablo=1) ödenebilir.");
    PaidPaper paper{*this, note ? TCekSenType::csBSEN : TCekSenType::csBCEK, "Evrak okunmaya çalışılırken hata oluştu"};
    BorcEvrakKontrol(*this, paper);

    // The default goes into a local date, so Islem_Tarihi itself stays unset and a later call on
    // the same object works out its day anew.
    const auto date = Islem_Tarihi.isSet() ? Islem_Tarihi : today();
    reportingAs(ErrorCode::ruleBroken, "Odeme işlemi başarısız.", [&] {
        Transaction transaction{connection(), TransactSupport()};
        paper.lock();
        // updateState writes to the table but not to the copy held in paper. TersIslem therefore
        // still gives the direction as first read when BorcEvrakOdemeIsle receives the paper on
        // the next line.
        paper.updateState(date);
        BorcEvrakOdemeIsle(*this, paper, date, DekontNoAl(Seri));
        transaction.commit();
    });
    return true;
}

const Class& TDekCekSen::staticClass() {
    using Fields = PaymentFields;
    // Built on the first call and shared by later ones. The quoted names are separate from the C++
    // members, so renaming a member does not rename what is registered here.
    static const Class table =
        Class::of<TDekCekSen>("IDekCekSen", "{985697D5-9D62-4D59-A533-A6399ECF001B}")
            .inherits<TData>()
            .field("SC_NO", &Fields::SC_NO, "The number of the cheque or note")
            .field("Seri", &Fields::Seri, "The series whose next number the voucher takes")
            .field("Dekont_Tarihi", &Fields::Dekont_Tarihi, "When a customer's paper is paid; else the working date")
            .field("TTHesap_Kodu", &Fields::TTHesap_Kodu, "The collection or collateral account; else the paper's")
            .field("DovizKuru", &Fields::DovizKuru, "The exchange rate of the payment")
            .field("TahsilMasraf", &Fields::TahsilMasraf, "The expense of the collection")
            .field("Tutar", &Fields::Tutar, "The amount; set from the paper")
            .field("GiderHesapKodu", &Fields::GiderHesapKodu, "The ledger account of the expense")
            .field("BankaBorcBedel", &Fields::BankaBorcBedel, "The amount less the expense; set by the payment")
            .field("VirmanHesapKodu", &Fields::VirmanHesapKodu, "The account that receives the money")
            .field("AlacakCari", &Fields::AlacakCari, "A current account to credit, against BorcCari")
            .field("BorcCari", &Fields::BorcCari, "The current account to debit; else the giver")
            .field("Plasiyer_Kodu", &Fields::Plasiyer_Kodu, "The sales representative; else the paper's")
            .field("Proje_Kodu", &Fields::Proje_Kodu, "The project")
            .field("Aciklama", &Fields::Aciklama, "The description")
            .field("Fisno", &Fields::Fisno, "The document number of the movements")
            .field("CariRaporKodu", &Fields::CariRaporKodu, "The report code of the movements; else the paper's")
            .field("ReferansKodu", &Fields::ReferansKodu, "The reference code of the ledger lines")
            .field("Islem_Tarihi", &Fields::Islem_Tarihi, "When our own paper is paid; else today")
            .field("C_M", &Fields::C_M, "C when Banka_Kodu is a current account, M when it is a ledger account")
            .field("Banka_Kodu", &Fields::Banka_Kodu, "The account that pays our own paper")
            .field("KURFARKI", &Fields::KURFARKI, "The exchange difference; worked out for a customer's paper")
            .field("DovizTipi", &Fields::DovizTipi, "The currency of the payment; else the paper's")
            .method("CSDOdeme", &TDekCekSen::CSDOdeme, "Tablo",
                    "Collects a customer's cheque (0) or note (1), or takes that back")
            .method("BCSDOdeme", &TDekCekSen::BCSDOdeme, "Tablo",
                    "Pays our own cheque (0) or note (1), or takes that back")
            .build();
    return table;
}

} // namespace talvoren
