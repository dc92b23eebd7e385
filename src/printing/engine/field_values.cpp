// What a layout field prints: fixed and described texts, numbers and dates to the field's width, calculated values,
// conditions, single-value queries and script results.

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
#include "printing/engine/design_engine.hpp"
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

constexpr int blankRun = 162;

const std::string& blanks() {
    static const std::string run(blankRun, ' ');
    return run;
}

bool isBlankLetter(char letter) {
    return static_cast<unsigned char>(letter) <= ' ';
}

/// "Word end": the last blank at or before (or strictly before) the position that keeps the text's words whole; the
/// position itself when there is none.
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

} // namespace talvoren
