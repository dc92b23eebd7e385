/*
 * Keeps a report definition consistent while its fields, totals, sort levels and restrictions are
 * added, removed, moved and edited. A list and the arrays with its entries' settings are tied by
 * index alone, so removing or moving an entry shifts those arrays by the same step. AlanlariDoldur
 * has to run before anything that depends on a column's type, because it fills the catalogue and
 * the captions that BaslikTipi searches. The panel methods turn stored values into shown ones and
 * back, and edits mark the definition as changed. At the end the definition and the catalogue are
 * copied into a sheet.
 */
#include "reports/wizard/wizard_model.hpp"

#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/modules.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/report_sql.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

using enum ReportCode;

/// The form's caption, which a report without a title takes.
constexpr std::string_view wizardCaption = "Kavrin Rapor Sihirbazı";

/// Entries after the removed one move up; the freed last one takes its default.
template <typename T>
void removeEntry(PerEntry<T>& entries, std::size_t index, const T& freed) {
    // With entries a, b, c, d and index 1, the shift gives a, c, d and leaves the last place
    // without a meaningful value, so the next line must fill it. The index has to lie inside the
    // array; the callers compare it with the size of their list first.
    std::shift_left(entries.begin() + static_cast<std::ptrdiff_t>(index), entries.end(), 1);
    entries.back() = freed;
}

// The same removal for arrays of another length, such as those with one value per sort level; N is
// deduced from the argument.
template <typename T, std::size_t N>
void removeLevel(std::array<T, N>& levels, std::size_t index, const T& freed) {
    std::shift_left(levels.begin() + static_cast<std::ptrdiff_t>(index), levels.end(), 1);
    levels.back() = freed;
}

/// The entry at `from` goes to `to`; those between shift one place towards `from`.
template <typename T>
void moveEntry(T& entries, std::size_t from, std::size_t to) {
    const auto at = [&](std::size_t place) { return entries.begin() + static_cast<std::ptrdiff_t>(place); };
    // The two directions need different middle points. In a, b, c, d, moving 0 to 2 rotates the
    // first three by one to the left and gives b, c, a, d; moving 2 to 0 rotates them to the right
    // and gives c, a, b, d. Places outside the span from one index to the other stay untouched.
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
}

/// The position that a field has after the field at `from` moved to `to`.
std::int16_t movedPosition(std::int16_t position, std::size_t from, std::size_t to) {
    // The marker for no field goes back as it is, before the cast to an unsigned place could make
    // a position of it.
    if (position == noReportField) return position;
    const auto place = static_cast<std::size_t>(position);
    if (place == from) return narrow<std::int16_t>(to);
    // After a move from 1 to 3, position 1 becomes 3, 2 becomes 1, 3 becomes 2, while 0 and 4
    // stay. These shifts must mirror what moveEntry does to the field list, or a division would
    // point at another field.
    if (from < to && place > from && place <= to) return narrow<std::int16_t>(place - 1);
    if (to < from && place >= to && place < from) return narrow<std::int16_t>(place + 1);
    return position;
}

/// Column i of the movements' view in one company has its own messages, with a gap after the 79th.
int maltrevoMessage(int column) {
    // Columns count from 0: column 78 gives 3481 + 78 = 3559, and column 79 gives 3481 + 79 + 20 =
    // 3580, so the numbers 3560 to 3579 are passed over.
    constexpr int first = 3481;
    constexpr int gapAfter = 79;
    constexpr int gap = 3580 - 3560;
    return first + column + (column >= gapAfter ? gap : 0);
}

// A stored position counts only while it points into the present field list: with five fields 4 is
// kept, while 5 or a negative number becomes none.
std::optional<std::size_t> fieldPosition(std::int16_t stored, std::size_t fieldCount) {
    if (stored < 0 || static_cast<std::size_t>(stored) >= fieldCount) return std::nullopt;
    return static_cast<std::size_t>(stored);
}

std::int16_t storedPosition(const std::optional<std::size_t>& position) {
    return position ? narrow<std::int16_t>(*position) : noReportField;
}

} // namespace

