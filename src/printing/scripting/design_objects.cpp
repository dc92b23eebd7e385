/*
 * Builds the automation classes through which a layout's script reads the layout and asks the
 * engine for values. Helper templates turn record members into properties, translating
 * one-character codes to booleans or texts on the way, and each `staticClass` builds its table
 * once. The root object copies the name and page records at construction, and field copies are
 * made on request, so a script's changes stay in the copies. Calls that need the engine go through
 * one shared link, which `detach` empties; after that they raise, while the copies stay readable.
 */
#include "printing/scripting/design_objects.hpp"

#include "core/data/internal_log.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "printing/engine/design_engine.hpp"
#include "scripting/amount_words.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// How the records' one-character values cross. A flag is 'E' for yes; a letter is its character, code 0 included.

bool flagValue(char stored) {
    // Anything but 'E' reads as no, a zero character in an unset record included.
    return stored == 'E';
}

char flagLetter(bool on) {
    // No is written as 'H', not as 0: an unset flag that a script reads as false and assigns back
    // changes from code 0 to 'H'.
    return on ? 'E' : 'H';
}

std::string letterValue(char stored) {
    // Code 0 crosses as a text of length one that holds that code, not as an empty text.
    // `storedLetter` turns it back into 0, so reading and writing back keeps the value.
    return stored == '\0' ? std::string(1, '\0') : letterText(stored).toText();
}

char storedLetter(const std::string& text) {
    // This compares whole texts, not lengths: the empty text and a text that starts below the
    // blank, such as a tab, are stored as 0. A blank itself is not lower and goes on to
    // `letterOf`, as "1" does.
    return text < " " ? '\0' : letterOf(text);
}

/// Members that the interface keeps for later: reading gives nothing, writing is ignored.
template <typename Self>
void reserved(ClassBuilder<Self>& table, int property) {
    // The number only forms the name: 15 gives `Reserved15`. The tables below pass the place that
    // the member has among their properties, so a member added or removed ahead of it would put
    // the numbers out of step.
    table
        .property(
            fmt::format("Reserved{}", property), [](Self&) { return Variant{}; }, [](Self&, const Variant&) {},
            "Kept for later; does nothing")
        .hidden();
}

template <typename Self, typename Reach>
void flag(ClassBuilder<Self>& table, std::string_view name, Reach reach, std::string_view help) {
    // `reach` returns a reference to the stored character, so the same callable serves the reading
    // and the writing side. It is captured by copy because the table outlives this call.
    table.property(
        name, [reach](Self& self) { return flagValue(reach(self)); },
        [reach](Self& self, bool on) { reach(self) = flagLetter(on); }, help);
}

template <typename Self, typename Reach>
void letter(ClassBuilder<Self>& table, std::string_view name, Reach reach, std::string_view help) {
    table.property(
        name, [reach](Self& self) { return letterValue(reach(self)); },
        [reach](Self& self, const std::string& text) { reach(self) = storedLetter(text); }, help);
}

/// A value that the interface shows but does not let a script change.
template <typename Self, typename Reach>
void shown(ClassBuilder<Self>& table, std::string_view name, Reach reach, std::string_view help) {
    // The setter takes any value and drops it, so a script that assigns here carries on without an
    // error and reads the old value afterwards.
    table.property(name, [reach](Self& self) { return reach(self); }, [](Self&, const Variant&) {}, help);
}

/// The record keeps 0..65535; scripts see a 16-bit signed number.
std::int32_t copiesValue(TDizaynGenelCOM& self) {
    // The same 16 bits are read as signed: 40000 comes out as -25536, and 65535 as -1.
    return static_cast<std::int16_t>(self.record.BASIMADEDI);
}

void setCopies(TDizaynGenelCOM& self, std::int32_t copies) {
    // The reverse of `copiesValue`: -1 is stored as 65535, so a negative number that was read can
    // be assigned back without changing the record. The value must first fit in 16 signed bits, so
    // 40000 has to be written as -25536.
    self.record.BASIMADEDI = static_cast<std::uint16_t>(narrow<std::int16_t>(copies));
}

double printerIndex(TDizaynGenelCOM& self) {
    return self.record.printerIndex;
}

/// Through its text, as the printer index was always given: a fraction is no index.
void setPrinterIndex(TDizaynGenelCOM& self, double index) {
    self.record.printerIndex = parseInteger(floatToText(index, session().formats));
}

std::string rightAlignedValue(TDizaynSahaCOM& self) {
    return self.record.rightAligned ? "E" : "H";
}

