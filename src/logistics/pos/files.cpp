/*
 * Chooses the register files that a transfer reads, resets and sets up the engine for them, and
 * splits parcels into their components. PosHazirla comes first, because the register type it reads
 * decides the stock index, the filter by day and the parcel handling. DosyalariHazirla unpacks,
 * lists and then narrows the files by branch, day and exclusion list, and DosyaYolunuCoz takes
 * branch and depot from the folder name of one file. Temizle empties the state of the last file
 * but leaves staged rows alone while a transfer still waits. KoliBilesenleriYukle fills the
 * KoliBilesenleri list that KoliBilesenleriEkle reads.
 */
#include "platform/base/files.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_line.hpp"
#include "logistics/pos/packages.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace fs = std::filesystem;
namespace {

// Looked up without regard to letter case; a file is left out when its path contains a non-blank
// line of this list.
constexpr std::string_view exclusionFileName = "HaricDos.Pos";

/// A row of TBLSTOKKOLI.
struct ParcelRow {
    bool informational = false; ///< This row and those after it make no lines.
    std::string component;
    bool ownPrice = false;  ///< Its price is share percent of the parcel's.
    bool parcelVat = false; ///< It takes the parcel's VAT rate.
    double quantity = 0;
    double share = 0;
};

// Ties the columns to the fields of ParcelRow. The table is built at the first call and lives on,
// so the returned reference stays valid.
const RecordTable<ParcelRow>& parcelColumns() {
    using R = ParcelRow;
    static const RecordTable<R> table{
        {"BILGIAMACLI", &R::informational}, {"BILESENSTOK_KODU", &R::component},
        {"BILESENOZELFIYAT", &R::ownPrice}, {"KOLIKDV", &R::parcelVat},
        {"MIKTAR", &R::quantity},           {"ORAN", &R::share},
    };
    return table;
}

/// What a component's card gives its line.
struct ComponentCard {
    double price = 0;
    double vat = 0;
    std::string producerCode;
};

// The same kind of table for STSABIT, whose query must be open on the component's row when the
// card is loaded.
const RecordTable<ComponentCard>& componentCardColumns() {
    using R = ComponentCard;
    static const RecordTable<R> table{
        {"SATIS_FIAT1", &R::price},
        {"KDV_ORANI", &R::vat},
        {"URETICI_KODU", &R::producerCode},
    };
    return table;
}

/// The name of the folder that holds the file.
std::string folderOf(const fs::path& file) {
    return file.parent_path().filename().string();
}

/// The branch that a folder's first five characters name, or none.
std::optional<std::int64_t> branchOfFolder(const std::string& folder) {
    // With "00012003" the first five characters give branch 12; a folder such as "GELEN" gives
    // none, and the callers decide what that means.
    return tryParseInteger(leftText(folder, 5));
}

// Keeps the backup folder out of the listing, so that files already moved there are not
// transferred again.
bool isBackupFolder(const fs::path& folder) {
    return sameText(folder.filename().string(), "YEDEK");
}

/// A register's folder or file that is a link could lead the transfer anywhere: it is refused, never followed.
std::vector<fs::path> sortedEntries(const fs::path& root, const fs::path& folder, bool folders) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator{folder}) {
        // Tested before the kind of the entry, since is_directory and is_regular_file look through
        // a link at its target.
        if (entry.is_symlink()) refuseLinksBelow(root, entry.path());
        // Packages are left out of the file list because DosyalariHazirla has unpacked them before
        // it lists.
        if (folders ? entry.is_directory() && !isBackupFolder(entry.path())
                    : entry.is_regular_file() && !isPackage(entry.path()))
            entries.push_back(entry.path());
    }
    // A directory iterator promises no order; sorting makes the order of transfer the same on each
    // run.
    std::ranges::sort(entries);
    return entries;
}

/// The branches whose files this session transfers: its own and, at the head office, those of its plant.
std::vector<std::int16_t> transferredBranches() {
    std::vector<std::int16_t> branches{company().GetSubeKodu()};
    if (company().MerkezSubeMi)
        branches.insert(branches.end(), company().SubeListesi.begin(), company().SubeListesi.end());
    return branches;
}

