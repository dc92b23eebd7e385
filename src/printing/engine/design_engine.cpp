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
constexpr int blankRun = 162;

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

constexpr std::array<std::string_view, 6> eventNames{
    "onBasimNone", "onBasimBaslangic", "onBasimBitis", "onBasimHata", "onBasimSonunda", "onBasimGenel",
};

const std::string& blanks() {
    static const std::string run(blankRun, ' ');
    return run;
}

BasimOlayi OlayIndeksi(std::string_view name) {
    for (std::size_t index = 1; index < eventNames.size(); ++index)
        if (eventNames[index] == name) return static_cast<BasimOlayi>(index);
    return BasimOlayi::none;
}

bool OlaySahasiMi(const TDizaynSaha& field) {
    return field.SAHATIPI == 'C' && OlayIndeksi(field.ACIKLAMA.str()) != BasimOlayi::none;
}

std::string printingMessage(int number) {
    return ModuleMessageText(number, printingModule);
}

bool isBlankLetter(char letter) {
    return static_cast<unsigned char>(letter) <= ' ';
}

/// The last blank at or before (or strictly before) the position that keeps the text's words whole; the position
/// itself when there is none.
int KelimeSonu(std::string_view text, int position, bool includingPosition) {
    std::string work{text};
    int found = 0;
    while (textLength(work) > position) {
        const int blank = positionOf(" ", work);
        if (blank == 0 || (includingPosition ? blank > position : blank >= position)) break;
        found = blank;
        work[byteCount(work, blank - 1)] = '\x7f';
        if (found == position) break;
    }
    return found == 0 ? position : found;
}

/// Blanks at its end move to its front.
std::string SagaYasla(const std::string& text) {
    const auto trailing = text.size() - trimRight(text).size();
    return trailing == 0 ? text : std::string(trailing, ' ') + trim(text);
}

std::string withoutThousands(const std::string& text) {
    return replaceAll(text, std::string(1, shownFormats().thousandSeparator), "");
}

bool isNumericColumn(TFieldType type) {
    using enum TFieldType;
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftLargeint || type == ftFloat ||
           type == ftAutoInc;
}

[[noreturn]] void SqlHatasi(const std::string& text) {
    throw EDesign_SQL_Script{"Dizayn SQL Cümlesi\r\n" + text};
}

bool compare(char operation, const auto& left, const auto& right) {
    switch (operation) {
    case '=': return left == right;
    case '#': return left != right;
    case '<': return left < right;
    case '>': return left > right;
    default: return true;
    }
}

} // namespace

TBasim::TBasim(std::int32_t layoutNumber) : layoutNumber_{layoutNumber} {
    progress_.number = layoutNumber;
    if (auto* windows = printWindows()) progressWindow_ = windows->showPrintProgress(sessionWindowHost());
    IlerlemeGoster();
}

TBasim::~TBasim() {
    if (designCore_) designCore_->detach();
}

bool TBasim::DizaynOku() {
    layout_ = ReadLayout(layoutNumber_);
    graphic_ = layout_.graphic;
    progress_.name = layout_.sabit.DZNADI;
    progress_.description = layout_.sabit.DZNACIK;
    IlerlemeGoster();
    if (graphic_) return true;
    scriptText_.clear();
    for (const auto& field : layout_.fields)
        if (OlaySahasiMi(field)) ScriptCalistir(field, BasimOlayi::none, true);
    ScriptHazirla();
    return true;
}

void TBasim::ScriptHazirla() {
    if (designCore_) designCore_->detach();
    designCore_ = makeObject<TKavrinDizaynCoreCOM>(*this);
    script_ = makeObject<KavrinCoreScript>();
    script_->AllowUI() = !UzakIstemciBasimi();
    script_->AddObject("KAVRINDIZAYNCORE", *designCore_);
    if (!isBlank(scriptText_)) script_->ExecuteStatement(scriptText_);
}

// ---- Printing

