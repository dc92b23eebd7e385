/*
 * Prints a graphic layout from its template file. The constructor reads the layout's page row,
 * takes the engine's datasets and loads the template; RaporuBas then copies the rows, has a
 * BandReport lay them out into pages_ and sends those to the preview or the layout's channel.
 * PdfAktar writes whatever pages_ holds, so it needs a print before it. The template's functions
 * come back in through templateFunction, and current_ tells them which report is being laid out.
 * The designer's save replaces the file first and the loaded template after it.
 */
#include "printing/bands/report_print.hpp"

#include "core/data/query.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/design_engine.hpp"
#include "printing/engine/print_log.hpp"
#include "printing/exports/preview_exports.hpp"
#include "printing/page/painter.hpp"
#include "printing/ports.hpp"
#include "scripting/amount_words.hpp"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace talvoren {
namespace {

// 1,048,576 bytes; a file of exactly that size is still read.
constexpr std::uintmax_t largestTemplate = 1 << 20;
constexpr std::uint8_t recordPictures = 1;

// A layout without a row gives an empty name, which SablonDosyasiOku then refuses as a file that
// does not exist.
std::string templateFileOf(std::int32_t layout) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT DOSYAADI FROM FASTREPORTDIZAYN WHERE DIZAYNID = {}", layout))) return {};
    return trim(query["DOSYAADI"].AsString());
}

[[noreturn]] void cannotOpen(const std::string& file, const std::string& reason) {
    throw Exception{fmt::format("Cannot open file \"{}\". {}", file, reason)};
}

/// The first stored picture of the record of that code, into the picture item of that name when `report` has one.
Variant recordPicture(bands::BandReport* report, std::string_view pictureName, const std::string& code) {
    TXQuery record;
    auto text = sql("SELECT  * FROM EVRAK");
    text.addLine(sql("WHERE  KOD={}", code));
    text.addLine(sql("AND  TABLOTIPI={}", recordPictures));
    text.addLine(sql("AND EVRAKTIPI={}", 0));
    if (!record.OpenSQL(text)) return std::string{};
    const auto* item = report ? report->item(pictureName) : nullptr;
    // A name that the template lacks is no error: the bytes are still returned and nothing is
    // shown. An item of another kind is refused before the picture is fetched.
    if (item && item->kind != bands::ItemKind::picture) throw Exception{"Invalid class typecast"};
    TXQuery picture;
    picture.OpenSQL(AddNoLockHint(sql("SELECT BILGI FROM EVRAK WHERE KAYITNO = {}", record["KAYITNO"].AsInteger())));
    const auto bytes = picture.IsEmpty() ? Bytes{} : picture["BILGI"].AsBytes();
    // The record was found by now, so missing bytes are an error here, unlike a code without any
    // record, which gives an empty text.
    if (bytes.empty()) throw Exception{"JPEG bilgisi okunamadı !..."};
    if (item) report->loadPicture(pictureName, bytes);
    return std::string{bytes.begin(), bytes.end()};
}

/// The template's functions for a report that `report` lays out.
Variant templateFunction(bands::BandReport* report, std::string_view name, std::vector<Variant>& arguments) {
    const auto& formats = session().formats;
    // The language is cut to its lowest byte, in line with the Byte of the declaration: 257
    // becomes 1, English, and -1 becomes 255, which gives no words.
    if (name == "RAKAM2YAZI")
        return TFastReportBasim::Rakam2Yazi(arguments.at(0).toDouble(formats), arguments.at(1).toInt32(formats),
                                            static_cast<int>(arguments.at(2).toInt64(formats) & 0xFF));
    if (name == "SONUCDEGER") return TFastReportBasim::SonucDeger(arguments.at(0).toText(formats));
    if (name == "RESIMBAS")
        return recordPicture(report, arguments.at(0).toText(formats), arguments.at(1).toText(formats));
    return {};
}

} // namespace

std::string SablonDosyasiOku(const std::string& file) {
    if (file.empty()) cannotOpen(file, std::strerror(ENOENT));
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) cannotOpen(file, error.message());
    if (size > largestTemplate) cannotOpen(file, fmt::format("{} bayttan büyük.", largestTemplate));
    // Binary mode keeps the count of bytes read equal to the file's size; with line ends
    // translated, the read could come up short and count as a failure.
    std::ifstream input{file, std::ios::binary};
    std::string text(size, '\0');
    if (!input.read(text.data(), static_cast<std::streamsize>(size))) cannotOpen(file, std::strerror(errno));
    return text;
}