void setRightAligned(TDizaynSahaCOM& self, const std::string& text) {
    // Only the exact text "E" turns it on; "e", "H" and the empty text all turn it off.
    self.record.rightAligned = text == "E";
}

// The spare byte (YEDEK7) holds a byte as the layout stores it (0..255), or the signed byte that a script wrote
// (-128..127).
std::int32_t spareByteValue(TDizaynSahaCOM& self) {
    const std::int16_t stored = self.record.spareByte;
    // The two ranges overlap in one 16-bit member, which keeps the value as it was given: 200 and
    // -56 have the same eight bits but read back as different numbers. What lies outside both
    // ranges, such as -129 or 256, raises.
    if (stored < INT8_MIN || stored > UINT8_MAX) throw ERangeError{};
    return stored;
}

void setSpareByte(TDizaynSahaCOM& self, std::int32_t value) {
    if (value < INT8_MIN || value > UINT8_MAX) throw ERangeError{};
    self.record.spareByte = static_cast<std::int16_t>(value);
}

std::string sqlText(TDizaynSahaCOM& self) {
    return self.record.SQLKISIT;
}

/// A character 0 ends the text, as it always ended the stored one.
void setSqlText(TDizaynSahaCOM& self, const std::string& text) {
    // Without a character 0, `find` gives `npos` and the whole text is kept. With one at position
    // 6, the first six characters stay.
    self.record.SQLKISIT = text.substr(0, text.find('\0'));
}

template <typename V>
auto stepMember(std::size_t step, V TDizaynIslem::* member) {
    // The accessor holds the step's index and the member, not an address, so one table entry works
    // for whichever object it is called on. `at` checks the index against the array.
    return [step, member](TDizaynSahaCOM& self) -> V& { return self.record.steps.at(step).*member; };
}

void calculationSteps(ClassBuilder<TDizaynSahaCOM>& table) {
    // The count comes from the record's array, so the properties follow its size. A step takes
    // nine places in the table; the places from 15 to 59, between `ALANNO` and `KOSULVARMI`, are
    // those of five steps.
    for (std::size_t step = 0; step < std::tuple_size_v<decltype(TDizaynSaha::steps)>; ++step) {
        // Names count from 1 while the array counts from 0: step 0 gives `ILKTIP1`.
        const auto named = [step](std::string_view column) { return fmt::format("{}{}", column, step + 1); };
        const auto help = fmt::format("Calculation step {}", step + 1);
        letter(table, named("ILKTIP"), stepMember(step, &TDizaynIslem::ILKTIP), help);
        letter(table, named("ILKCELL"), stepMember(step, &TDizaynIslem::ILKCELL), help);
        table.field(named("ILKALAN"), stepMember(step, &TDizaynIslem::ILKALAN), help);
        table.field(named("ILKSAYI"), stepMember(step, &TDizaynIslem::ILKSAYI), help);
        letter(table, named("ISLEM"), stepMember(step, &TDizaynIslem::ISLEM), help);
        letter(table, named("SONCELL"), stepMember(step, &TDizaynIslem::SONCELL), help);
        letter(table, named("SONTIP"), stepMember(step, &TDizaynIslem::SONTIP), help);
        table.field(named("SONALAN"), stepMember(step, &TDizaynIslem::SONALAN), help);
        table.field(named("SONSAYI"), stepMember(step, &TDizaynIslem::SONSAYI), help);
    }
}

template <typename Self, typename V, typename Record>
auto in(V Record::* member) {
    // Binds a record member for the helpers above. `Self` has to be written out at each use, since
    // the member pointer tells only the record's type and the value's type.
    return [member](Self& self) -> V& { return self.record.*member; };
}

/// Every value of an unset record is zero, its letters included.
TDizaynSaha zeroedField() {
    // Stands in for the running field when `AlanDegeri` is called while the engine is on none. The
    // letters are cleared one by one, so that no default of the record passes for a setting of the
    // layout.
    TDizaynSaha field;
    for (char* letter :
         {&field.SAHAYERI, &field.SAHATIPI, &field.BASLIKYAZ, &field.workMark, &field.TOPLAMAL, &field.BASMAMODU,
          &field.KOSULVARMI, &field.KILKTIP, &field.KISLEM, &field.KSONTIP, &field.SONSAYFATOP, &field.KOORKORU})
        *letter = '\0';
    // Members not named here get their initial values again, since the whole step is replaced.
    for (auto& step : field.steps) step = {.ILKTIP = 0, .ILKCELL = 0, .ISLEM = 0, .SONCELL = 0, .SONTIP = 0};
    field.active = false;
    return field;
}

} // namespace

