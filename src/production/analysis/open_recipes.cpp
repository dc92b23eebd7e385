/*
 * Breaks products down into their components, level by level, and stores each step as a row of
 * ACIKREC. Calistir logs the run, clears the old rows and has Run take the selected products one
 * after another inside a transaction. Patlat walks the recipe tree with the stack way_ and passes
 * quantities down as multipliers. MamulBul and BilesenleriGetir read items and component lists
 * from the database and keep what they found, and the stack holds pointers into those stores.
 */
#include "production/analysis/open_recipes.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "production/recipes/recipe_routines.hpp"

namespace talvoren {
namespace {

constexpr int productWidth = 35;
constexpr int variantWidth = 15;
constexpr int startedMessage = 1758;
constexpr int revisionMessage = 4145;
// Calistir adds the number of the order to this one, so the texts of the orders must follow each
// other as the enum values do.
constexpr int firstOrderMessage = 4872;
constexpr int rangeMessage = 1766;

// Both parts are brought to a fixed width before joining. Without it, code "A1" with variant "2"
// and code "A" with variant "12" would both give "A12" and share an entry.
std::string treeKey(const std::string& code, const std::string& variant) {
    return PadLeft(upperLetters(code), productWidth) + PadLeft(upperLetters(variant), variantWidth);
}

std::string itemName(const TAcikRecete::Product& product) {
    return product.variant.empty() ? product.code : product.code + "/" + product.variant;
}

/// The lines in force: those of now, or with a revision those up to it that it has not replaced yet.
SqlText validLines(const std::string& revision) {
    // Revisions are passed as text in the form of the '00000000' below. With revision '00000003',
    // a replaced line of set '00000002' whose GEC_SON_SETNO is '00000004' is taken; with
    // '00000003' there it is not, and neither is a current line of set '00000004'.
    if (revision.empty()) return " AND GEC_FLAG = 0";
    // A line without a set number is of the first set.
    return sql(" AND ((GEC_FLAG = 0 AND {0}(SETNO,'') <= {1}) OR (GEC_FLAG = 1 AND {0}(SETNO,'') <= {1} AND "
               "(GEC_SON_SETNO = '00000000' OR {1} < GEC_SON_SETNO)))",
               SqlNullFuncName(), revision);
}

/// An item as the analysis takes it; an empty letter is 'H', and a formula total of 0 makes 1.
const RecordTable<TAcikRecete::Product>& productColumns() {
    using P = TAcikRecete::Product;
    static const RecordTable<P> table{
        {"STOKKODU", &P::code},
        {"YAPKOD", &P::variant},
        {"MAMULMU", &P::MAMULMU},
        {"FORMUL_TOPLAMI", &P::FormulToplami},
    };
    return table;
}

const RecordTable<TAcikRecete::Component>& componentColumns() {
    using C = TAcikRecete::Component;
    static const RecordTable<C> table{
        {"HAM_KODU", &C::HAM_KODU},
        {"HAMYAPKOD", &C::HAMYAPKOD},
        {"MIKTAR", &C::MIKTAR},
        {"MIKTARSABITLE", &C::MIKTARSABITLE},
        {"KAYIT_TARIHI", &C::KAYIT_TARIHI},
        {"GEC_FLAG", &C::GEC_FLAG},
        {"SETNO", &C::SETNO},
        {"OPNO", &C::OPNO},
    };
    return table;
}

} // namespace

// Returns null if no row is found, and such a miss is not kept, so the next call asks the database
// again. Run holds the returned pointers while more items are added, so products_ must be a
// container whose elements stay in place.
const TAcikRecete::Product* TAcikRecete::TStokEngine::MamulBul(const std::string& code, const std::string& variant) {
    auto key = treeKey(code, variant);
    if (const auto found = products_.find(key); found != products_.end()) return &found->second;

    const bool flexible = company().EsnekYapi;
    TXQuery query;
    // The formula total of ESNSTMAS wins unless it is NULL or 0; then the one of STSABIT counts,
    // so 0 and 100 give 100.
    auto text = sql("SELECT E.STOKKODU, E.YAPKOD, E.MAMULMU, COALESCE(NULLIF(E.XFORMUL_TOPLAMI, 0), S.FORMUL_TOPLAMI) "
                    "FORMUL_TOPLAMI FROM ESNSTMAS E LEFT JOIN STSABIT S ON S.STOK_KODU = E.STOKKODU "
                    "WHERE E.STOKKODU = {}",
                    code);
    if (!variant.empty())
        text += sql(" AND (E.YAPKOD = {})", variant);
    else if (flexible)
        text += " AND (E.YAPKOD IS NULL)";
    if (!query.OpenSQL(std::move(text))) return nullptr;

    Product product;
    productColumns().load(query, product);
    if (!flexible) product.variant.clear();
    if (product.MAMULMU == '\0') product.MAMULMU = 'H';
    // Patlat divides by this total, and 0 would make the quantities infinite.
    if (product.FormulToplami == 0) product.FormulToplami = 1;
    return &products_.emplace(std::move(key), std::move(product)).first->second;
}

const std::vector<TAcikRecete::Component>*
TAcikRecete::TStokUrmEngine::BilesenleriGetir(const std::string& code, const std::string& variant,
                                              const std::string& revision, TAcikReceteBilesenSirasi order) {
    // The key leaves out revision and order. That works because Run passes the same two settings
    // on every call; one engine object cannot serve two revisions.
    auto key = treeKey(code, variant);
    if (const auto found = lists_.find(key); found != lists_.end()) return &found->second;

    TXQuery query;
    const auto lines =
        ReceteSatirlariSorgusu(query, {.MamulKodu = code,
                                       .YapKod = variant,
                                       .RevNo = revision,
                                       .OpNoSirali = order == TAcikReceteBilesenSirasi::arbsGirisSirasi});
    std::vector<Component> components;
    for (const auto& row : query.rows(lines)) {
        auto& line = components.emplace_back();
        componentColumns().load(row, line);
        if (line.MIKTARSABITLE == '\0') line.MIKTARSABITLE = 'H';
    }
    // An item without lines gives null, and enter then puts nothing on the stack for it.
    if (components.empty()) return nullptr;
    return &lists_.emplace(std::move(key), std::move(components)).first->second;
}

/// One run: what it has read, and where it is in the product that it explodes.
class TAcikRecete::Run {
public:
    explicit Run(const TAcikRecete& settings) : settings_{settings} { writer_.RightChecking = false; }