// The limit is tested before each item, so with 49 entries and three chosen ones the first goes in
// and the others are dropped without an error. Without Tekrarli, an item that occurs twice within
// the selection is also added once, because the search sees what was just appended.
void SecilenleriEkle(const std::vector<std::string>& Secilenler, std::vector<std::string>& Hedef, bool Tekrarli) {
    for (const auto& item : Secilenler) {
        if (Hedef.size() >= reportEntries) return;
        if (!Tekrarli && std::ranges::find(Hedef, item) != Hedef.end()) continue;
        Hedef.push_back(item);
    }
}

KisitEditorleri KisitEditorleriGoster(KisitTuru Operator) {
    // The operator bos compares with nothing and needs no editor, arasinda needs both ends of its
    // span, and the other operators take the first value alone.
    return {.Deger1 = Operator != KisitTuru::bos, .Deger2 = Operator == KisitTuru::arasinda};
}

std::uint16_t PerforeDegeri(std::string_view Metin) {
    constexpr std::uint16_t standardLines = 66;
    // Spaces around the number are ignored. "70000" and "-1" do not fit 16 unsigned bits and give
    // 66, while "0" fits and is returned as 0.
    const auto number = tryParseInteger(trim(Metin));
    return number && std::in_range<std::uint16_t>(*number) ? static_cast<std::uint16_t>(*number) : standardLines;
}

std::uint8_t NushaDegeri(std::string_view Metin) {
    // "255" is kept and "256" gives 1; "0" is in range, so it stays 0.
    const auto number = tryParseInteger(trim(Metin));
    return number && std::in_range<std::uint8_t>(*number) ? static_cast<std::uint8_t>(*number) : 1;
}

void TSihirbaz::DosyaYukle(const std::string& DosyaAdi) {
    SihirbazDosyasiYukle(DosyaAdi, Tanim);
    // Set only after the load has returned, so a load that throws does not stop AlanlariDoldur
    // from applying the defaults.
    dosyaYuklendi_ = true;
}

void TSihirbaz::AlanlariDoldur() {
    constexpr int sourceMessage = 58;
    constexpr int sourceMessageModule = 66;
    // Both the captions and the three catalogue codes are emptied before the source is read. A
    // failure then leaves no columns of the previous source behind, and a source with fewer
    // columns leaves none at the end.
    Basliklar.clear();
    for (const auto code : {fieldColumn, fieldType, fieldCaption}) Katalog.reset(code);

    std::vector<SourceColumn> columns;
    try {
        columns = KaynakKolonlari(Tanim.KaynakTablo);
    } catch (const std::exception& failure) {
        throw Exception{fmt::format("{} {}\n{}", Tanim.KaynakTablo,
                                    ModuleMessageText(sourceMessage, moduleNumbers()[sourceMessageModule]),
                                    failure.what())};
    }
    // Both conditions must hold: the company's name contains the text, and the source is exactly
    // this view.
    const bool ownMessages = contains(session().FirmaAdi, "MALTREVO") && Tanim.KaynakTablo == "STOKHAREKETOTR";
    for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
        const auto& column = columns[static_cast<std::size_t>(index)];
        // The first rule that applies wins: the plain column name for a free report or a report
        // code of -1, then the company's own messages, then the number from AlanBaslikNo, and last
        // the report code plus the column index. With report code 500, column 3 takes message 503.
        std::string caption;
        if (Tanim.SerbestRapor || Tanim.RaporKodu == -1)
            caption = column.name;
        else if (ownMessages)
            caption = MessageText(maltrevoMessage(index));
        else if (const auto own = AlanBaslikNo(index); own != -1)
            caption = MessageText(own);
        else
            caption = MessageText(Tanim.RaporKodu + index);
        Katalog.write<fieldColumn>(index, column.name);
        Katalog.write<fieldType>(index, static_cast<int>(column.type));
        Katalog.write<fieldCaption>(index, caption);
        // The caption is moved away here, so the catalogue has to be written first. Captions and
        // catalogue rows share one index, which BaslikTipi relies on.
        Basliklar.push_back(std::move(caption));
    }
    // A loaded file and a sheet under edit bring their own settings, which the defaults would
    // overwrite.
    if (!dosyaYuklendi_ && !MevcutSayfa) VarsayilanlariYukle();
    if (Tanim.Baslik.empty()) Tanim.Baslik = wizardCaption;
}

