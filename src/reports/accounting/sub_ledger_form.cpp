/*
 * Drives the sub-ledger report's filter form: FormCreate fills the defaults from the accounting
 * parameters and the session, the click and exit handlers keep dependent controls in step, and
 * MuavinAyarlari turns the controls into the report's settings. MuavinRaporuBaslat checks the
 * dates, sets up a viewer and starts the worker in it; RaporBtn1Click then opens that viewer or
 * runs the report to its end. Checks and lookups share Focus, which names the control to go to.
 */
#include "reports/accounting/sub_ledger_form.hpp"

#include "core/data/query.hpp"
#include "core/localisation/dates.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/services/table_lookup.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/chart/account_codes.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/accounting/module_context.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"

namespace talvoren {

namespace {

constexpr int accountingModule = 12;

enum Message {
    title = 107,
    dateRange = 700,
    documentDateRange = 1516,
    turkishName = 707,
    otherName = 708,
    operationCurrency = 710,
    companyCurrency = 711,
    noCurrency = 712,
};

std::string text(int number) {
    return ModuleMessageText(number, accountingModule);
}

// Reads with the same shown formats in which FormCreate writes the default dates.
std::optional<DateTime> shortDate(std::string_view typed) {
    return tryParseDate(trim(typed), shownFormats());
}

} // namespace

TRMuavin::TRMuavin(std::string hesapKodu, std::string reportKey, std::shared_ptr<const ModuleContext> context)
    : TMuhOnSorguFrm{ModulNo, ProgramNo, std::move(reportKey)},
      hesapKodu_{std::move(hesapKodu)},
      context_{context ? std::move(context) : ModuleContext::read()} {}

bool TRMuavin::referencesInUse() const {
    return context_->accounting().isOn("REF");
}

void TRMuavin::FormCreate() {
    // The window goes by the report's title.
    if (Caption.empty()) Caption = text(title);
    ChbKulNoVisible = company().UserSor;
    TarihTipItems = {text(dateRange), text(documentDateRange)};
    TarihTip = 0;
    stquery = "SELECT HESAP_KODU FROM TBLMUPLAN WHERE 1 = 2";
    // The default plant's caption replaces it.
    SubeDahilCaption = "Şubeler Dahil Mi";
    // Comes after SubeDahilCaption is set; the other way round, the plant's own caption would be
    // overwritten.
    TMuhOnSorguFrm::FormCreate();
    ActivePage = TabSheet1;
    Baslik = text(title);

    const int firstMonth = context_->accounting().integer("BASAY");
    trh__1 = dateToText(FiscalYearStart(firstMonth), shownFormats());
    Trh__2 = dateToText(FiscalYearEnd(firstMonth), shownFormats());

    HesapAdiItems = {text(turkishName), text(otherName)};
    HesapAdi = 0;
    DovizYazilsinItems = {text(operationCurrency), text(companyCurrency), text(noCurrency)};
    DovizYazilsin = 2;
    DovizYazilsinEnabled = context_->currencySwitch != 'T';

    // Both ends get the same code, and as the range works on prefixes, 120 covers the accounts
    // under 120.
    hesKodu__1 = heskodu__2 = hesapKodu_;
    ProjelerEnabled = session().Proje;
    ReferanslarEnabled = referencesInUse();
}

void TRMuavin::FormActivate() {
    TOnSorguForm::FormActivate();
    // Set on each activation, because another form may have changed the session's number in
    // between.
    session().SetProgramNo(ProgramNo);
}

void TRMuavin::DovizYazilsinClick() {
    dovizTipiVisible = DovizYazilsin == 0;
}

// Locking falls back to no currency, and unlocking leaves that choice standing. The click rule is
// called here so that the currency type edit is hidden or shown to match.
void TRMuavin::SadeceTLClick() {
    const bool locked = SadeceTL || context_->currencySwitch == 'T';
    DovizYazilsinEnabled = !locked;
    if (locked) DovizYazilsin = 2;
    DovizYazilsinClick();
}

// An empty edit passes and leaves copyTo alone. The formatted code goes back into the edit even
// when the chart lacks it, while a code that cannot be formatted stays as typed.
bool TRMuavin::accountExit(std::string& edit, std::string_view name, std::string* copyTo) {
    if (edit.empty()) return true;
    auto code = edit;
    if (MuhHesapKoduFormatla(code)) {
        edit = code;
        TXQuery Kontrol_Qu;
        if (Kontrol_Qu.OpenSQL(AddNoLockHint(sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU = {}", code)))) {
            if (copyTo) *copyTo = code;
            return true;
        }
    }
    Focus = name;
    return false;
}

// Leaving the first account overwrites the second, whatever it held; the other account edits copy
// nothing.
bool TRMuavin::hesKodu__1Exit() {
    return accountExit(hesKodu__1, "hesKodu__1", &heskodu__2);
}

bool TRMuavin::heskodu__2Exit() {
    return accountExit(heskodu__2, "heskodu__2", nullptr);
}

bool TRMuavin::hsHAric__1Exit() {
    return accountExit(hsHAric__1, "hsHAric__1", nullptr);
}

bool TRMuavin::hsHAric__2Exit() {
    return accountExit(hsHAric__2, "hsHAric__2", nullptr);
}

// The captions are message numbers in the order key column, shown column, sheet title. The callers
// take an empty result as no choice and keep the edit's text.
std::string TRMuavin::lookUp(std::string_view table, std::string_view key, std::string_view shown,
                             std::array<int, 3> captions, int captionModule, std::string restriction) {
    TableLookupSheet sheet{.table = std::string{table},
                           .restriction = std::move(restriction),
                           .caption = ModuleMessageText(captions[2], captionModule)};
    setLookupColumns(sheet,
                     {TableLookupColumn{std::string{key}, ModuleMessageText(captions[0], captionModule)},
                      TableLookupColumn{std::string{shown}, ModuleMessageText(captions[1], captionModule)}},
                     0);
    return ShowRehber(sheet);
}

// The excluded accounts pass false for focus, so their lookups leave Focus where it was.
void TRMuavin::accountLookup(std::string& edit, std::string_view name, bool focus) {
    if (auto chosen = lookUp("MUPLAN", "Hesap_Kodu", "Hs_Adi", {503, 504, 488}, accountingModule, {}); !chosen.empty())
        edit = std::move(chosen);
    if (focus) Focus = name;
}

void TRMuavin::referenceLookup(std::string& edit, std::string_view name) {
    if (auto chosen = lookUp("MUHAREF", "Grup_Kod", "Grup_Isim", {539, 540, 650}, accountingModule, {});
        !chosen.empty())
        edit = std::move(chosen);
    Focus = name;
}

// Lists only the projects whose TUR is M, and takes its captions from the session's current
// module, unlike the account and reference lookups.
void TRMuavin::projectLookup(std::string& edit, std::string_view name) {
    const auto restriction = "(TUR = " + SqlQuote("M").str() + ")";
    if (auto chosen =
            lookUp("PROJE", "PROJE_KODU", "PROJE_ACIKLAMA", {1222, 1223, 1224}, session().GetModulNo(), restriction);
        !chosen.empty())
        edit = std::move(chosen);
    Focus = name;
}

void TRMuavin::Reh_Muh1Click() {
    accountLookup(hesKodu__1, "hesKodu__1", true);
}
void TRMuavin::Reh_Muh2Click() {
    accountLookup(heskodu__2, "heskodu__2", true);
}
void TRMuavin::Reh_Muh3Click() {
    accountLookup(hsHAric__1, "hsHAric__1", false);
}
void TRMuavin::Reh_Muh4Click() {
    accountLookup(hsHAric__2, "hsHAric__2", false);
}
void TRMuavin::Reh_Ref1Click() {
    referenceLookup(grup__1, "grup__1");
}
void TRMuavin::Reh_Ref2Click() {
    referenceLookup(grup__2, "grup__2");
}
void TRMuavin::projerehberbtn1Click() {
    projectLookup(proje__1, "proje__1");
}
void TRMuavin::projerehberbtn2Click() {
    projectLookup(proje__2, "proje__2");
}
void TRMuavin::projerehberbtn3Click() {
    projectLookup(ProjeHaric__1, "ProjeHaric__1");
}
void TRMuavin::projerehberbtn4Click() {
    projectLookup(ProjeHaric__2, "ProjeHaric__2");
}

// Changes no control and reports no bad input, so a start has to go through MuavinRaporuBaslat,
// which checks both dates first.
TMuavinAyarlari TRMuavin::MuavinAyarlari() const {
    TMuavinAyarlari a;
    if (const auto start = shortDate(trh__1)) a.BaslangicTarihi = *start;
    if (const auto end = shortDate(Trh__2)) a.BitisTarihi = *end;
    // Text that is no number, or one outside 16 bits such as 40000, becomes 0, which stands for
    // all currencies.
    const auto number = tryParseInteger(trim(dovizTipi));
    a.DovizTipi =
        number && *number >= INT16_MIN && *number <= INT16_MAX ? static_cast<std::int16_t>(*number) : std::int16_t{0};
    // The cast holds only while the order of DovizYazilsinItems matches the enum's values 0 to 2;
    // another index gives no currency columns.
    a.DovizModu =
        DovizYazilsin >= 0 && DovizYazilsin <= 2 ? static_cast<MuavinDovizModu>(DovizYazilsin) : MuavinDovizModu::yok;
    // Has to follow the two assignments above, because it overrides both the list and the typed
    // currency number.
    if (SadeceTL) a.DovizModu = MuavinDovizModu::sadeceTL, a.DovizTipi = 0;

    a.MiktarYazilsin = MiktarYazilsin;
    a.BakiyeYazilsin = TutarBakiye;
    a.FisBazinda = muhasebTopla;
    a.AyToplami = aykirilma;
    a.HesapSayfaBasi = hesapsayfabas;
    a.HesapAdiTipi = HesapAdi == 1 ? 1 : 0;
    a.RefKodu1 = grup__1;
    a.RefKodu2 = grup__2;
    a.HesapKodu1 = hesKodu__1;
    a.HesapKodu2 = heskodu__2;
    a.HesapMaskesi = hesapMaskesi;
    a.ProjeKodu1 = proje__1;
    a.ProjeKodu2 = proje__2;
    // The check box says what to leave out, so it is negated; the session must have projects as
    // well.
    a.ProjeBasilsin = session().Proje && !cbProjeBasma;
    a.ProjeHaric1 = ProjeHaric__1;
    a.ProjeHaric2 = ProjeHaric__2;
    a.RefMaskesi = RefMaskesi;
    a.MaddeNoBasilsin = MadNo;
    a.SubelerDahil = SubeDahil;
    a.EvrakTarihli = TarihTip == 1;
    a.Aciklama2Basilsin = chbAcik2;
    a.Aciklama3Basilsin = chbAcik3;
    a.HareketsizBasilsin = cbNotHarGor;
    a.SifirBakiyeBasilmasin = CBBakiyeSifir;
    a.FisTipiBasilsin = ChbFisTip;
    a.KullaniciNoBasilsin = ChbKulNo;
    a.HesapAdiGoster = cbhesadbas;
    const auto length = tryParseInteger(trim(edthesaduzun));
    // 25 cuts at 25 characters, while 0, -5, a non-number or a value above the limit cuts nothing.
    a.HesapAdiUzunlugu = length && *length > 0 && *length <= 9'999'999 ? static_cast<int>(*length) : 0;
    a.HaricHesap1 = hsHAric__1;
    a.HaricHesap2 = hsHAric__2;
    a.RefBasilsin = referencesInUse() && !cbReferansBasma;
    return a;
}

std::unique_ptr<TRaporForm> TRMuavin::MuavinRaporuBaslat() {
    // The first date that fails ends the start, before a viewer is created or the title is
    // changed.
    for (const auto& [edit, name] : {std::pair{&trh__1, "trh__1"}, std::pair{&Trh__2, "Trh__2"}}) {
        if (shortDate(*edit)) continue;
        ActivePage = TabSheet1;
        Focus = name;
        return nullptr;
    }
    const auto ayarlar = MuavinAyarlari();
    // The range stands in the title only while the viewer is set up; the reset after the start
    // keeps a second run from adding it again.
    Baslik += "-" + trh__1 + "/" + Trh__2;

    auto form = std::make_unique<TRaporForm>();
    RaporFormunaAktar(*form);
    // Scale and fonts are set before RaporuBaslat, because the worker begins to write rows from
    // there on.
    if (hesapsayfabas) {
        auto& book = form->RaporBook;
        book.SetPrintScaleFitToPage(false);
        book.SetDefaultFontName("Arial");
        book.SetDefaultFontSize(7);
        auto& styles = form->HucreStilleri;
        styles[0].FontSize = styles[1].FontSize = 9;
        styles[1].Bold = true;
        for (const int style : {3, 4, 5}) styles[style].FontSize = 7;
    }
    // The worker keeps a reference to the form, which must outlive it, but its own copy of the
    // settings, so later changes to the controls do not reach a running report.
    form->RaporuBaslat(std::make_unique<TMuhRaporThread>(*form, ayarlar));
    Baslik = text(title);
    return form;
}

void TRMuavin::RaporBtn1Click() {
    // Null means that a date did not read, and nothing more happens. Shared ownership lets an
    // opened window keep the viewer after this method returns.
    const std::shared_ptr<TBasisRaporForm> form = MuavinRaporuBaslat();
    if (form && !RaporPenceresiAc(form)) form->RaporBitene();
}

} // namespace talvoren
