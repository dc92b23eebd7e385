// Where a Word output goes: its file, the printer or the text of a mail.

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "documents/model/keys.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "platform/base/zip_library.hpp"
#include "printing/engine/design_engine.hpp"
#include "printing/word/word_package.hpp"
#include "printing/word/word_print.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <array>
#include <fstream>
#include <sstream>

namespace talvoren {

namespace fs = std::filesystem;

using namespace word;

// Writes the package beside the target, under its name plus .yeni, and renames it over the target
// only once the archive has closed without error. A save that fails before then leaves the earlier
// file as it was. The work is done on a copy of parts_, in which the main part is replaced by the
// present state of document_.
void TWordBasim::Kaydet(const fs::path& file) const {
    auto parts = parts_;
    parts[std::string{documentPart}] = serialized(*document_);
    const auto temporary = fs::path{file}.concat(".yeni");
    try {
        createPrivateFile(temporary); // the archive keeps the rights of the file it replaces
    } catch (const Exception& failure) {
        RaiseWarning(fmt::format("\"{}\" yazılamadı. {}", file.string(), failure.what()));
    }
    int error = 0;
    // ZIP_TRUNCATE makes libzip disregard the content of the file just created instead of reading
    // it as an archive.
    zip_t* archive = libzip().zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) RaiseWarning(fmt::format("\"{}\" yazılamadı.", file.string()));
    bool failed = false;
    // The content types come first, as readers of the format expect.
    std::vector<const std::pair<const std::string, std::string>*> ordered;
    if (const auto types = parts.find(std::string{typesPart}); types != parts.end()) ordered.push_back(&*types);
    for (const auto& part : parts)
        if (part.first != typesPart) ordered.push_back(&part);
    for (const auto* part : ordered) {
        // The final 0 leaves the bytes in our hands. libzip reads them only in zip_close, so parts
        // has to live until then.
        zip_source_t* source = libzip().zip_source_buffer(archive, part->second.data(), part->second.size(), 0);
        if (!source ||
            libzip().zip_file_add(archive, part->first.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (source) libzip().zip_source_free(source);
            failed = true;
            break;
        }
    }
    // A failed close leaves the archive open.
    if (failed || libzip().zip_close(archive) != 0) {
        libzip().zip_discard(archive);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        RaiseWarning(fmt::format("\"{}\" yazılamadı.", file.string()));
    }
    std::error_code renamed;
    fs::rename(temporary, file, renamed);
    if (renamed) {
        fs::remove(temporary, renamed);
        RaiseWarning(fmt::format("\"{}\" yazılamadı.", file.string()));
    }
}

void TWordBasim::DosyayaKaydet() {
    // A blank name means that the dialog was dismissed or no name is known; nothing is written and
    // no error is raised.
    if (const auto name = DosyaAdiSor(); !isBlank(name)) Kaydet(name);
}

std::string TWordBasim::DosyaAdiSor() {
    auto settings = Settings::load();
    std::string name = settings.text(wordFileKey, "WordFileName");
    // Without a window the last file name stands, as nothing waits for a user.
    auto* form = findPort<WordFileFormPort>();
    if (!form) return name;
    const auto stored = name;
    if (!form->TfrmMsWordForm(name)) return {};
    // The settings are written only when the user chose another name, which the next call then
    // offers first.
    if (name != stored) {
        settings.set(wordFileKey, "WordFileName", name);
        settings.save();
    }
    return name;
}

void TWordBasim::YaziciyaGonder() {
    // A word processor prints the document; this system has none to drive.
    throw EMissingLibrary{"Word yazıcı çıktısı"};
}

void TWordBasim::PostaMetniUret() {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\r\n";
    appendHtml(body(*document_), html);
    html += "</body></html>\r\n";
    const auto file = engine_.isKlasoru() / "temp.html";
    createPrivateFile(file);
    std::ofstream output{file, std::ios::binary};
    output << html;
    // Closed before the test, because buffered text may fail to reach the disk only at this point,
    // and fileBytes below has to find the whole file.
    output.close();
    if (!output) RaiseWarning(fmt::format("\"{}\" yazılamadı.", file.string()));
    engine_.output = fileBytes(file);
}

} // namespace talvoren