void TSihirbaz::VarsayilanlariYukle() {
    // A freshly built definition supplies the defaults. Only the settings per entry and the
    // cumulative flag are reset; the lists of fields, totals, sorts and restrictions, the source
    // and the title stay as they are, and the definition is not marked as changed.
    const RaporTanimi defaults;
    Tanim.Artan = defaults.Artan;
    Tanim.DegisimdeToplam = defaults.DegisimdeToplam;
    Tanim.KumuleDokum = false;
    Tanim.KisitOperator = defaults.KisitOperator;
    Tanim.KisitDeger1 = defaults.KisitDeger1;
    Tanim.KisitDeger2 = defaults.KisitDeger2;
    Tanim.KisitVe = defaults.KisitVe;
    Tanim.KisitDegil = defaults.KisitDegil;
    Tanim.KolonGenislik = defaults.KolonGenislik;
    Tanim.KolonBaslik = defaults.KolonBaslik;
    Tanim.Ondalik = defaults.Ondalik;
    Tanim.OndalikSifirGoster = defaults.OndalikSifirGoster;
    Tanim.TopOrtalama = defaults.TopOrtalama;
    Tanim.TopOrtalamaYeniSatir = defaults.TopOrtalamaYeniSatir;
    Tanim.TopBolme = defaults.TopBolme;
    Tanim.TopBolmeYeniSatir = defaults.TopBolmeYeniSatir;
    Tanim.TopBolunen = defaults.TopBolunen;
    Tanim.TopBolen = defaults.TopBolen;
    Tanim.TopOlcek = defaults.TopOlcek;
    Tanim.TopToplamGoster = defaults.TopToplamGoster;
}

int TSihirbaz::AlanBaslikNo(int Index) const {
    const auto map = trim(Tanim.AlanBaslikEslemesi);
    if (map.empty()) return -1;
    // The map reads like "003=512;", where column 3 takes message 512. The zeros in front matter:
    // a bare "3=" would also be found inside "013=".
    const auto key = fmt::format("{:03}=", Index);
    const auto at = map.find(key);
    if (at == std::string::npos) return -1;
    const auto from = at + key.size();
    // The last pair needs its ';' as well, since the number is cut out between '=' and ';'. A
    // column that the map does not name is no error and gives -1, but a damaged entry raises, so
    // that a wrong caption is not shown silently.
    const auto end = map.find(';', from);
    if (end == std::string::npos)
        throw Exception{fmt::format("The caption of column {} in \"{}\" lacks its ';'", Index, map)};
    const auto number = tryParseInteger(map.substr(from, end - from));
    if (!number || !std::in_range<int>(*number))
        throw Exception{fmt::format("The caption of column {} in \"{}\" is no message number", Index, map)};
    return static_cast<int>(*number);
}

TFieldType TSihirbaz::BaslikTipi(std::string_view Baslik) {
    // Where two columns share a caption, the first one decides the type. The position found here
    // is also the row in the catalogue.
    const auto at = std::ranges::find(Basliklar, Baslik);
    if (at == Basliklar.end()) return TFieldType::ftUnknown;
    return static_cast<TFieldType>(Katalog.read<fieldType>(static_cast<int>(at - Basliklar.begin())));
}

std::vector<std::string> TSihirbaz::ToplanabilirSahalar() {
    using enum TFieldType;
    // This list is narrower than isNumeric of the sheet writer: ftLargeint and ftAutoInc are not
    // offered for totals. A caption that the source does not have is ftUnknown and drops out too.
    static constexpr std::array summable{ftSmallint, ftInteger, ftWord, ftFloat, ftCurrency, ftBCD};
    std::vector<std::string> fields;
    for (const auto& caption : Tanim.Sahalar)
        if (std::ranges::find(summable, BaslikTipi(caption)) != summable.end()) fields.push_back(caption);
    return fields;
}