void SablonDosyasiYaz(const std::string& file, const std::string& text) {
    const auto cannotCreate = [&](const std::string& reason) {
        throw Exception{fmt::format("Cannot create file \"{}\". {}", file, reason)};
    };
    if (file.empty()) cannotCreate(std::strerror(ENOENT));
    const std::filesystem::path target{file};
    auto written = target;
    // The ending is added to the whole name, "a.txt" to "a.txt.yeni", so the draft lies in the
    // same folder and the rename stays within it.
    written += ".yeni";
    {
        createPrivateFile(written);
        std::ofstream output{written, std::ios::binary | std::ios::trunc};
        // The flush brings out a write error while the old file is still in place. The block then
        // closes the stream ahead of the rename.
        if (!output.write(text.data(), std::ssize(text)) || !output.flush()) cannotCreate(std::strerror(errno));
    }
    std::error_code error;
    std::filesystem::rename(written, target, error);
    if (error) {
        std::filesystem::remove(written, error);
        cannotCreate(error.message());
    }
}

// With no datasets, a template that reads a field fails in Hazirla, while SonucDeger and ResimBas
// still run their queries. No print object exists here, so the functions get the report from the
// callback and not from current_.
page::Document SablonuHazirla(const bands::ReportTemplate& report, const std::filesystem::path& folder) {
    auto functions = [](bands::BandReport& laying, std::string_view name, std::vector<Variant>& arguments) {
        return templateFunction(&laying, name, arguments);
    };
    bands::BandReport laying{report, {}, functions, folder};
    return laying.Hazirla();
}

// Separators go first, because removing one can bring two dots together: "./." becomes "..", then
// nothing, and ends as "Rapor". "A/../B" ends as "AB". Bytes of letters outside ASCII stay, thanks
// to the unsigned comparison.
std::string GuvenliDosyaAdi(std::string_view name) {
    std::string safe;
    for (const char c : name)
        if (c != '/' && c != '\\' && static_cast<unsigned char>(c) >= ' ') safe += c;
    for (auto at = safe.find(".."); at != std::string::npos; at = safe.find("..")) safe.erase(at, 2);
    safe = trim(safe);
    return safe.empty() ? "Rapor" : safe;
}

// The engine is kept by reference and must outlive this object. Without a page row the layout goes
// to the print queue with no printer chosen.
TFastReportBasim::TFastReportBasim(TBasim& engine) : engine_{engine} {
    if (auto page = DizaynGenelOku(engine.layoutNumber())) {
        genel_ = std::move(*page);
    } else {
        genel_.PRINTERPORT = channelNumber(PrintChannel::spooler);
        genel_.printerIndex = TGenel::noPrinter;
    }
    VeriKumeleriniBagla();
    SablonYukle();
}

// Defined here because the header only declares VeriKumesi, and destroying the vector of them
// needs the whole type.
TFastReportBasim::~TFastReportBasim() = default;

void TFastReportBasim::VeriKumeleriniBagla() {
    VeriKumeleriniBosalt();
    sets_ = engine_.VeriKumeleri();
}

void TFastReportBasim::VeriKumeleriniBosalt() {
    sets_.clear();
}

void TFastReportBasim::SablonYukle() {
    templateFile_ = templateFileOf(engine_.layoutNumber());
    templateText_ = SablonDosyasiOku(templateFile_.string());
    template_ = bands::readTemplate(templateText_, templateFile_.string());
}

// Copies the rows out of the queries for each print. A set without a query is left out, so a
// template field that names it raises as one that no dataset has.
std::vector<bands::DataSet> TFastReportBasim::datasets() {
    std::vector<bands::DataSet> read;
    for (auto& set : sets_)
        if (set.query) read.push_back(bands::DataSet::of(set.name, *set.query));
    return read;
}

void TFastReportBasim::RaporuBas(bool preview, std::int32_t printerIndex) {
    if (printerIndex == -1) printerIndex = 0;
    auto functions = [this](bands::BandReport&, std::string_view name, std::vector<Variant>& arguments) {
        return KullaniciFonksiyonu(name, arguments);
    };
    bands::BandReport report{template_, datasets(), functions, engine_.isKlasoru()};
    // The report lives on this stack frame, so the pointer is cleared on every way out, also when
    // the layout raises. Until then ResimBas can reach the report's picture items.
    current_ = &report;
    const ScopeExit done{[this] { current_ = nullptr; }};
    // Assigned only once the layout has succeeded; a failure leaves the pages of the print before.
    pages_ = report.Hazirla();
    output(preview, printerIndex);
}

