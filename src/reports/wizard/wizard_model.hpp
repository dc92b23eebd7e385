#pragma once

#include "core/sql/field_type.hpp"
#include "reports/viewer/report_data.hpp"
#include "reports/wizard/report_definition.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The report wizard's rules without its window. The window shows the definition and the caption lists, calls these
// operations for its buttons, drags and panels, and keeps to itself what only a screen has: focus, message boxes,
// lookups, the printer set-up. Without a window, a report definition file runs through the same rules.

namespace talvoren {

/// SecilenleriEkle: appends the chosen items to the list until it holds 50; without Tekrarli, an item that the list
/// has is skipped.
void SecilenleriEkle(const std::vector<std::string>& Secilenler, std::vector<std::string>& Hedef, bool Tekrarli);

/// What the restriction panel shows and stores.
struct KisitPaneli {
    KisitTuru Operator = KisitTuru::esit;
    std::string Deger1;
    std::string Deger2;
    bool Ve = true;
    bool Degil = false;
};

/// What the total panel shows and stores. Bolunen and Bolen are positions in Sahalar.
struct ToplamPaneli {
    bool Ortalama = false;
    bool OrtalamaYeniSatir = true;
    bool Bolme = false;
    bool BolmeYeniSatir = true;
    std::optional<std::size_t> Bolunen;
    std::optional<std::size_t> Bolen;
    int Olcek = 1;
    /// False where an average or a division takes the total's place.
    bool ToplamGoster = true;
};

/// The heading panel of a field.
struct SahaBasligi {
    std::string Baslik;
    int Ondalik = 0;
    bool SifirGoster = true;
};

/// Which value editors a restriction's operator takes.
struct KisitEditorleri {
    bool Deger1 = true;
    bool Deger2 = false;
};
KisitEditorleri KisitEditorleriGoster(KisitTuru Operator);

/// The page length of a draft from its edit: 66 for what is no number of 16 bits.
std::uint16_t PerforeDegeri(std::string_view Metin);
/// The copies from their edit: 1 for what is no number up to 255.
std::uint8_t NushaDegeri(std::string_view Metin);

/// TSihirbaz_Form's state and operations. Every change through them sets the definition's Degisti.
class TSihirbaz {
public:
    RaporTanimi Tanim;
    /// The column catalogue of the source: codes 10, 11 and 12 by column index.
    ReportData Katalog = ReportData::forViewer();
    /// The captions of every column, in order: the source lists of the field, sort and restriction pages.
    std::vector<std::string> Basliklar;
    /// It edits a sheet's report and runs into that sheet.
    bool MevcutSayfa = false;

    /// SihirbazDosyasiYukle: the definition of a file, which keeps AlanlariDoldur from resetting it.
    void DosyaYukle(const std::string& DosyaAdi);
    /// Reads the source's columns into the catalogue and the captions. A source that cannot be opened raises with its
    /// name, and leaves the lists empty.
    void AlanlariDoldur();
    void VarsayilanlariYukle();
    /// The message that AlanBaslikEslemesi gives the column, -1 for none.
    int AlanBaslikNo(int Index) const;
    /// The type of the first column with the caption; ftUnknown when none has it.
    TFieldType BaslikTipi(std::string_view Baslik);
    /// The fields that can be totalled, as the total page lists them.
    std::vector<std::string> ToplanabilirSahalar();

    void SahaEkle(const std::vector<std::string>& Secilenler);
    /// Removes the field and the totals with its caption; totals that divide by it divide no more.
    void SahaCikar(std::size_t Index);
    /// Drags a field to another place; the entries between shift, and the divisions follow their fields.
    void SahaTasi(std::size_t Kaynak, std::size_t Hedef);
    SahaBasligi SahaBaslikGoster(std::size_t Index) const;
    void SahaBaslikSakla(std::size_t Index, const SahaBasligi& Degerler);

    void ToplamEkle(const std::vector<std::string>& Secilenler);
    void ToplamCikar(std::size_t Index);
    ToplamPaneli ToplamGoster(std::size_t Index) const;
    /// Refuses a division that lacks its dividend or its divisor: which one, for the focus.
    enum class ToplamEksigi { yok, bolunen, bolen };
    ToplamEksigi ToplamSakla(std::size_t Index, const ToplamPaneli& Degerler);
    /// Leaving the place of the average or of the division: both cannot take the total's place, and one that does
    /// hides the total at once.
    void ToplamYeriBirak(std::size_t Index, ToplamPaneli& Panel, bool OrtalamaYeri);

    /// False, adding none, with three levels already.
    bool SiralamaEkle(const std::vector<std::string>& Secilenler);
    void SiralamaCikar(std::size_t Index);
    void SiralamaSakla(std::size_t Index, bool Artan, bool DegisimdeToplam);

    void KisitEkle(const std::vector<std::string>& Secilenler);
    void KisitCikar(std::size_t Index);
    /// The stored values as they stand; dates in the session's short format.
    KisitPaneli KisitGoster(std::size_t Index);
    /// The values as typed; dates in the database's format, empty when no date.
    void KisitSakla(std::size_t Index, const KisitPaneli& Degerler);
    /// The value that the person picks from the source's distinct values of the restricted column; an integer comes
    /// back as its number ("007" as "7"). Empty when cancelled, or where the session opens no window.
    std::string DegerSec(std::size_t Index);

    /// A draft is printed upright; false when landscape can no longer be chosen.
    bool TaslakSec(bool Taslak);

    /// The part of SayfayaAktar that a sheet without a window takes: the definition and the catalogue.
    void RaporuCalistirSayfaya(RaporTanimi& SayfaTanimi, ReportData& SayfaKatalogu);
    /// The reverse, to edit a sheet's report: all but the catalogue, which AlanlariDoldur rebuilds, the heading and
    /// chosen fields, the file names, the draft, the copies and the file's name.
    void SayfadanSihirbazaAktar(const RaporTanimi& SayfaTanimi);

private:
    bool isDateRestriction(std::size_t Index);
    void changed() { Tanim.Degisti = true; }

    bool dosyaYuklendi_ = false;
};

} // namespace talvoren
