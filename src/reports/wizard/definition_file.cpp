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

constexpr auto filePage = CodePage::windows1254;

// The capacities of the file's texts.
constexpr int nameText = 30;
constexpr int titleText = 100;
constexpr int valueText = 255;

/// An old code of the stock movement reports, whose captions moved.
constexpr std::int16_t movedReportCode = 321;
constexpr std::int16_t movedReportCodeNow = 3481;

constexpr int overwriteQuestion = -1263;

/// The file ended where a field should be.
struct FileEnded {};

class FieldReader {
public:
    FieldReader(std::string_view bytes, const std::string& fileName) : rest_{bytes}, fileName_{fileName} {}

    [[noreturn]] void refuse(const std::string& what) const {
        throw Exception{fmt::format("{} is no report definition that can be read: {}", fileName_, what)};
    }

    std::string_view bytes(std::size_t count) {
        const auto taken = rest_.raw(count);
        if (!taken) throw FileEnded{};
        return *taken;
    }

    std::int32_t number() {
        const auto value = rest_.number<std::int32_t>();
        if (!value) throw FileEnded{};
        return *value;
    }

    std::int32_t number(std::string_view field, std::int32_t least, std::int32_t most) {
        const auto value = number();
        if (value < least || value > most) refuse(fmt::format("{} is {}, not {} to {}", field, value, least, most));
        return value;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes(1).front()); }
    bool flag() { return byte() != 0; }

    std::string text(std::string_view field, int capacity) {
        const int length = byte();
        if (length > capacity)
            refuse(fmt::format("{} is {} characters long, in a field of {}", field, length, capacity));
        return fromCodePage(bytes(static_cast<std::size_t>(capacity)).substr(0, length), filePage);
    }

    std::string longText(std::string_view field) {
        const auto length = number(field, 0, std::numeric_limits<std::int32_t>::max());
        return fromCodePage(bytes(static_cast<std::size_t>(length)), filePage);
    }

    std::vector<std::string> captions(std::string_view list, int most) {
        const auto count = number(fmt::format("the number of {}", list), 0, most);
        std::vector<std::string> captions;
        for (int entry = 0; entry < count; ++entry) captions.push_back(text(list, nameText));
        return captions;
    }

private:
    BufferReader rest_;
    const std::string& fileName_;
};

class FieldWriter {
public:
    void number(std::int32_t value) { out_.number(value); }
    void flag(bool on) { out_.number(std::uint8_t{on}); }
    void byte(std::uint8_t value) { out_.number(value); }

    void text(std::string_view value, int capacity) {
        auto bytes = toCodePage(leftText(value, capacity), filePage);
        byte(static_cast<std::uint8_t>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(capacity), '\0');
        out_.raw(bytes);
    }

    void longText(std::string_view value) { out_.counted<std::int32_t>(toCodePage(value, filePage)); }

    void captions(const std::vector<std::string>& list, std::size_t most, std::string_view what) {
        if (list.size() > most) throw Exception{fmt::format("A report has at most {} {}", most, what)};
        number(static_cast<std::int32_t>(list.size()));
        for (const auto& caption : list) text(caption, nameText);
    }

    std::string bytes() const { return out_.text(); }

private:
    BufferWriter out_;
};

/// The entry that the n-th column of the file belongs to.
int columnEntry(int column, int fields, bool rightToLeft) {
    return rightToLeft ? fields - 1 - column : column;
}

void readHead(FieldReader& file, RaporTanimi& tanim) {
    tanim.KaynakTablo = file.text("the source", nameText);
    if (!KaynakAdiMi(tanim.KaynakTablo)) file.refuse(fmt::format("'{}' names no table or view", tanim.KaynakTablo));
    tanim.RaporKodu = static_cast<std::int16_t>(file.number("the report code", -32768, 32767));
    if (tanim.RaporKodu == movedReportCode) tanim.RaporKodu = movedReportCodeNow;
    tanim.Baslik = file.text("the title", titleText);
    tanim.Sahalar = file.captions("fields", reportEntries);
    tanim.Toplamlar = file.captions("totals", reportEntries);

    const auto levels = file.number("the number of sort levels", 0, reportLevels);
    for (int level = 0; level < levels; ++level) {
        tanim.Siralama.push_back(file.text("a sort field", nameText));
        tanim.Artan.at(level) = file.flag();
        tanim.DegisimdeToplam.at(level) = file.flag();
    }
    tanim.KumuleDokum = file.flag();

    const auto restrictions = file.number("the number of restrictions", 0, reportEntries);
    for (int entry = 0; entry < restrictions; ++entry) {
        tanim.Kisitlar.push_back(file.text("a restricted field", nameText));
        tanim.KisitVe.at(entry) = file.flag();
        tanim.KisitOperator.at(entry) = static_cast<KisitTuru>(file.number("an operator", 0, kisitTurleri - 1));
        tanim.KisitDeger1.at(entry) = file.text("a restriction's value", valueText);
        tanim.KisitDeger2.at(entry) = file.text("a restriction's value", valueText);
        tanim.KisitDegil.at(entry) = file.flag();
    }
}

