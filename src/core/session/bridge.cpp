#include "core/session/bridge.hpp"

#include "core/parameters/company_bridge.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using Store = CustomParameters;

std::optional<int> SubeKodu(SessionBridge& self) {
    if (self.environment().GetSubeKoduMetni().empty()) return std::nullopt;
    return self.environment().GetSubeKodu();
}

int SeviyeUzunlugu(AccountLevels& self, int level) {
    return self.values().SeviyeUzunlugu(level);
}

void SetSeviyeUzunlugu(AccountLevels& self, int level, std::uint8_t length) {
    self.values().SeviyeUzunlugu(level) = length;
}

} // namespace

Ref<SessionBridge> SessionBridge::of(const TBasisDataGlobal& kept) {
    if (!kept.Session()) return nullptr;
    if (kept.Session()->asCompany()) return makeObject<CompanyBridge>(kept);
    return makeObject<SessionBridge>(kept);
}

Ref<AccountLevels> SessionBridge::AccountRecord() {
    if (!accountLevels_) accountLevels_ = makeObject<AccountLevels>(kept_, environment().MuhRec);
    return accountLevels_;
}

Ref<CustomParameters> SessionBridge::CustomPrm() {
    if (!customParameters_) customParameters_ = makeObject<CustomParameters>(kept_, environment().CustomPrm);
    return customParameters_;
}

const Class& SessionBridge::staticClass() {
    using V = THLVLGlobal;
    static const Class table =
        Class::of<SessionBridge>("IVLBasisClass", "{8BB15F6F-040D-4031-8967-89449C9A6092}")
            .record(&SessionBridge::values)
            .field("VeriTabaniTipi", &V::VeriTabaniTipi, "0 SQL Server, 2 Oracle")
            .readOnly()
            .field("VeriTabaniKullanicisi", &V::VeriTabaniKullanicisi, "The database login")
            .readOnly()
            .property("SubeKodu", SubeKodu, "The branch; Empty when none is set")
            .field("KullaniciNo", &V::KullaniciNo, "The user's number")
            .readOnly()
            .field("KullaniciAdi", &V::KullaniciAdi, "The user's name")
            .readOnly()
            .field("TrhKilitBas", &V::TarihBaslangic, "The first day that the user may write to")
            .readOnly()
            .field("TrhKilitBit", &V::TarihBitis, "The last")
            .readOnly()
            .field("DilNumarasi", &V::DilNumarasi, "The language's number")
            .field("MaxGirisSayi", &V::MaxGirisSayi, "The limit of the user's logins")
            .readOnly()
            .field("LogTutulsun", &V::LogTutulsun, "Changes of data are logged")
            .readOnly()
            .field("FirmaAdi", &V::FirmaAdi, "The company's name")
            .property("AccountRecord", &SessionBridge::AccountRecord, "How account codes are divided into levels")
            .field("OtomatikIslemTipi", &V::OtomatikIslemTipi, "Operations run without asking")
            .field("Yedek11", &V::Proje, "Projects are in use")
            .field("DovizliMuhasebe", &V::DovizliMuhasebe, "The letter of the foreign-currency accounting mode")
            .field("EPostaVar", &V::EPostaVar, "E-mail is in use")
            .field("SmtpSName", &V::SmtpSName, "The mail server")
            .field("SmtpUName", &V::SmtpUName, "Its user")
            .field("OzelMaliyet", &V::OzelMaliyet, "Special costing is in use")
            .field("Yedek15", &V::bankExchangeDifferences,
                   "Bank movements of cheques and notes carry exchange differences")
            .field("RapLogaYazilsin", &V::RapLogaYazilsin, "Report runs are logged")
            .readOnly()
            .field("AdminMi", &V::AdminMi, "The user is an administrator")
            .readOnly()
            .field("IleriGuvenlikSistemi", &V::IleriGuvenlikSistemi, "The level of advanced security; -1 for none")
            .readOnly()
            .field("DuzeltEskiTut", &V::DuzeltEskiTut, "Changes are logged with the old row")
            .readOnly()
            .field("GrupKodu", &V::GrupKodu, "The user's group; -1 for none")
            .readOnly()
            .field("WorkPlaceVarmi", &V::WorkPlaceVarmi, "The company runs the workplace system")
            .field("FormBaziGuvenlik", &V::FormBaziGuvenlik, "Forms have rights of their own")
            .readOnly()
            .field("SirketYili", &V::SirketYili, "The company's year")
            .field("ParaBirimi", &V::ParaBirimi, "The name of its currency")
            .field("KurusAdi", &V::ParaAltBirimi, "That of a hundredth")
            .field("IslTipBazHesKodDegisim", &V::IslTipBazHesKodDegisim, "Account codes change with the operation")
            .field("VeriTabaniSunucusu", &V::VeriTabaniSunucusu, "The database server")
            .readOnly()
            .field("VeriTabaniKarakterCevir", &V::VeriTabaniKarakterCevir, "Turkish letters are stored as they are")
            .readOnly()
            .field("ScriptSystem", &V::ScriptSystem, "The company runs the script system")
            .readOnly()
            .field("SmsAcik", &V::SMSAcik, "Text messages are sent")
            .field("CalismaModu", &V::KavrinAppEnv, "Anything but 0 forbids modal windows")
            .range(0, 255)
            .field("VeriTabaniAdi", &V::VeriTabaniAdi, "The database")
            .readOnly()
            .field("CalismaKulturNumarasi", &V::CalismaKulturu, "The culture; 2 and 6 use the Persian calendar")
            .range(0, 255)
            .property(
                "KapsamAlani", [](SessionBridge& self) { return std::string{self.environment().GetKapsamAlani()}; },
                "The column that limits rows to the branch")
            .property("CustomPrm", &SessionBridge::CustomPrm, "The custom program parameters")
            .field("Yedek34", &V::zrbPrograms, "The ZRB programs are enabled")
            .property(
                "BosMetin", [](SessionBridge&) { return std::string{}; }, [](SessionBridge&, const std::string&) {},
                "Empty; a put changes nothing")
            .build();
    return table;
}