TBasim& DesignEngineLink::get() const {
    // The methods that need the engine come through here at each call and do not keep the
    // reference, because `detach` clears the pointer for everyone who shares the link.
    if (!engine) throw Exception{"Dizayn basımı bitti; dizayn nesneleri kullanılamaz."};
    return *engine;
}

const Class& TDizaynSabitCOM::staticClass() {
    using Self = TDizaynSabitCOM;
    // Built on the first call and then shared by all objects of the class. The member pointers
    // that follow lead into `record`, not into the object, which is why `record` is named first.
    static const Class table = Class::of<Self>("IDizaynSabit", "{81D30304-E119-4D96-9C90-1C37C3BA0026}")
                                   .record(&Self::record)
                                   .field("DIZAYNNO", &TDizaynSabit::DIZAYNNO, "Layout number")
                                   .field("DIZAYNTIPI", &TDizaynSabit::DIZAYNTIPI, "The kind of document it prints")
                                   .field("DZNADI", &TDizaynSabit::DZNADI, "Name; 100 characters")
                                   .field("DZNACIK", &TDizaynSabit::DZNACIK, "Description; 100 characters")
                                   .build();
    return table;
}

const Class& TDizaynGenelCOM::staticClass() {
    using Self = TDizaynGenelCOM;
    static const Class table =
        Class::of<Self>("IDizaynGenel", "{7D3691AB-AD95-4936-AA35-1179C05AB870}")
            .record(&Self::record)
            .with([](auto& table) {
                // These helpers are free functions that take the builder, so `with` brings them
                // into the chain at the right place.
                reserved(table, 1);
                reserved(table, 2);
            })
            .field("SATSAY", &TGenel::SATSAY, "Rows per page, 0..255")
            .field("SUTSAY", &TGenel::SUTSAY, "Columns, 0..255")
            .field("MAXKALADEDI", &TGenel::MAXKALADEDI, "Lines per page, 0..255")
            .field("KALBASSAT", &TGenel::KALBASSAT, "Row of the first line, 0..255")
            .field("NAKLIYEKSAT", &TGenel::NAKLIYEKSAT, "Row of the carried-forward total, 0..255")
            .with([](auto& table) {
                flag(table, "TOPKALSONUNDA", in<Self>(&TGenel::TOPKALSONUNDA), "Totals at the end");
            })
            .field("TOPBASSAT", &TGenel::TOPBASSAT, "Row of the totals, 0..255")
            .property("BASIMADEDI", copiesValue, setCopies, "Copies; above 32767 they read negative")
            .with([](auto& table) {
                flag(table, "KDVDAHILMI", in<Self>(&TGenel::KDVDAHILMI), "Prices include tax");
                shown(table, "PRINTERPORT", in<Self>(&TGenel::PRINTERPORT), "Output channel; not to be changed");
                letter(table, "BASMAMODU", in<Self>(&TGenel::BASMAMODU), "Print mode");
            })
            .field("YAZICIKODU", &TGenel::YAZICIKODU, "Printer definition; 2 characters")
            .with([](auto& table) {
                // Two reserved and twelve named members come before, so these stand at places 15
                // to 18.
                for (int property = 15; property <= 18; ++property) reserved(table, property);
            })
            .property("Yedek5", printerIndex, setPrinterIndex, "The printer that the layout chose; -1 for none")
            .with([](auto& table) {
                reserved(table, 20);
                // Place 21, between `Reserved20` and the caption at 22.
                shown(table, "NumaraArtsin", in<Self>(&TGenel::NumaraArtsin),
                      "The document number grows by page; not to be changed");
            })
            .field("dbNakYekAcik", &TGenel::dbNakYekAcik, "Caption of the carried-forward total; 30 characters")
            .with([](auto& table) {
                for (int property = 23; property <= 25; ++property) reserved(table, property);
            })
            .field("BASKIONIZLEME", &TGenel::BASKIONIZLEME, "Preview before printing")
            .build();
    return table;
}

