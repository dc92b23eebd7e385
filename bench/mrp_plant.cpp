#include "mrp_plant.hpp"

#include "core/data/connection/session_connections.hpp"
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "mrp/run/standard_run.hpp"
#include "platform/capi/values.hpp"
#include "root/session/sirket.hpp"

#include <fmt/core.h>

namespace talvoren::bench {
namespace {

std::string sqlDay(DateTime day) {
    return fmt::format("'{:04}-{:02}-{:02}'", day.year(), day.month(), day.day());
}

int demandOf(int product, int week) {
    return 5 + (product * 13 + week * 7) % 20;
}

/// The stock of the products stays below their demand, so that each is made.
int stockOf(int level, int index) {
    switch (level) {
    case 0: return index % 4 * 10;
    case 1: return index % 5 * 5;
    case 2: return index % 7 == 0 ? 25 : 0;
    case 3: return index % 3 * 12;
    default: return index % 6 * 40;
    }
}

/// Multi-row inserts of at most 500 rows each.
class Inserts {
public:
    explicit Inserts(std::string head) : head_{std::move(head)} {}
    void add(const std::string& values) {
        if (rows_ % 500 == 0)
            script_ += (rows_ == 0 ? "" : "\n") + head_ + " VALUES ";
        else
            script_ += ", ";
        script_ += values;
        ++rows_;
    }
    const std::string& script() const { return script_; }
    int rows() const { return rows_; }

private:
    std::string head_;
    std::string script_;
    int rows_ = 0;
};

} // namespace

int countOf(int level, int scale) {
    return levels.at(static_cast<std::size_t>(level)).count * scale;
}

int itemCountOf(int scale) {
    int count = 0;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) count += countOf(level, scale);
    return count;
}

std::string Shape::itemOf(int level, int index) const {
    return fmt::format("{}{:04}", levels.at(static_cast<std::size_t>(level)).prefix, index % countOf(level, scale_));
}

/// The card of an item: lead time in days, lot size, minimum order, policy ('S' whole lots, else as asked) and, for a
/// bought part, its supplier. Products are made lot for lot; assemblies in whole lots, or at a minimum, or both.
std::string Shape::card(int level, int index) const {
    int lead = 0, lot = 0, minimum = 0;
    char policy = 'K';
    switch (level) {
    case 0: lead = 1 + index % 3; break;
    case 1: lead = 2 + index % 4, lot = 10 * (1 + index % 4), policy = 'S'; break;
    case 2: lead = 3 + index % 5, minimum = 60 + 20 * (index % 3); break;
    case 3:
        lead = 2 + index % 5;
        if (index % 2 == 0)
            lot = 25, policy = 'S';
        else
            minimum = 50;
        break;
    default:
        lead = 5 + index % 26, lot = index % 2 == 0 ? 50 : 100, minimum = index % 3 == 0 ? 100 : 0, policy = 'S';
        break;
    }
    const auto supplier = level == bought ? fmt::format("'S00{}'", 1 + index % 2) : std::string{"NULL"};
    return fmt::format("('{0}', 'Item {0}', 'AD', 1, '{1}', {2}, {3}, {4}, {5}, '{6}', 'E')", itemOf(level, index),
                       level == bought ? 'H' : 'E', lead, supplier, lot, minimum, policy);
}

/// The components of an item, with their quantities. Each level's items are shared by two parents on average, and a
/// product and some assemblies of the first level also take a bought part directly, which the deepest level uses too.
std::vector<std::pair<std::string, int>> Shape::componentsOf(int level, int index) const {
    std::vector<std::pair<std::string, int>> parts;
    switch (level) {
    case 0:
        for (int k = 0; k < 3; ++k) parts.emplace_back(itemOf(1, 3 * index + k), 1 + k % 2);
        parts.emplace_back(itemOf(bought, 7 * index), 1);
        break;
    case 1:
        for (int k = 0; k < 2; ++k) parts.emplace_back(itemOf(2, 2 * index + k), 1 + k);
        if (index % 3 == 0) parts.emplace_back(itemOf(bought, 11 * index + 1), 1);
        break;
    case 2:
    case 3:
        for (int k = 0; k < 2; ++k) parts.emplace_back(itemOf(level + 1, 2 * index + k + 1), 2 - k + (level - 2) * k);
        break;
    default: break;
    }
    return parts;
}

