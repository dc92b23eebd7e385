#include "core/data/connection/session_connections.hpp"
#include "core/services/process.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/session/key_file.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace talvoren {
namespace {

constexpr std::array systemTables{
    "DOVIZ",      "KUR",       "MODUL",      "TABLO",     "KAVTBLS",      "KAVFLDS",        "KAVYAPI",     "RAPSVDIR",
    "OZELREHBER", "FATALAN",   "TAKVIMMAS",  "TAKVIMTRA", "KAVRINJOB",    "KAVSQLMAKRO",    "EMAILBASLIK", "ULKESABIT",
    "SEHIRSABIT", "ILCESABIT", "PRGOZELPRM", "YTLDOVIZ",  "ZRBNESNELERI", "KAVRINREGISTRY",
};

constexpr int rightToLeftLanguage = 2;
constexpr int maxNameLength = 50;

TDataBaseType databaseTypeNamed(std::string_view name) {
    constexpr std::array names{"MSSQL", "", "Oracle", "AS400"};
    const auto found = std::ranges::find_if(names, [&](std::string_view known) { return sameText(known, name); });
    return found == names.end() ? dtMsSQL : static_cast<TDataBaseType>(found - names.begin());
}

std::string defaultDateFormat(TDataBaseType type) {
    return type == dtMsSQL ? "mm/dd/yyyy" : type == dtOracle ? "dd/mm/yyyy" : "";
}

/// Of the first argument name=value. Only the name may carry slashes as a mark: those of a value belong to it.
std::string argumentValue(std::span<const std::string> arguments, std::string_view name) {
    for (const auto& argument : arguments) {
        const auto line = trim(argument);
        const auto equals = line.find('=');
        if (equals != std::string::npos && sameText(replaceAll(line.substr(0, equals), "/", ""), name))
            return line.substr(equals + 1);
    }
    return {};
}

std::string loggedName(std::string_view name) {
    return upperAscii(trim(leftText(name, maxNameLength)));
}

std::string computerName() {
    std::array<char, 256> name{};
    return gethostname(name.data(), name.size() - 1) == 0 ? loggedName(name.data()) : "";
}

std::string systemUserName() {
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
    return found ? loggedName(found->pw_name) : "";
}

bool runsRemotely() {
    return std::getenv("SSH_CONNECTION") || std::getenv("XRDP_SESSION");
}

} // namespace

TBasisClass::TBasisClass(std::shared_ptr<const Installation> installation, TKavrinProgram package)
    : installation_{std::move(installation)}, package_{package}, connections_{std::make_shared<SessionConnections>()} {
    if (const auto* creator = sessionOrNull()) externalProvider = creator->externalProvider;
    SistemTablolari.assign(systemTables.begin(), systemTables.end());
    KayitDefteriOku();
    KomutSatiriOku();
    if (ProgramDizini.empty()) ProgramDizini = KokDizin;
    WindowsKullaniciAdi = systemUserName();
    BilgisayarAdi = computerName();
    UzakOturum = runsRemotely();
    AnahtarDosyasiOku();
}

TBasisClass::~TBasisClass() {
    if (detail::currentSession == this) detail::currentSession = nullptr;
}

void TBasisClass::KayitDefteriOku() {
    const auto& stored = settings();
    const auto& arguments = installation_->arguments;
    DebugModu = HasCmdLineSwitch("DEBUG", arguments);

    const auto root = stored.text(suiteKey, "KokDizin");
    KokDizin = AddTrailingBackslash(root.empty() ? installation_->home.string() : root);
    if (stored.hasKey(suiteKey)) {
        RightToLeft = HasCmdLineSwitch("RIGHTTOLEFT", arguments) || stored.flag(suiteKey, "RightToLeft");
        if (stored.flag(suiteKey, "TurkceSayiFormati")) formats = FormatSettings::turkish();
    }
    if (const auto key = GetRegAnahtari(); !key.empty() && stored.hasKey(key)) PaketAnahtariOku();
    if (VeriTabaniTarihFormati.empty()) VeriTabaniTarihFormati = defaultDateFormat(VeriTabaniTipi);
}

void TBasisClass::PaketAnahtariOku() {
    const auto& stored = settings();
    const auto key = GetRegAnahtari();

    VeriTabaniAdi = stored.text(key, "VeriTabaniAdi");
    VeriTabaniTipi = databaseTypeNamed(stored.text(key, "VeriTabaniTipi"));
    VeriTabaniSunucusu = stored.text(key, "VeriTabaniSunucusu");
    VeriTabaniKullanicisi = stored.text(key, "VeriTabaniKullanicisi");
    VeriTabaniSifresi = stored.text(key, "VeriTabaniSifresi");
    VeriTabaniKarakterCevir = stored.flag(key, "VeriTabaniKarakterCevir");
    VeriTabaniTarihFormati = stored.text(key, "VeriTabaniTarihFormati");
    if (const char separator = letterAt(stored.text(key, "VeriTabaniSayiFormati"), 1))
        VeriTabaniOndalikAyraci = separator;

    DilNumarasi = narrow<std::uint8_t>(stored.integer(key, "DilNumarasi"));
    if (RightToLeft) DilNumarasi = rightToLeftLanguage;
    CalismaKulturu = narrow<std::uint8_t>(stored.integer(key, "CalismaKulturNumarasi"));
    ProgramDizini = AddTrailingBackslash(stored.text(key, "ProgramDizini"));
}

void TBasisClass::KomutSatiriOku() {
    const auto given = [&](std::string_view name) { return argumentValue(installation_->arguments, name); };
    const auto replace = [](std::string& setting, std::string value) {
        if (!value.empty()) setting = std::move(value);
    };

    replace(KokDizin, AddTrailingBackslash(given("KokDizin")));
    replace(ProgramDizini, AddTrailingBackslash(given("ProgramDizini")));

    const auto package = given("Paket");
    if (!package.empty() && (parseInteger(package) & 0xFF) != static_cast<int>(package_)) return;

    if (const auto name = given("VeriTabaniAdi"); !name.empty()) SetVeriTabaniAdi(name);
    replace(VeriTabaniKullanicisi, given("VeriTabaniKullanicisi"));
    if (auto password = given("VeriTabaniSifresi"); !password.empty()) VeriTabaniSifresi = std::move(password);
    replace(VeriTabaniSunucusu, given("VeriTabaniSunucusu"));
}

} // namespace talvoren