const Class& TDizaynSahaCOM::staticClass() {
    using Self = TDizaynSahaCOM;
    static const Class table =
        Class::of<Self>("IDizaynSaha", "{A60105F9-AEC5-4B4C-86D3-E01DA212CA92}")
            .record(&Self::record)
            .with([](auto& table) {
                reserved(table, 1);
                reserved(table, 2);
                letter(table, "SAHAYERI", in<Self>(&TDizaynSaha::SAHAYERI), "Area: 1 header, 2 lines, 3 footer");
                letter(table, "SAHATIPI", in<Self>(&TDizaynSaha::SAHATIPI), "Kind of field");
                flag(table, "BASLIKYAZ", in<Self>(&TDizaynSaha::BASLIKYAZ), "The title prints before the value");
            })
            .field("ACIKLAMA", &TDizaynSaha::ACIKLAMA, "Title or text; 255 characters")
            .field("SATIR", &TDizaynSaha::SATIR, "Row, 0..255")
            .field("SUTUN", &TDizaynSaha::SUTUN, "Column, 0..255")
            .with([](auto& table) { flag(table, "TOPLAMAL", in<Self>(&TDizaynSaha::TOPLAMAL), "Totalled by page"); })
            .field("BASLANGIC", &TDizaynSaha::BASLANGIC, "First character of the value, 0..255")
            .field("UZUNLUK", &TDizaynSaha::UZUNLUK, "Width, 0..255")
            .with([](auto& table) { letter(table, "BASMAMODU", in<Self>(&TDizaynSaha::BASMAMODU), "Style"); })
            .field("ONDALIK", &TDizaynSaha::ONDALIK, "Decimals, 0..255")
            .field("ALANNO", &TDizaynSaha::ALANNO, "Program field")
            .with(calculationSteps)
            .with([](auto& table) {
                // The first member after the calculation steps, at place 60.
                flag(table, "KOSULVARMI", in<Self>(&TDizaynSaha::KOSULVARMI), "It prints on a condition");
                letter(table, "KILKTIP", in<Self>(&TDizaynSaha::KILKTIP), "Left operand of the condition");
            })
            .field("KILKALAN", &TDizaynSaha::KILKALAN, "Its program field")
            .field("KILKSTR", &TDizaynSaha::KILKSTR, "Its text; 20 characters")
            .with([](auto& table) {
                letter(table, "KISLEM", in<Self>(&TDizaynSaha::KISLEM), "Comparison");
                letter(table, "KSONTIP", in<Self>(&TDizaynSaha::KSONTIP), "Right operand of the condition");
            })
            .field("KSONALAN", &TDizaynSaha::KSONALAN, "Its program field")
            .field("KSONSTR", &TDizaynSaha::KSONSTR, "Its text; 20 characters")
            .field("SAYISAL", &TDizaynSaha::SAYISAL, "1 for a number, 0..255")
            .with([](auto& table) {
                flag(table, "SONSAYFATOP", in<Self>(&TDizaynSaha::SONSAYFATOP), "Total on the last page alone");
                flag(table, "KOORKORU", in<Self>(&TDizaynSaha::KOORKORU), "Keeps its place");
            })
            .field("GERCEKSATIR", &TDizaynSaha::GERCEKSATIR, "Stands on its real row")
            .field("ACIKALANNO", &TDizaynSaha::ACIKALANNO, "Program field that the title's marker takes")
            .field("EKALANUZ", &TDizaynSaha::EKALANUZ, "Its width, 0..255")
            .field("EKALANONDALIK", &TDizaynSaha::EKALANONDALIK, "Its decimals, 0..255")
            .property("YEDEK1", rightAlignedValue, setRightAligned, "\"E\" when right-aligned")
            .with([](auto& table) {
                // `YEDEK1` stands at place 75 when the steps number five; these five follow it,
                // and `YEDEK7` comes at 81.
                for (int property = 76; property <= 80; ++property) reserved(table, property);
            })
            .property("YEDEK7", spareByteValue, setSpareByte, "A small number kept for the printers")
            .with([](auto& table) { reserved(table, 82); })
            .field("YEDEK9", &TDizaynSaha::pictureWidth, "Picture width")
            .field("YEDEK10", &TDizaynSaha::pictureHeight, "Picture height")
            .with([](auto& table) {
                reserved(table, 85);
                reserved(table, 86);
            })
            .property("SQLKISIT", sqlText, setSqlText, "SQL text or script, of any length")
            .build();
    return table;
}

const Class& TDizaynKalemlerCOM::staticClass() {
    using Self = TDizaynKalemlerCOM;
    static const Class table = Class::of<Self>("IDizaynKalemler", "{EC9C698E-19B9-419C-BD10-48E34B3536D2}")
                                   .property("Count", &Self::Count, "The number of the engine's fields now")
                                   .method("Item", &Self::Item, "Index", "A copy of a field, from 0")
                                   .build();
    return table;
}

std::int32_t TDizaynKalemlerCOM::Count() const {
    // Asked of the engine each time, so a script's loop sees the count change if the engine's
    // fields do.
    return link_->get().SahaSayisi();
}

