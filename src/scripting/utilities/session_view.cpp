#include "scripting/utilities/session_view.hpp"

#include "core/session/bridge.hpp"
#include "platform/automation/binding.hpp"

#include <functional>

namespace talvoren {
namespace {

using Self = KavrinCoreSession;
using Session = TBasisClass;

/// A field or a getter of the session.
auto fact(auto member) {
    return [member](Object&) { return std::invoke(member, session()); };
}

std::optional<int> SubeKodu(Self&) {
    if (session().GetSubeKoduMetni().empty()) return std::nullopt;
    return session().GetSubeKodu();
}

bool DovizliMuhasebe(Self&) {
    return session().DovizliMuhasebe == 'E';
}

Ref<DataGlobalObject> DataGlobal(Self&) {
    return makeObject<DataGlobalObject>();
}

} // namespace

const Class& KavrinCoreSession::staticClass() {
    static const Class table =
        Class::of<Self>("IKavrinCoreSession", "{0B0173A0-CDB4-460A-80DB-3AE97DE1F9DA}")
            .property("UzakOturum", fact(&Session::UzakOturum), "The process runs in a remote session")
            .property("KavrinProgram", fact(&Session::GetKavrinProgram), "The program package")
            .property("UygulamaHandle", fact(&Session::UygulamaHandle), "The host application's window")
            .property("DBSessionId", fact(&Session::DBSessionId), "The database session id")
            .property("ModulHandle", fact(&Session::ModulHandle), "The library's module handle")
            .property("VeriTabaniTipi", fact(&Session::VeriTabaniTipi), "0 SQL Server, 2 Oracle")
            .property("VeriTabaniKullanicisi", fact(&Session::VeriTabaniKullanicisi), "The database login")
            .property("KapsamAlani", fact(&Session::GetKapsamAlani), "The column that limits rows to the branch")
            .property("SubeKodu", SubeKodu, "The branch; Empty when none is set")
            .property("KullaniciNo", fact(&Session::KullaniciNo), "The user's number")
            .property("KullaniciAdi", fact(&Session::KullaniciAdi), "The user's name")
            .property("TarihBaslangic", fact(&Session::TarihBaslangic), "The first day that the user may write to")
            .property("TarihBitis", fact(&Session::TarihBitis), "The last")
            .property("FormBasligi", fact(&Session::FormBasligi), "The caption of the current form")
            .property("DilNumarasi", fact(&Session::DilNumarasi), "The language's number")
            .property("WindowsKullaniciAdi", fact(&Session::WindowsKullaniciAdi), "The operating system's user")
            .property("MaxGirisSayi", fact(&Session::MaxGirisSayi), "The limit of logins")
            .property("LogTutulsun", fact(&Session::LogTutulsun), "Changes of data are logged")
            .property("KokDizin", fact(&Session::KokDizin), "The root folder")
            .property("ProgramDizini", fact(&Session::ProgramDizini), "The program folder")
            .property("FirmaAdi", fact(&Session::FirmaAdi), "The company's name")
            .property("Proje", fact(&Session::Proje), "Projects are in use")
            .property("DovizliMuhasebe", DovizliMuhasebe, "The foreign-currency accounting mode is E")
            .property("EPostaVar", fact(&Session::EPostaVar), "E-mail is in use")
            .property("EnterIleIlerle", fact(&Session::EnterIleIlerle), "Enter goes to the next control")
            .property("Seslendirme", fact(&Session::Seslendirme), "Forms offer text to speech")
            .property("BilgisayarAdi", fact(&Session::BilgisayarAdi), "The computer's name")
            .property("RapLogaYazilsin", fact(&Session::RapLogaYazilsin), "Report runs are logged")
            .property("AdminMi", fact(&Session::AdminMi), "The user is an administrator")
            .property("GrupKodu", fact(&Session::GrupKodu), "The user's group; -1 for none")
            .property("SirketYili", fact(&Session::SirketYili), "The company's year")
            .property("ParaBirimi", fact(&Session::ParaBirimi), "The name of its currency")
            .property("ParaAltBirimi", fact(&Session::ParaAltBirimi), "That of a hundredth")
            .property("VeriTabaniSunucusu", fact(&Session::VeriTabaniSunucusu), "The database server")
            .property("ScriptSystem", fact(&Session::ScriptSystem), "The company runs the script system")
            .property("ModulNo", fact(&Session::GetModulNo), "The working module")
            .property("ProgramNo", fact(&Session::GetProgramNo), "The working program")
            .property("DataGlobal", DataGlobal, "The session itself, for yeniSirketAktifEXE")
            .property("CalismaTarihi", fact(&Session::GetCalismaTarihi), "The working date")
            .build();
    return table;
}

const Class& DataGlobalObject::staticClass() {
    static const Class table =
        Class::of<DataGlobalObject>("IDataGlobal", "{3D7A94C1-26B8-4E5F-9C03-E81F4B6A72D5}")
            .property(
                "Session", [](DataGlobalObject& self) { return SessionBridge::of(self.DataGlobal()); },
                "The session's values, which the suite's programs read and write")
            .property("DBSessionId", fact(&Session::DBSessionId), "The database session id")
            .build();
    return table;
}

} // namespace talvoren
