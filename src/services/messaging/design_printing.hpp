#pragma once

#include "core/port_bundle.hpp"
#include "platform/windows/mail_windows.hpp"
#include "services/messaging/recipients.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvoren {

class TGnlFat;

/// One MODUL of an EPOSTADIZAYNBILGILERI document: how the mails of a notice kind are made.
struct ModulBilgisi {
    std::string EPOSTADIZAYN;
    std::string TIP;
    std::string DZNKOD;
    std::string SORULSUN;
    std::string EKOLARAKGONDERILSIN = "H";
};

/// The MODUL of the kind's letter; none for a text that is empty, malformed or has no such entry.
std::optional<ModulBilgisi> ModulBilgisiBul(int Tur, const std::string& DizaynBilgileri);

/// The form in which the user chooses an e-mail design.
class EmailDesignFormPort : public Port {
public:
    static constexpr std::string_view library = "EPosta Dizayn Sorgulama";

    /// The chosen design's number, -1 for none; `name` is put in the form first.
    virtual int TfrmEPostaForm(int DizaynTipi, const std::string& name) = 0;
};

/// The design of the kind with that name in the session's branch; nothing when there is none.
std::optional<EmailDesign> emailDesignNamed(int DizaynTipi, const std::string& name);

/// The number of the e-mail design of the kind; -1 when none is chosen or the named one does not exist.
int EPostaDizaynSec(int DizaynTipi, const std::optional<ModulBilgisi>& Modul);

/// Hands one document to a design library, to print it or to mail it to its recipients. A descendant knows the
/// library and the document; this base holds the printing and mailing sequences.
class TDizaynBasimObj {
public:
    enum class Mode : std::uint8_t { print = 0, mail = 1 };

    TDizaynBasimObj(TGnlFat& Fat, Mode EPostaModu, std::uint8_t BelgeTuru);
    virtual ~TDizaynBasimObj() = default;
    TDizaynBasimObj(const TDizaynBasimObj&) = delete;
    TDizaynBasimObj& operator=(const TDizaynBasimObj&) = delete;

    /// Prints or mails; a failure raises with the library's name.
    void Bas();

protected:
    virtual int DizaynTuru() = 0;
    virtual std::string KutuphaneAdi() = 0;
    virtual void EPostaHazirla() = 0;
    virtual void DizaynAyarla() = 0;
    virtual void DuzMetinHazirla() = 0;
    virtual void EPostaGovdesiOlustur() = 0;
    virtual void BelgeyiBas() = 0;

    TGnlFat& Fat;
    Mode EPostaModu;
    std::uint8_t BelgeTuru;
    int EPostaDizaynNo = -1;
    TMailList MailListe;
    std::vector<TMailList> MailListesi;
    int BildirimTuru = 16;
    std::string Govde;
    std::string Konu;
    std::string EkOlarak;
    std::string Ekler; ///< Files that the mail print made for the recipient, parted by ";".

private:
    void Sifirla();
    void EPostaIleGonder();
    /// False when the run is to stop: no design was chosen.
    bool mailTo(const TMailList& recipient);
    void send(const TMailList& recipient);
};

} // namespace talvoren
