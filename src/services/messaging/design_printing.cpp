/*
 * Runs the sequence that prints one document or mails it to its recipients, and finds the e-mail
 * design for it. Bas resets the run's state, then either has the descendant set up and print, or
 * has it fill in the subject and recipients and takes these one at a time. For each recipient the
 * descendant makes Govde, from a design or as plain text, and send passes it to EPostaGonder. The
 * protected members carry the data between the steps, so EPostaHazirla must run before a body is
 * made and DizaynAyarla before EPostaGovdesiOlustur.
 */
#include "services/messaging/design_printing.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "services/messaging/senders.hpp"

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace talvoren {
namespace {

constexpr int generalModule = 255;
constexpr int designModule = 29;
enum Message { attachedBody = 2669, forInformation = 4708, designNotFound = 209 };
constexpr std::uint8_t subjectMarkedDocument = 1;
constexpr auto packageWithDesigns = TKavrinProgram::npPersonel; // Package 2 always mails with a design.

// pugixml answers a missing child with an empty node and empty text, so an absent element reads as
// "" and needs no check.
std::string childText(const pugi::xml_node& node, const char* name) {
    return node.child(name).text().get();
}

/// Characters that cannot stand in a file name become "_".
std::string fileNameOf(std::string_view subject) {
    std::string name{subject};
    // The cast to unsigned matters where char is signed: the bytes of UTF-8 letters would be
    // negative there and count as control characters. "Fatura A/12" becomes "Fatura A_12", and
    // Turkish letters stay.
    for (auto& c : name)
        if (std::string_view{"\\/:*?\"<>|"}.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 32)
            c = '_';
    return name.empty() ? "belge" : name;
}

/// A folder that only this process's user can enter, removed with all it holds.
class PrivateFolder {
public:
    PrivateFolder() {
        // mkdtemp writes the real name over the six X's, so the pattern must be a writable string
        // and holds the folder's path afterwards.
        auto pattern = (std::filesystem::temp_directory_path() / "talvoren-mail-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw Exception{"Geçici klasör açılamadı: " + pattern};
        path_ = pattern;
    }
    ~PrivateFolder() {
        // The overload with an error code does not throw for a file that cannot be removed, which
        // a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would own one folder, and the first to go would remove it under the other.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

std::optional<ModulBilgisi> ModulBilgisiBul(int Tur, const std::string& DizaynBilgileri) {
    pugi::xml_document document;
    if (DizaynBilgileri.empty() || !document.load_string(DizaynBilgileri.c_str())) return std::nullopt;
    const std::string letter{CariMailIslemKodu(Tur)};
    for (const auto modul : document.child("EPOSTADIZAYNBILGILERI").child("MODULBILGILERI").children("MODUL")) {
        if (childText(modul, "TIP") != letter) continue;
        ModulBilgisi found{.EPOSTADIZAYN = childText(modul, "EPOSTADIZAYN"),
                           .TIP = letter,
                           .DZNKOD = childText(modul, "DZNKOD"),
                           .SORULSUN = childText(modul, "SORULSUN")};
        // An absent element keeps the member's default "H"; one that is present but empty replaces
        // it with "". Only "E" makes send attach the body.
        if (modul.child("EKOLARAKGONDERILSIN")) found.EKOLARAKGONDERILSIN = childText(modul, "EKOLARAKGONDERILSIN");
        return found;
    }
    return std::nullopt;
}

std::optional<EmailDesign> emailDesignNamed(int DizaynTipi, const std::string& name) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT DIZAYNNO, DZNACIK FROM EPOSTADIZAYNSABIT\r\nWHERE {}\r\nAND DIZAYNTIPI = {}\r\n"
                           "AND DZNADI = {}",
                           session().KapsamKosulu(), DizaynTipi, name)))
        return std::nullopt;
    return EmailDesign{.number = query["DIZAYNNO"].AsInteger(), .description = query["DZNACIK"].AsString()};
}

// Without an entry the form opens empty, and with SORULSUN "E" it opens on the entry's design.
// Otherwise the named design is taken without asking, and a name that is not found shows a message
// and gives -1.
int EPostaDizaynSec(int DizaynTipi, const std::optional<ModulBilgisi>& Modul) {
    if (!Modul) return port<EmailDesignFormPort>().TfrmEPostaForm(DizaynTipi, {});
    if (Modul->SORULSUN == "E") return port<EmailDesignFormPort>().TfrmEPostaForm(DizaynTipi, Modul->DZNKOD);
    if (const auto design = emailDesignNamed(DizaynTipi, Modul->DZNKOD)) return design->number;
    ShowMessageBox(ModuleMessageText(designNotFound, designModule) + "\r\n" + Modul->DZNKOD, MessageKind::error);
    return -1;
}

TDizaynBasimObj::TDizaynBasimObj(TGnlFat& Fat, Mode EPostaModu, std::uint8_t BelgeTuru)
    : Fat{Fat}, EPostaModu{EPostaModu}, BelgeTuru{BelgeTuru} {}

void TDizaynBasimObj::Sifirla() {
    BildirimTuru = 16;
    MailListe = {};
    EPostaDizaynNo = -1;
    Govde.clear();
    Konu.clear();
    EkOlarak.clear();
    Ekler.clear();
    MailListesi.clear();
}

void TDizaynBasimObj::Bas() {
    // Asked for outside the try block, since the handler needs the name to report a failure.
    const auto library = KutuphaneAdi();
    try {
        Sifirla();
        if (EPostaModu == Mode::mail) return EPostaIleGonder();
        DizaynAyarla();
        BelgeyiBas();
    } catch (const Exception& failure) {
        RaiseDLLError(failure, library);
    }
}

void TDizaynBasimObj::EPostaIleGonder() {
    if (!session().EPostaVar) return;
    EPostaHazirla();
    // EPostaHazirla may fill the list or only MailListe; a single recipient becomes a list of one
    // here.
    if (MailListesi.empty()) MailListesi.push_back(MailListe);
    // The loop walks a copy, because the hooks that mailTo calls can change MailListesi and would
    // invalidate the iteration.
    for (const auto& recipient : std::vector{MailListesi})
        if (!mailTo(recipient)) return;
}

bool TDizaynBasimObj::mailTo(const TMailList& recipient) {
    MailListe = recipient;
    // Each recipient's own settings choose whether the body is attached.
    EkOlarak.clear();
    // Files made for the previous recipient must not go to this one.
    Ekler.clear();
    const auto modul = ModulBilgisiBul(BildirimTuru, recipient.DizaynBilgileri);
    const bool designed = session().GetKavrinProgram() == packageWithDesigns || (modul && modul->EPOSTADIZAYN == "E");
    if (designed) {
        // The number is kept for the rest of the run: with three designed recipients the choice is
        // made at the first and used for the other two.
        if (EPostaDizaynNo == -1) EPostaDizaynNo = EPostaDizaynSec(DizaynTuru(), modul);
        if (EPostaDizaynNo == -1) return false;
        if (session().GetKavrinProgram() != packageWithDesigns && modul) EkOlarak = modul->EKOLARAKGONDERILSIN;
        DizaynAyarla();
        EPostaGovdesiOlustur();
    } else {
        DuzMetinHazirla();
    }
    send(recipient);
    return true;
}

// A recipient without an address, or an empty body, is passed over without an error, and the run
// goes on with the next.
void TDizaynBasimObj::send(const TMailList& recipient) {
    if (recipient.EMail.empty() || Govde.empty()) return;
    auto subject = Konu;
    if (BelgeTuru == subjectMarkedDocument) subject += " - " + ModuleMessageText(forInformation, generalModule);
    if (trim(EkOlarak) != "E") {
        EPostaGonder(recipient.EMail, recipient.CCMail, subject, Ekler, Govde, true, true);
        return;
    }
    // Declared before the file is written and destroyed when the function ends, so the attachment
    // exists throughout the EPostaGonder call and is removed even if that raises.
    const PrivateFolder folder;
    const auto file = folder.path() / (fileNameOf(subject) + ".html");
    createPrivateFile(file);
    std::ofstream output{file, std::ios::binary};
    output << Govde;
    // Closed before the check, because a full disk may show only when the buffer is flushed.
    output.close();
    if (!output) throw Exception{file.string() + " yazılamadı."};
    EPostaGonder(recipient.EMail, recipient.CCMail, subject,
                 Ekler.empty() ? file.string() : file.string() + ";" + Ekler,
                 ModuleMessageText(attachedBody, generalModule), true, true);
}

} // namespace talvoren
