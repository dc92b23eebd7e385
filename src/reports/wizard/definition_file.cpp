/*
 * Turns a report definition into the bytes of its file and back. The layout is written once, as
 * headFields and then tailFields, and runs with a FieldReader to load or a FieldWriter to save, so
 * both directions keep the same order of fields. The head must be complete, while a file may end
 * anywhere in the tail. SihirbazDosyasiYukle loads through RaporTanimiOku; RaporSakla picks the
 * kind of file from the name and writes either a definition or the sheet itself.
 */
#include "reports/wizard/definition_file.hpp"

#include "core/containers/saved_values.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace talvoren {
namespace {

// The Turkish Windows code page has one byte for a character, so a capacity counts both.
constexpr auto filePage = CodePage::windows1254;

// The capacities of the file's texts.
constexpr int nameText = 30;
constexpr int titleText = 100;
// The longest text whose length still fits the single length byte in front of it.
constexpr int valueText = 255;

/// An old code of the stock movement reports, whose captions moved.
constexpr std::int16_t movedReportCode = 321;
constexpr std::int16_t movedReportCodeNow = 3481;

constexpr int overwriteQuestion = -1263;

/// The file ended where a field should be.
struct FileEnded {};

/// Whether a value fits its field, whichever way it goes.
template <typename Side>
void checkRange(const Side& side, std::string_view what, std::int64_t value, std::int64_t least, std::int64_t most) {
    // Both ends are allowed. The comparison is made in 64 bits, so a count or a 32-bit number
    // arrives here unshortened. refuse() does not return, so code after a check can rely on the
    // range.
    if (value < least || value > most) side.refuse(fmt::format("{} is {}, not {} to {}", what, value, least, most));
}

template <typename Side>
void checkEntryOrNone(const Side& side, std::string_view what, std::int64_t value) {
    // Two checks, because the allowed values are not one range: an index below reportEntries, or
    // the marker noReportField. What lies between them is refused.
    checkRange(side, what, value, 0, noReportField);
    if (value >= reportEntries && value != noReportField)
        side.refuse(fmt::format("{} is {}, past the {} fields", what, value, reportEntries));
}

/// The fields of a file, from its bytes. Each call reads one into the value it is given.
class FieldReader {
public:
    static constexpr bool reading = true;

    // Neither the bytes nor the name is copied; both must outlive the reader.
    FieldReader(std::string_view bytes, const std::string& fileName) : rest_{bytes}, fileName_{fileName} {}

    // Raises Exception, not FileEnded, so a bad value in the tail fails the load where a missing
    // one does not.
    [[noreturn]] void refuse(const std::string& what) const {
        throw Exception{fmt::format("{} is no report definition that can be read: {}", fileName_, what)};
    }

    // Any byte but 0 counts as true.
    void flag(bool& value) { value = byte() != 0; }
    void byte(std::uint8_t& value) { value = byte(); }
    void number(std::int32_t& value) { value = number(); }

    template <typename T>
    void number(std::string_view what, T& value, std::int32_t least, std::int32_t most) {
        const auto read = number();
        // Checked before the cast: 70000 for a 16-bit field is refused here, where the cast would
        // make it 4464.
        checkRange(*this, what, read, least, most);
        value = static_cast<T>(read);
    }

    void entryOrNone(std::string_view what, std::int16_t& value) {
        const auto read = number();
        checkEntryOrNone(*this, what, read);
        value = static_cast<std::int16_t>(read);
    }

    // A text takes one length byte and then its full capacity, however short it is. A name of 2
    // characters in a field of 30 still moves the reader on by 31 bytes; the rest of the field is
    // padding and is dropped.
    void text(std::string_view what, std::string& value, int capacity) {
        const int length = byte();
        if (length > capacity)
            refuse(fmt::format("{} is {} characters long, in a field of {}", what, length, capacity));
        value = fromCodePage(bytes(static_cast<std::size_t>(capacity)).substr(0, length), filePage);
    }

    void longText(std::string_view what, std::string& value) {
        std::int32_t length = 0;
        // A negative length is refused before it is cast to an unsigned size, where it would
        // become huge. One longer than the rest of the file ends in FileEnded.
        number(what, length, 0, std::numeric_limits<std::int32_t>::max());
        value = fromCodePage(bytes(static_cast<std::size_t>(length)), filePage);
    }

    /// The count of a list, which takes as many entries.
    template <typename List>
    void count(std::string_view what, List& list, std::size_t most) {
        std::int32_t entries = 0;
        // The limit is checked before the list grows, so a damaged count cannot ask for more than
        // the allowed entries. The new entries are empty until the caller reads each one.
        number(what, entries, 0, static_cast<std::int32_t>(most));
        list.resize(static_cast<std::size_t>(entries));
    }

