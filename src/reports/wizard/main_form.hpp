#pragma once

#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/wizard_model.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The general report main form without its window: the sheets it holds, opening and saving them, editing a sheet's
// report in the wizard, and the stored layouts that follow a report to its new name. A window shows the sheets and
// passes its dialogs in.

namespace talvoren {

class TGRapMForm {
public:
    TGRapMForm() = default;
    TGRapMForm(const TGRapMForm&) = delete;
    TGRapMForm& operator=(const TGRapMForm&) = delete;
    /// Sheets that their windows still hold forget the form.
    ~TGRapMForm();

    /// The open and save dialogs: a name and a filter position, nothing when cancelled.
    std::function<std::optional<KayitSecimi>()> AcDiyalogu;
    std::function<std::optional<KayitSecimi>(int filter)> KaydetDiyalogu;
    /// Shows a wizard modally; it is freed afterwards.
    std::function<void(TSihirbaz&)> SihirbazGoster;
    /// Opens a relational report file as its grid.
    std::function<void(const std::string&)> IliskiselRaporAc;

    /// The sheets, in the order they were opened.
    const std::vector<std::shared_ptr<TGenelRaporSheet>>& Sayfalar() const { return sheets_; }
    /// A new sheet of the form, which saves through its dialog.
    TGenelRaporSheet& YeniSayfa(BelgeTuru Belge);
    /// Closes the sheet when its close question allows it.
    bool Kapat(TGenelRaporSheet& sheet);
    /// The sheet whose window has this handle; null for none.
    TGenelRaporSheet* PenceredekiSayfa(std::uint32_t window) const;

    /// "Ac": a text, Excel or own-format file into a new sheet, a definition into the wizard.
    void Ac();
    /// Window message 1099: a relational report opens as its grid, any other file as a definition.
    void DosyaMesaji(const std::string& DosyaAdi);
    /// Opens a definition file in a new wizard.
    void RaporDosyasiAc(const std::string& DosyaAdi);
    /// "Sakla": again to its own file without asking, or through the save dialog.
    bool Sakla(TGenelRaporSheet* sheet);
    /// "Baska Isimle Sakla": the stored layouts go along to a new name.
    bool BaskaIsimleSakla(TGenelRaporSheet* sheet);
    /// "Sihirbaz": a wizard report's definition in the wizard, which reruns it into the same sheet.
    void Sihirbaz(TGenelRaporSheet* sheet);
    /// The sheet whose report the wizard shown by "Sihirbaz" edits; null while none is shown.
    TGenelRaporSheet* DuzenlenenSayfa() const { return edited_; }
    /// "Freeze Panes": freezes above and left of the current cell, or thaws; whether frozen now.
    bool PanelleriDondur(TGenelRaporSheet* sheet);

    // The edit and format commands on the sheet's selection. Without a sheet each does nothing.
    enum class Komut : std::uint8_t {
        kes,
        kopyala,
        yapistir,
        hepsiniTemizle,
        bicimleriTemizle,
        icerikleriTemizle,
        panoyuTemizle,
        satirKesmesiEkle,
        sutunKesmesiEkle,
        satirKesmesiKaldir,
        sutunKesmesiKaldir,
        satirEkle,
        sutunEkle,
        satirSil,
        sutunSil,
        satirGoster,
        satirSakla,
        sutunGoster,
        sutunSakla,
        satirEnUygun,
        sutunEnUygun,
        solaYasla,
        ortala,
        sagaYasla,
        usteYasla,
        ortayaYasla,
        altaYasla,
    };
    void Calistir(TGenelRaporSheet* sheet, Komut komut);
    /// The colour dialog's choice as a colour value (red in the low byte); -1, cancelled, changes nothing.
    void Renk(TGenelRaporSheet* sheet, std::int64_t SeciliRenk);
    /// The zoom dialog's number becomes the view scale.
    void Yakinlastir(TGenelRaporSheet* sheet, int scale);

    /// "Yazici Ayarlari": the print queue of every sheet of the form, those opened later too; -1 the default one.
    std::int32_t YaziciNo() const { return printer_; }
    void YaziciSec(std::int32_t index);

private:
    std::vector<std::shared_ptr<TGenelRaporSheet>> sheets_;
    TGenelRaporSheet* edited_ = nullptr;
    std::int32_t printer_ = -1;
};

/// Copies a report's stored layout to its new name in the session's system database, in one transaction: the new
/// name's layouts are replaced, or left as they were when anything fails.
void RaporFormatKopyala(std::string_view EskiAd, std::string_view YeniAd);

} // namespace talvoren
