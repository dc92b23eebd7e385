#pragma once

#include "reports/filters/configuration_restriction.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "reports/objects/stock_movement.hpp"

#include <memory>
#include <string>
#include <vector>

// The stock movement summary's pre-query form without its window: summary mode and the project range on its own
// page, and the start of the report in a new viewer.

namespace talvoren {

/// "Stock movement summary": the pre-query form of the stock movement summary.
class TstokHareketicmali : public TStokRap_OnSorguForm {
public:
    static constexpr int ModulNo = 4;
    static constexpr int ProgramNo = 268;
    static constexpr char ReportId[] = "955CE99F-B676-4C8D-9DBE-570B8428A200";

    TstokHareketicmali();

    void FormCreate();
    void FormActivate();

    /// The worker's settings as the controls give them.
    stharicm::THareketIcmalAyarlari Ayarlar() const;
    /// Starts the report in a new viewer, which the caller keeps open.
    std::unique_ptr<TRaporForm> RaporuBaslat();
    /// The start button: the report in its window where the session may open one, else run to its end here.
    void RaporBtn1Click() override;

    // The window's page `GenelTSheet`.
    PreQuerySheet sheet() const override;
    PreQueryPageState pageState() const override;
    void setPageValues(const std::vector<PreQueryValue>& values) override;
    ProjectRangeDesk* projectRange() override { return &PrjRhb; }
    void start() override { RaporBtn1Click(); }
    void activated() override { FormActivate(); }

    bool icmal = true;
    TProjeRehber PrjRhb;
    // The configuration-code row is the stock reports' form's (`FrYapKod`), off for the summaries.
};

/// Creates the form, with the item as its stock code, and starts its report at once, as the stock card does.
std::unique_ptr<TRaporForm> StokHareketIcmaliBaslat(const std::string& stokKodu);

} // namespace talvoren