void TSihirbaz::SahaEkle(const std::vector<std::string>& Secilenler) {
    // A field may be chosen more than once. Each new one takes over the settings at its index,
    // which is why SahaCikar puts defaults into the place it frees at the end.
    SecilenleriEkle(Secilenler, Tanim.Sahalar, true);
    changed();
}

void TSihirbaz::SahaCikar(std::size_t Index) {
    if (Index >= Tanim.Sahalar.size()) return;
    const auto caption = Tanim.Sahalar[Index];
    // Runs from the last total to the first because ToplamCikar closes the gap it makes; going
    // forward, the total after a removed one would be skipped.
    for (auto total = Tanim.Toplamlar.size(); total-- > 0;)
        if (Tanim.Toplamlar[total] == caption) ToplamCikar(total);

    // These four arrays belong to the field list by index and must lose the same place as Sahalar
    // does below. An array added per field needs its line here and in SahaTasi.
    removeEntry(Tanim.KolonGenislik, Index, 0);
    removeEntry(Tanim.KolonBaslik, Index, std::string{});
    removeEntry(Tanim.Ondalik, Index, std::uint8_t{0});
    removeEntry(Tanim.OndalikSifirGoster, Index, true);
    Tanim.Sahalar.erase(Tanim.Sahalar.begin() + static_cast<std::ptrdiff_t>(Index));

    // A division keeps its fields by position: those after the removed one move up, and one by the removed field
    // has nothing left to divide.
    const auto removed = static_cast<std::int16_t>(Index);
    // Goes through the whole arrays rather than the totals in use. With field 2 removed, a stored
    // position 1 stays, 4 becomes 3, and 2 becomes none and switches its division off.
    for (std::size_t total = 0; total < reportEntries; ++total) {
        for (auto* position : {&Tanim.TopBolunen[total], &Tanim.TopBolen[total]}) {
            if (*position == noReportField || *position < removed) continue;
            if (*position == removed) {
                *position = noReportField;
                Tanim.TopBolme[total] = false;
            } else {
                --*position;
            }
        }
    }
    changed();
}

void TSihirbaz::SahaTasi(std::size_t Kaynak, std::size_t Hedef) {
    const auto count = Tanim.Sahalar.size();
    if (Kaynak >= count || count == 0) return;
    // A drop beyond the last field lands on the last one: with five fields, a target of 9 becomes
    // 4. The test for no fields above keeps count - 1 from wrapping around.
    Hedef = std::min(Hedef, count - 1);
    if (Hedef == Kaynak) return;
    moveEntry(Tanim.Sahalar, Kaynak, Hedef);
    moveEntry(Tanim.KolonGenislik, Kaynak, Hedef);
    moveEntry(Tanim.KolonBaslik, Kaynak, Hedef);
    moveEntry(Tanim.Ondalik, Kaynak, Hedef);
    moveEntry(Tanim.OndalikSifirGoster, Kaynak, Hedef);
    // Divisions refer to fields by position, so they are renumbered for the same move; totals name
    // their field by caption and need nothing.
    for (std::size_t total = 0; total < reportEntries; ++total) {
        Tanim.TopBolunen[total] = movedPosition(Tanim.TopBolunen[total], Kaynak, Hedef);
        Tanim.TopBolen[total] = movedPosition(Tanim.TopBolen[total], Kaynak, Hedef);
    }
    changed();
}

SahaBasligi TSihirbaz::SahaBaslikGoster(std::size_t Index) const {
    // A field without a heading of its own shows its caption. An index outside the arrays or the
    // field list raises out_of_range from at().
    const auto& heading = Tanim.KolonBaslik.at(Index);
    return {heading.empty() ? Tanim.Sahalar.at(Index) : heading, Tanim.Ondalik.at(Index),
            Tanim.OndalikSifirGoster.at(Index)};
}

