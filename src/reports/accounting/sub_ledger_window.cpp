/*
 * Describes the two pages of the sub-ledger's pre-query form and moves values between them and the
 * form's members. One table, built by controls, pairs each control with the member it shows, and
 * sheet, pageState and setPageValues all walk it, so a control is added in one place. An event
 * from the page goes through pageEvent, which stores the values, runs the control's handler and
 * answers with the new state. Handlers are found by the control's name, so the names in both
 * tables must agree.
 */
#include "reports/accounting/sub_ledger_form.hpp"

#include <functional>
#include <variant>

namespace talvoren {
namespace {

using Kind = PreQueryControlKind;
using Binding = std::variant<std::monostate, std::string TRMuavin::*, bool TRMuavin::*, int TRMuavin::*>;

// Ties a control to its page and member. A control that holds no value, such as a lookup button or
// a group box, has an empty member. The pointers are to members of the class, so they fit any
// TRMuavin and not just the form the table was built from.
struct Bound {
    // Also the index into sheet.pages, so it must follow the order in which sheet lists the pages.
    int page; ///< 0 TabSheet1, 1 TabSheet2.
    PreQueryControl control;
    Binding member;
};

constexpr char dateMask[] = "99/99/9999;_";

// The controls that set notifies are the ones with an entry in handlers; change the two together.
PreQueryControl edit(std::string name, std::string caption = {}, bool notifies = false) {
    return {.name = std::move(name), .caption = std::move(caption), .notifies = notifies};
}
PreQueryControl check(std::string name, std::string caption, bool notifies = false) {
    return {
        .name = std::move(name), .kind = Kind::check, .caption = std::move(caption), .side = 1, .notifies = notifies};
}
// Sets notifies because these buttons do their work in a click handler of the form.
PreQueryControl lookup(std::string name) {
    return {.name = std::move(name), .kind = Kind::lookup, .notifies = true};
}

/// Every control of the two pages, in their order, with the member it shows. Captions are the form's own texts.
std::vector<Bound> controls(const TRMuavin& form) {
    // The controls that need more than the helpers offer are prepared first, so that the list
    // below keeps the page order. The form is read only for its captions and radio items; the
    // current values are not copied here.
    auto dates = edit("trh__1", "Tarih Aralığı ");
    dates.mask = dateMask;
    auto dateTo = edit("Trh__2");
    dateTo.mask = dateMask;
    // Unlike the other lookups, this one carries its own table and names the edit it fills, so it
    // has neither a member nor a handler.
    auto currency = PreQueryControl{.name = "DOVREH",
                                    .kind = Kind::lookup,
                                    .table = PreQueryLookup{.table = "KUR",
                                                            .keyField = "SIRA",
                                                            .nameField = "ISIM",
                                                            .keyCaption = "Sıra",
                                                            .nameCaption = "İsim",
                                                            .caption = "Döviz Tipi"},
                                    .target = "dovizTipi"};
    auto length = edit("edthesaduzun", "Uzunluk");
    length.maxLength = 7;
    // Has to match the name of the group control on the second page, which is listed before its
    // members.
    length.group = "GroupBox2";
    auto nameShown = check("cbhesadbas", "Hesap adı ve açıklama ");
    nameShown.side = 0;
    nameShown.group = "GroupBox2";
    return {
        {0, edit("hesKodu__1", "Hesap Kodu Aralığı", true), &TRMuavin::hesKodu__1},
        {0, lookup("Reh_Muh1"), {}},
        {0, edit("heskodu__2", {}, true), &TRMuavin::heskodu__2},
        {0, lookup("Reh_Muh2"), {}},
        {0, edit("hesapMaskesi", "Hesap Kodu Maskesi"), &TRMuavin::hesapMaskesi},
        {0, edit("hsHAric__1", "Hesap Hariç Aralığı", true), &TRMuavin::hsHAric__1},
        {0, lookup("Reh_Muh3"), {}},
        {0, edit("hsHAric__2", {}, true), &TRMuavin::hsHAric__2},
        {0, lookup("Reh_Muh4"), {}},
        {0, {.name = "TarihTip", .kind = Kind::radio, .items = form.TarihTipItems, .columns = 2}, &TRMuavin::TarihTip},
        {0, dates, &TRMuavin::trh__1},
        {0, dateTo, &TRMuavin::Trh__2},
        {0, edit("grup__1", "Referans Kodu Aralığı"), &TRMuavin::grup__1},
        {0, lookup("Reh_Ref1"), {}},
        {0, edit("grup__2"), &TRMuavin::grup__2},
        {0, lookup("Reh_Ref2"), {}},
        {0, edit("RefMaskesi", "Referans Kodu Maskesi"), &TRMuavin::RefMaskesi},
        {0,
         {.name = "HesapAdi", .kind = Kind::radio, .caption = "Hesap Adi", .items = form.HesapAdiItems, .columns = 2},
         &TRMuavin::HesapAdi},
        {0, check("CBSubeDahil", form.SubeDahilCaption), &TRMuavin::SubeDahil},
        {0, check("MiktarYazilsin", "Miktar Yazılsın"), &TRMuavin::MiktarYazilsin},
        {0, check("muhasebTopla", "Muhasebe Kodu Toplamlı"), &TRMuavin::muhasebTopla},
        {0, check("TutarBakiye", "Tutar Bakiye Yazılsın"), &TRMuavin::TutarBakiye},
        {0, check("aykirilma", "Ay Kırılmasında Toplam"), &TRMuavin::aykirilma},
        {0, check("hesapsayfabas", "Hesap Kırılmasında Sayfa Başı"), &TRMuavin::hesapsayfabas},
        {0, check("SadeceTL", "Sadece TL Kayıtlar Dökülsün", true), &TRMuavin::SadeceTL},

        {1,
         {.name = "DovizYazilsin",
          .kind = Kind::radio,
          .caption = "Doviz Yazilsin",
          .items = form.DovizYazilsinItems,
          .columns = 3,
          .notifies = true},
         &TRMuavin::DovizYazilsin},
        {1, edit("dovizTipi", "Döviz Tipi"), &TRMuavin::dovizTipi},
        {1, currency, {}},
        {1, edit("proje__1", "Proje Kodu Aralığı", true), &TRMuavin::proje__1},
        {1, lookup("projerehberbtn1"), {}},
        {1, edit("proje__2"), &TRMuavin::proje__2},
        {1, lookup("projerehberbtn2"), {}},
        {1, edit("ProjeHaric__1", "Proje Hariç Aralığı", true), &TRMuavin::ProjeHaric__1},
        {1, lookup("projerehberbtn3"), {}},
        {1, edit("ProjeHaric__2"), &TRMuavin::ProjeHaric__2},
        {1, lookup("projerehberbtn4"), {}},
        {1, {.name = "GroupBox2", .kind = Kind::group, .caption = "Alfasayısal Saha Başlıkları"}, {}},
        {1, nameShown, &TRMuavin::cbhesadbas},
        {1, length, &TRMuavin::edthesaduzun},
        {1, check("chbAcik2", "Açk 2 Bas"), &TRMuavin::chbAcik2},
        {1, check("chbAcik3", "Açk 3 Bas"), &TRMuavin::chbAcik3},
        {1, check("cbProjeBasma", "Proje Kodu Basılmasın"), &TRMuavin::cbProjeBasma},
        {1, check("MadNo", "Madde numaraları basılsın mı "), &TRMuavin::MadNo},
        {1, check("cbNotHarGor", "Hareket Görmemiş Hesaplar Basılsın"), &TRMuavin::cbNotHarGor},
        {1, check("CBBakiyeSifir", "Bakiyesi Sıfır Olan Hesaplar Basılmasın"), &TRMuavin::CBBakiyeSifir},
        {1, check("ChbFisTip", "Fiş Tipi Basılsın"), &TRMuavin::ChbFisTip},
        {1, check("ChbKulNo", "Kullanıcı No Basılsın"), &TRMuavin::ChbKulNo},
        {1, check("cbReferansBasma", "Referans Kodu Basılmasın"), &TRMuavin::cbReferansBasma},
    };
}

// Compares whole names and is case-sensitive; the control names mix their cases, as hesKodu__1 and
// heskodu__2 do.
bool among(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The exits and clicks of the pages, by the control's name.
const std::vector<std::pair<std::string_view, std::function<void(TRMuavin&)>>>& handlers() {
    // Built once, on the first call, and shared by all forms, which is why an entry takes the form
    // as an argument. std::function calls a member pointer on that argument just as it calls a
    // lambda.
    static const std::vector<std::pair<std::string_view, std::function<void(TRMuavin&)>>> all{
        {"hesKodu__1", [](TRMuavin& form) { form.hesKodu__1Exit(); }},
        {"heskodu__2", [](TRMuavin& form) { form.heskodu__2Exit(); }},
        {"hsHAric__1", [](TRMuavin& form) { form.hsHAric__1Exit(); }},
        {"hsHAric__2", [](TRMuavin& form) { form.hsHAric__2Exit(); }},
        {"proje__1", &TRMuavin::proje__1Exit},
        {"ProjeHaric__1", &TRMuavin::ProjeHaric__1Exit},
        {"Reh_Muh1", &TRMuavin::Reh_Muh1Click},
        {"Reh_Muh2", &TRMuavin::Reh_Muh2Click},
        {"Reh_Muh3", &TRMuavin::Reh_Muh3Click},
        {"Reh_Muh4", &TRMuavin::Reh_Muh4Click},
        {"Reh_Ref1", &TRMuavin::Reh_Ref1Click},
        {"Reh_Ref2", &TRMuavin::Reh_Ref2Click},
        {"projerehberbtn1", &TRMuavin::projerehberbtn1Click},
        {"projerehberbtn2", &TRMuavin::projerehberbtn2Click},
        {"projerehberbtn3", &TRMuavin::projerehberbtn3Click},
        {"projerehberbtn4", &TRMuavin::projerehberbtn4Click},
        {"DovizYazilsin", &TRMuavin::DovizYazilsinClick},
        {"SadeceTL", &TRMuavin::SadeceTLClick},
    };
    return all;
}

} // namespace

// Starts from the base form's sheet and replaces its pages, so only what is set here differs from
// the base.
PreQuerySheet TRMuavin::sheet() const {
    auto sheet = TMuhOnSorguFrm::sheet();
    // "Include branches" stands on the first page.
    sheet.general = PreQueryGeneralPage::none;
    sheet.hiddenPages = {"TabGenelKst", "KisitTabSheet", "SiralamaTabSheet"};
    sheet.pages = {{.name = "TabSheet1", .caption = "Ön Sorgulama-1"},
                   {.name = "TabSheet2", .caption = "Ön Sorgulama-2"}};
    // The table is a fresh copy made for this loop, so its controls can be moved out. Their order
    // in the table becomes their order on the page.
    for (auto& bound : controls(*this)) sheet.pages[bound.page].controls.push_back(std::move(bound.control));
    return sheet;
}

// Gives one entry for each control, including those without a member, because they too can be
// disabled or hidden.
PreQueryPageState TRMuavin::pageState() const {
    PreQueryPageState state{.focus = Focus};
    for (const auto& [page, control, member] : controls(*this)) {
        PreQueryValue value{.name = control.name};
        // The type of the member decides which field is filled: text, check or index. The tests
        // have to be if constexpr, since an empty binding cannot be applied to the form and the
        // other branches would not compile for it.
        std::visit(
            [&](auto bound) {
                using Member = decltype(bound);
                if constexpr (std::is_same_v<Member, std::string TRMuavin::*>) value.text = this->*bound;
                if constexpr (std::is_same_v<Member, bool TRMuavin::*>) value.checked = this->*bound;
                if constexpr (std::is_same_v<Member, int TRMuavin::*>) value.index = this->*bound;
            },
            member);
        const auto& name = control.name;
        // The reference code controls are switched together, lookups and the option not to print
        // the code included.
        if (among(name, {"grup__1", "grup__2", "Reh_Ref1", "Reh_Ref2", "RefMaskesi", "cbReferansBasma"}))
            value.enabled = ReferanslarEnabled;
        // The first prefix covers the edits proje__1 and proje__2 and the four projerehberbtn
        // buttons. It is case-sensitive, so ProjeHaric and cbProjeBasma need tests of their own.
        if (name.starts_with("proje") || name.starts_with("ProjeHaric") || name == "cbProjeBasma")
            value.enabled = ProjelerEnabled;
        if (name == "DovizYazilsin") value.enabled = DovizYazilsinEnabled;
        // The currency edit and its lookup appear and disappear as a pair.
        if (among(name, {"dovizTipi", "DOVREH"})) value.visible = dovizTipiVisible;
        if (name == "ChbKulNo") value.visible = ChbKulNoVisible;
        if (name == "CBSubeDahil") value.visible = SubeDahilVisible;
        state.values.push_back(std::move(value));
    }
    return state;
}

// The reverse of pageState. A name that is not in the table is passed over, a control that is not
// among the values keeps its member, and when a name comes twice the last value stands.
void TRMuavin::setPageValues(const std::vector<PreQueryValue>& values) {
    const auto bound = controls(*this);
    for (const auto& value : values)
        for (const auto& [page, control, member] : bound) {
            if (control.name != value.name) continue;
            std::visit(
                [&](auto field) {
                    using Member = decltype(field);
                    if constexpr (std::is_same_v<Member, std::string TRMuavin::*>) this->*field = value.text;
                    if constexpr (std::is_same_v<Member, bool TRMuavin::*>) this->*field = value.checked;
                    if constexpr (std::is_same_v<Member, int TRMuavin::*>) this->*field = value.index;
                },
                member);
        }
}

// For SadeceTL, the check is stored in its member, SadeceTLClick runs, and the state that results
// is returned.
PreQueryPageState TRMuavin::pageEvent(const std::string& control, const std::vector<PreQueryValue>& values) {
    // Stored first, because the handlers work on the form's members and would otherwise see the
    // values from before the event.
    setPageValues(values);
    // Cleared before the handler runs, so an earlier request for focus is not repeated in this
    // answer.
    Focus.clear();
    // A control without a handler still has its values stored and gets a state back.
    for (const auto& [name, handler] : handlers())
        if (name == control) handler(*this);
    // The whole state is returned, as a handler may change other controls than its own.
    return pageState();
}

// Takes no values itself, so the report runs with what the members hold at this point.
void TRMuavin::start() {
    Focus.clear();
    RaporBtn1Click();
}

// Opens the form for the given account code. FormCreate runs while the form is still held here;
// the pointer is then moved into OnSorguFormuAc, whose result is returned, and must not be used
// after that.
bool MuavinOnSorguAc(const std::string& hesapKodu, std::shared_ptr<const ModuleContext> context) {
    auto form = std::make_shared<TRMuavin>(hesapKodu, MuavinRaporAnahtari, std::move(context));
    form->FormCreate();
    return OnSorguFormuAc(std::move(form));
}

} // namespace talvoren
