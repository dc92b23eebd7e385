/*
 * Gathers the choices of the movement summary's pre-query form and starts the worker on a new
 * viewer. The start button and the direct start for one item both lead to RaporuBaslat, which
 * takes the settings through Ayarlar, fills the viewer and only then hands it to the worker.
 */
#include "reports/objects/stock_movement_form.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"

namespace talvoren {

namespace {

constexpr int preparing = 817;

} // namespace

TstokHareketicmali::TstokHareketicmali() : TStokRap_OnSorguForm{ModulNo, ProgramNo, ReportId} {
    Caption = "Stok Hareket İcmali";
}

void TstokHareketicmali::FormCreate() {
    TStokRap_OnSorguForm::FormCreate();
    PrjRhb.HideIfNoProject();
}

void TstokHareketicmali::FormActivate() {
    TOnSorguForm::FormActivate();
    session().SetProgramNo(ProgramNo);
}

stharicm::THareketIcmalAyarlari TstokHareketicmali::Ayarlar() const {
    return {.YapKodKosulu = FrYapKod.GetCondition(),
            .ProjeKosulu = PrjRhb.GetCondition(),
            .ProjeAraligi = PrjRhb.HasRange(),
            .ProjeKirilimi = PrjRhb.IsBreakByProject(),
            .OzelMaliyet = session().OzelMaliyet,
            .Icmal = icmal};
}

std::unique_ptr<TRaporForm> TstokHareketicmali::RaporuBaslat() {
    const auto ayarlar = Ayarlar();
    auto form = std::make_unique<TRaporForm>();
    form->RaporStatus = stock_summary::text(preparing);
    // The transfer comes before AddGeneralRestrictions, which needs its count of restrictions, and
    // both come before the start, so the worker meets a filled viewer.
    const auto kept = RaporFormunaAktar(*form);
    AddGeneralRestrictions(form->ReportData_, kept.KisitSayisi);
    form->RaporuBaslat(std::make_unique<stharicm::TStokRaporThread>(*form, ayarlar));
    return form;
}

void TstokHareketicmali::RaporBtn1Click() {
    const std::shared_ptr<TBasisRaporForm> form = RaporuBaslat();
    // Without a window the local pointer is what holds the viewer here, so the report runs to its
    // end before the function returns and lets go of it.
    if (!RaporPenceresiAc(form)) form->RaporBitene();
}

PreQuerySheet TstokHareketicmali::sheet() const {
    auto sheet = TStokRap_OnSorguForm::sheet();
    sheet.pages = {{.name = "GenelTSheet",
                    .caption = "Genel Kısıtlar",
                    .controls = {{.name = "icmal", .kind = PreQueryControlKind::check, .caption = "icmal"},
                                 {.name = "PrjRhb", .kind = PreQueryControlKind::projectRange}}}};
    return sheet;
}

PreQueryPageState TstokHareketicmali::pageState() const {
    return {.values = {{.name = "icmal", .checked = icmal}, {.name = "PrjRhb"}}};
}

// Names other than icmal are passed over; the project range is reached through projectRange().
void TstokHareketicmali::setPageValues(const std::vector<PreQueryValue>& values) {
    for (const auto& value : values)
        if (value.name == "icmal") icmal = value.checked;
}

std::unique_ptr<TRaporForm> StokHareketIcmaliBaslat(const std::string& stokKodu) {
    TstokHareketicmali form;
    form.FormCreate();
    form.FormShow();
    // Set after FormCreate and FormShow, so that nothing those steps do can replace them.
    form.icmal = false;
    form.Stok_kodu_edit = stokKodu;
    return form.RaporuBaslat();
}

} // namespace talvoren
