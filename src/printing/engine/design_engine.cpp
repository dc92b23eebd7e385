/*
 * Carries a layout through one print. DizaynOku must come first: it loads the layout and, for a
 * text layout, registers its event scripts. Bas then checks for an earlier print, takes the
 * descriptions, chooses between Word, graphic and text output, fires the events of a text layout
 * and writes the log. Derived printers supply the document through the virtual methods. The
 * fields, script text, descriptions and totals are state of the object that these steps share.
 */
#include "printing/engine/design_engine.hpp"

#include "core/data/query.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/sql_text.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/files.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "printing/bands/report_print.hpp"
#include "printing/engine/print_log.hpp"
#include "printing/ports.hpp"
#include "printing/preview/print_session_windows.hpp"
#include "printing/remote/remote_client.hpp"
#include "printing/scripting/design_objects.hpp"
#include "printing/word/word_print.hpp"
#include "scripting/script_engine.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace talvoren {
namespace {

constexpr int printingModule = 29;
constexpr int generalModule = 255;

namespace message {
constexpr int missingField = 214;
constexpr int missingFieldPrints = 215;
constexpr int printedBefore = 448;
constexpr int lastPrint = 449;
constexpr int printAgain = 450;
constexpr int mayNotPrintAgain = 451;
constexpr int outputFailed = 452;
constexpr int printedBy = 546;
} // namespace message

// The position of a name is the value of its BasimOlayi, so the order must match the enum. Scripts
// use these names for their procedures.
constexpr std::array<std::string_view, 6> eventNames{
    "onBasimNone", "onBasimBaslangic", "onBasimBitis", "onBasimHata", "onBasimSonunda", "onBasimGenel",
};

/// The print event that a script field's name stands for ("event index"); none for any other name.
BasimOlayi OlayIndeksi(std::string_view name) {
    // Starts at 1, so that a field called onBasimNone does not count as an event. Upper and lower
    // case must match.
    for (std::size_t index = 1; index < eventNames.size(); ++index)
        if (eventNames[index] == name) return static_cast<BasimOlayi>(index);
    return BasimOlayi::none;
}

/// "Is an event field": a script field that runs on one of the print events.
bool OlaySahasiMi(const TDizaynSaha& field) {
    return field.SAHATIPI == 'C' && OlayIndeksi(field.ACIKLAMA.str()) != BasimOlayi::none;
}

std::string printingMessage(int number) {
    return ModuleMessageText(number, printingModule);
}

} // namespace

TBasim::TBasim(std::int32_t layoutNumber) : layoutNumber_{layoutNumber} {
    progress_.number = layoutNumber;
    // Without print windows there is no progress window, and showProgress does nothing. The
    // layout's name is not known yet; DizaynOku adds it.
    if (auto* windows = printWindows()) progressWindow_ = windows->showPrintProgress(sessionWindowHost());
    showProgress();
}

TBasim::~TBasim() {
    // The design object was made with a reference to this printer, so the tie is cut while the
    // printer still exists.
    if (designCore_) designCore_->detach();
}

bool TBasim::DizaynOku() {
    layout_ = ReadLayout(layoutNumber_);
    graphic_ = layout_.graphic;
    progress_.name = layout_.sabit.DZNADI;
    progress_.description = layout_.sabit.DZNACIK;
    showProgress();
    if (graphic_) return true;
    // Emptied first, so that reading the layout again does not register its procedures twice. The
    // loop only collects text; ScriptHazirla has to follow it, as it hands the collected text to
    // the engine.
    scriptText_.clear();
    for (const auto& field : layout_.fields)
        if (OlaySahasiMi(field)) ScriptCalistir(field, BasimOlayi::none, true);
    ScriptHazirla();
    return true;
}

// Starts with a new engine and a new design object, detaching the previous one. Running the
// collected text defines the event procedures, which OlayTetikle later calls by name.
void TBasim::ScriptHazirla() {
    if (designCore_) designCore_->detach();
    designCore_ = makeObject<TKavrinDizaynCoreCOM>(*this);
    script_ = makeObject<KavrinCoreScript>();
    // A script may not open windows in a remote client's print.
    script_->AllowUI() = !UzakIstemciBasimi();
    script_->AddObject("KAVRINDIZAYNCORE", *designCore_);
    if (!isBlank(scriptText_)) script_->ExecuteStatement(scriptText_);
}

