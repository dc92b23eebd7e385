#pragma once

#include "core/parameters/account_levels.hpp"
#include "core/parameters/custom_parameters.hpp"
#include "core/rights/rights_cache.hpp"
#include "core/session/context.hpp"
#include "core/session/session_values.hpp"
#include "platform/base/format_settings.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

class ExternalProvider;
class Ports;
class SessionConnections;
class Settings;
class SqlText;
class KeyFile;
struct Installation;
struct TIslemHesKodlari;
struct TZRBPrgObj;

/// The environment of one session: folders, database, user, switches and the working module. Plain values are the
/// fields of THLVLGlobal. It has no lock: one thread at a time works for a session.
///
/// Creating one does not make it current; SessionScope does. Create it with make_shared if snapshots may outlive it.
class TBasisClass : public THLVLGlobal, public std::enable_shared_from_this<TBasisClass> {
public:
    /// Reads the settings, then the command line, then the key file.
    explicit TBasisClass(std::shared_ptr<const Installation> installation, TKavrinProgram package = npVesk);
    virtual ~TBasisClass();
    TBasisClass(const TBasisClass&) = delete;
    TBasisClass& operator=(const TBasisClass&) = delete;

    virtual TG_VClass* asCompany() { return nullptr; }

    // The installation
    const std::shared_ptr<const Installation>& installation() const { return installation_; }
    const Ports& ports() const;
    const Settings& settings() const;
    std::string OrtakDizini() const { return KokDizin + "Ortak/"; }
    std::string DillerDizini() const { return KokDizin + "Diller/"; }
    std::string VTGuvenlikDizini() const { return KokDizin + "VTGuvenlik/"; }

    // The package
    TKavrinProgram GetKavrinProgram() const { return package_; }
    /// The module number under which the package's own programs are catalogued.
    int GetPaketProgramNo() const;
    /// The package's settings key; empty for a package that has none.
    std::string GetRegAnahtari() const;
    std::string GetFormBilgiAnahtari() const { return GetRegAnahtari() + "\\FormInfo"; }

    // The database
    SessionConnections& connections() const { return *connections_; }
    const std::shared_ptr<SessionConnections>& sharedConnections() const { return connections_; }
    /// The host's, if the session has one; else DBSessionId.
    std::string GetDBSessionIdText() const;
    /// On Oracle the name is the schema, and sets the login and its password instead: set the type first.
    void SetVeriTabaniAdi(const std::string& name);
    /// The password that a login really has, which the key file may derive.
    SecretText VeriTabaniSifresiHesapla(std::string_view userName, std::string_view password) const;
    SecretText SifreTuret(TKavrinProgram package, std::string_view userName, std::string_view password) const;
    /// Tells the database's change log who writes, from which program and which machine.
    std::string SorguBilgisiXml(bool logged) const;

    // The working module and program: those of the innermost NPSScope, else the session's own.
    std::int16_t GetModulNo() const;
    std::int16_t GetProgramNo() const;
    void SetModulNo(int number);
    void SetProgramNo(int number);
    /// Sets both of the session's own, and answers those that it had.
    ModuleProgram exchangeProgram(ModuleProgram program);

    // The branch
    /// 0 while none is set.
    std::int16_t GetSubeKodu() const { return branch_.value_or(0); }
    void SetSubeKodu(int code);
    /// Empty while none is set.
    std::string GetSubeKoduMetni() const;
    SqlText GetSubeKoduSQL() const;
    /// The column that limits the session's rows: SUBE_KODU for a company, else empty.
    virtual std::string_view GetKapsamAlani() const { return {}; }
    /// " (SUBE_KODU = 3) "
    SqlText KapsamKosulu() const;

    /// Whether the company's year is after the currency reform.
    bool YTLSirket() const { return SirketYili > 2004; }
    bool YoneticiVeScriptSistemi() const { return AdminMi && ScriptSystem; }
    /// 'H', or the level's digit.
    char GetIleriGuvenlikSistemi() const;
    void SetIleriGuvenlikSistemi(char letter);
    DateTime GetCalismaTarihi() const { return workingDate_; }
    void SetCalismaTarihi(DateTime date);

    // Named objects; null until they are made, and again after the custom parameters are reloaded.
    TIslemHesKodlari* GetIslemHesKodlari() const;
    TZRBPrgObj* GetZRBPrgObj() const;
    template <typename ReportList>
    ReportList* GetRaporListesi() const {
        return CustomPrm.NesneBul<ReportList>("TREPORTLIST");
    }

    FormatSettings formats;
    TCustomPrm CustomPrm;
    TMuhRec MuhRec;
    RightsCache rights;
    /// Null unless the library runs inside a host. A new session takes that of its creator's current session.
    std::shared_ptr<ExternalProvider> externalProvider;

private:
    void KayitDefteriOku();
    void PaketAnahtariOku();
    void KomutSatiriOku();
    void AnahtarDosyasiOku();

    std::shared_ptr<const Installation> installation_;
    TKavrinProgram package_;
    std::unique_ptr<const KeyFile> keyFile_;
    std::optional<std::int16_t> branch_;
    std::int16_t moduleNo_ = 0;
    std::int16_t programNo_ = 0;
    DateTime workingDate_;
    std::shared_ptr<SessionConnections> connections_;
};

/// A feature switch is on when the current session has a custom parameter of that name, whatever its value.
bool IsSwitchOn(std::string_view group, std::string_view key);

inline bool Kultur5Mi() {
    return session().CalismaKulturu == 5;
}
inline bool Kultur6Mi() {
    return session().CalismaKulturu == 6;
}

} // namespace talvoren