const Class& CustomParameters::staticClass() {
    static const Class table =
        Class::of<Store>("ICustomPrm", "{82C61271-43A7-4A04-BDB3-CB9080849810}")
            .method(
                "Exists",
                [](Store& self, std::string_view group, std::string_view key) {
                    return self.values().Exists(group, key);
                },
                "Group, Key", "Whether the parameter is there, and so whether its switch is on")
            .property(
                "Count", [](Store& self) { return self.values().Count(); }, "The number of parameters")
            .method(
                "GroupOf", [](Store& self, int index) { return self.values().GroupOf(index); }, "Index",
                "The group of a parameter, from 0 in the order of their arrival")
            .method(
                "KeyOf", [](Store& self, int index) { return self.values().KeyOf(index); }, "Index", "Its key")
            .method(
                "ValueOf", [](Store& self, int index) { return self.values().ValueOf(index); }, "Index", "Its value")
            .method(
                "ReadString",
                [](Store& self, std::string_view group, std::string_view key) {
                    return self.values().ReadString(group, key);
                },
                "Group, Key", "A value; empty when there is none")
            .method(
                "ReadInteger",
                [](Store& self, std::string_view group, std::string_view key) {
                    return self.values().ReadInteger(group, key);
                },
                "Group, Key", "A whole number; fails when there is none")
            .method(
                "ReadFloat",
                [](Store& self, std::string_view group, std::string_view key) {
                    return self.values().ReadFloat(group, key);
                },
                "Group, Key", "A number, with either separator for the decimal one")
            .method(
                "ReadDate",
                [](Store& self, std::string_view group, std::string_view key) {
                    return self.values().ReadDate(group, key);
                },
                "Group, Key", "A date")
            .method(
                "Reload",
                [](Store& self) {
                    const auto scope = self.kept().enter();
                    self.values().Reload();
                },
                "Reads the parameters anew from the database; those added since are gone")
            .method(
                "Add",
                [](Store& self, std::string_view group, std::string_view key, std::string_view value) {
                    self.values().Add(group, key, value);
                },
                "Group, Key, Value", "Adds a parameter; one that is there keeps its value")
            .method(
                "ReadRaw", [](Store& self, std::string_view treeKey) { return self.values().ReadRaw(treeKey); },
                "TreeKey", "A value kept under a key of the caller's own")
            .method(
                "WriteRaw",
                [](Store& self, std::string_view treeKey, std::string_view value) {
                    self.values().WriteRaw(treeKey, value);
                },
                "TreeKey, Value", "Keeps a value under such a key")
            .build();
    return table;
}

const Class& AccountLevels::staticClass() {
    static const Class table =
        Class::of<AccountLevels>("IAccountRecord", "{3A8BA879-5869-4BC4-B053-A8D3F9F3243E}")
            .record(&AccountLevels::values)
            .field("SeviyeSabit", &TMuhRec::HesapSeviyeSabit, "Each level's part of a code has a fixed length")
            .field("SeviyeSayisi", &TMuhRec::HesapSeviyeSayisi, "The number of levels")
            .range(0, 255)
            .property("SeviyeUzunlugu(Level)", SeviyeUzunlugu, SetSeviyeUzunlugu,
                      "The length of a level's part, for the levels 1 to 10")
            .build();
    return table;
}

} // namespace talvoren