bool TBasim::Bas(std::int32_t designType, bool logAndCheck, bool graphic, TekrarModu repeat) {
    if (session().GetKavrinProgram() == npPersonel) graphic_ = graphic;
    const bool textLayout = !graphic_;
    bool printed = false;
    bool cancelled = false;
    try {
        const bool checkRepeat = !UzakIstemciBasimi() && logAndCheck && repeat != TekrarModu::none;
        if (checkRepeat) lastPrint = SonBasimBilgisi(BasimAnahtari());
        if (checkRepeat && lastPrint) {
            const auto info = fmt::format("{}: {}\r\n{}: {}", printingMessage(message::lastPrint),
                                          dateToText(lastPrint->time, shownFormats()),
                                          ModuleMessageText(message::printedBy, generalModule), lastPrint->user);
            if (repeat == TekrarModu::ask)
                cancelled = !askUser(fmt::format("{}\r\n{}\r\n{}\r\n\r\n{}", printingMessage(message::printedBefore),
                                                 printingMessage(message::printAgain), info, BelgeTanimi()));
            else
                RaiseWarning(
                    fmt::format("{}\r\n\r\n{}\r\n{}", printingMessage(message::mayNotPrintAgain), info, BelgeTanimi()));
        }
        cancelled = cancelled || !AciklamalariAl();
        if (!cancelled) {
            if (textLayout) {
                OlayTetikle(BasimOlayi::baslangic);
                BasimHazirla();
            }
            printed = WordCiktisiMi() ? WordIleBas() : graphic_ ? RaporTasarimiIleBas() : Yazdir();
            if (textLayout) {
                BasimBitir();
                OlayTetikle(printed ? BasimOlayi::bitis : BasimOlayi::hata);
            }
        }
    } catch (const std::exception& failure) {
        if (textLayout) OlayTetikle(BasimOlayi::hata);
        if (logAndCheck) BasimLoguYaz(designType, failure.what());
        if (textLayout) OlayTetikle(BasimOlayi::sonunda);
        throw;
    }
    if (logAndCheck && !cancelled) BasimLoguYaz(designType, printed ? "" : printingMessage(message::outputFailed));
    if (textLayout) OlayTetikle(BasimOlayi::sonunda);
    return printed;
}

void TBasim::BasimLoguYaz(std::int32_t designType, const std::string& error) {
    auto key = BasimAnahtari();
    if (key.empty()) return;
    BasimLogKaydiYaz({.key = std::move(key),
                      .printer = PortAdi(layout_.genel.PRINTERPORT),
                      .error = error,
                      .layoutNumber = layoutNumber_,
                      .designType = designType});
}

void TBasim::AciklamaYaz(std::string text) {
    progress_.description = std::move(text);
    IlerlemeGoster();
}

void TBasim::IlerlemeGoster() {
    if (progressWindow_) progressWindow_->show(progress_);
}