// ---- Printing

bool TBasim::Bas(std::int32_t designType, bool logAndCheck, bool graphic, TekrarModu repeat) {
    // Only under npPersonel does the caller's `graphic` replace what the layout says. It must be
    // settled before the next line, which decides whether events fire.
    if (session().GetKavrinProgram() == npPersonel) graphic_ = graphic;
    const bool textLayout = !graphic_;
    bool printed = false;
    // Kept apart from `printed` because both a cancel and a failure return false, but a cancel is
    // not logged.
    bool cancelled = false;
    try {
        const bool checkRepeat = !UzakIstemciBasimi() && logAndCheck && repeat != TekrarModu::none;
        if (checkRepeat) lastPrint = SonBasimBilgisi(BasimAnahtari());
        if (checkRepeat && lastPrint) {
            const auto info = fmt::format("{}: {}\r\n{}: {}", printingMessage(message::lastPrint),
                                          dateToText(lastPrint->time, shownFormats()),
                                          ModuleMessageText(message::printedBy, generalModule), lastPrint->user);
            // In the ask mode the user decides whether to print again; any other mode that gets
            // here refuses by raising a warning.
            if (repeat == TekrarModu::ask)
                cancelled = !askUser(fmt::format("{}\r\n{}\r\n{}\r\n\r\n{}", printingMessage(message::printedBefore),
                                                 printingMessage(message::printAgain), info, BelgeTanimi()));
            else
                RaiseWarning(
                    fmt::format("{}\r\n\r\n{}\r\n{}", printingMessage(message::mayNotPrintAgain), info, BelgeTanimi()));
        }
        // A refused repeat skips the descriptions, so the user is not asked for values that
        // nothing will print.
        cancelled = cancelled || !AciklamalariAl();
        if (!cancelled) {
            if (textLayout) {
                OlayTetikle(BasimOlayi::baslangic);
                BasimHazirla();
            }
            // Word output goes before the layout's own kind, so a graphic layout set to Word does
            // not reach the report engine.
            printed = WordCiktisiMi() ? WordIleBas() : graphic_ ? RaporTasarimiIleBas() : Yazdir();
            if (textLayout) {
                BasimBitir();
                OlayTetikle(printed ? BasimOlayi::bitis : BasimOlayi::hata);
            }
        }
    } catch (const std::exception& failure) {
        // The failure path keeps the order of a normal end: the error event, then the log, then
        // the closing event. The exception goes on to the caller afterwards.
        if (textLayout) OlayTetikle(BasimOlayi::hata);
        if (logAndCheck) BasimLoguYaz(designType, failure.what());
        if (textLayout) OlayTetikle(BasimOlayi::sonunda);
        throw;
    }
    // Here a print that returned false without an exception gets the general failure message, as
    // its own text is not known at this point.
    if (logAndCheck && !cancelled) BasimLoguYaz(designType, printed ? "" : printingMessage(message::outputFailed));
    // Fires for a text layout even when the print was cancelled, so a script must not rely on the
    // start event having run before it.
    if (textLayout) OlayTetikle(BasimOlayi::sonunda);
    return printed;
}

void TBasim::BasimLoguYaz(std::int32_t designType, const std::string& error) {
    auto key = BasimAnahtari();
    // A print without a key leaves no record in the log.
    if (key.empty()) return;
    BasimLogKaydiYaz({.key = std::move(key),
                      .printer = PortAdi(layout_.genel.PRINTERPORT),
                      .error = error,
                      .layoutNumber = layoutNumber_,
                      .designType = designType});
}

void TBasim::AciklamaYaz(std::string text) {
    progress_.description = std::move(text);
    showProgress();
}

void TBasim::showProgress() {
    if (progressWindow_) progressWindow_->show(progress_);
}

