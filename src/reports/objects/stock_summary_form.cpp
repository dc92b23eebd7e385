/*
 * Turns the choices on the pre-query page into settings for the monthly summary's worker and
 * starts that worker on a new viewer. One table, built by controls(), ties each control's name to
 * the member behind it; sheet(), pageState() and setPageValues() all walk it, so a control added
 * there is described, read and written alike. FormCreate has to run first, because it fills the
 * lists that the type indexes point into. The start button and StokAylikIcmalBaslat both end in
 * RaporuBaslat.
 */
#include "reports/objects/stock_summary_form.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "reports/viewer/report_window.hpp"

#include <variant>

namespace talvoren {

namespace {

/// The first letter of a list's item, or none for an index outside it.
char letterOf(const std::vector<std::string>& items, int index) {
    // The size is cast to int so that a negative index such as -1 is caught by the range test and
    // not compared as a huge unsigned number.
    if (index < 0 || index >= static_cast<int>(items.size()) || items[index].empty()) return '\0';
    return items[index].front();
}

using Binding = std::variant<std::monostate, std::string Tstaylikicmal::*, bool Tstaylikicmal::*, int Tstaylikicmal::*>;

// A monostate member marks a control whose value this table does not carry: the project range
// keeps its state in PrjRhb.
struct Bound {
    PreQueryControl control;
    Binding member;
};

PreQueryControl edit(std::string name, std::string caption = {}, int maxLength = 0) {
    return {.name = std::move(name), .caption = std::move(caption), .maxLength = maxLength};
}

PreQueryControl list(std::string name, std::vector<std::string> items, std::string caption = {}) {
    return {.name = std::move(name),
            .kind = PreQueryControlKind::combo,
            .caption = std::move(caption),
            .items = std::move(items)};
}

/// The controls of the page "Genel", in their order, with the member each shows.
std::vector<Bound> controls(const Tstaylikicmal& form) {
    auto year = edit("yil", "Yıl", 4);
    year.mask = "9999;_";
    return {
        {year, &Tstaylikicmal::yil},
        {list("Tip__1", form.TipItems, "Hareket Türü Aralığı"), &Tstaylikicmal::Tip__1},
        {list("Tip__2", form.TipItems), &Tstaylikicmal::Tip__2},
        {list("htip__1", form.HaricItems, "Hariç Hareket Türleri"), &Tstaylikicmal::htip__1},
        {list("htip__2", form.HaricItems), &Tstaylikicmal::htip__2},
        {edit("Kod2Ara__1", "Kod 2 Aralığı", 1), &Tstaylikicmal::Kod2Ara__1},
        {edit("Kod2Ara__2", {}, 1), &Tstaylikicmal::Kod2Ara__2},
        {{.name = "icmal", .kind = PreQueryControlKind::check, .caption = "İcmal", .notifies = true},
         &Tstaylikicmal::icmal},
        {{.name = "PrjRhb", .kind = PreQueryControlKind::projectRange}, {}},
    };
}

} // namespace

Tstaylikicmal::Tstaylikicmal() : TStokRap_OnSorguForm{ModulNo, ProgramNo, ReportId} {
    Caption = "Stok Aylık İcmalı";
}

void Tstaylikicmal::FormCreate() {
    TStokRap_OnSorguForm::FormCreate();
    yil = LocalizationConvert::YearStr(today());
    TipItems = stock_summary::typeCaptions();
    // The leading blank shifts this list by one against TipItems: A is index 1 here and index 0
    // there. Leaving out the last caption drops M.
    HaricItems = {" "};
    HaricItems.insert(HaricItems.end(), TipItems.begin(), TipItems.end() - 1);
    Tip__1 = 0;
    // Index 12 is M, the last of the 13 captions, so the range opens as A to M.
    Tip__2 = 12;
    htip__1 = htip__2 = 0;
    PrjRhb.HideIfNoProject();
    PrjRhb.SetBreakVisible(!icmal);
}

void Tstaylikicmal::FormActivate() {
    TOnSorguForm::FormActivate();
    session().SetProgramNo(ProgramNo);
}

void Tstaylikicmal::icmalClick() {
    PrjRhb.SetBreakVisible(!icmal);
}

// The range bounds become texts, empty for an index outside the list, while the excluded bounds
// stay single characters: index 0 gives a blank there, not NUL.
stayicm::TAylikIcmalAyarlari Tstaylikicmal::Ayarlar() const {
    const auto letter = [](char c) { return c == '\0' ? std::string{} : std::string(1, c); };
    // Only 1 to 9999 passes as a year: "2024" gives 2024, while "abc", "0" and "10000" give 0,
    // which the worker reads as the current year.
    const auto year = tryParseInteger(trim(yil));
    return {.TipBas = letter(letterOf(TipItems, Tip__1)),
            .TipBit = letter(letterOf(TipItems, Tip__2)),
            .HaricBas = letterOf(HaricItems, htip__1),
            .HaricBit = letterOf(HaricItems, htip__2),
            .Kod2Bas = Kod2Ara__1,
            .Kod2Bit = Kod2Ara__2,
            .Yil = year && *year > 0 && *year < 10000 ? static_cast<int>(*year) : 0,
            .Icmal = icmal,
            .ProjeKirilimi = PrjRhb.IsBreakByProject(),
            .ProjeAraligi = PrjRhb.HasRange(),
            .ProjeKosulu = PrjRhb.GetCondition(),
            .YapKodKosulu = FrYapKod.GetCondition()};
}

// The worker holds a reference to the viewer, so the viewer must outlive it. The viewer lives on
// the heap, so handing the pointer to the caller does not move it. The restrictions are added
// before the start, and after RaporFormunaAktar, whose result supplies their count.
std::unique_ptr<TRaporForm> Tstaylikicmal::RaporuBaslat() {
    const auto ayarlar = Ayarlar();
    auto form = std::make_unique<TRaporForm>();
    const auto kept = RaporFormunaAktar(*form);
    AddGeneralRestrictions(form->ReportData_, kept.KisitSayisi);
    form->RaporuBaslat(std::make_unique<stayicm::TStokRaporThread>(*form, ayarlar));
    return form;
}

void Tstaylikicmal::RaporBtn1Click() {
    const std::shared_ptr<TBasisRaporForm> form = RaporuBaslat();
    // When no window opens, this function holds the only visible owner of the viewer, so the
    // report has to finish before the pointer goes out of scope.
    if (!RaporPenceresiAc(form)) form->RaporBitene();
}

PreQuerySheet Tstaylikicmal::sheet() const {
    auto sheet = TStokRap_OnSorguForm::sheet();
    sheet.pages = {{.name = "Genel", .caption = "Genel"}};
    for (auto& bound : controls(*this)) sheet.pages[0].controls.push_back(std::move(bound.control));
    return sheet;
}

PreQueryPageState Tstaylikicmal::pageState() const {
    PreQueryPageState state;
    for (const auto& [control, member] : controls(*this)) {
        PreQueryValue value{.name = control.name};
        // The visitor picks the value's slot by the member's type. A monostate matches none of the
        // three, so the project range yields an entry with just its name.
        std::visit(
            [&](auto bound) {
                using Member = decltype(bound);
                if constexpr (std::is_same_v<Member, std::string Tstaylikicmal::*>) value.text = this->*bound;
                if constexpr (std::is_same_v<Member, bool Tstaylikicmal::*>) value.checked = this->*bound;
                if constexpr (std::is_same_v<Member, int Tstaylikicmal::*>) value.index = this->*bound;
            },
            member);
        state.values.push_back(std::move(value));
    }
    return state;
}

// Values are matched by name: an unknown name is ignored, and a member without a value keeps what
// it had. List indexes are stored as they come; letterOf checks their range later.
void Tstaylikicmal::setPageValues(const std::vector<PreQueryValue>& values) {
    const auto bound = controls(*this);
    for (const auto& value : values)
        for (const auto& [control, member] : bound) {
            if (control.name != value.name) continue;
            std::visit(
                [&](auto field) {
                    using Member = decltype(field);
                    if constexpr (std::is_same_v<Member, std::string Tstaylikicmal::*>) this->*field = value.text;
                    if constexpr (std::is_same_v<Member, bool Tstaylikicmal::*>) this->*field = value.checked;
                    if constexpr (std::is_same_v<Member, int Tstaylikicmal::*>) this->*field = value.index;
                },
                member);
        }
}

PreQueryPageState Tstaylikicmal::pageEvent(const std::string& control, const std::vector<PreQueryValue>& values) {
    // The values go in first, because icmalClick decides from the new state of icmal whether the
    // project break is shown.
    setPageValues(values);
    if (control == "icmal") icmalClick();
    return pageState();
}

std::unique_ptr<TRaporForm> StokAylikIcmalBaslat(const std::string& stokKodu) {
    Tstaylikicmal form;
    form.FormCreate();
    form.FormShow();
    // The code is set after FormCreate and FormShow, so nothing these two put into the field can
    // replace it.
    form.Stok_kodu_edit = stokKodu;
    return form.RaporuBaslat();
}

} // namespace talvoren
