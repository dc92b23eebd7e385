/*
 * Fills a company session with the parameters of its branch and plant. ParametreleriYukle() drives
 * a ParameterLoader, which opens one table after another through a single query and copies the
 * current row into the session, either by the column lists below or by hand where a value needs
 * converting. TBLPARAM has to come first, because its switches decide which later steps run. The
 * values go straight into the live session, so an exception that leaves the load keeps what was
 * read before it. Just the current-account parameters and the discount accounts swallow their
 * errors.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/parameters/parameter_row.hpp"
#include "core/parameters/program_parameters.hpp"
#include "core/session/modules.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

// The columns of TBLPARAM that are kept as they are read.

constexpr ParameterColumn<THLVLGlobal> sessionColumns[]{
    {"otomatik_islem_tipi", &THLVLGlobal::OtomatikIslemTipi},
    {"IslTipBazHesKodDegisim", &THLVLGlobal::IslTipBazHesKodDegisim},
    {"EPOSTAVAR", &THLVLGlobal::EPostaVar},
    {"SMTPSNAME", &THLVLGlobal::SmtpSName},
    {"SMTPUNAME", &THLVLGlobal::SmtpUName},
    {"SMTPUPWD", &THLVLGlobal::SmtpUPwd},
    {"Yedek6", &THLVLGlobal::ParaBirimi},
    {"Yedek7", &THLVLGlobal::ParaAltBirimi},
    {"Yedek14", &THLVLGlobal::EnterIleIlerle},
    {"yedek15", &THLVLGlobal::bankExchangeDifferences},
    {"YEDEK18", &THLVLGlobal::purchaseReturnDiscountsByItem},
    {"YEDEK60", &THLVLGlobal::Seslendirme},
};

// Columns whose value must be converted are missing here on purpose: yedek12 and yedek21 to
// yedek25 are read in convertedSwitches(), yedek33 in branchParameters(). To add a plain column,
// one line here is enough.
constexpr ParameterColumn<TTSVLGlobal> companyColumns[]{
    {"Local_Depo", &TTSVLGlobal::LocalDepo},
    {"Promosyon", &TTSVLGlobal::Promosyon},
    {"Fiat_sistemi", &TTSVLGlobal::FiatSistemi},
    {"Birden_fazla_kasa", &TTSVLGlobal::BirdenFazlaKasa},
    {"plasiyer_var", &TTSVLGlobal::PlasiyerVar},
    {"Doviz_takibi", &TTSVLGlobal::DovizTakibi},
    {"Crapkod", &TTSVLGlobal::CrapKod},
    {"mh_hes_Ent", &TTSVLGlobal::MuhHesEnt},
    {"kf_ent_borckod", &TTSVLGlobal::KfEntBorcKod},
    {"kf_ent_alackod", &TTSVLGlobal::KfEntAlacakKod},
    {"user_sor", &TTSVLGlobal::UserSor},
    {"YEDEK1", &TTSVLGlobal::purchaseSpecialTaxAccount},
    {"YEDEK2", &TTSVLGlobal::salesSpecialTaxAccount},
    {"YEDEK3", &TTSVLGlobal::purchaseReturnSpecialTaxAccount},
    {"YEDEK4", &TTSVLGlobal::salesReturnSpecialTaxAccount},
    {"yedek16", &TTSVLGlobal::mixedParcels},
    {"yedek17", &TTSVLGlobal::extraSwitch17},
    {"YEDEK19", &TTSVLGlobal::skipsSpecialAccountClosing},
    {"YEDEK20", &TTSVLGlobal::banksIntegrated},
};

// Read by integration() from the same TBLPARAM row as the lists around it; the member types of
// TCari_entegre decide how a column is read.
constexpr ParameterColumn<TCari_entegre> accountColumns[]{
    {"muh_mustd", &TCari_entegre::MuhMustd},
    {"muh_satd", &TCari_entegre::MuhSatd},
    {"must_hes_kod", &TCari_entegre::MustHesKod},
    {"sat_hes_kod", &TCari_entegre::SatHesKod},
};

constexpr ParameterColumn<TStok_entegre> stockColumns[]{
    {"alis_hes_det", &TStok_entegre::AlisHesDet},     {"alis_hes_kod", &TStok_entegre::AlisHesKod},
    {"iadeal_hes_kod", &TStok_entegre::IadeAlHesKod}, {"satis_hes_det", &TStok_entegre::SatisHesDet},
    {"satis_hes_kod", &TStok_entegre::SatisHesKod},   {"iadesat_hes_kod", &TStok_entegre::IadeSatHesKod},
    {"sat_hes_kod1", &TStok_entegre::SatHesKod1},     {"sat_hes_kod2", &TStok_entegre::SatHesKod2},
    {"sat_hes_kod3", &TStok_entegre::SatHesKod3},
};

// Names that end in an underscore, such as kdv_oran_, belong to the numbered lists. The accounts
// of discounts, AlisHesKodIsk and VeriskHesKod, are not here because discountAccounts() takes them
// from TBLFATUISK.
constexpr ParameterColumn<TFatura_entegre> invoiceColumns[]{
    {"satis_fatura_ent", &TFatura_entegre::SatisFaturaEnt},
    {"alis_fatura_ent", &TFatura_entegre::AlisFaturaEnt},
    {"depo_trans_ent", &TFatura_entegre::DepoTransEnt},
    {"okod1_satmuhkodd", &TFatura_entegre::Okod1SatMuhKodd},
    {"satis_kod_adedi", &TFatura_entegre::SatisKodAdedi},
    {"kodun_degeri_", &TFatura_entegre::KodunDegeri},
    {"satis_kodu_", &TFatura_entegre::SatisKodu},
    {"sat_isk_ent", &TFatura_entegre::SatIskEnt},
    {"alis_isk_ent", &TFatura_entegre::AlisIskEnt},
    {"ozelkod2degisim", &TFatura_entegre::Ozelkod2Degisim},
    {"ozelkod2degeri", &TFatura_entegre::Ozelkod2Degeri},
    {"alism_hes_kod_", &TFatura_entegre::AlismHesKod},
    {"satism_hes_kod_", &TFatura_entegre::SatismHesKod},
    {"mik_muha_gecsin", &TFatura_entegre::MikMuhaGecsin},
    {"sat_isk_al_degis", &TFatura_entegre::SatIskAlDegis},
    {"birden_fazla_kdv", &TFatura_entegre::BirdenFazlaKdv},
    {"kac_kdv", &TFatura_entegre::KacKdv},
    {"kdv_oran_", &TFatura_entegre::KdvOrani},
    {"ind_kdv_hes_kod_", &TFatura_entegre::IndKdvHesKod},
    {"tahed_kdv_hes_kod_", &TFatura_entegre::TahedKdvHesKod},
    {"iadekdvind_", &TFatura_entegre::IadeKdvInd},
    {"iadekdvode_", &TFatura_entegre::IadeKdvOde},
    {"malbazinda_iskonto", &TFatura_entegre::MalBazindaIskonto},
    {"hangi_iskonto", &TFatura_entegre::HangiIskonto},
    {"alisk_mbaz", &TFatura_entegre::AliskMbaz},
    {"satisk_mbaz", &TFatura_entegre::SatiskMbaz},
    {"alisk_hangi_satkod", &TFatura_entegre::AliskHangiSatkod},
    {"satisk_hangi_satkod", &TFatura_entegre::SatiskHangiSatkod},
    {"hangi_miktar", &TFatura_entegre::HangiMiktar},
    {"malBazKdv", &TFatura_entegre::MalBazKdv},
    {"YUVARLAMA_KODU", &TFatura_entegre::YuvarlamaKodu},
};

/// DOVIZLI_MUHASEBE, corrected by the inflation mode.
char currencyAccountingMode(char mode, char inflation) {
    // A pair of letters and what the pair turns into. A pair that is not listed leaves the mode as
    // it is, apart from 'N'.
    struct Correction {
        char mode, inflation, result;
    };
    // For example, mode 'E' with inflation 'E' becomes 'T' and with 'H' becomes 'I', while 'E'
    // with 'T' matches nothing and stays 'E'. The pairs are distinct, so their order does not
    // matter.
    constexpr Correction corrections[]{{'I', 'I', 'T'}, {'E', 'E', 'T'}, {'B', 'B', 'T'}, {'I', 'H', 'I'},
                                       {'E', 'H', 'I'}, {'B', 'I', 'I'}, {'B', 'E', 'I'}};
    for (const auto& correction : corrections)
        if (correction.mode == mode && correction.inflation == inflation) return correction.result;
    // No correction has 'N' as its mode, so 'N' gets here whatever the inflation letter is, and
    // turns into 'F'.
    return mode == 'N' ? 'F' : mode;
}

/// The letters that choose among fixed options, unlike the company's own special codes, are never beyond ASCII.
void requireAsciiSelectors(const TFatura_entegre& invoices) {
    // The cast below is needed because char may be signed: the byte 0xC7 would then count as -57
    // and pass the test, but as an unsigned char it is 199 and is refused. Nothing in the load
    // catches the error, so one such letter stops it.
    for (const char letter : {invoices.Ozelkod2Degeri, invoices.HangiIskonto, invoices.AliskHangiSatkod,
                              invoices.SatiskHangiSatkod, invoices.HangiMiktar, invoices.SatisKodu[1],
                              invoices.SatisKodu[2], invoices.SatisKodu[3], invoices.SatisKodu[4]})
        if (static_cast<unsigned char>(letter) > 127) throw ERangeError{};
}

/// Reads one table after another through the same query.
class ParameterLoader {
public:
    // The row reads through the same query that the steps reopen. A step must therefore take what
    // it needs from its result before the next OpenSQL().
    ParameterLoader(TG_VClass& company, TXQuery& query) : company_{company}, query_{query}, row_{query} {}

    // Looks the company up by the name of its Oracle user, or elsewhere of its database, trimmed
    // and in capitals: "ornek " is sought as "ORNEK". The outer join keeps the branch's row even
    // if the list of companies has no such entry.
    void branchParameters() {
        const auto key = upperAscii(trim(onOracle() ? company_.VeriTabaniKullanicisi : company_.VeriTabaniAdi));
        const bool found = query_.OpenSQL(sql(
            "Select PRM.*, SIRK.SIRKETYILI KAVSIRKETYILI From TBLPARAM PRM LEFT OUTER JOIN {} SIRK ON (SIRK.SIRKET = {} )  where {}",
            QualifiedTableName("KAVRIN", "SIRKETLER30"), key, company_.KapsamKosulu()));
        // Without a row the mark is -1, which hasParameterRow() tests for, and the load goes on
        // with the defaults that the reads below supply.
        company_.parameterRowMark = found ? row_.integer("yedek33") : -1;
        company_.SirketYili = narrow<std::uint16_t>(row_.integer("KAVSIRKETYILI"));
        // The column may be absent from the table, hence the question before reading it. A blank
        // name is replaced by the key, so that the company has something to be shown as.
        company_.FirmaAdi = row_.has("FIRMA_ADI") ? row_.text("FIRMA_ADI") : "";
        if (isBlank(company_.FirmaAdi)) company_.FirmaAdi = key;

        // The record is named in the template argument because the session derives from both
        // structs. These two reads must come before currencies(), which looks at the ParaBirimi
        // they have just stored.
        row_.readInto<THLVLGlobal>(company_, sessionColumns);
        row_.readInto<TTSVLGlobal>(company_, companyColumns);
        convertedSwitches();
        currencies();
        accountLevels();
        integration();
        appearance();
    }

    // Filtered by plant, unlike TBLPARAM, which is read per branch. Both letters default to 'T', a
    // pair that currencyAccountingMode() passes through as 'T'.
    void accountingParameters() {
        query_.OpenSQL(AddNoLockHint(
            sql("SELECT DOVIZLI_MUHASEBE, REF, YEDEK4,YEDEK8 FROM TBLMUHAPRM WHERE {}", company_.IsletmeKosulu())));
        company_.vouchersByBranch = row_.isOn("YEDEK4");
        company_.DovizliMuhasebe =
            currencyAccountingMode(row_.letter("DOVIZLI_MUHASEBE", 'T'), row_.letter("YEDEK8", 'T'));
        company_.MuhRef = row_.isOn("REF");
    }

    // The try covers the reading as well as the query, so a missing table and a text that is no
    // number end alike. Setting 0 also clears the number of an earlier load.
    void currentAccountParameters() {
        try {
            query_.OpenSQL(sql("SELECT C_YEDEK1 FROM TBLCARIPARAM WHERE {}", company_.IsletmeKosulu()));
            company_.accountExtraNumber = row_.integer("C_Yedek1");
        } catch (const Exception&) {
            company_.accountExtraNumber = 0; // No reason to refuse the login.
        }
    }

    void stockParameters() {
        query_.OpenSQL(sql(
            "SELECT OZEL_MALIYET, C_YEDEK2, C_YEDEK5 ESNEKYAP, C_YEDEK6, C_YEDEK7, C_YEDEK8 ESNACIKTIP FROM TBLSTOKPARAM WHERE {}",
            company_.IsletmeKosulu()));
        company_.EsnekYapi = row_.isOn("ESNEKYAP");
        const char description = row_.letter("ESNACIKTIP", 'Y');
        // Just 'K' and 'A' are taken as stored; another letter, or none, becomes 'Y'. The 'K' in
        // the struct therefore holds only until the first load.
        company_.EsnekAciklamaTipi = description == 'K' || description == 'A' ? description : 'Y';
        company_.OzelMaliyet = row_.isOn("OZEL_MALIYET");
        company_.stockAcrossBranches = row_.isOn("C_YEDEK2");
        company_.stockExtraText6 = row_.text("C_YEDEK6");
        company_.stockExtraText7 = row_.text("C_YEDEK7");
    }

    void logParameters() {
        query_.OpenSQL(sql("SELECT LOGTUTULSUN, RAPLOGAYAZILSIN, DUZELTESKITUT FROM TBLLOGPARAM WHERE {}",
                           company_.KapsamKosulu()));
        // These columns hold "1" for on, not 'E', so isOn() is not used. In a session with
        // LogsuzOturum set, the three switches are off whatever the table says.
        const auto logs = [&](std::string_view column) { return !company_.LogsuzOturum && row_.text(column) == "1"; };
        company_.LogTutulsun = logs("LOGTUTULSUN");
        company_.RapLogaYazilsin = logs("RAPLOGAYAZILSIN");
        company_.DuzeltEskiTut = logs("DUZELTESKITUT");
    }

    // Needs FaturaEntegrasyon from branchParameters(): if the accounts change with special code 2,
    // no fixed set is loaded and the step ends at once. Otherwise it takes the row without a
    // special code.
    void discountAccounts() {
        constexpr int discountCount = 5;
        auto& invoices = company_.FaturaEntegrasyon;
        if (invoices.Ozelkod2Degisim) return;
        try {
            if (!query_.OpenSQL(
                    sql("select * from TBLFATUISK where {} and ozelkod2degeri Is Null", company_.KapsamKosulu())))
                return;
            invoices.Ozelkod2Degeri = ' ';
            // The lists have room for seven discounts, but five are read here. Numbers 6 and 7
            // keep the empty state that integration() gave them.
            for (int number = 1; number <= discountCount; ++number) {
                invoices.AlisHesKodIsk[number] = row_.text("ALIS_HES_KOD_" + std::to_string(number));
                invoices.VeriskHesKod[number] = row_.text("VERISK_HES_KOD_" + std::to_string(number));
            }
        } catch (const Exception&) {
            // Swallowed: no reason to refuse the login, as a posting that needs one of the accounts fails on its empty
            // code.
        }
    }

    // Sorts the plant's active branches into the head office and the rest. Rows 0 marked 'E', 1
    // and 2 give MerkezSubeKodu 0 and the list {1, 2}, so SubeSayisi() is 2 and does not count the
    // head office.
    void branches() {
        // Without this, loading again would append the branches a second time.
        company_.SubeListesi.clear();
        for (const auto& branch : query_.rows(sql(
                 " SELECT SUBE_KODU, MERKEZMI FROM TBLSUBELER  Where SUBE_KODU > -1 AND {}='E' AND ISLETME_KODU = {}",
                 SqlIsNull("AKTIF", TFieldType::ftString), company_.IsletmeKodu))) {
            const auto code = branch["SUBE_KODU"].AsSmallInt();
            if (branch["MERKEZMI"].AsString() == "E")
                company_.MerkezSubeKodu = code;
            else
                company_.SubeListesi.push_back(code);
        }
    }

private:
    // Handles the switches that the column lists cannot. The letters are capitalised first, so 'e'
    // counts as 'E', and a missing letter becomes 'H', which is off.
    void convertedSwitches() {
        const auto capital = [&](std::string_view column) { return upperAscii(row_.letter(column, 'H')); };
        company_.Proje = capital("yedek11") == 'E';
        company_.tracksSerials = capital("yedek12") == 'E';
        company_.WorkPlaceVarmi = capital("WorkPlaceVarmi") == 'E';
        company_.FormBaziGuvenlik = capital("FORMBAZIGUVENLIK") == 'E';
        company_.SetIleriGuvenlikSistemi(capital("IleriGuvenlikSistemi"));
        company_.ScriptSystem = row_.has("SCRIPTSYSTEM") && row_.isOn("SCRIPTSYSTEM");

        // Turns the number into text and takes its first character: 23 gives '2' and 0 gives '0'.
        // The text of a number is never empty, so front() is valid.
        const auto firstDigit = [&](std::string_view column) { return std::to_string(row_.integer(column)).front(); };
        company_.purchaseReturnDiscountDigit = firstDigit("yedek21");
        company_.salesReturnDiscountDigit = firstDigit("yedek22");
        company_.purchaseSpecialTaxDigit = firstDigit("yedek23");
        company_.salesSpecialTaxDigit = firstDigit("yedek24");
        company_.salesReturnDiscountsByItem = row_.integer("yedek25") == 1;
        company_.zrbPrograms = row_.integer("Yedek34") == 1;
    }

    void currencies() {
        company_.FirmaDovizTipi = row_.smallNumber("Firma_dov_tipi");
        company_.DovizCevrim = row_.smallNumber("Doviz_cevrim");
        // A stored currency keeps its stored subunit, even a blank one. If the currency is blank,
        // both names are replaced together, so that a subunit from the row cannot end up beside
        // "TL".
        if (!isBlank(company_.ParaBirimi)) return;
        company_.ParaBirimi = "TL";
        company_.ParaAltBirimi = company_.YTLSirket() ? "Kr" : "";
    }

    // The lengths come from the columns Seviyeler1 to Seviyeler8. All eight are read whatever
    // hs_sev says, so levels beyond that number may hold lengths too.
    void accountLevels() {
        constexpr int storedLevels = 8;
        auto& levels = company_.MuhRec;
        levels.HesapSeviyeSabit = row_.isOn("hes_sev_sab");
        levels.HesapSeviyeSayisi = row_.smallNumber("hs_sev");
        for (int level = 1; level <= storedLevels; ++level)
            levels.SeviyeUzunlugu(level) = row_.smallNumber("Seviyeler" + std::to_string(level));
    }

    void integration() {
        company_.MSenEntegrasyon = {row_.isOn("msen_ent"), row_.text("msen_hes_kod")};
        company_.MCekEntegrasyon = {row_.isOn("mcek_ent"), row_.text("mcek_hes_kod")};
        company_.BSenEntegrasyon = {row_.isOn("bsen_ent"), row_.text("bsen_hes_kod")};
        company_.BCekEntegrasyon = {row_.isOn("bcek_ent"), row_.text("bcek_hes_kod")};
        row_.readInto(company_.CariEntegrasyon, accountColumns);
        row_.readInto(company_.StokEntegrasyon, stockColumns);
        company_.FaturaEntegrasyon = {}; // The discount accounts of an earlier load must not survive.
        row_.readInto(company_.FaturaEntegrasyon, invoiceColumns);
        // Has to follow readInto(), as it checks the letters just read.
        requireAsciiSelectors(company_.FaturaEntegrasyon);

        // The three columns count as a set: if one of them is absent from the table, all three
        // switches are off, and the others are not read.
        const bool known = row_.has("MUHENTEG") && row_.has("MUHCEVRIMICI") && row_.has("MUHTERSKAYIT");
        company_.MuhEnteg = known && row_.integer("MUHENTEG") == 1;
        company_.MuhCevrimici = known && row_.integer("MUHCEVRIMICI") == 1;
        company_.MuhTersKayit = known && row_.integer("MUHTERSKAYIT") == 1;
    }

    void appearance() {
        company_.BaslikRengi = static_cast<TColor>(row_.integer("YEDEK31"));
        const auto formColour = static_cast<TColor>(row_.integer("Yedek32"));
        // A stored 0 means that no colour was chosen and gives the colour of button faces. Black
        // is 0 as well, so it cannot be picked for forms; the title colour above is taken as
        // stored.
        company_.FormRengi = formColour == 0 ? clBtnFace : formColour;
        // An empty column counts as 'H'. A letter other than these three leaves HizliRehber at its
        // former value.
        switch (row_.letter("HIZLIREHBERKULLAN", 'H')) {
        case 'H': company_.HizliRehber = QuickLookup::off; break;
        case 'E': company_.HizliRehber = QuickLookup::on; break;
        case 'D': company_.HizliRehber = QuickLookup::detailed; break;
        default: break;
        }
    }

    // Both are borrowed, so the loader must not outlive the call that made it.
    TG_VClass& company_;
    TXQuery& query_;
    ParameterRow row_;
};

} // namespace

// May be called again for the same session: lists and integration records are reset before they
// are refilled. IsletmeKodu has to be set beforehand, since the conditions on the plant are built
// from it.
void TG_VClass::ParametreleriYukle(TXQuery& query) {
    CustomPrm.Reload();

    ParameterLoader load{*this, query};
    load.branchParameters();
    // This switch and zrbPrograms have just come from TBLPARAM, so neither test may move above
    // branchParameters(). The objects are made only when their switch is on.
    if (IslTipBazHesKodDegisim) IslemHesKodlariOlustur();
    if (zrbPrograms) ZRBPrgObjOlustur();
    load.accountingParameters();
    load.currentAccountParameters();
    load.stockParameters();
    load.logParameters();
    SetModulNo(loginModule);
    load.discountAccounts();
    load.branches();
    SMSAcik = KavPrgParams{0}.DegerOku("SMSACIK") == "E";

    // Replaces the whole set, so defaults added earlier are gone after a load. Both codes are
    // stored as text; plant 1 becomes "1".
    VarsayilanAlanDegerleri = {{"SUBE_KODU", GetSubeKoduMetni()}, {"ISLETME_KODU", std::to_string(IsletmeKodu)}};
    // Loading again also puts the working date back to today, whatever had been chosen before.
    SetCalismaTarihi(today());
}

} // namespace talvoren