    /// Values for the first entries; none at all stands for the default of every one.
    template <typename T>
    void block(std::string_view what, PerEntry<T>& values, T byDefault) {
        std::int32_t entries = 0;
        number(what, entries, 0, reportEntries);
        // With a count from 1 to reportEntries - 1 the later entries are not touched; after
        // RaporTanimiOku they hold the defaults of a new RaporTanimi.
        if (entries == 0) values.fill(byDefault);
        for (int entry = 0; entry < entries; ++entry) {
            std::uint8_t value = 0;
            byte(value);
            values.at(entry) = static_cast<T>(value);
        }
    }

private:
    // The view points into the reader's input, so callers convert it before they keep it. Too few
    // bytes left raise FileEnded, which RaporTanimiOku judges by the part it was reading.
    std::string_view bytes(std::size_t count) {
        const auto taken = rest_.raw(count);
        if (!taken) throw FileEnded{};
        return *taken;
    }
    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1).front()); }
    std::int32_t number() {
        const auto value = rest_.number<std::int32_t>();
        if (!value) throw FileEnded{};
        return *value;
    }

    BufferReader rest_;
    const std::string& fileName_;
};

/// The fields of a file, into its bytes. It refuses what a reader would.
class FieldWriter {
public:
    static constexpr bool reading = false;

    [[noreturn]] void refuse(const std::string& what) const {
        throw Exception{fmt::format("The report cannot be saved: {}", what)};
    }

    void flag(bool value) { out_.number(std::uint8_t{value}); }
    void byte(std::uint8_t value) { out_.number(value); }
    void number(std::int32_t value) { out_.number(value); }

    template <typename T>
    void number(std::string_view what, T value, std::int32_t least, std::int32_t most) {
        // The same limits as in FieldReader, so a value that could not be loaded again stops the
        // save.
        checkRange(*this, what, static_cast<std::int64_t>(value), least, most);
        number(static_cast<std::int32_t>(value));
    }

    void entryOrNone(std::string_view what, std::int16_t value) {
        checkEntryOrNone(*this, what, value);
        number(value);
    }

    /// Cut to the field.
    void text(std::string_view, std::string_view value, int capacity) {
        // The length is taken before the padding, so the reader can tell the two apart. "AB" in a
        // field of 30 becomes the byte 2, the two letters and 28 zeros.
        auto bytes = toCodePage(leftText(value, capacity), filePage);
        byte(static_cast<std::uint8_t>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(capacity), '\0');
        out_.raw(bytes);
    }

    // The one text without a fixed field: a 32-bit length and then just its bytes.
    void longText(std::string_view, std::string_view value) { out_.counted<std::int32_t>(toCodePage(value, filePage)); }

    template <typename List>
    void count(std::string_view what, const List& list, std::size_t most) {
        number(what, list.size(), 0, static_cast<std::int32_t>(most));
    }

    /// Always every entry.
    template <typename T>
    void block(std::string_view, const PerEntry<T>& values, T) {
        number(reportEntries);
        for (const auto value : values) byte(static_cast<std::uint8_t>(value));
    }

    std::string bytes() const { return out_.text(); }

private:
    BufferWriter out_;
};

/// The entry that the n-th column of the file belongs to.
int columnEntry(int column, int fields, bool rightToLeft) {
    // With 5 fields from right to left, column 0 belongs to entry 4 and column 4 to entry 0. The
    // mapping is its own inverse, so the same call serves reading and writing when both use the
    // same direction.
    return rightToLeft ? fields - 1 - column : column;
}

