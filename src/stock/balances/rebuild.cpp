/*
 * Resets the stored totals of a range of items and has the database add them up again.
 * Rebuild::run first clears order lines, offer lines and balances, then touches orders and
 * movements so that their triggers refill the totals, and ends with the shipments. This order
 * matters: clearing after a touch would wipe what the trigger has just added up. One item
 * condition, built in the constructor, is shared by most steps.
 */
#include "stock/balances/rebuild.hpp"

#include "core/services/messages.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

constexpr int stockModule = 4;
// The values are message numbers, which show() looks up under stockModule.
enum class Stage { started = 2202, clearingOrders = 2203, clearingOffers = 2368, orders = 2204, movements = 2205 };

/// "SIPATRA.STOK_KODU" and the like, between the ends of the range.
SqlText codeRange(const SqlText& column, const RebuildRange& range) {
    // Both ends are inclusive and compared as text, so '10' lies between '1' and '2'. The result
    // starts with AND and has to follow another condition.
    SqlText condition;
    if (!range.FromCode.empty()) condition += sql(" AND ({} >= {})", column, range.FromCode);
    if (!isBlank(range.ToCode)) condition += sql(" AND ({} <= {})", column, range.ToCode);
    return condition;
}

/// How KUMGENEL names a line.
SqlText lineKey(const SqlText& number, const SqlText& line) {
    return sql("{0}{1}'-'{1}{2}", number, BirlestirmeIsareti(), CastMetin(line));
}

class Rebuild {
public:
    Rebuild(TXQuery& query, const RebuildRange& range)
        : query_{query}, range_{range}, items_{session().KapsamKosulu() + codeRange("STOK_KODU", range)} {
        // The prefix becomes part of names in the statements, not a value, so it is checked before
        // any of them runs. "DEMO" raises for want of the final dot.
        if (!range.Prefix.empty() && !(range.Prefix.ends_with('.') && isSqlName(range.Prefix + "STOKPH")))
            throw EConvertError{"Geçersiz tablo öneki: " + range.Prefix};
    }

    void run() {
        show(Stage::started);
        show(Stage::clearingOrders);
        clearOrders();
        show(Stage::clearingOffers);
        query_.ExecSQL(sql("UPDATE {} SET FIRMA_DOVTUT = 0, FIRMA_DOVMAL = 0 WHERE {}", named("TBLTEKLIFTRA"), items_));
        query_.ExecSQL(sql("DELETE FROM {} WHERE {}", named("STOKPH"), items_));
        show(Stage::orders);
        touch("TBLSIPATRA", "F_YEDEK5", items_);
        show(Stage::movements);
        touch("TBLSTHAR", "F_YEDEK5", items_);
        rebuildShipments();
    }

private:
    SqlText named(const std::string& object) const { return sqlName(range_.Prefix + object); }

    void show(Stage stage) const {
        if (range_.StatusBar) range_.StatusBar(ModuleMessageText(static_cast<int>(stage), stockModule));
    }

    /// The table's trigger does the work.
    void touch(const std::string& table, const SqlText& counter, const SqlText& condition) {
        query_.ExecSQL(sql("UPDATE {0} SET {1}={1}+1 WHERE {2}", named(table), counter, condition));
    }

    void clearOrders() {
        query_.ExecSQL(sql("UPDATE {} SET FIRMA_DOVTUT = 0, FIRMA_DOVMAL = 0, F_YEDEK3 = 0, F_YEDEK4 = 0 WHERE {}",
                           named("TBLSIPATRA"), items_));
        // The refill has to follow the zeroing, or its values would be lost.
        if (IsSwitchOn("DEVIR", "SIPDEPTESAYRI")) query_.ExecSQL(onSqlServer() ? refillByJoin() : refillByFunctions());
    }

