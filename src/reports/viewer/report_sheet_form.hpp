#pragma once

#include "core/port_bundle.hpp"
#include "core/sql/sql_text.hpp"
#include "reports/viewer/ports.hpp"
#include "reports/viewer/report_form.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The report sheet form without its window: the sheet that report workers fill cell by cell, with its running and
// break totals, its break rows at the end, and the rules of its menu commands. Every member runs on the form's thread.

namespace talvoren {

class TRaporForm;

class TRaporForm : public TBasisRaporForm {
public:
    static constexpr int BreakLevels = 3;
    static constexpr int Columns = 180;
    /// Attribute 14 of a column: fitted to its most frequent text length.
    static constexpr int FitToCommonLength = 14;

    /// One total: five running values.
    using TToplam = std::array<double, 5>;
    /// Records 0..20; `HucreYaz` adds into records 1..20 of the fourth table.
    using TToplamTablosu = std::array<TToplam, TotalSlots + 1>;

    TRaporForm();
    ~TRaporForm() override;

    // The pre-query form's settings.
    void KirilimAyarAta(int level, int value);
    void KirilimSecenekAta(int level, bool value);
    void KolonAyarAta(int column, int value);
    void KolonMetinAta(int column, const std::string& text);

    std::int32_t SiralamaSayisi = 0;
    std::int32_t FiltreSayisi = 0;
    /// The field chosen as the report's title, -1 for none.
    std::int16_t BaslikAlani = -1;
    /// Rows are not advanced: every record adds into the same row.
    bool KumulatifListe = false;
    /// Sort entries, 0..255; break rows are written for 1 to 3.
    std::uint8_t KirilimSayisi = 0;

    std::array<TToplamTablosu, 4> Toplamlar{};

    // What workers call through the form's thread.
    /// Sheet choice 255 keeps the current sheet, any other first makes the last sheet current. Kind 0 writes the text,
    /// 1 its number divided by the scale divisor of the scale kind (0: the column's kind). Slot 1..20 adds the text's
    /// number, unscaled, to the fourth total table.
    void HucreYaz(int sheetChoice, const std::string& text, int kind, int row, int column, int slot, int scaleKind);
    /// Advances the row unless the listing is cumulative.
    void SonrakiSatir(int& row) override;
    /// Advances the row; past the last row of a sheet a new sheet begins at row 1 with the form's header and footer.
    void SatirIlerlet(int& row);
    /// The break rows, then the viewer's completion step. Nothing once the form or every report form closes.
    void RaporBitti() override;
    /// Called when a new sheet begins.
    std::function<void(TRaporForm&)> OnYeniSayfa;

    // The report settings read by column.
    int KolonBilgisi(int column);
    double ToplamOku(int ndsKind);
    bool KolonOzellikOku(int column, int attribute);
    /// A break total of a column at level 1..3 (code 19), and records counted at a level (code 21).
    double KirilimToplami(int level, int column);
    void KirilimToplamiAta(int level, int column, double value);
    int KirilimKayitSayisi(int level);
    void KirilimKayitSayisiAta(int level, int count);

    // The window's side.
    /// Whether any printer is installed decides print, preview and page set-up.
    void FormCreate(bool printerInstalled);
    void FormShow();
    /// Stops the form's running worker, once.
    void FormClose();
    void RaporBookMouseDown();
    const ReportSheetMenuState& SayfaMenuDurumu() const { return sheetMenus_; }
    /// The save dialog's filter: text, Excel, the sheet's own and HTML.
    std::string SaveFilter;

    // The menu commands.
    void mnYazClick() { Yazdir(); }
    /// The sheets' pages in the preview window.
    void mnOnIzleClick();
    /// Filter entry 1 text, 2 Excel, 3 the sheet's own, 4 HTML; the name as chosen.
    void mnKaydetClick(const std::filesystem::path& file, int filterIndex);
    void mnSayfaDuzeniClick();
    void mnHucreBicClick();
    /// The zoom dialog; a scale that is no number raises the conversion error.
    void mnYakinClick();
    void mnDondurClick();
    void mnBulClick();
    void mnDegistirClick();

    /// The report's restriction rows added to the query as its WHERE clause, or as more of it.
    void RaporFiltresiniSorguyaEkle(SqlText& query);
    /// The report's sort fields that the query does not sort by yet.
    void RaporSiralamasiniSorguyaEkle(SqlText& query);

    /// The running worker of this form, or null.
    TRaporThread* FindReportThread() const;

private:
    void SonKirilimSatirlari();
    void KirilimSatiri(int row, int level);
    void KayitSayisiSatiri(int row, int level);
    void KirilimBicimle(int row, int firstColumn, int lastColumn, int level);
    void SonAdim();
    std::string oemText(const std::string& text) const;

    ReportSheetMenuState sheetMenus_;
};

/// A text as the sheet shows it in the OEM character set: its Turkish letters become their code page 857 bytes.
std::string OemMetni(const std::string& text);

/// The print preview of every page of the form's sheets.
void RaporOnIzle(TBasisRaporForm& form);

} // namespace talvoren
