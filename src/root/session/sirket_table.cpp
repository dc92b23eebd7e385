#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/numbers.hpp"
#include "root/session/operation_type.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {
namespace {

std::string MesajGetir(TSirket& self, int ModulNumarasi, int DilNum) {
    const auto bracket = self.enter();
    return ModuleMessageText(DilNum, ModulNumarasi);
}

std::string DateToDBStr(TSirket& self, DateTime date) {
    const auto bracket = self.enter();
    return DateToDbStr(date);
}

std::string FloatToDBStr(TSirket& self, double number) {
    const auto bracket = self.enter();
    return FloatToSqlStr(number).str();
}

double KavrinTamSayi(TSirket&, double Sayi, std::uint8_t Ondalik) {
    return RoundDecimal(Ondalik, Sayi);
}

std::string KavrinFloatToStr(TSirket& self, double Sayi, std::int16_t Ondalik, TQVNDSOndalikTipi mode) {
    const auto bracket = self.enter();
    return FormatNumber(Ondalik, mode != TQVNDSOndalikTipi::notTamGoster, Sayi);
}

bool OzelParametreVarmi(TSirket& self, std::string_view GrupAdi, std::string_view AnahtarAdi) {
    const auto bracket = self.enter();
    return IsSwitchOn(GrupAdi, AnahtarAdi);
}

TQVLoginResult KullaniciKontrol(TSirket& self, const std::string& user, const std::string& password) {
    return self.KullaniciDogrula(user, {password});
}

void changePassword(TSirket& self, const std::string& old, const std::string& wanted, const std::string& confirmation,
                    int& minimumLength, TSifreDegisimSonuc& result) {
    const auto change = self.SifreDegistir({old}, {wanted, confirmation});
    minimumLength = change.minimumLength;
    result = change.result;
}

void enterProgram(TSirket& self, std::int16_t ModulNo, std::int16_t ProgramNo) {
    self.BeginVURBlockPrg({ModulNo, ProgramNo});
}

} // namespace

const Class& TSirket::staticClass() {
    static const Class table =
        Class::of<TSirket>("ISirket", "{3E756C50-23C6-4B53-BCFF-B3AC9C1987A0}")
            .inherits<TMerkez>()
            .property(
                "Name", [](TSirket& self) { return self.environment().VeriTabaniAdi; }, &TSirket::SetName,
                "The company's database; a put fails with 1")
            .field("IntSubeKodu", &TSirket::IntSubeKodu, "The branch of new records")
            .field("IntIsletmeKodu", &TSirket::IntIsletmeKodu, "The plant of new records")
            .property(
                "SirketYili", [](TSirket& self) { return self.environment().SirketYili; }, "The company's year")
            .property(
                "YTLSirket", [](TSirket& self) { return self.environment().YTLSirket(); }, "The year is after 2004")
            .property("Log", &TSirket::Log, "The company logs changes of data")
            .property(
                "DBSessionId", [](TSirket& self) { return self.environment().DBSessionId; },
                "The session's id on the server")
            .property("DBConnectionParams", &TSirket::DBConnectionParams,
                      "The connection's settings, without the password")
            .property(
                "ModulIslemTipi", [](TSirket&) { return ModulIslemTipi(); },
                [](TSirket&, const OperationType& type) { SetModulIslemTipi(type); },
                "The operation type of ledger records; one for the whole process")
            .property(
                "AdminKavrinKullanici", [](TSirket& self) { return self.environment().AdminMi; },
                &TSirket::SetAdminKavrinKullanici, "The user acts as an administrator; only one can turn it on")
            .method("KullaniciKontrol", KullaniciKontrol, "KullaniciAdi, KullaniciSifresi, Sonuc",
                    "Checks a login; a TQVLoginResult")
            .method("SifreDegistir", changePassword, "Eskisifre, YeniSifre, Onaysifre, MinSifreUzunlugu, Sonuc",
                    "Changes the user's password; a TSifreDegisimSonuc")
            .method("HakKontrol", &TSirket::HakKontrol, "ModulNo, ProgramNo, HakTipi, Sonuc", "The user has that right")
            .method("OzelParametreVarmi", OzelParametreVarmi, "GrupAdi, AnahtarAdi, Sonuc", "The feature switch is on")
            .method("getirNDS", &TSirket::getirNDS, "KulNo, ModNo, ProgNo, NDSTip, Sonuc",
                    "The decimals of a kind of number")
            .method("SonFaturaNo", &TSirket::SonFaturaNo, "FatTip, Sonuc",
                    "The last number of that kind that this session saved")
            .method("MesajGetir", MesajGetir, "ModulNumarasi, DilNum, Sonuc", "The text of a module's message")
            .method("DateToDBStr", DateToDBStr, "prmDate, Sonuc", "The date as SQL wants it, without quotes")
            .method("FloatToDBStr", FloatToDBStr, "prmFloat, Sonuc", "The number as SQL wants it")
            .method("KavrinTamSayi", KavrinTamSayi, "Sayi, Ondalik, Sonuc", "Rounds half away from zero")
            .method("KavrinFloatToStr", KavrinFloatToStr, "Sayi, Ondalik, QVNDSOndalikTipi, Sonuc",
                    "The number for display")
            .method(
                "AktifYap", [](TSirket&, int, int) {}, "ModulNo, ProgNo", "Does nothing")
            .method("BeginVURBlock", &TSirket::BeginVURBlock, "Makes the session current on this thread")
            .method("EndVURBlock", &TSirket::EndVURBlock, "Undoes BeginVURBlock")
            .method("BeginVURBlockPrg", enterProgram, "ModulNo, ProgramNo", "The same, as that program")
            .method("EndVURBlockPrg", &TSirket::EndVURBlockPrg, "Undoes BeginVURBlockPrg")
            .build();
    return table;
}

} // namespace talvoren