void TFastReportBasim::output(bool preview, std::int32_t printerIndex) {
    // The preview comes before any look at the channel, so it shows whatever the layout would
    // print on.
    if (preview) {
        std::string whyNot;
        auto* windows = sessionWindows(&whyNot);
        if (!windows) throw Exception{whyNot};
        PreviewExports exports{pages_, engine_.sabit().DZNADI.str()};
        windows->previewPages(sessionWindowHost(), {.pages = pages_, .desk = &exports});
        return;
    }
    const auto channel = static_cast<PrintChannel>(genel_.PRINTERPORT);
    switch (channel) {
    case PrintChannel::spooler: PrintPages(pages_, printerIndex); return;
    case PrintChannel::graphic:
    case PrintChannel::stream: return; // The pages are the print; the caller shows or plays them.
    case PrintChannel::file: PdfAktar(session().ProgramDizini); return;
    // Every other channel number gets a PDF written to the path of its port.
    default: WritePdf(pages_, PortYolu(PortAdi(channelNumber(channel)))); return;
    }
}

// ---- The template's functions

Variant TFastReportBasim::KullaniciFonksiyonu(std::string_view name, std::vector<Variant>& arguments) {
    return templateFunction(current_, name, arguments);
}

// Only English uses the digits; language 0 passes the amount alone.
std::string TFastReportBasim::Rakam2Yazi(double amount, int digits, int language) {
    switch (language) {
    case 0: return YaziIleTutarDovizli(amount);
    case 1: return YaziIleTutarIngilizce(true, digits, amount);
    default: return {};
    }
}

Variant TFastReportBasim::SonucDeger(const std::string& text) {
    try {
        TXQuery query;
        query.OpenSQL(storedSql(text));
        // Checked before the rows, so a query with two columns is refused even when it finds
        // nothing.
        if (query.FieldCount() != 1) RaiseWarning("Dizaynda kullanılan SQL sorgulaması için birden fazla saha aktif");
        if (query.IsEmpty()) return Variant::null();
        const auto field = query.Fields(0);
        // The value is taken before MoveNext leaves its row; that step is there only to learn
        // whether a second row follows.
        auto value = field.IsNull() ? Variant::null() : field.AsVariant();
        query.MoveNext();
        if (!query.Eof()) RaiseWarning("Dizaynda kullanılan SQL sorgulaması için birden fazla kayıt aktif");
        return value;
    } catch (const EKavrinWarning&) {
        // Warnings pass unchanged. Any other failure is turned into a warning with the same
        // message, so callers have one type to handle.
        throw;
    } catch (const std::exception& failure) {
        throw EKavrinWarning{failure.what()};
    }
}

// Outside a print current_ is null: the bytes are still returned, but no picture item is filled.
Variant TFastReportBasim::ResimBas(std::string_view pictureName, const std::string& code) {
    return recordPicture(current_, pictureName, code);
}

// ---- The designer

void TFastReportBasim::TasarimKaydet(const std::string& text) {
    TXQuery query;
    query.TableName = "FASTREPORTDIZAYN";
    query.OpenSQL(sql("SELECT DOSYAADI FROM FASTREPORTDIZAYN WHERE DIZAYNID = {}", engine_.layoutNumber()));
    // Posting nothing verifies the user's right to change the module's records; the file is written only after it.
    query.Post();
    // The text must read as a template before the file is touched, and the members change only
    // after the file is written. A failure at either step leaves the loaded template in use.
    auto checked = bands::readTemplate(text, templateFile_.string());
    // The file name is read anew from the table. Without a row it is empty, and SablonDosyasiYaz
    // raises.
    SablonDosyasiYaz(query.IsEmpty() ? std::string{} : trim(query["DOSYAADI"].AsString()), text);
    template_ = std::move(checked);
    templateText_ = text;
}

bool TFastReportBasim::TasarimAc() {
    auto& designer = port<ReportDesignerPort>();
    // The designer starts from the text last loaded or saved by this object, not from a new read
    // of the file.
    const auto saved = designer.TasarimAc(engine_.sabit().DZNADI.str(), templateText_, bands::templateFunctions());
    if (!saved) return false;
    TasarimKaydet(*saved);
    return true;
}

std::filesystem::path TFastReportBasim::PdfAktar(const std::filesystem::path& folder) {
    try {
        auto target = folder / (GuvenliDosyaAdi(engine_.sabit().DZNADI.str()) + ".pdf");
        writeInPlaceOf(target, [&](const std::filesystem::path& draft) { WritePdf(pages_, draft); });
        return target;
    } catch (const std::exception& failure) {
        throw EKavrinWarning{failure.what()};
    }
}

} // namespace talvoren