void TSihirbaz::SahaBaslikSakla(std::size_t Index, const SahaBasligi& Degerler) {
    constexpr int mostDecimals = 8;
    // Tested before the first assignment, so a refused number of decimals leaves the heading and
    // the zero setting as they were too.
    if (Degerler.Ondalik < 0 || Degerler.Ondalik > mostDecimals) throw ERangeError{};
    Tanim.KolonBaslik.at(Index) = Degerler.Baslik;
    Tanim.Ondalik.at(Index) = static_cast<std::uint8_t>(Degerler.Ondalik);
    Tanim.OndalikSifirGoster.at(Index) = Degerler.SifirGoster;
    changed();
}

void TSihirbaz::ToplamEkle(const std::vector<std::string>& Secilenler) {
    // The same field may be totalled several times, each total with its own settings.
    SecilenleriEkle(Secilenler, Tanim.Toplamlar, true);
    changed();
}

void TSihirbaz::ToplamCikar(std::size_t Index) {
    if (Index >= Tanim.Toplamlar.size()) return;
    // The freed last place takes the values a new ToplamPaneli starts with: no average, no
    // division, own rows, scale 1 and the total shown. The next total added at that place
    // therefore starts plain.
    removeEntry(Tanim.TopOrtalama, Index, false);
    removeEntry(Tanim.TopOrtalamaYeniSatir, Index, true);
    removeEntry(Tanim.TopBolme, Index, false);
    removeEntry(Tanim.TopBolmeYeniSatir, Index, true);
    removeEntry(Tanim.TopBolunen, Index, noReportField);
    removeEntry(Tanim.TopBolen, Index, noReportField);
    removeEntry(Tanim.TopOlcek, Index, std::uint8_t{1});
    removeEntry(Tanim.TopToplamGoster, Index, true);
    Tanim.Toplamlar.erase(Tanim.Toplamlar.begin() + static_cast<std::ptrdiff_t>(Index));
    changed();
}

ToplamPaneli TSihirbaz::ToplamGoster(std::size_t Index) const {
    const auto fields = Tanim.Sahalar.size();
    return {.Ortalama = Tanim.TopOrtalama.at(Index),
            .OrtalamaYeniSatir = Tanim.TopOrtalamaYeniSatir.at(Index),
            .Bolme = Tanim.TopBolme.at(Index),
            .BolmeYeniSatir = Tanim.TopBolmeYeniSatir.at(Index),
            .Bolunen = fieldPosition(Tanim.TopBolunen.at(Index), fields),
            .Bolen = fieldPosition(Tanim.TopBolen.at(Index), fields),
            .Olcek = Tanim.TopOlcek.at(Index),
            .ToplamGoster = Tanim.TopToplamGoster.at(Index)};
}

TSihirbaz::ToplamEksigi TSihirbaz::ToplamSakla(std::size_t Index, const ToplamPaneli& Degerler) {
    const auto fields = Tanim.Sahalar.size();
    // A position past the field list counts as not given, so a division cannot be stored that
    // points nowhere.
    const auto bolunen = Degerler.Bolunen && *Degerler.Bolunen < fields ? Degerler.Bolunen : std::nullopt;
    const auto bolen = Degerler.Bolen && *Degerler.Bolen < fields ? Degerler.Bolen : std::nullopt;
    // Both tests come before any assignment, so a refused panel changes nothing. When both fields
    // lack, the dividend is reported first. With the division off, missing fields are accepted and
    // stored as noReportField.
    if (Degerler.Bolme && !bolunen) return ToplamEksigi::bolunen;
    if (Degerler.Bolme && !bolen) return ToplamEksigi::bolen;
    Tanim.TopOrtalama.at(Index) = Degerler.Ortalama;
    Tanim.TopOrtalamaYeniSatir.at(Index) = Degerler.OrtalamaYeniSatir;
    Tanim.TopBolme.at(Index) = Degerler.Bolme;
    Tanim.TopBolmeYeniSatir.at(Index) = Degerler.BolmeYeniSatir;
    Tanim.TopBolunen.at(Index) = storedPosition(bolunen);
    Tanim.TopBolen.at(Index) = storedPosition(bolen);
    Tanim.TopOlcek.at(Index) = narrow<std::uint8_t>(Degerler.Olcek);
    Tanim.TopToplamGoster.at(Index) = Degerler.ToplamGoster;
    changed();
    return ToplamEksigi::yok;
}