void TBasim::BasimHazirla() {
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

// ---- Field texts

TDizaynSaha TBasim::programField(const TDizaynSaha& field, std::int16_t number, int width, int decimals) {
    auto program = field;
    program.SAHATIPI = 'P';
    program.BASLIKYAZ = 'H';
    program.ALANNO = number;
    program.UZUNLUK = narrow<std::uint8_t>(width);
    program.ONDALIK = narrow<std::uint8_t>(decimals);
    return program;
}

std::string TBasim::SahaDegeri(const TDizaynSaha& given, bool keepSeparators) {
    auto field = given;
    bool substituted = false;
    const auto& title = field.ACIKLAMA.str();
    if (const int open = positionOf("{", title); open > 0 && contains(title, "}")) {
        auto inserted = programField(field, field.ACIKALANNO, field.EKALANUZ, field.EKALANONDALIK);
        inserted.BASLANGIC = field.EKALANUZ != 0 ? 1 : 0;
        inserted.ACIKLAMA = ""; // Its own marker would be put in again, without end.
        constexpr int markerLength = 6;
        field.ACIKLAMA = leftText(title, open - 1) + SahaDegeri(inserted, false) + textFrom(title, open + markerLength);
        substituted = true;
    }
    std::string text;
    switch (field.SAHATIPI) {
    case 'A': text = AciklamaMetni(field); break;
    case 'B': text = substituted ? field.ACIKLAMA.str() : SabitMetin(field); break;
    case 'C':
    case 'I': text = ScriptCalistir(field, BasimOlayi::none, false); break;
    case 'H': text = HesapSahaDegeri(field); break;
    case 'P': text = ProgramSahaDegeri(field); break;
    case 'S': text = SqlSahaDegeri(field); break;
    default: break;
    }
    if (!keepSeparators && field.SAYISAL == 1) text = withoutThousands(text);
    return text;
}

std::string TBasim::SabitMetin(const TDizaynSaha& field) {
    return midText(field.ACIKLAMA.str() + blanks(), field.BASLANGIC, field.UZUNLUK);
}

std::string TBasim::AciklamaMetni(const TDizaynSaha& field) {
    const auto index = field.descriptionIndex;
    const auto& value = index >= 1 && index <= descriptionCount ? descriptions_[index - 1].value : std::string{};
    return midText(value + blanks(), field.BASLANGIC, field.UZUNLUK);
}

// ---- Formatting

std::string TBasim::SayiBicimle(int width, int decimals, bool wholeNumber, double value) const {
    const auto& formats = shownFormats();
    try {
        std::string text;
        if (value != 0) {
            std::string mask = "#,##";
            if (IsSwitchOn("DIZAYN", "SIFIRLARIGOSTERME") && std::trunc(value) == value && wholeNumber) decimals = 0;
            constexpr int mostDecimals = 15;
            if (decimals > 0)
                mask += "0." + std::string(std::min(decimals, mostDecimals),
                                           IsSwitchOn("DIZAYN", "ONDALIKSIFIRBASMA") ? '#' : '0');
            text = formatFloat(mask, value, formats);
        } else {
            text = "0";
            if (decimals > 0) text += formats.decimalSeparator + std::string(decimals, '0');
        }
        return PadLeft(text, width);
    } catch (const Exception&) {
        return "0";
    }
}

std::string TBasim::SayiSahaMetni(const TDizaynSaha& field, bool wholeNumber, double value) {
    int width = field.UZUNLUK;
    const int titleLength = textLength(field.ACIKLAMA.str());
    if (field.BASLIKYAZ == 'E' && titleLength < width) width -= titleLength;
    auto text = SahaMetniYerlestir(SayiBicimle(width, field.ONDALIK, wholeNumber, value), field);
    lastValueKind_ = DegerTuru::number;
    return text;
}

std::string TBasim::TarihSahaMetni(const TDizaynSaha& field, DateTime value) {
    constexpr int shortYearWidth = 8;
    auto formats = shownFormats();
    formats.shortDateFormat = field.UZUNLUK == shortYearWidth ? "dd/mm/yy" : "dd/mm/yyyy";
    const auto date = IsFarsiSession() ? LocalizationConvert::DateToStr(value) : dateToText(value, formats);
    auto text = SahaMetniYerlestir(date, field);
    lastValueKind_ = DegerTuru::date;
    return text;
}

std::string TBasim::SahaMetniYerlestir(const std::string& text, const TDizaynSaha& field) {
    lastValueKind_ = DegerTuru::text;
    const bool titled = field.BASLIKYAZ == 'E';
    const int width = field.UZUNLUK;
    if (field.wordWrapped) {
        auto whole = titled ? field.ACIKLAMA.str() + text : text;
        if (field.BASLANGIC == 0) return whole;
        if (field.BASLANGIC > 1) whole = textFrom(whole, KelimeSonu(whole, field.BASLANGIC, false) + 1);
        const int cut = KelimeSonu(whole, width, true);
        return leftText(leftText(whole, cut) + blanks(), width) + blanks();
    }
    std::string placed;
    if (titled)
        placed = midText(field.ACIKLAMA.str() + text + blanks(), std::max<int>(field.BASLANGIC, 1), width);
    else if (field.BASLANGIC != 0)
        placed = midText(text + blanks(), field.BASLANGIC, width);
    else
        return text;
    return field.rightAligned ? SagaYasla(placed) : placed;
}

// ---- Calculated fields

double TBasim::operandValue(TDizaynSaha& field, char type, char cell, std::int16_t number, double constant,
                            const std::array<double, 5>& cells) {
    switch (type) {
    case 'A':
    case 'B':
    case 'C':
    case 'D':
        if (cell < 'A' || cell > 'E') throw ERangeError{};
        return cells[cell - 'A'];
    case 'R': {
        const auto program = programField(field, number, 30, 10);
        return readShownNumber(withoutThousands(trim(ProgramSahaDegeri(program))));
    }
    case 'S': return constant;
    default: return 0;
    }
}

std::string TBasim::HesapSahaDegeri(const TDizaynSaha& field) {
    std::array<double, 5> cells{};
    double result = 0;
    auto work = field;
    for (std::size_t n = 0; n < field.steps.size(); ++n) {
        const auto& step = field.steps[n];
        if (isBlankLetter(step.ILKTIP) || isBlankLetter(step.SONTIP) || isBlankLetter(step.ISLEM)) break;
        const double left = operandValue(work, step.ILKTIP, step.ILKCELL, step.ILKALAN, step.ILKSAYI, cells);
        const double right = operandValue(work, step.SONTIP, step.SONCELL, step.SONALAN, step.SONSAYI, cells);
        try {
            switch (step.ISLEM) {
            case '*': cells[n] = left * right; break;
            case '+': cells[n] = left + right; break;
            case '-': cells[n] = left - right; break;
            case '/': cells[n] = divide(left, right); break;
            default: break;
            }
        } catch (const Exception& failure) {
            ShowMessageBox(failure.what(), MessageKind::error);
        }
        result = cells[n];
    }
    return SayiSahaMetni(field, false, result);
}

// ---- Conditions

std::string TBasim::conditionOperand(const TDizaynSaha& field, char type, std::int16_t number,
                                     const std::string& constant, bool& numeric) {
    if (type == 'S') return constant;
    if (type != 'R') return {};
    const auto catalogue = KatalogAlaniOku(number);
    auto program = programField(field, number, 50, field.ONDALIK);
    program.BASLANGIC = 1;
    program.SAYISAL = catalogue.TIPI;
    numeric = catalogue.TIPI == 1;
    return SahaDegeri(program, false);
}

bool TBasim::KosulSaglaniyor(const TDizaynSaha& field) {
    if (field.KOSULVARMI == 'H') return true;
    if (field.KILKTIP == 'V') {
        try {
            if (!script_) ScriptHazirla();
            return script_->Eval(field.KILKSTR).toBool(session().formats);
        } catch (const std::exception& failure) {
            RaiseWarning(field.KILKSTR.str() + " adlı fonksiyon koşul kontrol için çalıştırılırken hata oluştu." +
                         failure.what());
        }
    }
    bool numeric = false;
    const auto left = conditionOperand(field, field.KILKTIP, field.KILKALAN, field.KILKSTR, numeric);
    const auto right = conditionOperand(field, field.KSONTIP, field.KSONALAN, field.KSONSTR, numeric);
    if (numeric) return compare(field.KISLEM, readShownNumber(left), readShownNumber(right));
    return compare(field.KISLEM, trimRight(left), trimRight(right));
}

// ---- SQL fields

/// In one pass over the stored text, so that a value which holds a function's name stays a value.
std::string TBasim::resolveFunctions(const TDizaynSaha& field, const std::string& text) {
    constexpr std::array<std::string_view, 3> functions{"VT_Sayisal", "VT_Karekter", "VT_Tarih"};
    std::string resolved;
    std::size_t from = 0;
    while (true) {
        auto start = std::string::npos;
        std::string_view function;
        for (const auto name : functions)
            if (const auto at = text.find(name, from); at < start) {
                start = at;
                function = name;
            }
        if (start == std::string::npos) break;
        const auto close = text.find(')', start);
        if (close == std::string::npos) SqlHatasi("Fonksiyon parentezi kapatılmamaış");
        const auto call = std::string_view{text}.substr(start, close - start);
        const auto open = call.find('{');
        const auto shut = call.find('}');
        if (open == std::string::npos || shut == std::string::npos || shut < open)
            SqlHatasi("Fonksiyon içinde program sahası işareti bulunamadı");
        const auto marker = std::string{call.substr(open + 1, shut - open - 1)};
        const auto number = tryParseInteger(marker);
        if (!number || *number < INT16_MIN || *number > INT16_MAX)
            SqlHatasi("Program saha değeri sayısal olmalı (" + marker + ")");
        const auto value = trim(ProgramSahaDegeri(programField(field, static_cast<std::int16_t>(*number), 255, 8)));
        SqlText literal = function == "VT_Sayisal"    ? FloatToSqlStr(readShownNumber(value))
                          : function == "VT_Karekter" ? SqlQuote(value)
                                                      : SqlQuote(DateToDbStr(parseDateTime(value, session().formats)));
        resolved += text.substr(from, start - from) + literal.str();
        from = close + 1;
    }
    return resolved + text.substr(from);
}

std::string TBasim::SqlSahaDegeri(const TDizaynSaha& field) {
    TXQuery query;
    query.OpenSQL(storedSql("Select " + resolveFunctions(field, trim(field.SQLKISIT))));
    if (query.FieldCount() > 1) RaiseWarning("Dizaynda kullanılan SQL sorgulaması için birden fazla saha aktif");
    if (query.IsEmpty()) return {};
    const auto value = query.Fields(0);
    const auto text = value.AsString();
    const bool numeric = isNumericColumn(value.DataType());
    query.MoveNext();
    if (!query.Eof()) RaiseWarning("Dizaynda kullanılan SQL sorgulaması için birden fazla kayıt aktif");
    return numeric ? SayiSahaMetni(field, false, SafeStrToFloat(text)) : SahaMetniYerlestir(text, field);
}

// ---- Scripts

std::string TBasim::ScriptCalistir(const TDizaynSaha& field, BasimOlayi event, bool registerOnly) {
    if (OlaySahasiMi(field) && !registerOnly) return {};
    std::string code;
    if (registerOnly && event == BasimOlayi::none)
        code = trim("SUB " + field.ACIKLAMA.str() + "()\r\n" + field.SQLKISIT + "\r\nEND SUB");
    scriptText_ += "\r\n" + code;
    if (registerOnly) return {};
    if (!script_) ScriptHazirla();
    try {
        script_->ExecuteStatement("Set DIZAYNSONUC = Nothing");
        if (event != BasimOlayi::none) {
            script_->ExecuteStatement(std::string{eventNames[static_cast<std::size_t>(event)]});
            return {};
        }
        // The field runs while its statement does too, so that the program fields that it asks for take its
        // switches.
        const ScopeExit done{[this, outer = runningField_] { runningField_ = outer; }};
        if (field.SAHATIPI == 'I') runningField_ = &field;
        script_->ExecuteStatement(field.SQLKISIT);
        if (field.SAHATIPI != 'I') return {};
        const auto result = script_->Eval("DIZAYNSONUC");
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
        throw;
    } catch (const std::exception& failure) {
        throw EDesign_SQL_Script{
            fmt::format("Script kodu çalıştırılırken hata oluştu.\r\n{}\r\n{}", failure.what(), field.SQLKISIT)};
    }
}

void TBasim::OlayTetikle(BasimOlayi event) {
    if (!contains(scriptText_, eventNames[static_cast<std::size_t>(event)])) return;
    TDizaynSaha none;
    none.SAHATIPI = ' ';
    ScriptCalistir(none, event, false);
}

// ---- Fields

TDizaynSaha* TBasim::Saha(int index) {
    return index >= 0 && index < SahaSayisi() ? &layout_.fields[index] : nullptr;
}

int TBasim::SahaBul(SahaYeri area, int row) const {
    const auto found = std::ranges::find_if(layout_.fields, [&](const TDizaynSaha& field) {
        return field.area() == area && (row == -1 || field.SATIR == row);
    });
    return found == layout_.fields.end() ? -1 : static_cast<int>(found - layout_.fields.begin());
}

BasimStili TBasim::BasimModuStili(int index) const {
    using enum BasimStili;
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
    layout_.fields = std::move(spareFields_);
    spareFields_.clear();
}

PictureField TBasim::ResimSahasiAyarla(int index) {
    const auto* field = Saha(index);
    if (!field || field->SAHATIPI != 'R') return {};
    return {.field = field, .file = ResimDosyasi(*field)};
}

std::string TBasim::ResimDosyasi(const TDizaynSaha& field) {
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
        if (count == descriptionCount) break;
        auto& entry = descriptions_[count++];
        entry.maxLength = field.UZUNLUK;
        const auto& title = field.ACIKLAMA.str();
        if (const auto at = title.find('@'); at != std::string::npos)
            entry.caption = title.substr(0, at);
        else
            entry.value = title;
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
    clientDescriptions_.clear();
    if (!UzakIstemciBasimi()) return AciklamalariSor();
    const int count = AciklamalariTopla();
    if (count == 0) return true;
    auto values = UzakIstemciAciklamalari();
    values.resize(std::max<std::size_t>(values.size(), count));
    for (int index = 1; index <= count; ++index)
        if (values[index - 1].empty())
            RaiseWarning(fmt::format("Dizayn açıklama sahalarında boş değer kullanılamaz\r\n{}. açıklaması için değer "
                                     "girilmeli",
                                     index));
    values.resize(count);
    clientDescriptions_ = std::move(values);
    AciklamalariTopla();
    return true;
}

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
    if (field.totalIndex >= 1 && field.totalIndex <= totalCount) totals[field.totalIndex - 1] += value;
}

bool TBasim::SayfaDolu(int currentLine, int linesOnPage) const {
    const auto& general = layout_.genel;
    return general.MAXKALADEDI > 0 && linesOnPage >= 1 && currentLine - general.KALBASSAT >= general.MAXKALADEDI;
}

} // namespace talvoren