// A branch keeps the files whose folder begins with its own five characters. The head office keeps
// its own files and those of the branches in SubeListesi: with 3 and 7 listed, "00007" stays and
// "00009" goes.
void SubeDosyalariniSec(std::vector<fs::path>& files, const std::string& branchText) {
    const auto& session = company();
    std::erase_if(files, [&](const fs::path& file) {
        const auto folder = folderOf(file);
        if (!session.MerkezSubeMi) return leftText(folder, 5) != branchText;
        const auto branch = branchOfFolder(folder);
        // Without a branch number the test is false and the file stays; DosyaYolunuCoz later gives
        // such a file to the head office.
        return branch && std::ranges::find(session.SubeListesi, *branch) == session.SubeListesi.end() &&
               *branch != session.MerkezSubeKodu;
    });
}

/// The day of an IBM Genius file: that of the first "01" line among its first five. None is known for a file without
/// one, nor for one whose date cannot be read: the file stays, and its reading names the line.
std::optional<DateTime> dayOfFile(const TPosObj& engine, const fs::path& file) {
    std::vector<std::string> lines;
    try {
        // Five lines are enough to find the header, so a long file is not read whole just to learn
        // its day.
        lines = readLines(file, engine.bounds, 5);
    } catch (const FileOverBounds&) {
        return std::nullopt;
    }
    for (const std::string_view line : lines)
        if (trim(line.substr(0, 2)) == "01") {
            const auto text = RegisterLine{line}.text({10, 14});
            try {
                return engine.readDate(engine.TarihCevir(text));
            } catch (const EConvertError&) {
                return std::nullopt;
            }
        }
    return std::nullopt;
}

void TariheGoreSec(const TPosObj& engine, std::vector<fs::path>& files) {
    // Other register types, and a session without a last transfer date, keep their whole list.
    if (engine.PosTipi != TPosTipi::ptIBMGenius || !engine.SonAktarimTarihi.isSet()) return;
    std::erase_if(files, [&](const fs::path& file) {
        const auto day = dayOfFile(engine, file);
        // The last transfer may carry a time of day, so its date alone is compared. A file whose
        // day is unknown stays in the list.
        return day && *day != engine.SonAktarimTarihi.dateOnly();
    });
}

std::string textOfUser(const std::string& bytes) {
    // ASCII reads the same either way. A lone byte 0xFD is not valid UTF-8, so that text is taken
    // as Windows-1254, where the byte is "ı".
    return utf8::isValid(bytes) ? bytes : fromCodePage(bytes, CodePage::windows1254);
}

// A missing list excludes nothing, but one that cannot be read stops the preparation, so that
// files the user wanted left out are not transferred unnoticed.
void excludeListed(std::vector<fs::path>& files) {
    const auto& programFolder = session().ProgramDizini;
    const auto list =
        entryWithoutCase(programFolder.empty() ? fs::current_path() : fs::path{programFolder}, exclusionFileName);
    if (!fs::exists(list)) return;
    std::vector<std::string> excluded;
    try {
        // Blank lines must be skipped: an empty text is contained in any path and would exclude
        // the whole list.
        for (const auto& line : readLines(list))
            if (!trim(line).empty()) excluded.push_back(upperAscii(trim(textOfUser(line))));
    } catch (const std::exception& failure) {
        throw Exception{programFolder + std::string{exclusionFileName} + " dosyası okunamadı\r\n" + failure.what()};
    }
    std::erase_if(files, [&](const fs::path& file) {
        // The whole path is searched, not just the name, so a line of the list can also leave out
        // a folder.
        const auto path = upperAscii(file.string());
        return std::ranges::any_of(excluded, [&](const std::string& part) { return contains(path, part); });
    });
}

