/*
 * Gives automation clients the recipe of one product as a list of lines, read from the database or
 * added one by one. The client sets the product and reading options first; hazirlaReceteListe then
 * replaces the list with the exploded recipe, and okuRecete hands out lines by index. YeniRecete
 * appends a line that stays unsaved until kayitYeni. List and client objects share the lines, so
 * an edit on either side is seen by the other.
 */
#include "production/bom/bom_object.hpp"

#include "core/data/record_table.hpp"
#include "core/sql/dialect.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {
namespace {

constexpr ModuleProgram bomProgram{.ModulNo = 16, .ProgramNo = 1};
constexpr std::string_view componentsOnly = "B";
constexpr std::string_view everyLevel = "E";

std::string valueOr(const std::string& value, std::string_view fallback) {
    return value.empty() ? std::string{fallback} : value;
}

/// The columns of an exploded line that a line takes as they come. The key marks the line as saved, so that saving
/// does not write it twice.
const RecordTable<TInternalRecete>& explodedColumns() {
    using L = TInternalRecete;
    // Columns are matched by name with what RECETEGETIR returns. STOK_MALIYET is not here because
    // readLines gives it a default.
    static const RecordTable<L> table{
        {"MAMUL_KODU", &L::Mamul_Kodu},
        {"HAM_KODU", &L::Ham_Kodu},
        {"HAMYAPKOD", &L::HamYapKod},
        {"MIKTAR", &L::Miktar},
        {"FIREMIK", &L::FireMik},
        {"SABITFIREMIK", &L::SabitFireMik},
        {"OPNO", &L::OpNo},
        {"H_STOK_ADI", &L::H_Stok_Adi},
        {"H_OLCU_BR1", &L::H_Olcu_Br1},
        {"M_STOK_ADI", &L::M_Stok_Adi},
        {"M_FORMUL_TOPLAMI", &L::M_Formul_Toplami},
        {"M_OLCU_BR1", &L::M_Olcu_Br1},
        {"SARFEDILEN_MAMUL", &L::SarfMamul_Kodu},
        {"MIKTARSABITLE", &L::MiktarSabitle},
        {"H_OTOMATIK_URETIM", &L::H_OTOMATIK_URETIM},
        {"H_MAMULMU", &L::H_MamulMu},
        {"H_KILIT", &L::H_Kilit},
        {"FIKTIFMI", &L::FiktifMi},
        {"INCKEYNO", &L::IncKeyNo},
    };
    return table;
}

// Without a row in MRP2PARAM the first test fails and the field is not read, so planning counts as
// not in use.
bool planningInUse() {
    TXQuery parameters;
    return parameters.OpenSQL("SELECT MRPYAZILIM FROM MRP2PARAM") && parameters["MRPYAZILIM"].AsInteger() != 0;
}

} // namespace

const Class& TIReceteAna::staticClass() {
    using T = TIReceteAna;
    // The three options with defaults are bound as properties, so that a client's read goes
    // through the getters that fill them in; the plain fields are reached directly.
    static const Class table =
        Class::of<TIReceteAna>("IIReceteAna", "{B68E8E98-AD20-4E87-8DDA-89ECCE020422}")
            .inherits<TData>()
            .field("PrmMamulKodu", &T::PrmMamulKodu, "The product")
            .property("PrmSira", &T::PrmSira, &T::SetPrmSira, "The level of the product's own lines; 1 when 0")
            .field("PrmSeviye", &T::PrmSeviye, "Kept for the client")
            .field("PrmSetNo", &T::PrmSetNo, "The reflection number whose lines are read")
            .property("PrmOprBil", &T::PrmOprBil, &T::SetPrmOprBil,
                      "B reads the components, O the operations, another letter both; B when empty")
            .property("PrmOtoUret", &T::PrmOtoUret, &T::SetPrmOtoUret,
                      "X reads the product's own lines alone; E when empty. E or H, once read or set, is saved as "
                      "whether the product is made when consumed")
            .field("MamulYapKod", &T::MamulYapKod, "The product's configuration")
            .field("ReceteToplami", &T::ReceteToplami, "What the lines make; at least 1")
            .field("OlcuBirimi", &T::OlcuBirimi, "The product's production unit; empty is its first")
            .method("hazirlaReceteListe", &T::hazirlaReceteListe, "Reads the product's recipe in place of the lines")
            .property("ReceteSayisi", &T::ReceteSayisi, "The number of lines")
            .method("okuRecete", &T::okuRecete, "Index", "The line at Index, from 0")
            .method("YeniRecete", &T::YeniRecete, "MAM_KODU", "Adds a line of the product with this component")
            .build();
    return table;
}