// The layout, for reading into a RaporTanimi and writing from a const one. First the fields that every file has.
template <typename File, typename Tanim>
void headFields(File& file, Tanim& tanim) {
    file.text("the source", tanim.KaynakTablo, nameText);
    // Tested on loading and on saving alike, before the rest of the layout is gone through.
    if (!KaynakAdiMi(tanim.KaynakTablo)) file.refuse(fmt::format("'{}' names no table or view", tanim.KaynakTablo));
    file.number("the report code", tanim.RaporKodu, -32768, 32767);
    // A file with code 321 loads as 3481 and is saved under that from then on. It must be "if
    // constexpr": the definition is const when writing, and the assignment would not compile.
    if constexpr (File::reading)
        if (tanim.RaporKodu == movedReportCode) tanim.RaporKodu = movedReportCodeNow;
    file.text("the title", tanim.Baslik, titleText);
    for (auto* list : {&tanim.Sahalar, &tanim.Toplamlar}) {
        const auto* what = list == &tanim.Sahalar ? "fields" : "totals";
        // On reading, count() sizes the list and the loop below fills it; on writing, the same two
        // lines put out the size and the captions. The number of fields and totals read here also
        // governs loops in tailFields.
        file.count(fmt::format("the number of {}", what), *list, reportEntries);
        for (auto& caption : *list) file.text(what, caption, nameText);
    }

    file.count("the number of sort levels", tanim.Siralama, reportLevels);
    for (std::size_t level = 0; level < tanim.Siralama.size(); ++level) {
        file.text("a sort field", tanim.Siralama[level], nameText);
        file.flag(tanim.Artan.at(level));
        file.flag(tanim.DegisimdeToplam.at(level));
    }
    file.flag(tanim.KumuleDokum);

    file.count("the number of restrictions", tanim.Kisitlar, reportEntries);
    // Both values are in the file whatever the operator, so each restriction has the same size: 31
    // + 1 + 4 + 256 + 256 + 1 = 549 bytes.
    for (std::size_t entry = 0; entry < tanim.Kisitlar.size(); ++entry) {
        file.text("a restricted field", tanim.Kisitlar[entry], nameText);
        file.flag(tanim.KisitVe.at(entry));
        file.number("an operator", tanim.KisitOperator.at(entry), 0, kisitTurleri - 1);
        file.text("a restriction's value", tanim.KisitDeger1.at(entry), valueText);
        file.text("a restriction's value", tanim.KisitDeger2.at(entry), valueText);
        file.flag(tanim.KisitDegil.at(entry));
    }
}

/// Then those that older files lack.
template <typename File, typename Tanim>
void tailFields(File& file, Tanim& tanim, bool rightToLeft) {
    // The tail stores no count for its columns or totals and takes both from the head, which must
    // therefore be gone through first.
    const int fields = static_cast<int>(tanim.Sahalar.size());
    for (int column = 0; column < fields; ++column) {
        const auto entry = columnEntry(column, fields, rightToLeft);
        file.number(tanim.KolonGenislik.at(entry));
        file.text("a column heading", tanim.KolonBaslik.at(entry), valueText);
    }
    file.text("the number format", tanim.SayiBicimi, valueText);

    for (std::size_t entry = 0; entry < tanim.Toplamlar.size(); ++entry) {
        file.flag(tanim.TopOrtalama.at(entry));
        file.flag(tanim.TopOrtalamaYeniSatir.at(entry));
        file.flag(tanim.TopBolme.at(entry));
        file.flag(tanim.TopBolmeYeniSatir.at(entry));
        // Each is the index of a field or noReportField for none.
        file.entryOrNone("a dividend", tanim.TopBolunen.at(entry));
        file.entryOrNone("a divisor", tanim.TopBolen.at(entry));
        file.flag(tanim.TopToplamGoster.at(entry));
        file.number("a scale", tanim.TopOlcek.at(entry), 0, 255);
    }

    // The order of this list is the order in the file. A flag put in the middle would shift each
    // byte after it for files already saved; only the end of the tail can grow without that, since
    // a file may stop short of it.
    for (auto* flag : {&tanim.Ekran, &tanim.Yatay, &tanim.SirketAdiBas, &tanim.BaslikBas, &tanim.TarihSaatBas,
                       &tanim.SayfaNoBas, &tanim.SifirBasma, &tanim.Saha1DegSayfaAtla, &tanim.RaporSonuKayitSayisi,
                       &tanim.KirilimdaKayitSayisi, &tanim.KriterBas})
        file.flag(*flag);
    file.text("the heading field", tanim.BaslikSahasi, valueText);
    file.flag(tanim.SubeKisiti);
    file.number(tanim.KayitTuru);
    file.text("the selected field", tanim.SecilenSaha, valueText);
    file.text("the Excel file", tanim.ExcelDosyaAdi, valueText);
    file.text("the text file", tanim.TextDosyaAdi, valueText);
    file.flag(tanim.SerbestRapor);
    file.flag(tanim.TaslakBasim);
    file.byte(tanim.NushaSayisi);
    file.flag(tanim.Saklanmis);
    file.longText("the caption overrides' length", tanim.AlanBaslikEslemesi);
    // A count of 0 in the file means no decimals for any entry here, and zeros shown for every
    // entry in the next block.
    file.block("the number of decimals", tanim.Ondalik, std::uint8_t{0});
    file.block("the number of zero switches", tanim.OndalikSifirGoster, true);
}

bool sessionRunsRightToLeft() {
    const auto* current = sessionOrNull();
    // Without a session the columns run from left to right.
    return current && current->RightToLeft;
}