std::int16_t fieldIndex(FieldReader& file, std::string_view what) {
    const auto index = file.number(what, 0, noReportField);
    if (index >= reportEntries && index != noReportField)
        file.refuse(fmt::format("{} is {}, past the {} fields", what, index, reportEntries));
    return static_cast<std::int16_t>(index);
}

template <typename T, typename Read>
void readBlock(FieldReader& file, PerEntry<T>& values, T whenEmpty, std::string_view what, Read read) {
    const auto count = file.number(what, 0, reportEntries);
    if (count == 0) values.fill(whenEmpty);
    for (int entry = 0; entry < count; ++entry) values.at(entry) = read();
}

void readTail(FieldReader& file, RaporTanimi& tanim, bool rightToLeft) {
    const int fields = static_cast<int>(tanim.Sahalar.size());
    for (int column = 0; column < fields; ++column) {
        const auto entry = columnEntry(column, fields, rightToLeft);
        tanim.KolonGenislik.at(entry) = file.number();
        tanim.KolonBaslik.at(entry) = file.text("a column heading", valueText);
    }
    tanim.SayiBicimi = file.text("the number format", valueText);

    for (std::size_t entry = 0; entry < tanim.Toplamlar.size(); ++entry) {
        tanim.TopOrtalama.at(entry) = file.flag();
        tanim.TopOrtalamaYeniSatir.at(entry) = file.flag();
        tanim.TopBolme.at(entry) = file.flag();
        tanim.TopBolmeYeniSatir.at(entry) = file.flag();
        tanim.TopBolunen.at(entry) = fieldIndex(file, "a dividend");
        tanim.TopBolen.at(entry) = fieldIndex(file, "a divisor");
        tanim.TopToplamGoster.at(entry) = file.flag();
        tanim.TopOlcek.at(entry) = static_cast<std::uint8_t>(file.number("a scale", 0, 255));
    }

    for (auto* flag : {&tanim.Ekran, &tanim.Yatay, &tanim.SirketAdiBas, &tanim.BaslikBas, &tanim.TarihSaatBas,
                       &tanim.SayfaNoBas, &tanim.SifirBasma, &tanim.Saha1DegSayfaAtla, &tanim.RaporSonuKayitSayisi,
                       &tanim.KirilimdaKayitSayisi, &tanim.KriterBas})
        *flag = file.flag();
    tanim.BaslikSahasi = file.text("the heading field", valueText);
    tanim.SubeKisiti = file.flag();
    tanim.KayitTuru = file.number();
    tanim.SecilenSaha = file.text("the selected field", valueText);
    tanim.ExcelDosyaAdi = file.text("the Excel file", valueText);
    tanim.TextDosyaAdi = file.text("the text file", valueText);
    tanim.SerbestRapor = file.flag();
    tanim.TaslakBasim = file.flag();
    tanim.NushaSayisi = file.byte();
    tanim.Saklanmis = file.flag();
    tanim.AlanBaslikEslemesi = file.longText("the caption overrides' length");
    readBlock<std::uint8_t>(file, tanim.Ondalik, 0, "the number of decimals", [&] { return file.byte(); });
    readBlock(file, tanim.OndalikSifirGoster, true, "the number of zero switches", [&] { return file.flag(); });
}

void writeHead(FieldWriter& file, const RaporTanimi& tanim) {
    file.text(tanim.KaynakTablo, nameText);
    file.number(tanim.RaporKodu);
    file.text(tanim.Baslik, titleText);
    file.captions(tanim.Sahalar, reportEntries, "fields");
    file.captions(tanim.Toplamlar, reportEntries, "totals");

    if (tanim.Siralama.size() > reportLevels) throw Exception{"A report has at most 3 sort levels"};
    file.number(static_cast<std::int32_t>(tanim.Siralama.size()));
    for (std::size_t level = 0; level < tanim.Siralama.size(); ++level) {
        file.text(tanim.Siralama[level], nameText);
        file.flag(tanim.Artan.at(level));
        file.flag(tanim.DegisimdeToplam.at(level));
    }
    file.flag(tanim.KumuleDokum);

    if (tanim.Kisitlar.size() > reportEntries) throw Exception{"A report has at most 50 restrictions"};
    file.number(static_cast<std::int32_t>(tanim.Kisitlar.size()));
    for (std::size_t entry = 0; entry < tanim.Kisitlar.size(); ++entry) {
        file.text(tanim.Kisitlar[entry], nameText);
        file.flag(tanim.KisitVe.at(entry));
        file.number(static_cast<std::int32_t>(tanim.KisitOperator.at(entry)));
        file.text(tanim.KisitDeger1.at(entry), valueText);
        file.text(tanim.KisitDeger2.at(entry), valueText);
        file.flag(tanim.KisitDegil.at(entry));
    }
}