/// Interpos and Escort files name items by their producer code.
std::vector<std::string> stockIndexColumns(TPosTipi type) {
    if (type == TPosTipi::ptInterpos || type == TPosTipi::ptEscortPos) return {"URETICI_KODU", "STOK_KODU"};
    return {"STOK_KODU"};
}

} // namespace

// The state in memory is reset in any case; the tables are cleared only when no earlier transfer
// has to be finished first.
void TPosObj::Temizle() {
    Satirlar.clear();
    AtlanacakFisler.clear();
    FisKalemleri.clear();
    CariDosyasiMi = false;
    DosyaAdi.clear();
    DepoKodu = 0;
    SubeKodu = 0;
    FaturaSayaci = 0;
    EntegrasyonBilgisi = {};
    DetayHesapAgaci.Clear();
    KumulasyonAgaci.clear();

    // Both returns below also skip the clearing of TBLPOSAKTARILANLAR at the end.
    auto pending = readPendingTransfer();
    // Another branch's session posts what it left; its rows and its status are not this session's to clear.
    if (pending && belongsToOtherBranch(*pending)) return;
    try {
        const auto branch = company().GetSubeKodu();
        // A file that never reached YEDEK is read again, so its staging would post it twice.
        if (pending && !pending->Yedek.empty() && !fs::exists(pending->Yedek)) {
            // The rows go before the status: if the delete fails, the transfer is still marked as
            // pending and the next call tries again.
            IsSorgu->ExecSQL(sql("DELETE FROM TBLPOSTEMP WHERE SUBE_KODU = {}", branch));
            writeStatus(std::nullopt);
            pending.reset();
        }
        // What waits is posted before the next file: recovery needs the rows and the receipts of its file.
        if (pending) return;
        IsSorgu->ExecSQL(sql("DELETE FROM TBLPOSTEMP WHERE SUBE_KODU = {}", branch));
    } catch (const std::exception& failure) {
        throw Exception{std::string{"PosTemp Dosyası Silenemedi!\r\n"} + failure.what()};
    }
    // This covers the plant's branches as well at the head office, while the staging table above
    // is cleared for the session's own branch alone.
    if (OnlineAktarimMi())
        IsSorgu->ExecSQL(
            sql("DELETE FROM TBLPOSAKTARILANLAR WHERE AKTARILDI = 0 AND SUBE_KODU IN ({})", transferredBranches()));
}

// Parameters are read before the queries are opened, because the stock index depends on PosTipi. A
// failure is passed on with the preparation message in front, so the method returns true or
// throws.
bool TPosObj::PosHazirla() {
    try {
        // A blank or non-numeric length counts as 0, whereas POS_TIPI below has to be a number.
        StokKoduUzunlugu = narrow<std::int32_t>(tryParseInteger(trim(Parametre("STKODUZ"))).value_or(0));
        PosTipi = static_cast<TPosTipi>(narrow<std::uint8_t>(parseInteger(Parametre("POS_TIPI"))));
        // A static_cast accepts numbers that have no enumerator, so the upper end is checked here.
        if (PosTipi > TPosTipi::ptBBCPos) throw ERangeError{};
        // IBM POS amounts are multiplied by this and then divided by IBMPosTutarBoleni. With the
        // switch on, a field of 1250 becomes 1250000.
        IBMPosTutarCarpani =
            PosTipi == TPosTipi::ptIBMPos && ParametreAcik(register_switches::thousandfoldIbmAmounts) ? 1000 : 1;
        IBMPosTutarBoleni = 1;
        Entegrasyon = ParametreAcik("Entegrasyon");
        IlkTarih = ParametreAcik("ilktarih");
        Iptaller = ParametreAcik("iptaller");
        KurusluTutar = ParametreAcik(register_switches::amountsWithKurus);
        // Without kurus in the amounts, a company for which YTLSirket holds gets a millionth as
        // its factor: 1250000 times it is 1.25.
        TutarCarpani = !KurusluTutar && session().YTLSirket() ? 0.000001 : 1.0;
        if (KurusluTutar && PosTipi == TPosTipi::ptEscortPos) TutarCarpani = 0.01;
        // Kurus amounts override the thousandfold switch set above: 1250 becomes 1250 * 1 / 100 =
        // 12.5.
        if (KurusluTutar && PosTipi == TPosTipi::ptIBMPos) {
            IBMPosTutarBoleni = 100;
            IBMPosTutarCarpani = 1;
        }

        // The queries may still be open from an earlier preparation, so they are closed before
        // their table and index fields change.
        BarkodSorgu->CloseIfActive();
        BarkodSorgu->TableName = "Stokbar";
        BarkodSorgu->MasterFields = {"STOK_KODU", "BARKOD"};
        BarkodSorgu->OpenSQL(AddNoLockHint("Select * From Stokbar"));
        StokSorgu->CloseIfActive();
        StokSorgu->TableName = "StSabit";
        StokSorgu->MasterFields = stockIndexColumns(PosTipi);
        StokSorgu->OpenSQL(AddNoLockHint("Select * From StSabit"));
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Hazırlık İşleminde Hata Oluştu!\r\n"} + failure.what()};
    }
    return true;
}