    SqlText refillByJoin() const {
        const auto orders = named("TBLSIPATRA");
        // Where the joined row holds a null, the order line keeps its own value, which is 0 after
        // clearing. Lines without a joined row are not updated.
        return sql("UPDATE {0} SET FIRMA_DOVTUT = ISNULL(A.FIRMA_DOVTUT,{0}.FIRMA_DOVTUT),"
                   " FIRMA_DOVMAL = ISNULL(A.FIRMA_DOVMAL,{0}.FIRMA_DOVMAL),"
                   " F_YEDEK3 = ISNULL(A.F_YEDEK3,{0}.F_YEDEK3), F_YEDEK4 = ISNULL(A.F_YEDEK4,{0}.F_YEDEK4)"
                   " FROM {1} A WHERE A.FISNO = {0}.FISNO AND A.STRA_SIPKONT = {0}.STRA_SIPKONT"
                   " AND A.STHAR_ACIKLAMA = {0}.STHAR_ACIKLAMA AND A.STOK_KODU = {0}.STOK_KODU AND {0}.{2}={3} {4}",
                   orders, named("TBLDEPTESAYRIBAKIYE"), sqlName(session().GetKapsamAlani()),
                   session().GetSubeKoduSQL(), codeRange(orders + ".STOK_KODU", range_));
    }

    SqlText refillByFunctions() const {
        const auto call = [this](const std::string& function) {
            return named(function) + "(FISNO,STRA_SIPKONT,STHAR_ACIKLAMA,STOK_KODU)";
        };
        return sql("UPDATE {} SET FIRMA_DOVTUT = {},FIRMA_DOVMAL = {},F_YEDEK3 = {},F_YEDEK4 = {} WHERE {}",
                   named("TBLSIPATRA"), call("KVF_DEPTESAYRI_FIRMA_DOVTUT"), call("KVF_DEPTESAYRI_FIRMA_DOVMAL"),
                   call("KVF_DEPTESAYRI_FYEDEK3"), call("KVF_DEPTESAYRI_FYEDEK4"), items_);
    }

    void rebuildShipments() {
        touch("TBLSEVKTRA", "F_YEDEK2", session().KapsamKosulu() + codeRange("STOKKODU", range_));

        const auto source = lineKey("SIPNO", "SIPKONT");
        const auto orderLines =
            sql("SELECT {} FROM {} WHERE{}", lineKey("FISNO", "STRA_SIPKONT"), named("SIPATRA"), items_);
        // The order lines of the range lead to the plan lines drawn from them, and each key list
        // is a subselect inside the next.
        const auto ofOrders = sql("{} IN ({})", source, orderLines);
        const auto planLines =
            sql("SELECT {} FROM {} WHERE {}", lineKey("BELGENO", "SIRA"), named("SEVKTRA"), ofOrders);

        // The old sums go before the touches below: FUNCTIONID 1 is keyed by order line, 3 by plan
        // line.
        query_.ExecSQL(sql("DELETE FROM {} WHERE FUNCTIONID = 1 AND ANAHTAR IN ({})", named("KUMGENEL"), orderLines));
        query_.ExecSQL(sql("DELETE FROM {} WHERE FUNCTIONID = 3 AND ANAHTAR IN ({})", named("KUMGENEL"), planLines));
        touch("TBLSEVKTRA", "F_YEDEK3", ofOrders);
        // TIP = '1' stands inside the subselect, so it limits the plan lines that are drawn from,
        // not the rows that are touched.
        touch("TBLSEVKTRA", "F_YEDEK3", sql("{} IN ({} AND TIP = '1')", source, planLines));
    }

    TXQuery& query_;
    const RebuildRange& range_;
    SqlText items_;
};

} // namespace

void StokHareketKontrolu(TXQuery& query, const RebuildRange& range) {
    Rebuild{query, range}.run();
}

SqlText CastMetin(const SqlText& expression) {
    return onSqlServer() ? sql("CAST({} AS VARCHAR(10))", expression) : sql("DBCAST({})", expression);
}

SqlText BirlestirmeIsareti() {
    // The blanks belong to the operator, so callers put it between operands without adding their
    // own.
    return onSqlServer() ? SqlText{" + "} : " || ";
}

} // namespace talvoren