TIReceteAna::TIReceteAna(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, bomProgram, {}} {
    const auto bracket = enterSession();
    // Read once per object: a change of MRPYAZILIM shows only in objects created after it.
    // checkComponentOperation uses it to decide whether a component may lack an operation code.
    MrpYazilimYok = !planningInUse();
}

// Since 0 means unset, a client that sets 0 reads back 1.
std::int32_t TIReceteAna::PrmSira() {
    if (PrmSira_ == 0) PrmSira_ = 1;
    return PrmSira_;
}

std::string TIReceteAna::PrmOprBil() {
    PrmOprBil_ = valueOr(PrmOprBil_, componentsOnly);
    return PrmOprBil_;
}

// Reading has an effect on saving: an empty option becomes E here, and updateProductRecord then
// writes E to OTOREC. While it is empty, that column is left alone.
std::string TIReceteAna::PrmOtoUret() {
    PrmOtoUret_ = valueOr(PrmOtoUret_, everyLevel);
    return PrmOtoUret_;
}

// Reading takes the defaults without storing them, so that it does not make the product one that is made when consumed.
void TIReceteAna::hazirlaReceteListe() {
    const auto bracket = enterSession();
    // Lines added but not yet saved are dropped as well. A TRecete that a client still holds keeps
    // its line, but a later save no longer reaches it.
    lines_.clear();
    if (!onSqlServer()) throw Exception{"Recipes are read in SQL Server's dialect only"};
    TXQuery recipe;
    // The defaults are worked out in the call, so PrmSira_ 0 is sent as 1 and stays 0. The result
    // is not tested: a product without a recipe simply leaves the list empty.
    recipe.OpenSQL(sql("--Select\r\nExec RECETEGETIR {},{},{},0,{},{},{},'H'{}", PrmMamulKodu, MamulYapKod,
                       PrmSira_ == 0 ? 1 : PrmSira_, PrmSetNo, valueOr(PrmOprBil_, componentsOnly),
                       valueOr(PrmOtoUret_, everyLevel), RecipeSpExtraArgs()));
    readLines(recipe);
}

void TIReceteAna::readLines(TXQuery& recipe) {
    for (const auto& row : recipe) {
        auto& L = *lines_.emplace_back(std::make_shared<TInternalRecete>());
        // This also loads INCKEYNO, so a later kayitYeni passes over these lines and writes only
        // those added since.
        explodedColumns().load(row, L);
        L.Mamul_Kodu = upperLetters(L.Mamul_Kodu);
        L.Stok_Maliyet = std::string(1, row["STOK_MALIYET"].AsChar('S'));
    }
}

const BomLine& TIReceteAna::lineAt(std::int32_t index) const {
    // The test is made on the signed index, before the cast would turn -1 into a huge position.
    // With an empty list even 0 is refused.
    if (index < 0 || index >= ReceteSayisi())
        throw Exception{"Index " + std::to_string(index) + " is not that of a line: there are " +
                        std::to_string(ReceteSayisi())};
    return lines_[static_cast<std::size_t>(index)];
}

Ref<TRecete> TIReceteAna::okuRecete(std::int32_t Index) {
    const auto bracket = enterSession();
    // The lookup runs inside reportingAs, so that an index out of range is reported to the client
    // as a recipe that could not be read.
    return reportingAs(ErrorCode::ruleBroken, "Recete okunamadı", [&] { return makeObject<TRecete>(lineAt(Index)); });
}

// MAM_KODU becomes the line's component, while the product comes from PrmMamulKodu as it stands
// now. Nothing is checked yet; an unknown code is refused only on saving.
Ref<TRecete> TIReceteAna::YeniRecete(const std::string& MAM_KODU) {
    auto& added = lines_.emplace_back(std::make_shared<TInternalRecete>());
    added->Ham_Kodu = MAM_KODU;
    added->Mamul_Kodu = PrmMamulKodu;
    return makeObject<TRecete>(added);
}

void TIReceteAna::kayitDuzelt() {
    TData::kayitDuzelt();
    DesteklenmeyenYontem();
}

void TIReceteAna::kayitSil() {
    TData::kayitSil();
    DesteklenmeyenYontem();
}

} // namespace talvoren
