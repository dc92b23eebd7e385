#pragma once

#include "reports/accounting/sub_ledger.hpp"
#include "reports/filters/pre_query_forms.hpp"

#include <memory>
#include <string>
#include <vector>

// The sub-ledger report's pre-query form without its window: its account, date, reference and project ranges and its
// print options, their defaults from the accounting module, the checks made on leaving an edit, and the start of the
// report in a new viewer.

namespace talvoren {

class ModuleContext;
class TRaporForm;

class TRMuavin : public TMuhOnSorguFrm {
public:
    static constexpr int ModulNo = 12;
    static constexpr int ProgramNo = 106;
    enum Page { TabSheet1, TabSheet2 };

    /// Both ends of the account range start at the code. Without a host's context the form reads the module's
    /// parameters itself.
    TRMuavin(std::string hesapKodu, std::string reportKey, std::shared_ptr<const ModuleContext> context = nullptr);

    void FormCreate();
    void FormActivate();
    void DovizYazilsinClick();
    void SadeceTLClick();

    // Leaving an account edit: false when the code is not in the chart and the focus stays in the edit.
    bool hesKodu__1Exit();
    bool heskodu__2Exit();
    bool hsHAric__1Exit();
    bool hsHAric__2Exit();
    void proje__1Exit() { proje__2 = proje__1; }
    void ProjeHaric__1Exit() { ProjeHaric__2 = ProjeHaric__1; }

    // The lookup buttons: the chosen key goes into the edit.
    void Reh_Muh1Click();
    void Reh_Muh2Click();
    void Reh_Muh3Click();
    void Reh_Muh4Click();
    void Reh_Ref1Click();
    void Reh_Ref2Click();
    void projerehberbtn1Click();
    void projerehberbtn2Click();
    void projerehberbtn3Click();
    void projerehberbtn4Click();

    /// Starts the report in a new viewer, which the caller keeps open. Null when a date does not read: the focus is
    /// then on it.
    std::unique_ptr<TRaporForm> MuavinRaporuBaslat();
    /// The start button: the report in its window where the session may open one, else run to its end here.
    void RaporBtn1Click() override;
    /// The report's settings as the controls give them; dates that do not read stay unset.
    TMuavinAyarlari MuavinAyarlari() const;

    // The window's two pages: what they show, and the exits and clicks that run the rules above
    // (sub_ledger_window.cpp). The inherited restriction, sort and general pages are hidden.
    PreQuerySheet sheet() const override;
    PreQueryPageState pageState() const override;
    void setPageValues(const std::vector<PreQueryValue>& values) override;
    PreQueryPageState pageEvent(const std::string& control, const std::vector<PreQueryValue>& values) override;
    void start() override;

    // The controls.
    std::string hesKodu__1;
    std::string heskodu__2;
    std::string hesapMaskesi;
    std::string hsHAric__1;
    std::string hsHAric__2;
    int TarihTip = 0; ///< 0 TARIH, 1 EVRAKTARIHI.
    std::vector<std::string> TarihTipItems;
    std::string trh__1;
    std::string Trh__2;
    std::string grup__1;
    std::string grup__2;
    std::string RefMaskesi;
    bool ReferanslarEnabled = false; ///< The reference range, its mask and `cbReferansBasma`.
    bool MiktarYazilsin = false;
    bool muhasebTopla = false;
    bool TutarBakiye = false;
    bool aykirilma = true;
    bool hesapsayfabas = false;
    bool SadeceTL = false;
    int HesapAdi = 0;
    std::vector<std::string> HesapAdiItems;
    int DovizYazilsin = 2; ///< 0 operation currency, 1 company currency, 2 none.
    bool DovizYazilsinEnabled = true;
    std::vector<std::string> DovizYazilsinItems;
    std::string dovizTipi = "0";
    bool dovizTipiVisible = false; ///< With its label and lookup button.
    bool chbAcik2 = false;
    bool chbAcik3 = false;
    std::string proje__1;
    std::string proje__2;
    std::string ProjeHaric__1;
    std::string ProjeHaric__2;
    bool ProjelerEnabled = false; ///< The four project edits, their lookups and `cbProjeBasma`.
    bool cbProjeBasma = false;
    bool MadNo = false;
    bool cbNotHarGor = false;
    bool CBBakiyeSifir = false;
    bool ChbFisTip = false;
    bool ChbKulNo = false;
    bool ChbKulNoVisible = false;
    bool cbReferansBasma = false;
    bool cbhesadbas = true;
    std::string edthesaduzun = "0";

    Page ActivePage = TabSheet1;
    /// The control that has the focus.
    std::string Focus;

private:
    bool accountExit(std::string& edit, std::string_view name, std::string* copyTo);
    std::string lookUp(std::string_view table, std::string_view key, std::string_view shown,
                       std::array<int, 3> captions, int captionModule, std::string restriction);
    void accountLookup(std::string& edit, std::string_view name, bool focus);
    void referenceLookup(std::string& edit, std::string_view name);
    void projectLookup(std::string& edit, std::string_view name);
    bool referencesInUse() const;

    std::string hesapKodu_;
    std::shared_ptr<const ModuleContext> context_;
};

/// The chart-of-accounts card's report key of the form.
inline constexpr char MuavinRaporAnahtari[] = "30E6F954-1739-4562-91C9-3F0AA6B5EAB2";

/// Creates the form for the account and opens its window. False where the session opens no window.
bool MuavinOnSorguAc(const std::string& hesapKodu, std::shared_ptr<const ModuleContext> context = nullptr);

} // namespace talvoren