void TSihirbaz::ToplamYeriBirak(std::size_t Index, ToplamPaneli& Panel, bool OrtalamaYeri) {
    auto& left = OrtalamaYeri ? Panel.OrtalamaYeniSatir : Panel.BolmeYeniSatir;
    // The reference stands for the own-row flag of the place being left. If both flags are off,
    // this one is switched on again, the other place keeps the total's row, and the method ends at
    // the next line.
    if (!Panel.OrtalamaYeniSatir && !Panel.BolmeYeniSatir) left = true;
    if (left) return;
    // Reached when only the place being left has given up its own row. The hidden total goes into
    // the definition at once; the panel's other values wait for ToplamSakla.
    Panel.ToplamGoster = false;
    Tanim.TopToplamGoster.at(Index) = false;
    changed();
}

bool TSihirbaz::SiralamaEkle(const std::vector<std::string>& Secilenler) {
    // False is returned only when the list is full on entry. With two levels and three new
    // captions chosen, one is added, the rest are cut off below, and the result is still true.
    if (Tanim.Siralama.size() >= reportLevels) return false;
    SecilenleriEkle(Secilenler, Tanim.Siralama, false);
    // A file holds three levels and no more.
    if (Tanim.Siralama.size() > reportLevels) Tanim.Siralama.resize(reportLevels);
    changed();
    return true;
}

void TSihirbaz::SiralamaCikar(std::size_t Index) {
    if (Index >= Tanim.Siralama.size()) return;
    // The freed level goes back to ascending without subtotals, ready for the next sort added
    // there.
    removeLevel(Tanim.Artan, Index, true);
    removeLevel(Tanim.DegisimdeToplam, Index, false);
    Tanim.Siralama.erase(Tanim.Siralama.begin() + static_cast<std::ptrdiff_t>(Index));
    changed();
}

void TSihirbaz::SiralamaSakla(std::size_t Index, bool Artan, bool DegisimdeToplam) {
    Tanim.Artan.at(Index) = Artan;
    Tanim.DegisimdeToplam.at(Index) = DegisimdeToplam;
    changed();
}

void TSihirbaz::KisitEkle(const std::vector<std::string>& Secilenler) {
    // A column may be restricted more than once, each time with its own operator and values.
    SecilenleriEkle(Secilenler, Tanim.Kisitlar, true);
    changed();
}

void TSihirbaz::KisitCikar(std::size_t Index) {
    if (Index >= Tanim.Kisitlar.size()) return;
    // The freed place takes the same values a new KisitPaneli has, so the next restriction does
    // not inherit an old value.
    removeEntry(Tanim.KisitOperator, Index, KisitTuru::esit);
    removeEntry(Tanim.KisitDeger1, Index, std::string{});
    removeEntry(Tanim.KisitDeger2, Index, std::string{});
    removeEntry(Tanim.KisitVe, Index, true);
    removeEntry(Tanim.KisitDegil, Index, false);
    Tanim.Kisitlar.erase(Tanim.Kisitlar.begin() + static_cast<std::ptrdiff_t>(Index));
    changed();
}

bool TSihirbaz::isDateRestriction(std::size_t Index) {
    // The type comes through the caption, so before AlanlariDoldur has filled the lists it is
    // ftUnknown and a date would be handled as plain text.
    const auto type = BaslikTipi(Tanim.Kisitlar.at(Index));
    return type == TFieldType::ftDate || type == TFieldType::ftDateTime;
}

KisitPaneli TSihirbaz::KisitGoster(std::size_t Index) {
    KisitPaneli panel{Tanim.KisitOperator.at(Index), Tanim.KisitDeger1.at(Index), Tanim.KisitDeger2.at(Index),
                      Tanim.KisitVe.at(Index), Tanim.KisitDegil.at(Index)};
    // The definition keeps dates in the database's form, and KisitSakla does the reverse
    // conversion when the panel is stored.
    if (isDateRestriction(Index)) {
        panel.Deger1 = DbDateStrToShownDate(panel.Deger1);
        panel.Deger2 = DbDateStrToShownDate(panel.Deger2);
    }
    return panel;
}