// Needs PosTipi from PosHazirla for the filter by day. It looks into the incoming folder and one
// level of subfolders, no deeper.
bool TPosObj::DosyalariHazirla(std::vector<fs::path>& liste) {
    try {
        liste.clear();
        const auto folder = pathWithoutCase(trim(Parametre("POS_PATH_GEL")));
        if (folder.empty()) throw Exception{"POS_PATH_GEL boş"};
        unpackPackages(folder, folder, bounds);
        // Subfolders are listed after the folder's own packages are unpacked, so that a folder
        // coming out of a package is seen too.
        const auto subfolders = sortedEntries(folder, folder, true);
        for (const auto& subfolder : subfolders) unpackPackages(folder, subfolder, bounds);

        // The folder's own files come first, then those of the subfolders in sorted order.
        liste = sortedEntries(folder, folder, false);
        for (const auto& subfolder : subfolders)
            std::ranges::copy(sortedEntries(folder, subfolder, false), std::back_inserter(liste));
        // Branch 12 becomes "00012", the form in which a folder name begins.
        if (!liste.empty()) SubeDosyalariniSec(liste, PadLeft(std::to_string(company().GetSubeKodu()), 5, '0'));
        // Runs after the branch filter because it opens the files it tests; files of other
        // branches are then not read for it.
        if (SonAktarim && IsSwitchOn("POS", "DARVESKOMBUL")) TariheGoreSec(*this, liste);
        excludeListed(liste);
    } catch (const std::exception& failure) {
        throw Exception{std::string{"Dosya hazırlık İşleminde Hata Oluştu!\r\n"} + failure.what()};
    }
    return true;
}

// A file in "00012003" belongs to branch 12 and depot 3; one in "00012" has depot 0, and one in a
// folder without a branch number goes to the head office's branch.
void TPosObj::DosyaYolunuCoz(const fs::path& yol) {
    DosyaAdi = yol.filename().string();
    const auto folder = folderOf(yol);
    const auto branch = branchOfFolder(folder);
    SubeKodu = branch ? narrow<std::int16_t>(*branch) : company().MerkezSubeKodu;
    // The depot starts at the sixth character; a shorter name or a tail that is no number gives 0.
    DepoKodu = textLength(folder) < 6 ? std::int16_t{0}
                                      : narrow<std::int16_t>(tryParseInteger(textFrom(folder, 6)).value_or(0));
}

// Components are found by their producer code, and these two register types are the ones that name
// items by it.
bool TPosObj::KarmaKoliVar() const {
    return IsSwitchOn("POS", "KARMAKOLI") && (PosTipi == TPosTipi::ptInterpos || PosTipi == TPosTipi::ptEscortPos);
}

