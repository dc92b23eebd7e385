#pragma once

#include "reports/filters/configuration_restriction.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "reports/objects/stock_summary.hpp"

#include <memory>
#include <string>
#include <vector>

// The monthly stock summary's pre-query form without its window: the year, the movement-type ranges, code 2, summary
// mode and the project range on its own page, and the start of the report in a new viewer.

namespace talvoren {

/// "Stock monthly summary": the pre-query form of the monthly stock summary.
class Tstaylikicmal : public TStokRap_OnSorguForm {
public:
    static constexpr int ModulNo = 4;
    static constexpr int ProgramNo = 160;
    static constexpr char ReportId[] = "2FF4E641-760D-4807-BE10-383521F7CE7E";

    Tstaylikicmal();

    void FormCreate();
    void FormActivate();
    /// The break by project is offered only outside summary mode.
    void icmalClick();

    /// The worker's settings as the controls give them.
    stayicm::TAylikIcmalAyarlari Ayarlar() const;
    /// Starts the report in a new viewer, which the caller keeps open.
    std::unique_ptr<TRaporForm> RaporuBaslat();
    /// The start button: the report in its window where the session may open one, else run to its end here.
    void RaporBtn1Click() override;

    // The window's page "Genel".
    PreQuerySheet sheet() const override;
    PreQueryPageState pageState() const override;
    void setPageValues(const std::vector<PreQueryValue>& values) override;
    PreQueryPageState pageEvent(const std::string& control, const std::vector<PreQueryValue>& values) override;
    ProjectRangeDesk* projectRange() override { return &PrjRhb; }
    void start() override { RaporBtn1Click(); }
    void activated() override { FormActivate(); }

    std::string yil;
    /// The types A to M; the excluded lists begin with a blank and end at L.
    std::vector<std::string> TipItems;
    std::vector<std::string> HaricItems;
    int Tip__1 = 0;
    int Tip__2 = 12;
    int htip__1 = 0;
    int htip__2 = 0;
    std::string Kod2Ara__1;
    std::string Kod2Ara__2;
    bool icmal = false;
    TProjeRehber PrjRhb;
    // The configuration-code row is the stock reports' form's (`FrYapKod`), off for the summaries.
};

/// Creates the form, with the item as its stock code, and starts its report at once, as the stock card does.
std::unique_ptr<TRaporForm> StokAylikIcmalBaslat(const std::string& stokKodu);

} // namespace talvoren