    void analyse() {
        for (const auto& [code, variant] : selectProducts())
            if (const auto* product = stocks_.MamulBul(code, variant)) Patlat(*product);
    }

private:
    /// A parent on the way down, and how far its components are written.
    struct Level {
        const Product* product;
        const std::vector<Component>* components;
        // Index of the component to write next; equal to the size of the list once the parent is
        // done.
        std::size_t next;
        double multiplier; ///< Of its lines, for one of the analysed product.
        int level;
    };

    std::vector<std::pair<std::string, std::string>> selectProducts();
    void Patlat(const Product& top);
    void enter(const Product& product, double multiplier, int level);
    void refuseCycle(const Product& product) const;
    void writeRow(int level, const std::string& parent, const std::string& parentVariant, const Component& line,
                  const std::string& component, const std::string& componentVariant, double quantity);

    const TAcikRecete& settings_;
    TXQuery reader_;
    TXQuery writer_;
    TStokEngine stocks_;
    TStokUrmEngine lists_;
    const Product* top_ = nullptr;
    int N = 0; ///< The running number within the analysed product.
    std::vector<Level> way_;
};

std::vector<std::pair<std::string, std::string>> TAcikRecete::Run::selectProducts() {
    // A line without an end status is not closed.
    auto text = sql("SELECT DISTINCT MAMUL_KODU,MAMYAPKOD FROM STOKURM WHERE OPR_BIL={} AND {}(GEC_SON_DURUM,'') <> {}",
                    "B", SqlNullFuncName(), "K");
    if (!settings_.BaslangicStokKodu.empty()) text.addLine(sql("AND MAMUL_KODU>={}", settings_.BaslangicStokKodu));
    if (!settings_.BitisStokKodu.empty()) text.addLine(sql("AND MAMUL_KODU<={}", settings_.BitisStokKodu));
    text.addLine(validLines(settings_.RevizyonNumarasi));
    text.addLine("ORDER BY MAMUL_KODU, MAMYAPKOD");

    std::vector<std::pair<std::string, std::string>> products;
    for (const auto& row : reader_.rows(std::move(text)))
        products.emplace_back(row["MAMUL_KODU"].AsString(), row["MAMYAPKOD"].AsString());
    return products;
}

// Depth first, each component followed by what it is made of, without recursion.
void TAcikRecete::Run::Patlat(const Product& top) {
    top_ = &top;
    N = 0;
    // With a formula total of 100, a line of 20 gives 0.2. If that component is itself made, with
    // a total of 50, its multiplier is 0.2 / 50 = 0.004, and its own line of 25 gives 0.1.
    enter(top, 1 / top.FormulToplami, 1);
    while (!way_.empty()) {
        // A push in enter can move the elements of way_ and so end this reference. That call is
        // therefore the last step of the pass, and the level is worked out before it.
        auto& parent = way_.back();
        if (parent.next == parent.components->size()) {
            way_.pop_back();
            continue;
        }
        const auto& line = (*parent.components)[parent.next++];
        // The head row is written along with the first component and takes over that line's date,
        // flag, set and operation, so a product without components gets no row at all.
        if (N == 0) writeRow(0, top.code, top.variant, line, top.code, top.variant, parent.multiplier);
        // A line marked 'E' keeps its quantity however much of the parent is needed; other lines
        // scale with it.
        const double quantity = line.MIKTARSABITLE == 'E' ? line.MIKTAR : line.MIKTAR * parent.multiplier;
        writeRow(parent.level, parent.product->code, parent.product->variant, line, line.HAM_KODU, line.HAMYAPKOD,
                 quantity);
        // The row with a zero quantity is already written, but the component is not broken down
        // further.
        if (quantity == 0) continue;
        const int level = parent.level + 1;
        if (const auto* made = stocks_.MamulBul(line.HAM_KODU, line.HAMYAPKOD); made && made->MAMULMU == 'E')
            enter(*made, quantity / made->FormulToplami, level);
    }
}

// The check has to come before the push: a recipe that contains itself would otherwise put parents
// on the stack without end.
void TAcikRecete::Run::enter(const Product& product, double multiplier, int level) {
    refuseCycle(product);
    if (const auto* components =
            lists_.BilesenleriGetir(product.code, product.variant, settings_.RevizyonNumarasi, settings_.Sira))
        way_.push_back({&product, components, 0, multiplier, level});
}

void TAcikRecete::Run::refuseCycle(const Product& product) const {
    const auto key = treeKey(product.code, product.variant);
    // Only the parents on the present way count, so an item may appear in several branches. With A
    // > B > C on the way, a B below C gives B > C > B in the message.
    const auto onTheWay = std::ranges::find_if(
        way_, [&](const Level& step) { return treeKey(step.product->code, step.product->variant) == key; });
    if (onTheWay == way_.end()) return;
    std::string text;
    for (auto step = onTheWay; step != way_.end(); ++step) text += itemName(*step->product) + " > ";
    RaiseWarning("Reçete kendini içeriyor: " + text + itemName(product));
}

void TAcikRecete::Run::writeRow(int level, const std::string& parent, const std::string& parentVariant,
                                const Component& line, const std::string& component,
                                const std::string& componentVariant, double quantity) {
    // The head row is the product itself, at level 0.
    N = level == 0 ? 1 : N + 1;
    const bool flexible = company().EsnekYapi;
    // The variant columns go to the end of both the column list and the value list, so these two
    // must keep the same order and the same condition.
    const auto variants = flexible ? SqlText{",ANAMAMULYAPKOD,MAMULYAPKOD,HAMYAPKOD"} : SqlText{};
    const auto variantValues = flexible ? sql(",{},{},{}", SQLDegerVeyaNull(top_->variant),
                                              SQLDegerVeyaNull(parentVariant), SQLDegerVeyaNull(componentVariant))
                                        : SqlText{};
    writer_.ExecSQL(sql("INSERT INTO ACIKREC (Isletme_kodu,Sube_Kodu,ANAMAMUL_KODU,SEVIYE,SIRA,RECETEMIKTAR,MAMUL_KODU,"
                        "HAM_KODU,KAYIT_TARIHI,GEC_FLAG,SETNO,OPNO{}) VALUES ({},{},{},{},{},{},{},{},{},{},{},{}{})",
                        variants, company().IsletmeKodu, session().GetSubeKodu(), top_->code, level, N, quantity,
                        parent, component, line.KAYIT_TARIHI.days() > 0 ? line.KAYIT_TARIHI : DateTime{}, line.GEC_FLAG,
                        line.SETNO, line.OPNO, variantValues));
}

void TAcikRecete::Calistir() {
    WriteInternalLog("RAPOR", "Açık Reçete Listesi" + MessageText(startedMessage) + " " + MessageText(revisionMessage) +
                                  ":" + RevizyonNumarasi + MessageText(firstOrderMessage + static_cast<int>(Sira)) +
                                  MessageText(rangeMessage) + BaslangicStokKodu + " - " + BitisStokKodu);
    Run run{*this};
    auto transaction = Transaction::unlessOpen();
    // The branch's rows alone: another branch keeps its own analysis.
    TXQuery{}.ExecSQL("delete from ACIKREC");
    // An exception in here skips the commit, which covers the delete and the inserts together.
    run.analyse();
    transaction.commit();
}

} // namespace talvoren