// Loads the components of a parcel once and makes their producer codes known to StokAgaci, so that
// the lines made by KoliBilesenleriEkle can be resolved.
void TPosObj::KoliBilesenleriYukle(const std::string& stokKodu, const std::string& okunanKod) {
    if (!KarmaKoliVar()) return;
    // The code as read from the register is the key when there is one, because KoliBilesenleriEkle
    // compares it with the Kod of a line; the query still goes by the stock code.
    const std::string parcel = okunanKod.empty() ? stokKodu : okunanKod;
    if (std::ranges::any_of(KoliBilesenleri, [&](const KoliBileseni& known) { return known.KoliKodu.str() == parcel; }))
        return;
    // An index, not an iterator, marks where the new components begin, since the list may move as
    // it grows.
    const auto first = KoliBilesenleri.size();
    TXQuery parts;
    // The order counts: an informational row ends the reading, so what follows it by INCKEYNO is
    // left out.
    for (const auto& row : parts.rows(AddNoLockHint(sql("SELECT * FROM TBLSTOKKOLI WHERE KOLISTOK_KODU={} ORDER BY "
                                                        "INCKEYNO",
                                                        stokKodu)))) {
        ParcelRow read;
        parcelColumns().load(row, read);
        if (read.informational) break;
        if (!IkinciSorgu->OpenSQL(sql("SELECT * FROM STSABIT WHERE STOK_KODU={}", read.component))) break;
        ComponentCard card;
        componentCardColumns().load(*IkinciSorgu, card);
        KoliBileseni& part = KoliBilesenleri.emplace_back();
        part.KoliKodu = parcel;
        part.StokKodu = read.component;
        part.Miktar = read.quantity;
        // Holds a percentage when OzelFiyat is set and a unit price otherwise; KoliBilesenleriEkle
        // must test the flag before using it.
        part.FiyatVeyaPay = read.ownPrice ? read.share : card.price;
        part.OzelFiyat = read.ownPrice;
        part.KoliKdv = read.parcelVat;
        // The 0 is not a rate: with KoliKdv set, the line takes the rate of the parcel's own line.
        part.Kdv = read.parcelVat ? 0 : card.vat;
        part.UreticiKodu = card.producerCode;
    }
    IkinciSorgu->CloseIfActive();
    // A component is read by its producer code; one without any cannot be read, and fails its line.
    for (auto at = first; at < KoliBilesenleri.size(); ++at) {
        const auto& part = KoliBilesenleri[at];
        // A code that the tree already holds keeps its entry, whether from the stock cards or from
        // another parcel.
        if (!part.UreticiKodu.empty() && StokAgaci.Find(part.UreticiKodu.str()) == TBinaryTree::none)
            StokAgaci.AddRecord(part.UreticiKodu.str(), "S_" + part.StokKodu.str());
    }
}

// Adds the component lines and leaves the parcel's own line to the caller, who learns from the
// result whether there were any.
bool TPosObj::KoliBilesenleriEkle(const FisKalemi& kalem) {
    if (!KarmaKoliVar()) return false;
    bool matched = false;
    for (const auto& part : KoliBilesenleri) {
        if (part.KoliKodu.str() != kalem.Kod.str()) continue;
        auto line = std::make_unique<FisKalemi>();
        line->Kod = part.UreticiKodu.str();
        line->Kod2 = part.KoliKodu.str(); // staged as KOLISTOK, so that the posting names the parcel
        line->Miktar = part.Miktar * kalem.Miktar;
        // For 2 parcels sold at 50 with 3 pieces each, the quantity is 6. A share of 40 percent
        // gives 40 / 100 * 50 = 20; a card price of 4 gives 4 * 6 = 24. A voided parcel's negative
        // figures carry through.
        line->Tutar = part.OzelFiyat ? part.FiyatVeyaPay / 100 * kalem.Tutar : part.FiyatVeyaPay * line->Miktar;
        line->Kdv = part.KoliKdv ? kalem.Kdv : part.Kdv;
        // Lines are held by pointer, so growth of the list does not move kalem, even if it is
        // itself a line of that list.
        FisKalemleri.push_back(std::move(line));
        matched = true;
    }
    return matched;
}

} // namespace talvoren