std::string_view extensionOf(RaporDosyaTuru kind) {
    switch (kind) {
    case RaporDosyaTuru::metin: return "TXT";
    case RaporDosyaTuru::excel: return "XLS";
    case RaporDosyaTuru::vts: return "VTS";
    default: return "QLP";
    }
}

/// The kind that a name's extension gives, tested in this order.
RaporDosyaTuru kindOfName(std::string_view name, RaporDosyaTuru otherwise) {
    const auto upper = upperAscii(name);
    // The extension is looked for anywhere in the name, so the order decides when there are two:
    // "satis.xls.qlp" is a definition, because that kind is tested first.
    for (const auto kind : {RaporDosyaTuru::tanim, RaporDosyaTuru::metin, RaporDosyaTuru::excel, RaporDosyaTuru::vts})
        if (contains(upper, fmt::format(".{}", extensionOf(kind)))) return kind;
    return otherwise;
}

/// The definition with what the sheet shows now: its columns' widths and headings, and its number format.
RaporTanimi asShown(const RaporTanimi& tanim, const ReportSheetSource& sheet) {
    // Works on a copy, so the caller's definition keeps its own widths and headings. Sheet columns
    // count from 1, so entry 0 takes column 1.
    auto shown = tanim;
    for (std::size_t entry = 0; entry < std::min<std::size_t>(tanim.Sahalar.size(), reportEntries); ++entry) {
        const int column = static_cast<int>(entry) + 1;
        shown.KolonGenislik.at(entry) = sheet.ColumnWidth(column);
        shown.KolonBaslik.at(entry) = sheet.ColumnHeading(column);
    }
    shown.SayiBicimi = sheet.NumberFormat();
    return shown;
}

} // namespace

std::string RaporTanimiBaytlari(const RaporTanimi& tanim, bool rightToLeft) {
    FieldWriter file;
    headFields(file, tanim);
    tailFields(file, tanim, rightToLeft);
    return file.bytes();
}

void RaporTanimiOku(std::string_view bytes, RaporTanimi& tanim, const std::string& fileName, bool rightToLeft) {
    // Cleared first, so that fields missing from a short file show defaults and not the values of
    // a definition loaded earlier.
    tanim = RaporTanimi{};
    FieldReader file{bytes, fileName};
    try {
        headFields(file, tanim);
    } catch (const FileEnded&) {
        // Turns the bare end of the data into an error that names the file.
        file.refuse("it ends before its restrictions do");
    }
    // Fields read before the end keep their values. The one cut off keeps its default, since a
    // value is assigned after its bytes have been taken. A refused value is not caught here and
    // still fails the load.
    try {
        tailFields(file, tanim, rightToLeft);
    } catch (const FileEnded&) {
        // Swallowed: older files end here; the rest keeps its defaults.
    }
}

void SihirbazDosyasiYukle(const std::string& DosyaAdi, RaporTanimi& tanim) {
    RaporTanimiOku(readFile(DosyaAdi), tanim, DosyaAdi, sessionRunsRightToLeft());
    // Set after the read, because RaporTanimiOku clears the definition, and reached only when the
    // load succeeded.
    tanim.DosyaAdi = DosyaAdi;
}

bool RaporSakla(std::string DosyaAdi, RaporTanimi& tanim, ReportSheetSource& sheet, RaporDosyaTuru Tur, bool Sormadan) {
    // Only the part after the last separator is searched for a dot: "C:\a.b\rapor" gets an
    // extension in spite of its folder. Without a separator, npos + 1 is 0 and the whole text is
    // the name. The view points into DosyaAdi and must not be used once that has been extended.
    const auto name = std::string_view{DosyaAdi}.substr(DosyaAdi.find_last_of("\\/") + 1);
    if (contains(name, "."))
        Tur = kindOfName(name, Tur);
    else
        DosyaAdi += fmt::format(".{}", extensionOf(Tur));
    // Asked after the extension is settled, so the test is on the name that will be written. A
    // "no" returns before the file or the definition is changed.
    if (!Sormadan && std::filesystem::exists(DosyaAdi) && !askUser(MessageText(overwriteQuestion))) return false;

    if (Tur == RaporDosyaTuru::metin || Tur == RaporDosyaTuru::excel || Tur == RaporDosyaTuru::vts)
        sheet.WriteSheetFile(DosyaAdi, Tur);
    else
        replacePrivateFile(DosyaAdi, RaporTanimiBaytlari(asShown(tanim, sheet), sessionRunsRightToLeft()));
    // Reached only when the writing raised nothing; after a failure the definition keeps its old
    // name and still counts as changed.
    tanim.DosyaAdi = DosyaAdi;
    tanim.Degisti = false;
    return true;
}

} // namespace talvoren
