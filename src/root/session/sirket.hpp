#pragma once

#include "core/rights/rights_cache.hpp"
#include "core/services/numeric_display.hpp"
#include "core/session/context.hpp"
#include "root/login/credentials.hpp"
#include "root/objects/merkez.hpp"

#include <array>

namespace talvoren {

class SqlText;
class TXQuery;

inline constexpr std::string_view applicationName = "TalvorenX";

/// 1 January 1900, for which a rights check leaves the dates out.
inline constexpr DateTime noDate{2.0};

enum class TQVHakTipi { htKayit, htDuzelt, htIptal, htIzle, htHakVarMi, htHepsi };

/// Makes a session current on this thread, as one program of the suite, until the scope ends.
class [[nodiscard]] ProgramBracket {
public:
    ProgramBracket(TBasisClass& environment, ModuleProgram program, std::string_view caption);
    ~ProgramBracket();
    ProgramBracket(const ProgramBracket&) = delete;
    ProgramBracket& operator=(const ProgramBracket&) = delete;

    /// What a bracket changes in its session.
    struct Working {
        ModuleProgram program;
        std::string caption;

        /// Puts these in force, and keeps those that were.
        void exchangeWith(TBasisClass& environment);
    };

private:
    SessionScope scope_;
    TBasisClass& environment_;
    Working outer_;
};

/// An object of a host application that lends its session.
class HostCore {
public:
    virtual TBasisDataGlobal DataGlobal() const = 0;

protected:
    ~HostCore() = default;
};

/// One open company: its database, branch, parameters and logged-in user. One thread at a time works with it.
/// The services that need higher floors are added in server/.
class TSirket : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// Opens the company and logs the user in.
    TSirket(TKernel& kernel, const Login& login);
    /// Can only read the named database, and has no branch, user or parameters.
    TSirket(TKernel& kernel, const std::string& vtAdi);
    /// Works in a company session of a host.
    TSirket(TKernel& kernel, TG_VClass& borrowed);
    ~TSirket() override;

    TG_VClass& environment() const { return *environment_; }
    SessionScope enter() const;
    ProgramBracket enter(ModuleProgram program) const;
    // The same brackets for clients, whose opening and closing are separate calls.
    void BeginVURBlock() { context_.Push(); }
    void EndVURBlock() { context_.Pop(); }
    void BeginVURBlockPrg(ModuleProgram program);
    void EndVURBlockPrg();

    /// The company logs changes of data.
    bool Log() const;
    /// 0 when no settings are found.
    int getirNDS(int KulNo, int ModNo, int ProgNo, TNDSTip NDSTip) const;
    bool HakKontrol(std::int16_t ModulNo, std::int16_t ProgramNo, TQVHakTipi HakTipi);
    TQVLoginResult KullaniciDogrula(const std::string& user, const GivenPassword& password);
    /// Of the session's own user.
    PasswordChange SifreDegistir(const GivenPassword& old, const NewPassword& wanted);

    /// The number of the last document of a kind that this session saved.
    const std::string& SonFaturaNo(int kind) const;
    void SetSonFaturaNo(int kind, std::string number);

    // What business objects write into new rows. Changing them leaves the environment as it is.
    std::int32_t IntSubeKodu = 0;
    std::int16_t IntIsletmeKodu = 0;

private:
    static constexpr int documentKindCount = 21;

    TSirket(TKernel& kernel, std::shared_ptr<TG_VClass> environment);

    // opening.cpp
    void applyDatabaseLogin(const Login& login);
    void SubeBilgisiOku();
    void requireRow(const SqlText& statement, const std::string& complaint);
    /// Opens the session's query; a database failure is reported as Kod, with the database's message as the detail.
    bool openOrReport(ErrorCode Kod, const std::string& complaint, const SqlText& statement);
    void ParametreleriOku();
    void GirisKontrol(const Login& login);
    void KullaniciBilgisiOku(const std::string& user);
    void SistemTablolariniEkle();

    void SetAdminKavrinKullanici(bool on);
    std::string DBConnectionParams() const;

    std::shared_ptr<TG_VClass> environment_;
    TBasisStackGlobal context_;
    std::unique_ptr<TXQuery> query_;
    std::string_view caption_;
    std::vector<ProgramBracket::Working> outerPrograms_;
    std::array<std::string, documentKindCount> lastNumbers_;
    /// Why the last login could not write the user's row.
    std::string loginFailure_;
    bool userIsAdministrator_ = false;
    bool registered_ = false;
};

} // namespace talvoren