void TBasim::BasimHazirla() {
    // Lets a second print with the same object start with an empty text instead of adding to the
    // first.
    output.clear();
}

void TBasim::BasimBitir() {
    BasimSonrasi();
}

void TBasim::SatiraGit(int) {}
void TBasim::BelgeyeGit(int) {}
void TBasim::BasimSonrasi() {}

int TBasim::SatirSayisi() {
    return -1;
}

int TBasim::BelgeSayisi() {
    return 1;
}

bool TBasim::AciklamalariSor() {
    return true;
}

bool TBasim::SatirAtlansin(int) {
    return true;
}

// An abort ends quietly, while any other failure is shown to the user. Both become false, so Bas
// records the general failure message and not the text shown here.
bool TBasim::WordIleBas() {
    try {
        TWordBasim word{*this};
        return word.BelgeyiBas();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& failure) {
        ShowMessageBox(failure.what(), MessageKind::error);
        return false;
    }
}

// The folder is made on first use and then shared by the whole print object, so files written
// under the same name replace each other.
const std::filesystem::path& TBasim::isKlasoru() {
    if (!jobFolder_) jobFolder_.emplace();
    return jobFolder_->path();
}

bool TBasim::RaporTasarimiIleBas() {
    try {
        TFastReportBasim report{*this};
        // The preview that the layout asks for opens where a person can see it.
        const bool preview = report.genel().BASKIONIZLEME && EtkilesimliIsParcacigi() && !UzakIstemciBasimi();
        const int documents = BelgeSayisi();
        graphicPages = {};
        // Runs at least once, even when BelgeSayisi gives 0, and moves between documents only from
        // two upwards. With 3 documents it goes to 0, 1 and 2 and appends their pages in that
        // order; title and metrics are those of the last one.
        for (int document = 0; document < std::max(documents, 1); ++document) {
            if (documents >= 2) BelgeyeGit(document);
            report.RaporuBas(preview, report.genel().printerIndex);
            const auto& pages = report.pages();
            graphicPages.title = pages.title;
            graphicPages.metrics = pages.metrics;
            graphicPages.pages.insert(graphicPages.pages.end(), pages.pages.begin(), pages.pages.end());
        }
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& failure) {
        ShowMessageBox(failure.what(), MessageKind::error);
        return false;
    }
}

std::vector<VeriKumesi> TBasim::VeriKumeleri() {
    return {};
}

// ---- Scripts

std::string TBasim::ScriptCalistir(const TDizaynSaha& field, BasimOlayi event, bool registerOnly) {
    // An event field met while printing gives no text, as its code runs when its event fires.
    if (OlaySahasiMi(field) && !registerOnly) return {};
    std::string code;
    // The field's code becomes a procedure named after its event: for onBasimBitis the text starts
    // with "SUB onBasimBitis()" and ends with "END SUB".
    if (registerOnly && event == BasimOlayi::none)
        code = trim("SUB " + field.ACIKLAMA.str() + "()\r\n" + field.SQLKISIT + "\r\nEND SUB");
    scriptText_ += "\r\n" + code;
    if (registerOnly) return {};
    if (!script_) ScriptHazirla();
    try {
        // Clears the result variable, so that a script that sets nothing does not print the result
        // of the field before it.
        script_->ExecuteStatement("Set DIZAYNSONUC = Nothing");
        if (event != BasimOlayi::none) {
            // The statement is just the procedure's name, which calls it; an event has no result
            // to print.
            script_->ExecuteStatement(std::string{eventNames[static_cast<std::size_t>(event)]});
            return {};
        }
        // The field runs while its statement does too, so that the program fields that it asks for take its
        // switches.
        const ScopeExit done{[this, outer = runningField_] { runningField_ = outer; }};
        // Only type 'I' yields a printed value. Other types run their statement and return an
        // empty text.
        if (field.SAHATIPI == 'I') runningField_ = &field;
        script_->ExecuteStatement(field.SQLKISIT);
        if (field.SAHATIPI != 'I') return {};
        const auto result = script_->Eval("DIZAYNSONUC");
        // The type of the result, not the field's settings, chooses the formatting: numbers, dates
        // and texts each have their own. Anything else, such as a result left at Nothing, prints
        // as empty.
        switch (result.type()) {
        case VarType::Int16:
        case VarType::Int32:
        case VarType::Byte:
        case VarType::Double: return SayiSahaMetni(field, false, result.toDouble());
        case VarType::Date: return TarihSahaMetni(field, result.toDate());
        case VarType::Text: return SahaMetniYerlestir(result.toText(), field);
        default: return {};
        }
    } catch (const EDesign_SQL_Script&) {
        // An error that already carries this type passes unchanged, so a script's message is not
        // wrapped a second time.
        throw;
    } catch (const std::exception& failure) {
        throw EDesign_SQL_Script{
            fmt::format("Script kodu çalıştırılırken hata oluştu.\r\n{}\r\n{}", failure.what(), field.SQLKISIT)};
    }
}

