/*
 * Fills copies of a .docx template with the field values of a print layout and passes the result
 * on for saving, printing or mailing. BelgeyiBas sets the order: first page, area '1', lines with
 * page breaks and totals, area '3', borders, output. Filling takes the first placeholder left in
 * the whole output and uses it up, so the order of calls decides where a value lands. For that the
 * line table carries one unfilled block of template rows at its end until its page is closed. The
 * engine's pageNumber, line and totals are shared state that the page steps change.
 */
#include "printing/word/word_print.hpp"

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

#include <fmt/core.h>
#include <pugixml.hpp>

#include <array>
#include <fstream>
#include <sstream>

namespace talvoren {

namespace fs = std::filesystem;

namespace {

constexpr int lineTableMissing = 4351;
constexpr int kernelModule = 255;
constexpr int maxLineRows = 50;

} // namespace

using namespace word;

TWordBasim::TWordBasim(TBasim& engine) : engine_{engine} {
    const fs::path file = engine_.genel().SABLONDOSYAPATH;
    if (!fs::is_regular_file(file)) notAWordDocument(file, "dosya bulunamadı");
    templateParts_ = readPackage(file);
    template_ = parsePart(file, templateParts_.at(std::string{documentPart}));
    if (!body(*template_)) notAWordDocument(file, "belge gövdesi yok");
}

// The header only declares pugi::xml_document, and deleting it through unique_ptr needs the full
// type, so the destructor has to be defined here.
TWordBasim::~TWordBasim() = default;

bool TWordBasim::BelgeyiBas() {
    engine_.ToplamSahalariniNumarala();
    engine_.copy = 0;
    for (int copy = 1; copy <= KopyaSayisi(); ++copy) {
        engine_.pageNumber = 1;
        SayfaEkle(true);
        engine_.copy = static_cast<std::uint16_t>(copy);
        AlanlariDoldur('1');
        KalemleriDoldur();
        // Area '3' waits for the lines, because only then is the last page known. The borders come
        // after it, so that rows and pages added on the way are covered too.
        AlanlariDoldur('3');
        KenarliklariKaldir();
        switch (engine_.sabit().MODULEPOSTA) {
        case 0: {
            // BASVESAKLA 0 prints, 1 saves and 2 does both, saving first.
            const auto keep = engine_.genel().BASVESAKLA;
            if (keep == 1 || keep == 2) DosyayaKaydet();
            if (keep == 0 || keep == 2) YaziciyaGonder();
            break;
        }
        case 1: PostaMetniUret(); break;
        default: break;
        }
    }
    return true;
}

// The number is cut to a signed 16-bit value before the lower limit applies: 0 gives one copy, and
// so would 65535, which turns into -1.
int TWordBasim::KopyaSayisi() const {
    return std::max<int>(1, static_cast<std::int16_t>(engine_.genel().BASIMADEDI));
}

void TWordBasim::SayfaEkle(bool firstPage) {
    const auto page = body(*template_);
    const auto pageSetup = child(page, "sectPr");
    if (firstPage) {
        parts_ = templateParts_;
        document_ = std::make_unique<pugi::xml_document>();
        document_->reset(*template_);
    } else {
        blankFooter();
        // Page n looks for its lines in the nth table. If the template has two tables, the second
        // one of page 1 is taken out before page 2 is added, so that the first table of the new
        // page becomes number 2.
        auto output = body(*document_);
        if (const auto present = tables(*document_); std::ssize(present) >= engine_.pageNumber)
            output.remove_child(present[engine_.pageNumber - 1]);
        // The page before ends with a section break that starts a new page.
        const auto prefix = prefixOf(output);
        // The body's own sectPr has to stay its last element, so the break paragraph and the new
        // content go in front of it.
        auto last = child(output, "sectPr");
        auto breakParagraph = last ? output.insert_child_before((prefix + "p").c_str(), last)
                                   : output.append_child((prefix + "p").c_str());
        auto properties = breakParagraph.append_child((prefix + "pPr").c_str());
        if (pageSetup)
            properties.append_copy(pageSetup);
        else
            properties.append_child((prefix + "sectPr").c_str());
        for (auto item : page.children()) {
            if (localName(item) == "sectPr") continue;
            if (last)
                output.insert_copy_before(item, last);
            else
                output.append_copy(item);
        }
        // Pictures pasted again need ids of their own.
        int id = 0;
        for (auto item : document_->select_nodes("//*")) {
            const auto node = item.node();
            if (localName(node) == "docPr") setAttribute(node, "id", std::to_string(++id));
        }
    }
    // With a SatirSayisi of -1 no table is needed and KalemleriDoldur returns at once. Any other
    // count, 0 included, needs one.
    pageTable_ = false;
    if (engine_.SatirSayisi() != -1) {
        if (!SayfaTablosu(engine_.pageNumber)) {
            ShowMessageBox(ModuleMessageText(lineTableMissing, kernelModule), MessageKind::information);
            throw EAbort{};
        }
        pageTable_ = true;
        pageTableNumber_ = engine_.pageNumber;
        // Counted while the table is still as in the template: all its rows together are the block
        // that is repeated per line.
        prototypeRows_ = static_cast<int>(children(SayfaTablosu(pageTableNumber_), "tr").size());
    }
}

void TWordBasim::blankFooter() {
    // The footer is filled once, after the lines: on the last page, not on the first that still holds placeholders.
    for (int index = 0; index < engine_.SahaSayisi(); ++index) {
        const auto& field = *engine_.Saha(index);
        const auto key = field.WORDKEY.str();
        if (field.SAHAYERI != '3' || key.empty()) continue;
        // IcerikDenetimiBul is called here only for its side effect: it empties the control's tag,
        // so that the control on this page is not found again when the last page is filled.
        if (const auto picture = MetinNesnesiBul(key))
            replaceByText(picture.parent(), " ");
        else
            IcerikDenetimiBul(key);
    }
}

pugi::xml_node TWordBasim::SayfaTablosu(int number) const {
    const auto present = tables(*document_);
    if (number < 1 || std::ssize(present) < number) return {};
    return present[number - 1];
}

// A field whose condition fails is still filled, with a space, so that its text placeholder does
// not stay on the page or catch a later field with the same key.
void TWordBasim::AlanlariDoldur(char area) {
    static const std::string blank = " ";
    for (int index = 0; index < engine_.SahaSayisi(); ++index) {
        const auto& field = *engine_.Saha(index);
        if (field.SAHAYERI != area) continue;
        NesneGuncelle(index, engine_.KosulSaglaniyor(field) ? nullptr : &blank);
    }
}

// Each line first appends a copy of the unfilled block, then fills the block above it. With two
// template rows, the first line makes four rows and fills rows 1 and 2, the second makes six and
// fills 3 and 4. The block left over takes the totals or is deleted.
void TWordBasim::KalemleriDoldur() {
    static const std::string blank = " ";
    if (!pageTable_ || children(SayfaTablosu(pageTableNumber_), "tr").empty()) return;
    const auto& general = engine_.genel();
    // Always, so that neither an earlier copy nor an earlier print shortens or overruns the first page.
    engine_.line = general.KALBASSAT;
    engine_.totals.fill(0);
    const int lineCount = engine_.SatirSayisi();
    const int kind = engine_.sabit().DIZAYNTIPI;
    const bool skipping = (kind >= 1 && kind <= 6) || (kind >= 25 && kind <= 28);
    int linesOnPage = 0;
    for (int lineNumber = 1; lineNumber <= lineCount; ++lineNumber) {
        engine_.SatiraGit(lineNumber - 1);
        if (skipping && engine_.SatirAtlansin(lineNumber - 1)) continue;
        for (int row = 0; row <= maxLineRows; ++row) {
            int index = engine_.SahaBul(SahaYeri::lines, row);
            if (index == -1) break;
            if (row == 0) PrototipKopyala(static_cast<int>(children(SayfaTablosu(pageTableNumber_), "tr").size()));
            bool written = false;
            for (; index < engine_.SahaSayisi() && engine_.Saha(index)->SAHAYERI == '2' &&
                   engine_.Saha(index)->SATIR == row;
                 ++index) {
                auto& field = *engine_.Saha(index);
                if (!engine_.KosulSaglaniyor(field)) {
                    NesneGuncelle(index, &blank);
                    continue;
                }
                if (field.totalIndex != 0 && field.TOPLAMAL == 'E') {
                    // The amount to add is read back from the field's text, taken with BASLIKYAZ
                    // at 'H'. The field is used again below and for later lines, so its old letter
                    // is restored after an exception as well.
                    const char title = field.BASLIKYAZ;
                    field.BASLIKYAZ = 'H';
                    std::string value;
                    try {
                        value = engine_.SahaDegeri(field, false);
                    } catch (...) {
                        field.BASLIKYAZ = title;
                        throw;
                    }
                    field.BASLIKYAZ = title;
                    engine_.ToplamaEkle(field, readShownNumber(value));
                }
                NesneGuncelle(index, nullptr);
                written = true;
            }
            if (!written) continue;
            ++engine_.line;
            ++linesOnPage;
            // Not only on equality: a page must never hold more lines than it has rows.
            if (lineNumber < lineCount && engine_.SayfaDolu(engine_.line, linesOnPage)) {
                YeniSayfa();
                linesOnPage = 0;
            }
        }
    }
    // Totals are printed only if the first one is positive. TOPKALSONUNDA 'H' moves them to a new
    // page once the line has passed TOPBASSAT, 'E' when ToplamSigmiyor finds no room.
    if (engine_.totals[0] > 0) {
        const bool newPage = (general.TOPKALSONUNDA == 'H' && engine_.line > general.TOPBASSAT) ||
                             (general.TOPKALSONUNDA == 'E' && ToplamSigmiyor());
        if (newPage) {
            // The spare copy would take the totals on the page before.
            PrototipSatirlariniSil();
            ++engine_.pageNumber;
            SayfaEkle(false);
            AlanlariDoldur('1');
            engine_.line = general.KALBASSAT;
        }
        ToplamlariYaz(true, false);
    } else
        PrototipSatirlariniSil();
}

bool TWordBasim::ToplamSigmiyor() {
    const auto& general = engine_.genel();
    const int footer = engine_.SahaBul(SahaYeri::footer);
    const int last = footer > 0 ? footer - 1 : engine_.SahaSayisi() - 1;
    if (last < 0) return false;
    const auto& field = *engine_.Saha(last);
    return field.SATIR + engine_.line > general.MAXKALADEDI + general.KALBASSAT;
}

void TWordBasim::YeniSayfa() {
    const auto& general = engine_.genel();
    const bool carried = engine_.totals[0] > 0;
    const int first = engine_.SahaBul(SahaYeri::lines);
    const std::string caption = general.dbNakYekAcik.str();
    if (carried) {
        NakliYekunHazirla();
        NesneGuncelle(first, &caption);
        ToplamlariYaz(false, false);
    } else
        PrototipSatirlariniSil();
    // The old page has to be finished by now, since SayfaEkle moves pageTableNumber_ to the new
    // table. The document number rises before area '1' is filled, so fields there can show the new
    // one.
    ++engine_.pageNumber;
    if (general.NumaraArtsin) engine_.documentNumber = BelgeNoArttir(engine_.documentNumber.str());
    SayfaEkle(false);
    AlanlariDoldur('1');
    engine_.line = general.KALBASSAT;
    if (carried) {
        // The carried row takes the first block of the new page, so the block is copied before it
        // is filled; otherwise the next line would have no unfilled rows to repeat.
        PrototipKopyala(static_cast<int>(children(SayfaTablosu(pageTableNumber_), "tr").size()));
        NesneGuncelle(first, &caption);
        ToplamlariYaz(false, true);
    }
}

// Moves the carried total down to its row. With NAKLIYEKSAT 40, KALBASSAT 10 and 25 rows present,
// 5 empty rows are added; a result below 1 adds none.
void TWordBasim::NakliYekunHazirla() {
    static const std::string blank = " ";
    const auto& general = engine_.genel();
    const int rows = static_cast<int>(children(SayfaTablosu(pageTableNumber_), "tr").size());
    BosSatirEkle(general.NAKLIYEKSAT - general.KALBASSAT - rows);
    // The rows were counted before the padding, so this copies the unfilled block and not the
    // empty rows. The loop then blanks the block above the padding, which leaves the copy at the
    // bottom for caption and sums.
    PrototipKopyala(rows);
    for (int index = 0; index < engine_.SahaSayisi(); ++index)
        if (engine_.Saha(index)->SAHAYERI == '2') NesneGuncelle(index, &blank);
}

// Writes the sums into the fields of row 0 and blanks the others. totalIndex counts from 1, so 3
// reads totals[2], and a summed field outside 1 to totalCount raises ERangeError.
void TWordBasim::ToplamlariYaz(bool lastPageOnly, bool keepFirstField) {
    static const std::string blank = " ";
    const int first = engine_.SahaBul(SahaYeri::lines, 0);
    // keepFirstField protects the block after the carried row: its caption is already written, and
    // blanking the first field again would use up the next line's placeholder.
    for (int index = first; index >= 0 && index < engine_.SahaSayisi() && engine_.Saha(index)->SAHAYERI == '2' &&
                            engine_.Saha(index)->SATIR == 0;
         ++index) {
        const auto& field = *engine_.Saha(index);
        if (engine_.KosulSaglaniyor(field) && field.TOPLAMAL == 'E' && (!lastPageOnly || field.SONSAYFATOP == 'E')) {
            if (field.totalIndex < 1 || field.totalIndex > TBasim::totalCount) throw ERangeError{};
            const auto text = engine_.SayiSahaMetni(field, false, engine_.totals[field.totalIndex - 1]);
            NesneGuncelle(index, &text);
        } else if (!(keepFirstField && index == first))
            NesneGuncelle(index, &blank);
    }
    ++engine_.line;
}

// The key may stand anywhere in the alternative text, in either letter case, so key "ad" also
// matches "ADRES".
pugi::xml_node TWordBasim::MetinNesnesiBul(const std::string& key) const {
    const auto wanted = lowerLetters(key);
    return firstBelow(body(*document_), [&](pugi::xml_node node) {
        return localName(node) == "inline" &&
               lowerLetters(attribute(child(node, "docPr"), "descr")).find(wanted) != std::string::npos;
    });
}

void TWordBasim::MetinYerlestir(pugi::xml_node picture, const TDizaynSaha& field, const std::string* text) {
    // The drawing that holds the inline picture gives way to the text, in its run.
    replaceByText(picture.parent(), text ? *text : engine_.SahaDegeri(field, true));
}

// Unlike the search for pictures, the tag must equal the key exactly. The control counts as used
// from here on, even if no picture is put into it later.
pugi::xml_node TWordBasim::IcerikDenetimiBul(const std::string& key) {
    const auto control = firstBelow(body(*document_), [&](pugi::xml_node node) {
        return localName(node) == "sdt" && attribute(child(child(node, "sdtPr"), "tag"), "val") == key;
    });
    // Without its tag the next field of the key finds the next control.
    if (control) setAttribute(child(child(control, "sdtPr"), "tag"), "val", "");
    return control;
}

// A negative index is ignored, so callers can pass on the result of a failed SahaBul. Pictures are
// looked for before controls, and a key found in neither changes nothing.
void TWordBasim::NesneGuncelle(int fieldIndex, const std::string* text) {
    if (fieldIndex < 0) return;
    const auto& field = *engine_.Saha(fieldIndex);
    const auto key = field.WORDKEY.str();
    if (key.empty()) return;
    try {
        if (const auto picture = MetinNesnesiBul(key))
            MetinYerlestir(picture, field, text);
        else if (const auto control = IcerikDenetimiBul(key))
            ResimYerlestir(control, field);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& failure) {
        RaiseWarning(fmt::format("Word içindeki nesne bilgileri güncellenemedi.\r\n{}", failure.what()));
    }
}

// Names already in the package are passed over, whether from the template or added earlier: with
// talvoren1.png present, the next png becomes talvoren2.png.
std::string TWordBasim::nextMediaName(const std::string& extension) {
    for (int number = 1;; ++number) {
        auto name = fmt::format("word/media/talvoren{}.{}", number, extension);
        if (!parts_.contains(name)) return name;
    }
}

void TWordBasim::ResimYerlestir(pugi::xml_node control, const TDizaynSaha& field) {
    const fs::path file = engine_.ResimDosyasi(field);
    if (file.empty() || !fs::exists(file)) return;
    // From here on the picture file is deleted on every way out, also on an early return or an
    // exception, so the file that ResimDosyasi names can be used only once.
    struct Removal {
        const fs::path& file;
        ~Removal() {
            std::error_code ignored;
            fs::remove(file, ignored);
        }
    } removal{file};
    const auto content = child(control, "sdtContent");
    const auto picture = firstBelow(content, [](pugi::xml_node node) { return localName(node) == "inline"; });
    const auto blip = firstBelow(picture, [](pugi::xml_node node) { return localName(node) == "blip"; });
    if (!picture || !blip) return;

    // Three entries belong to a picture: its bytes as a part, a relation with an id, and a content
    // type for the extension. The blip gets the new id last, so a failure before that leaves the
    // old picture referenced.
    const auto bytes = fileBytes(file);
    const auto [extension, mediaType] = pictureKind(bytes);
    const auto name = nextMediaName(extension);
    parts_[name] = bytes;

    pugi::xml_document relations;
    const auto& relationText = parts_[std::string{relationsPart}];
    if (!relations.load_buffer(relationText.data(), relationText.size()))
        RaiseWarning(std::string{relationsPart} + " okunamadı");
    auto list = relations.child("Relationships");
    if (!list) list = relations.append_child("Relationships");
    std::string id;
    for (int number = 1; id.empty(); ++number) {
        const auto candidate = fmt::format("rIdTv{}", number);
        if (!list.find_child_by_attribute("Relationship", "Id", candidate.c_str())) id = candidate;
    }
    auto relation = list.append_child("Relationship");
    relation.append_attribute("Id").set_value(id.c_str());
    relation.append_attribute("Type").set_value(std::string{imageRelation}.c_str());
    // Relation targets are relative to the folder of the document part, so
    // word/media/talvoren1.png becomes media/talvoren1.png.
    relation.append_attribute("Target").set_value(name.substr(std::string_view{"word/"}.size()).c_str());
    parts_[std::string{relationsPart}] = serialized(relations);

    pugi::xml_document types;
    const auto& typeText = parts_[std::string{typesPart}];
    if (!types.load_buffer(typeText.data(), typeText.size())) RaiseWarning(std::string{typesPart} + " okunamadı");
    auto typeList = types.child("Types");
    if (!typeList.find_child_by_attribute("Default", "Extension", extension.c_str())) {
        auto added = typeList.prepend_child("Default");
        added.append_attribute("Extension").set_value(extension.c_str());
        added.append_attribute("ContentType").set_value(mediaType.c_str());
        parts_[std::string{typesPart}] = serialized(types);
    }
    // The new picture takes the place and so the size of the one that was there.
    setAttribute(blip, "embed", id);
}

// Appends the last prototypeRows_ of the first rowCount rows: with 2 prototype rows and a rowCount
// of 4, rows 3 and 4 go to the end. They must still be unfilled, so the copy has to come before
// the filling.
void TWordBasim::PrototipKopyala(int rowCount) {
    auto table = SayfaTablosu(pageTableNumber_);
    if (!table) return;
    const auto rows = children(table, "tr");
    for (int row = rowCount - prototypeRows_ + 1; row <= rowCount; ++row)
        if (row >= 1 && row <= std::ssize(rows)) table.append_copy(rows[row - 1]);
}

void TWordBasim::PrototipSatirlariniSil() {
    auto table = SayfaTablosu(pageTableNumber_);
    for (int count = 0; table && count < prototypeRows_; ++count) {
        const auto rows = children(table, "tr");
        if (rows.empty()) return;
        table.remove_child(rows.back());
    }
}

// Copying the last row keeps its cell layout. A cell in the Word format needs a paragraph, so an
// empty one replaces the removed content.
void TWordBasim::BosSatirEkle(int count) {
    auto table = SayfaTablosu(pageTableNumber_);
    if (!table || count < 1) return;
    const auto rows = children(table, "tr");
    if (rows.empty()) return;
    for (int added = 0; added < count; ++added) {
        auto row = table.append_copy(rows.back());
        for (auto cell : children(row, "tc")) {
            for (auto item : children(cell, "p")) cell.remove_child(item);
            for (auto item : children(cell, "tbl")) cell.remove_child(item);
            cell.append_child((prefixOf(cell) + "p").c_str());
        }
    }
}

void TWordBasim::KenarliklariKaldir() {
    if (IsSwitchOn("DIZAYN", "WITHBORDER")) return;
    static constexpr std::array<std::string_view, 6> tableSides{"top", "left", "bottom", "right", "insideH", "insideV"};
    static constexpr std::array<std::string_view, 8> cellSides{"top",     "left",    "bottom", "right",
                                                               "insideH", "insideV", "tl2br",  "tr2bl"};
    // Missing sides are added too, since a side left out could still come from the table style.
    auto setNone = [](pugi::xml_node borders, auto sides) {
        const auto prefix = prefixOf(borders);
        for (const auto side : sides) {
            auto edge = child(borders, side);
            if (!edge) edge = borders.append_child((prefix + std::string{side}).c_str());
            setAttribute(edge, "val", "nil");
        }
    };
    for (auto found : document_->select_nodes("//*")) {
        auto table = found.node();
        if (localName(table) != "tbl") continue;
        const auto prefix = prefixOf(table);
        auto properties = child(table, "tblPr");
        if (!properties) properties = table.prepend_child((prefix + "tblPr").c_str());
        auto borders = child(properties, "tblBorders");
        if (!borders) borders = properties.append_child((prefix + "tblBorders").c_str());
        setNone(borders, tableSides);
        // Borders of a cell override those of the table, so cells with tcBorders of their own are
        // cleared as well; the others follow the table.
        for (auto row : children(table, "tr"))
            for (auto cell : children(row, "tc"))
                if (auto cellBorders = child(child(cell, "tcPr"), "tcBorders")) setNone(cellBorders, cellSides);
    }
}

} // namespace talvoren