Plant::Plant(Shape shape, bool orderDetail, bool standIns) : shape_{shape} {
    demo_.addSample();
    Inserts cards{"INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, FORMUL_TOPLAMI, MAMULMU, TEMIN_SURESI, "
                  "SATICI_KODU, LOT_SIZE, MIN_SIP_MIKTAR, SIP_POLITIKASI, PLANLANACAK)"};
    Inserts recipes{"INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, ALTERNATIF_POLITIKASI_MRP, F_YEDEK2)"};
    Inserts alternatives{"INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR)"};
    Inserts revisions{"INSERT INTO TBLBILDEG (REVNO, MAMUL_KODU, ESKIBIL, YENIBIL, YENIMIKTAR)"};
    Inserts production{"INSERT INTO TBLESNSTMAS (STOKKODU, MAMULMU, OTOREC)"};
    Inserts batches{"INSERT INTO TBLCARISTOK (STOK_KODU, TEDARIK_SURESI, TEDARIK_MIKTARI)"};
    Inserts stocks{"INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, "
                   "STHAR_GCMIK, STHAR_NF)"};
    for (int level = 0; level < static_cast<int>(levels.size()); ++level)
        for (int index = 0; index < countOf(level, shape.scale()); ++index) {
            const auto item = shape.itemOf(level, index);
            cards.add(shape.card(level, index));
            // The parts of every fourth assembly of the second level have another of the third level beside them,
            // and those of every fifth are replaced by another in the revision of every second week's plan; the lines
            // of every sixth assembly of the third level take a fixed scrap of 5. Every third assembly of the second
            // level is made by batches of 40, and every fifth of the third level is of an automatic recipe.
            const bool alternative = standIns && level == 2 && index % 4 == 0;
            const bool revised = standIns && level == 2 && index % 5 == 1;
            const int scrap = standIns && level == 3 && index % 6 == 0 ? 5 : 0;
            for (const auto& [part, quantity] : shape.componentsOf(level, index)) {
                recipes.add(fmt::format("('{}', '{}', {}, {}, '{}', {})", item, part, quantity,
                                        standIns ? "'10'" : "NULL", alternative ? 'B' : 'H', scrap));
                if (alternative)
                    alternatives.add(
                        fmt::format("('{}', '10', '{}', '{}', 1, 1)", item, part, shape.itemOf(3, 2 * index + 7)));
                if (revised)
                    revisions.add(fmt::format("('R1', '{}', '{}', '{}', {})", item, part,
                                              shape.itemOf(3, 2 * index + 9), quantity));
            }
            if (standIns && level == 3)
                production.add(fmt::format("('{}', 'E', '{}')", item, index % 5 == 0 ? 'E' : 'H'));
            if (standIns && level == 2 && index % 3 == 0)
                batches.add(fmt::format("('{}', {}, 40)", item, 3 + index % 5));
            if (const int stock = stockOf(level, index); stock > 0)
                stocks.add(fmt::format("('{}', 0, 1, '2026-05-01', 'G', 'L', {}, 2)", item, stock));
        }
    Inserts demands{"INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR, YEDEK)"};
    for (int product = 0; product < shape.products(); ++product) {
        const auto item = shape.itemOf(0, product);
        std::int64_t total = 0;
        for (int week = 0; week < weeks; ++week) {
            const int quantity = demandOf(product, week);
            demands.add(fmt::format("({}, '000000000000000', '{}', {}, {})", sqlDay(firstDemand + 7 * week), item,
                                    quantity, standIns && week % 2 == 1 ? "'R1'" : "NULL"));
            total += quantity;
        }
        plan_.demands += weeks;
        plan_.toMake[item] = total - stockOf(0, product);
    }
    recipeLines_ = recipes.rows();
    demo_.execute(cards.script() + "\n" + recipes.script() + "\n" + stocks.script() + "\n" + demands.script());
    if (standIns)
        demo_.execute(alternatives.script() + "\n" + revisions.script() + "\n" + production.script() + "\n" +
                      batches.script() + "\nINSERT INTO TBLREVYANSNO (REVNO, KULAMAC) VALUES ('R1', 'P')");
    if (orderDetail)
        demo_.execute("INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR, DEGER) VALUES ('MRP', "
                      "'MUSSIPDETAYTAKIP', '')");
    kernel_ = Late::create("TalvorenX.Kernel");
    session_ = openSession(kernel_);
    statements_ = &companyOf(session_).environment().connections();
}

Late Plant::planner() const {
    auto run = kernel_.object("yeniMrp", {session_.value()});
    run.put("BASTAR", {TALVOREN_DATE, {.real = runStart.days()}, 0});
    run.put("BITTAR", {TALVOREN_DATE, {.real = runEnd.days()}, 0});
    run.put("MamKont", {TALVOREN_BOOLEAN, {.integer = -1}, 0});
    run.put("BakKont", {TALVOREN_BOOLEAN, {.integer = -1}, 0});
    return run;
}

void Plant::countStatements(std::int64_t& count) const {
    statements_->setTrace([&count](std::string_view) { ++count; });
}

void Plant::stopCounting() const {
    statements_->setTrace({});
}

std::int32_t Plant::passes() const {
    const auto bracket = companyOf(session_).enter(ModuleProgram{30, 4});
    TMRP1Process process;
    TXQuery parameters;
    parameters.OpenSQL("SELECT * FROM URMPAR");
    process.SetUrmPar(&parameters);
    process.SetBasTar(runStart);
    process.BitTar = runEnd;
    process.SetMamKont(true);
    process.SetBakKont(true);
    auto transaction = Transaction::unlessOpen();
    process.Calistir();
    transaction.commit();
    return process.GerekenGecis;
}

TSirket& Plant::companyOf(const Late& session) {
    return dynamic_cast<TSirket&>(*importObject(session.value().as.object));
}

} // namespace talvoren::bench
