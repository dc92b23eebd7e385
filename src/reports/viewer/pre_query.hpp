#pragma once

#include "core/reporting/filter_text.hpp"
#include "platform/windows/pre_query_windows.hpp"
#include "reports/viewer/report_data.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The pre-query form without its window: what the user restricts, sorts and scales before a report runs, and how it
// is handed to the report form. A window shows these members and calls them as its controls are used.

namespace talvoren {

class TBasisRaporForm;

/// One row of the restriction list: a condition on a field, or a parenthesis.
struct KisitSatiri {
    std::string Caption;
    FilterRow Code = FilterRow::condition;
};

/// The condition panel, as it shows a row and as the user leaves it.
struct TKosulPaneli {
    int Kind = -1; ///< `KisitTurCombo`; -1 chooses none.
    std::string Value1;
    std::string Value2;
    bool AndOrEnabled = false;
    int AndOr = 0; ///< 0 AND, 1 OR.
    int Not = 0;   ///< 0 as written, 1 negated.
    bool DateEditors = false;
    bool FirstEditor = true;   ///< Kind 7 takes no value.
    bool SecondEditor = false; ///< Only "between" has one.
};

/// What the report form keeps of the restrictions and sorts besides its `ReportData`.
struct TRaporFormAyarlari {
    int KisitSayisi = 0;
    std::uint8_t SiralamaSayisi = 0;
    bool KumulatifDokum = false;
    int BaslikSaha = -1; ///< The field number of the header field.
};

/// What `DurumGuncelle` enables.
struct OnSorguDurumu {
    bool RaporBtn1 = false;
    bool btnOku = false;
    bool btnSakla = false;
    bool cbSakTasVisible = false;
    bool tbParBitir = false;
    bool mnParAc = false;
    bool mnAndParAc = false;
    bool mnOrParAc = false;
    bool mnNotParAc = false;
    bool KumDokCB = false;
};

class TOnSorguForm : public PreQueryDesk {
public:
    static constexpr int maxRows = report_data::filterRows;
    static constexpr int maxLevels = report_data::sortPositions;
    static constexpr int scaleRows = 8;
    /// The size of a condition's value text.
    static constexpr int maxConditionText = 200;
    /// A module main form asks the form to read its draft.
    static constexpr int readDraftMessage = 1084;
    static constexpr int readDraftParam = 1085;

    TOnSorguForm(int ModulNo, int ProgramNo, std::string ReportId);
    ~TOnSorguForm() override = default;
    TOnSorguForm(const TOnSorguForm&) = delete;
    TOnSorguForm& operator=(const TOnSorguForm&) = delete;

    const std::string& ReportUnqId() const { return reportId_; }
    std::int32_t ReportIncKeyNo() const { return reportIncKeyNo_; }
    /// The form's name as scripts see it.
    std::string ObjectName(std::string_view inherited) const;

    /// Opens `stquery` for its columns, resets, and reads the user's default output folder. Inheriting forms fill
    /// `SahaLB` before it, in the order of the query's columns.
    void FormShow();
    void AyarlariSifirla();
    /// Every scale back to "1".
    void OlcekHazirla() { scales_.fill("1"); }
    /// The session takes the form's caption as the application's name.
    void FormActivate() const;

    // Restrictions.
    void KisitEkle(int field);
    void KisitSil(int row);
    /// "(" and its relatives from the parenthesis menu, or ")".
    void ParantezEkle(FilterRow code);
    /// The panel opened for editing a condition row.
    TKosulPaneli KosulDuzenle(int row) const;
    /// The panel showing a row that is selected.
    TKosulPaneli KosulGoster(int row) const;
    /// The kind chosen: which editors the panel shows.
    void KosulTuruSec(int row, TKosulPaneli& panel) const;
    /// Stores the panel into the row. False when a date does not read: nothing is stored.
    bool KosulKabul(int row, const TKosulPaneli& panel);

    // Sort levels.
    void SiralamaEkle(const std::vector<int>& fields);
    void SiralamaSil(int level);
    void SiralamaAyarla(int level, bool ascending, bool totalAtChange);

    // Scales: rows 1..8 of the scale grid.
    std::string Olcek(int row) const { return scales_.at(row - 1); }
    /// As the grid's editor leaves it: 0 or no number becomes "1".
    void OlcekYaz(int row, std::string_view text);

    bool ListeGecerli() const;
    /// What the buttons show, before each message while the form is shown.
    OnSorguDurumu DurumGuncelle();

    /// Hands every setting to a new report form, then resets this form.
    TRaporFormAyarlari RaporFormunaAktar(TBasisRaporForm& form);