void TBasim::OlayTetikle(BasimOlayi event) {
    // A layout need not define every event, and calling an undefined procedure would be a script
    // error, so the name must occur in the collected text first.
    if (!contains(scriptText_, eventNames[static_cast<std::size_t>(event)])) return;
    TDizaynSaha none;
    none.SAHATIPI = ' ';
    ScriptCalistir(none, event, false);
}

// ---- Fields

TDizaynSaha* TBasim::Saha(int index) {
    // The pointer leads into the layout's own list, so it must not be kept across
    // SahaListesiGeriYukle, which replaces that list.
    return index >= 0 && index < SahaSayisi() ? &layout_.fields[index] : nullptr;
}

// Returns the index of the first match in list order, or -1 for none. A row of -1 accepts any row
// of the area.
int TBasim::SahaBul(SahaYeri area, int row) const {
    const auto found = std::ranges::find_if(layout_.fields, [&](const TDizaynSaha& field) {
        return field.area() == area && (row == -1 || field.SATIR == row);
    });
    return found == layout_.fields.end() ? -1 : static_cast<int>(found - layout_.fields.begin());
}

BasimStili TBasim::BasimModuStili(int index) const {
    using enum BasimStili;
    // Unlike Saha, an index out of range throws here.
    switch (layout_.fields.at(index).BASMAMODU) {
    case 'B': return bold;
    case 'C': return condensed;
    case 'D': return condensedBold;
    case 'E': return boldItalic;
    case 'I': return italic;
    case 'U': return underline;
    default: return normal;
    }
}

void TBasim::SahaListesiSakla() {
    spareFields_ = layout_.fields;
}

void TBasim::SahaListesiGeriYukle() {
    // Moves the stored list back and leaves the store empty, so each restore needs its own
    // SahaListesiSakla before it.
    layout_.fields = std::move(spareFields_);
    spareFields_.clear();
}

PictureField TBasim::ResimSahasiAyarla(int index) {
    const auto* field = Saha(index);
    if (!field || field->SAHATIPI != 'R') return {};
    return {.field = field, .file = ResimDosyasi(*field)};
}

std::string TBasim::ResimDosyasi(const TDizaynSaha& field) {
    // Without a program field number the description itself is the path of the picture. Otherwise
    // the picture comes from EVRAK, by the table kind and code that the derived printer gives.
    if (field.ALANNO <= 0) return trim(field.ACIKLAMA.str());
    const auto source = ResimKaynagiAl(field);
    if (source.code.empty()) return {};
    TXQuery picture;
    if (!picture.OpenSQL(
            AddNoLockHint(sql("SELECT BILGI FROM EVRAK WHERE TABLOTIPI = {} AND KOD = {} AND EVRAKTIPI = 0 "
                              "ORDER BY KAYITNO",
                              source.tableKind, source.code))))
        return {};
    const auto bytes = picture["BILGI"].AsBytes();
    if (bytes.empty()) return {};
    // The name is fixed, so the next stored picture overwrites this one; the returned path must be
    // used before another is fetched.
    const auto path = isKlasoru() / "DsgImage.Dat";
    createPrivateFile(path);
    std::ofstream{path, std::ios::binary}.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    return path.string();
}