void TSihirbaz::KisitSakla(std::size_t Index, const KisitPaneli& Degerler) {
    auto first = Degerler.Deger1;
    auto second = Degerler.Deger2;
    if (isDateRestriction(Index)) {
        // As a person typed it, else as a script that builds the panel writes it.
        const auto dbDate = [](std::string_view shown) {
            auto date = tryParseDate(shown, shownFormats());
            if (!date) date = tryParseDate(shown, currentFormats());
            return date ? DateToDbStr(*date) : std::string{};
        };
        // The session's shown format is tried first, so it wins for a text that both formats could
        // read.
        first = dbDate(first);
        second = dbDate(second);
    }
    Tanim.KisitOperator.at(Index) = Degerler.Operator;
    Tanim.KisitDeger1.at(Index) = std::move(first);
    Tanim.KisitDeger2.at(Index) = std::move(second);
    Tanim.KisitVe.at(Index) = Degerler.Ve;
    Tanim.KisitDegil.at(Index) = Degerler.Degil;
    changed();
}

std::string TSihirbaz::DegerSec(std::size_t Index) {
    constexpr int lookupCaption = -1237;
    const auto& caption = Tanim.Kisitlar.at(Index);
    const auto type = BaslikTipi(caption);
    // DISTINCT stands in front of the lookup's only column name and makes each value appear once.
    // KolonAdiBul turns the caption into the column's name, since the query cannot use the
    // caption.
    TableLookupSheet sheet{.table = Tanim.KaynakTablo,
                           .columns = {{"DISTINCT " + KolonAdiBul(Katalog, caption), caption, static_cast<int>(type)}},
                           .caption = MessageText(lookupCaption)};
    auto chosen = ShowRehber(sheet);
    if (type == TFieldType::ftSmallint || type == TFieldType::ftInteger)
        if (const auto number = tryParseInteger(chosen)) chosen = std::to_string(*number);
    return chosen;
}

bool TSihirbaz::TaslakSec(bool Taslak) {
    Tanim.TaslakBasim = Taslak;
    // Leaving the draft later does not bring landscape back; it has to be chosen again.
    if (Taslak) Tanim.Yatay = false;
    changed();
    return !Taslak;
}

void TSihirbaz::RaporuCalistirSayfaya(RaporTanimi& SayfaTanimi, ReportData& SayfaKatalogu) {
    // Copies every column index, including those the source does not fill, so that entries from
    // the sheet's earlier report are overwritten.
    for (int index = 0; index < reportColumns; ++index) {
        SayfaKatalogu.write<fieldColumn>(index, Katalog.read<fieldColumn>(index));
        SayfaKatalogu.write<fieldType>(index, Katalog.read<fieldType>(index));
        SayfaKatalogu.write<fieldCaption>(index, Katalog.read<fieldCaption>(index));
    }
    SayfaTanimi = Tanim;
}

void TSihirbaz::SayfadanSihirbazaAktar(const RaporTanimi& SayfaTanimi) {
    // The whole definition is taken over and nine members are put back. A member added to
    // RaporTanimi therefore comes from the sheet unless it is also restored here.
    const auto kept = Tanim;
    Tanim = SayfaTanimi;
    Tanim.BaslikSahasi = kept.BaslikSahasi;
    Tanim.SecilenSaha = kept.SecilenSaha;
    Tanim.ExcelDosyaAdi = kept.ExcelDosyaAdi;
    Tanim.TextDosyaAdi = kept.TextDosyaAdi;
    Tanim.TaslakBasim = kept.TaslakBasim;
    Tanim.Saklanmis = kept.Saklanmis;
    Tanim.NushaSayisi = kept.NushaSayisi;
    Tanim.DosyaAdi = kept.DosyaAdi;
    // Taking over a sheet's report is no edit in itself, so the changed mark stays as it was.
    Tanim.Degisti = kept.Degisti;
}

} // namespace talvoren