void writeTail(FieldWriter& file, const RaporTanimi& tanim, bool rightToLeft) {
    const int fields = static_cast<int>(tanim.Sahalar.size());
    for (int column = 0; column < fields; ++column) {
        const auto entry = columnEntry(column, fields, rightToLeft);
        file.number(tanim.KolonGenislik.at(entry));
        file.text(tanim.KolonBaslik.at(entry), valueText);
    }
    file.text(tanim.SayiBicimi, valueText);

    for (std::size_t entry = 0; entry < tanim.Toplamlar.size(); ++entry) {
        file.flag(tanim.TopOrtalama.at(entry));
        file.flag(tanim.TopOrtalamaYeniSatir.at(entry));
        file.flag(tanim.TopBolme.at(entry));
        file.flag(tanim.TopBolmeYeniSatir.at(entry));
        file.number(tanim.TopBolunen.at(entry));
        file.number(tanim.TopBolen.at(entry));
        file.flag(tanim.TopToplamGoster.at(entry));
        file.number(tanim.TopOlcek.at(entry));
    }

    for (const bool flag : {tanim.Ekran, tanim.Yatay, tanim.SirketAdiBas, tanim.BaslikBas, tanim.TarihSaatBas,
                            tanim.SayfaNoBas, tanim.SifirBasma, tanim.Saha1DegSayfaAtla, tanim.RaporSonuKayitSayisi,
                            tanim.KirilimdaKayitSayisi, tanim.KriterBas})
        file.flag(flag);
    file.text(tanim.BaslikSahasi, valueText);
    file.flag(tanim.SubeKisiti);
    file.number(tanim.KayitTuru);
    file.text(tanim.SecilenSaha, valueText);
    file.text(tanim.ExcelDosyaAdi, valueText);
    file.text(tanim.TextDosyaAdi, valueText);
    file.flag(tanim.SerbestRapor);
    file.flag(tanim.TaslakBasim);
    file.byte(tanim.NushaSayisi);
    file.flag(tanim.Saklanmis);
    file.longText(tanim.AlanBaslikEslemesi);
    file.number(reportEntries);
    for (const auto decimals : tanim.Ondalik) file.byte(decimals);
    file.number(reportEntries);
    for (const bool shown : tanim.OndalikSifirGoster) file.flag(shown);
}

bool sessionRunsRightToLeft() {
    const auto* current = sessionOrNull();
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
    for (const auto kind : {RaporDosyaTuru::tanim, RaporDosyaTuru::metin, RaporDosyaTuru::excel, RaporDosyaTuru::vts})
        if (contains(upper, fmt::format(".{}", extensionOf(kind)))) return kind;
    return otherwise;
}

/// The definition with what the sheet shows now: its columns' widths and headings, and its number format.
RaporTanimi asShown(const RaporTanimi& tanim, const ReportSheetSource& sheet) {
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
    writeHead(file, tanim);
    writeTail(file, tanim, rightToLeft);
    return file.bytes();
}

void RaporTanimiOku(std::string_view bytes, RaporTanimi& tanim, const std::string& fileName, bool rightToLeft) {
    tanim = RaporTanimi{};
    FieldReader file{bytes, fileName};
    try {
        readHead(file, tanim);
    } catch (const FileEnded&) {
        file.refuse("it ends before its restrictions do");
    }
    try {
        readTail(file, tanim, rightToLeft);
    } catch (const FileEnded&) {
        // Older files end here; the rest keeps its defaults.
    }
}

void SihirbazDosyasiYukle(const std::string& DosyaAdi, RaporTanimi& tanim) {
    RaporTanimiOku(readFile(DosyaAdi), tanim, DosyaAdi, sessionRunsRightToLeft());
    tanim.DosyaAdi = DosyaAdi;
}

bool RaporSakla(std::string DosyaAdi, RaporTanimi& tanim, ReportSheetSource& sheet, RaporDosyaTuru Tur, bool Sormadan) {
    const auto name = std::string_view{DosyaAdi}.substr(DosyaAdi.find_last_of("\\/") + 1);
    if (contains(name, "."))
        Tur = kindOfName(name, Tur);
    else
        DosyaAdi += fmt::format(".{}", extensionOf(Tur));
    if (!Sormadan && std::filesystem::exists(DosyaAdi) && !askUser(MessageText(overwriteQuestion))) return false;

    if (Tur == RaporDosyaTuru::metin || Tur == RaporDosyaTuru::excel || Tur == RaporDosyaTuru::vts)
        sheet.WriteSheetFile(DosyaAdi, Tur);
    else
        replacePrivateFile(DosyaAdi, RaporTanimiBaytlari(asShown(tanim, sheet), sessionRunsRightToLeft()));
    tanim.DosyaAdi = DosyaAdi;
    tanim.Degisti = false;
    return true;
}

} // namespace talvoren