    // Script values, by kind: 1 the version and id, 2..10 blocks of the array, 11 the scales, 17 `ReportIncKeyNo`.
    std::optional<Variant> ScriptValue(int kind);
    bool SetScriptValue(int kind, const Variant& value);

    // Drafts, per user and report.
    void btnSaklaClick();
    bool btnOkuClick();
    /// Message 1084 with wParam 1085 reads the draft.
    void Mesaj(int message, int wParam);

    /// The first field whose list text is the caption; 0 when none is.
    int SahaNoBul(std::string_view caption) const;

    /// The start button: an inheriting form creates its report form, hands the settings over (`RaporFormunaAktar`)
    /// and starts the report's worker. This form has no report of its own and raises.
    virtual void RaporBtn1Click();

    // What the window shows and hands back (pre_query_window.cpp).
    PreQuerySheet sheet() const override;
    std::vector<PreQueryRow> rows() const override;
    std::vector<std::string> levels() const override { return OrderLB; }
    void addCondition(int field) override { KisitEkle(field); }
    void removeRow(int row) override;
    void addParenthesis(PreQueryRowCode code) override;
    PreQueryPanel editCondition(int row) const override;
    PreQueryPanel showCondition(int row) const override;
    void chooseKind(int row, PreQueryPanel& panel) const override;
    bool acceptCondition(int row, const PreQueryPanel& panel) override;
    void addLevels(const std::vector<int>& fields, int direction) override;
    void removeLevel(int level) override;
    PreQueryLevel level(int level) const override;
    void setLevel(int level, const PreQueryLevel& settings) override;
    std::string scale(int row) const override { return Olcek(row); }
    void setScale(int row, const std::string& text) override { OlcekYaz(row, text); }
    PreQueryOptions options() const override;
    void setOptions(const PreQueryOptions& options) override;
    PreQueryButtons state(bool commandsEnabled) override;
    void activated() override { FormActivate(); }
    void start() override { RaporBtn1Click(); }
    void saveDraft() override { btnSaklaClick(); }
    bool readDraft() override { return btnOkuClick(); }

    ReportData Ayarlar = ReportData::forPreQuery();
    std::string Caption;
    SqlText stquery;
    std::vector<std::string> SahaLB;
    std::vector<std::string> OrderSahaLB;
    std::vector<KisitSatiri> KisitLB;
    std::vector<std::string> OrderLB;
    int BaslikSaha = -1; ///< The chosen item of `BaslikSaha`.
    std::vector<std::string> BaslikSahaItems;
    int SiralamaRG = 0;
    bool KumDokCB = false;
    bool KirKaySay = false;

    int EkranYazici = 0; ///< TYaziciIslemi
    int LandScape = 0;
    bool SirketAdi = false;
    bool TarihSaat = false;
    bool BaslikYaz = true;
    bool SayfaNo = false;
    std::string Baslik;
    std::string ExcelDosya;
    std::string TextDosya;
    std::string HTMLDosya;
    bool TaslakCB = false;
    std::string Perfore = "66";
    bool cbSakTas = false;
    std::string Kopya = "1";
    bool YaziciAyar = false;
    bool SifirBasma = false;
    bool cbSignFiles = false;
    bool ButtonPanelEnabled = true;

    std::string DefaultFolder() const { return defaultFolder_; }
    std::string FirmaAdi() const { return companyName_; }

private:
    static constexpr int fieldListTextSize = 50;

    /// The settings array reads through non-const members alone.
    ReportData& settings() const { return const_cast<ReportData&>(Ayarlar); }
    void readDefaultFolder();
    bool isDateField(int field) const;
    int fieldTypeOfRow(int row) const;
    void showStored(int row, TKosulPaneli& panel) const;
    void moveRowsUp(int from);
    void moveLevelsUp(int from);
    void rebuildLists();
    static std::string captionOf(FilterRow code);
    int openings() const;
    int closings() const;

    std::string reportId_;
    std::int32_t reportIncKeyNo_ = -1;
    int moduleNo_;
    int programNo_;
    std::string defaultFolder_;
    std::string companyName_;
    std::array<std::string, scaleRows> scales_;
};

/// What a stored condition value reads as in the panel: a literal without its quotes, a date in the short format.
std::vector<std::string> KosulDegerleri(std::string_view stored, bool date);

/// Shows the form (`FormShow`) and opens its window, which keeps it until it closes. False where the session opens no
/// window. An inheriting form has filled its field lists and query before.
bool OnSorguFormuAc(std::shared_ptr<TOnSorguForm> form);

} // namespace talvoren