void TBasim::EksikSahaUyarisi(const TDizaynSaha& field) {
    const auto text = fmt::format("{}{}\r\n{}", field.ALANNO, printingMessage(message::missingField),
                                  printingMessage(message::missingFieldPrints));
    // Where nobody can be told, the print stops.
    if (!EtkilesimliIsParcacigi() || UzakIstemciBasimi()) RaiseWarning(text);
    ShowMessageBox(text);
}

// ---- Descriptions and totals

int TBasim::AciklamalariTopla() {
    descriptions_ = {};
    int count = 0;
    for (auto& field : layout_.fields) {
        if (!field.active || field.SAHATIPI != 'A') continue;
        // Fields beyond the room of the array are left out and get no index in this pass.
        if (count == descriptionCount) break;
        auto& entry = descriptions_[count++];
        entry.maxLength = field.UZUNLUK;
        const auto& title = field.ACIKLAMA.str();
        // An '@' turns the text before it into the question and leaves the value empty: "Teslim
        // eden@" asks for "Teslim eden". Without it the whole text is the preset value.
        if (const auto at = title.find('@'); at != std::string::npos)
            entry.caption = title.substr(0, at);
        else
            entry.value = title;
        // Counts from 1, so the field with index 2 prints descriptions_[1].
        field.descriptionIndex = static_cast<std::uint8_t>(count);
    }
    // A remote client's values stand for the whole print, however often a printer collects the fields again.
    for (std::size_t index = 0; index < clientDescriptions_.size() && index < std::size_t(count); ++index)
        descriptions_[index].value = clientDescriptions_[index];
    return count;
}

bool TBasim::AciklamaFormu(int count) {
    if (count == 0 || UzakIstemciBasimi()) return true;
    // Without a window the preset values stand, as nothing waits for a user.
    auto* form = findPort<DescriptionFormPort>();
    return !form || form->TKavBasimForm(std::span{descriptions_}.first(count));
}

bool TBasim::AciklamalariAl() {
    // Values of an earlier print go first, as AciklamalariTopla below would otherwise put them
    // into the new one.
    clientDescriptions_.clear();
    if (!UzakIstemciBasimi()) return AciklamalariSor();
    const int count = AciklamalariTopla();
    if (count == 0) return true;
    auto values = UzakIstemciAciklamalari();
    // Lengthened with empty texts, so that missing values are refused like empty ones: 3 fields
    // with 2 values sent raise the warning for number 3. Surplus values are cut off after the
    // check.
    values.resize(std::max<std::size_t>(values.size(), count));
    for (int index = 1; index <= count; ++index)
        if (values[index - 1].empty())
            RaiseWarning(fmt::format("Dizayn açıklama sahalarında boş değer kullanılamaz\r\n{}. açıklaması için değer "
                                     "girilmeli",
                                     index));
    values.resize(count);
    clientDescriptions_ = std::move(values);
    // The second collection puts the accepted values into the descriptions, which the first one
    // filled with the presets.
    AciklamalariTopla();
    return true;
}

// Numbers the active total fields from 1 and returns how many there are. Index 0 means no total,
// which also goes for fields beyond totalCount.
int TBasim::ToplamSahalariniNumarala() {
    int count = 0;
    for (auto& field : layout_.fields) {
        field.totalIndex = 0;
        if (field.active && field.TOPLAMAL == 'E' && count < totalCount)
            field.totalIndex = static_cast<std::uint8_t>(++count);
    }
    return count;
}

void TBasim::ToplamaEkle(const TDizaynSaha& field, double value) {
    // Fields that were given no number are passed over, so a caller may hand in any field.
    if (field.totalIndex >= 1 && field.totalIndex <= totalCount) totals[field.totalIndex - 1] += value;
}

bool TBasim::SayfaDolu(int currentLine, int linesOnPage) const {
    const auto& general = layout_.genel;
    return general.MAXKALADEDI > 0 && linesOnPage >= 1 && currentLine - general.KALBASSAT >= general.MAXKALADEDI;
}

} // namespace talvoren