Ref<TDizaynSahaCOM> TDizaynKalemlerCOM::Item(std::int32_t index) const {
    const auto* field = link_->get().Saha(index);
    // A null from the engine means that it has no field at this index; the script gets a list
    // error that names the index.
    if (!field) throw EListError{index};
    // Each call makes a new object. A script that changes `Item(0)` and asks for `Item(0)` again
    // gets the engine's values, not its own change, so it has to keep the object to keep the
    // change.
    return makeObject<TDizaynSahaCOM>(*field);
}

// `link_` must be declared ahead of `kalemler_`, as members are initialised in the order of their
// declaration and the field list takes a share of the link. The name and page objects are made
// once, so a script that changes `Genel` finds its change there the next time, though the engine's
// record is untouched.
TKavrinDizaynCoreCOM::TKavrinDizaynCoreCOM(TBasim& engine)
    : link_{std::make_shared<DesignEngineLink>(DesignEngineLink{&engine})},
      sabit_{makeObject<TDizaynSabitCOM>(engine.sabit())},
      genel_{makeObject<TDizaynGenelCOM>(engine.genel())},
      kalemler_{makeObject<TDizaynKalemlerCOM>(link_)} {}

const Class& TKavrinDizaynCoreCOM::staticClass() {
    using Self = TKavrinDizaynCoreCOM;
    static const Class table =
        Class::of<Self>("IKavrinDizaynCore", "{3D79DDFC-1B9F-458A-8900-A6F04434CC5C}")
            .property("Sabit", &Self::Sabit, "The layout's name and kind")
            .property("Genel", &Self::Genel, "The layout's page")
            .property("Kalemler", &Self::Kalemler, "The layout's fields")
            .method("LogYaz", &Self::LogYaz, "Text", "Writes to the company's log, when it keeps one")
            .method("AciklamaYaz", &Self::AciklamaYaz, "Text", "Shows the text while the layout prints")
            .method("HataFirlat", &Self::HataFirlat, "Text", "Stops the script with that error")
            .method("AlanDegeri", &Self::AlanDegeri, "AlanNo", "The document's value of a program field")
            .method(
                "RakamYazi", [](Self&, double amount, std::int32_t digits) { return YaziIleTutar(digits, amount); },
                "Tutar, Basamak", "The amount in Turkish words")
            .method(
                "RakamYaziIngilizce",
                [](Self&, double amount, bool decimals, std::int32_t digits) {
                    // The script gives the amount first and the digits last; the function takes
                    // them the other way round.
                    return YaziIleTutarIngilizce(decimals, digits, amount);
                },
                "Tutar, Ondalikli, Basamak", "The amount in English words")
            .build();
    return table;
}

void TKavrinDizaynCoreCOM::LogYaz(const std::string& text) const {
    // Does not use the link, so it can be called after the engine is gone.
    WriteInternalLog("DIZAYNSCRIPT", text);
}

void TKavrinDizaynCoreCOM::AciklamaYaz(const std::string& text) const {
    link_->get().AciklamaYaz(text);
}

void TKavrinDizaynCoreCOM::HataFirlat(const std::string& text) const {
    throw EDesign_SQL_Script{text};
}

Variant TKavrinDizaynCoreCOM::AlanDegeri(std::int32_t number) const {
    auto& engine = link_->get();
    // Null when no field is being printed. Otherwise its settings are copied, so what is
    // overwritten below does not reach the field that the engine is printing.
    const auto* running = engine.runningField();
    auto field = running ? *running : zeroedField();
    field.ALANNO = narrow<std::int16_t>(number);
    // The field is made a plain request for the value: no title, which would stand in front of a
    // number or date and spoil the parsing, the greatest width that a byte holds, and eight
    // decimals, whatever the running field asks for.
    field.SAHATIPI = 'P';
    field.BASLIKYAZ = 'H';
    field.UZUNLUK = UINT8_MAX;
    field.ONDALIK = 8;
    const auto text = trim(engine.ProgramSahaDegeri(field));
    // Read after `ProgramSahaDegeri`, because the kind belongs to the value made last. It decides
    // how the trimmed text is turned back into a value.
    switch (engine.lastValueKind()) {
    case DegerTuru::number: return readShownNumber(text);
    case DegerTuru::date:
        // The text is read with the session's formats. One that does not parse raises, so a script
        // that expects a date is not handed a text instead.
        if (const auto date = tryParseDate(text, session().formats)) return *date;
        throw EConvertError{fmt::format("'{}' is not a valid date", text)};
    // Leaves the switch for the common return, which hands over the trimmed text as it is.
    case DegerTuru::text: break;
    }
    return text;
}

} // namespace talvoren
