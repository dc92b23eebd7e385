#include "core/data/connection/session_connections.hpp"
#include "core/data/failure_reason.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "platform/base/checked.hpp"
#include "root/login/stored_forms.hpp"
#include "root/session/kernel.hpp"
#include "root/session/sirket.hpp"

#include <fmt/core.h>

#include <random>

namespace talvoren {
namespace {

/// Of 28 bits, and so never negative.
std::int32_t newSessionId() {
    std::random_device source;
    return std::uniform_int_distribution<std::int32_t>{1, (1 << 28) - 1}(source);
}

std::shared_ptr<TG_VClass> OrtamOlustur(const TKernel& kernel) {
    auto environment = std::make_shared<TG_VClass>(kernel.environment().installation());
    environment->KavrinAppEnv = kernel.KavrinAppEnv();
    environment->FormBasligi = applicationName;
    return environment;
}

std::string_view nameOf(TQVLoginResult result) {
    constexpr std::array names{"OK",           "DBFailed",        "InvalidUser",    "InvalidPassword",
                               "LoginExpire",  "Blocked",         "Blocking",       "ChangePassword",
                               "NullPassword", "BlockedofChange", "InvalidPINCode", "PINCodeRequired"};
    return names.at(static_cast<std::size_t>(result));
}

} // namespace

TSirket::TSirket(TKernel& kernel, std::shared_ptr<TG_VClass> environment)
    : TMerkez{kernel},
      environment_{std::move(environment)},
      context_{TBasisDataGlobal{environment_.get()}},
      query_{std::make_unique<TXQuery>()} {}

TSirket::TSirket(TKernel& kernel, const Login& login) : TSirket{kernel, OrtamOlustur(kernel)} {
    const auto bracket = enter();
    applyDatabaseLogin(login);
    IntSubeKodu = login.branch;
    environment_->SetSubeKodu(login.branch);
    environment_->KullaniciAdi = trim(login.user);
    environment_->DBSessionId = login.unregisteredSessionId ? *login.unregisteredSessionId : newSessionId();

    SubeBilgisiOku();
    ParametreleriOku();
    GirisKontrol(login);
    KullaniciBilgisiOku(login.user);
    if (!login.unregisteredSessionId) {
        environment_->OturumGuncelle(true);
        registered_ = true;
    }
    SistemTablolariniEkle();
    KullaniciHaklariniYukle(environment_->KullaniciNo);
}

TSirket::TSirket(TKernel& kernel, const std::string& vtAdi) : TSirket{kernel, OrtamOlustur(kernel)} {
    environment_->SetVeriTabaniAdi(vtAdi);
    environment_->connections().makeReadOnly();
    SistemTablolariniEkle();
}

TSirket::TSirket(TKernel& kernel, TG_VClass& borrowed)
    : TSirket{kernel, std::shared_ptr<TG_VClass>{borrowed.shared_from_this(), &borrowed}} {
    IntSubeKodu = borrowed.GetSubeKodu();
    IntIsletmeKodu = borrowed.IsletmeKodu;
    userIsAdministrator_ = borrowed.AdminMi;
    caption_ = "TALVORENX";
}

TSirket::~TSirket() {
    if (!registered_) return;
    const auto bracket = enter();
    try {
        environment_->OturumGuncelle(false);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // A server that cannot be reached has dropped the session already.
    }
}

void TSirket::applyDatabaseLogin(const Login& login) {
    if (login.databaseType < TVTTipi::vtMSSQL || login.databaseType > TVTTipi::vtAS400) throw ERangeError{};
    const auto& configured = kernel().environment();
    // A script that names no login takes the settings' one: no server has a login that every script could assume.
    const bool fromSettings = login.databaseUser.empty() && login.databasePassword.empty();
    const auto& user = fromSettings ? configured.VeriTabaniKullanicisi : login.databaseUser;
    const bool byToken =
        login.databasePassword == databasePasswordToken && sameText(user, configured.VeriTabaniKullanicisi);

    environment_->VeriTabaniTipi = static_cast<TDataBaseType>(login.databaseType);
    environment_->SetVeriTabaniAdi(login.database);
    environment_->VeriTabaniKullanicisi = user;
    environment_->VeriTabaniSifresi = environment_->VeriTabaniSifresiHesapla(
        user, fromSettings || byToken ? configured.VeriTabaniSifresi : login.databasePassword);
}

void TSirket::SubeBilgisiOku() {
    const auto noBranch = fmt::format(" Şube Kodu : {} Şube Bulunamadı !..", IntSubeKodu);
    requireRow(sql("Select Sube_Kodu,MeRKEZMI,ISLETME_KODU FROM TBLSUBELER Where Sube_Kodu = {}", IntSubeKodu),
               noBranch);
    using C = TTSVLGlobal;
    static const RecordTable<C> branchFields{{"MERKEZMI", &C::MerkezSubeMi}, {"ISLETME_KODU", &C::IsletmeKodu}};
    branchFields.load(*query_, *environment_);
    IntIsletmeKodu = environment_->IsletmeKodu;

    requireRow(sql("SELECT ISLETME_KODU FROM TBLISLETMELER WHERE ISLETME_KODU > -1 AND AKTIF='E' AND ISLETME_KODU = {}",
                   IntIsletmeKodu),
               fmt::format("İşletme Kodu : {}{}", IntIsletmeKodu, noBranch));
}

void TSirket::requireRow(const SqlText& statement, const std::string& complaint) {
    if (!openOrReport(ErrorCode::notDefined, complaint, AddNoLockHint(statement)))
        SorguHatasiVer(ErrorCode::notDefined, complaint, *query_);
}

bool TSirket::openOrReport(ErrorCode Kod, const std::string& complaint, const SqlText& statement) {
    try {
        return query_->OpenSQL(statement);
    } catch (const Exception& failure) {
        // A connection that could not be made has left no error in the query. The company that cannot be reached is
        // then the whole story, and not what the statement looked for.
        if (query_->LastError().empty()) HataVer(Kod, firstCause(failure));
        SorguHatasiVer(Kod, complaint, *query_);
    }
}

void TSirket::ParametreleriOku() {
    environment_->ParametreleriYukle(*query_);
    if (!environment_->hasParameterRow())
        HataVer(
            ErrorCode::notDefined,
            fmt::format("{} No''lu şube için TBLPARAM tablosunda kayıt bulunamamıştır.", IntSubeKodu),
            "Yardımcı programlar altında ''Şirket/Şube Parametre Tanımları'' içerisinden şube parametrelerini tanımlayınız.");

    query_->OpenSQL(AddNoLockHint(sql("Select mh_hes_Ent From TBLPARAM where {}", environment_->KapsamKosulu())));
    environment_->MuhHesEnt = (*query_)["mh_hes_Ent"].AsChar('H') == 'E';
}

void TSirket::GirisKontrol(const Login& login) {
    using enum TQVLoginResult;
    constexpr std::string_view wrongPasswordText = "Kavrin kulanıcı şifresi hatalı.";

    const auto result = KullaniciDogrula(login.user, login.password);
    if (result == lrOK || (result == lrChangePassword && login.toChangePassword)) return;
    if (result == lrInvalidUser) HataVer(ErrorCode::unknownUser, unknownUserText, unknownUserText);
    if (result == lrInvalidPassword) HataVer(ErrorCode::wrongPassword, wrongPasswordText, wrongPasswordText);
    // The database's words follow the result, so that a row locked by another program's long run says so.
    const auto cause = result == lrDBFailed && !loginFailure_.empty() ? "\r\n" + loginFailure_ : std::string{};
    HataVer(result == lrDBFailed ? ErrorCode::operationFailed : ErrorCode::ruleBroken,
            "Kullanıcı kontrol işlemi sırasında hata oluştu.",
            fmt::format("Login result : {}{}", nameOf(result), cause));
}

void TSirket::KullaniciBilgisiOku(const std::string& user) {
    auto statement = sql("Select * From TBLKullanP");
    statement.addLine(sql("Where {}", session().KapsamKosulu()))
        .addLine(" AND ")
        .addLine(sql("( Kullanici_Isim = {})", storedUserName(user)));
    if (!openOrReport(ErrorCode::operationFailed, "Kullanıcı bilgileri alınamadı", statement))
        HataVer(ErrorCode::unknownUser, unknownUserText, unknownUserText);

    using G = THLVLGlobal;
    static const RecordTable<G> userFields{
        {"ADMINMI", &G::AdminMi},          {"TRH_KILIT_BAS", &G::TarihBaslangic},
        {"TRH_KILIT_BIT", &G::TarihBitis}, {"KULLANICI_NO", &G::KullaniciNo},
        {"GRUPKODU", &G::GrupKodu},
    };
    userFields.load(*query_, *environment_);
    userIsAdministrator_ = environment_->AdminMi;
    // Groups have negative numbers; anything else is no group.
    environment_->GrupKodu = std::min(environment_->GrupKodu, THLVLGlobal::noGroup);
}

void TSirket::SistemTablolariniEkle() {
    auto& tables = environment_->SistemTablolari;
    tables.insert(tables.end(), {"DOVIZ", "KUR", "MODUL", "PROGRAM", "SIRKETLER30", "TABLO", "KAVTBLS", "KAVFLDS",
                                 "KAVYAPI", "RAPSVDIR", "OZELREHBER", "FATALAN", "TAKVIMMAS", "TAKVIMTRA", "KAVRINJOB",
                                 "KAVSQLMAKRO", "EMAILBASLIK", "ULKESABIT", "SEHIRSABIT"});
}

} // namespace talvoren
