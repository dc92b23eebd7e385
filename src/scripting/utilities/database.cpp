#include "core/data/internal_log.hpp"
#include "platform/automation/binding.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/utilities/utilities.hpp"

namespace talvoren {
namespace {

template <typename... Parameters>
auto sqlRoutine(SqlText (*function)(Parameters...)) {
    return [function](Object&, Parameters... values) { return std::string{function(values...).str()}; };
}

bool WriteLog(KavrinCoreDB&, const std::string& name, const std::string& text) {
    return WriteInternalLog(trim(name) + "-NC", text);
}

Ref<TKavComQuery> NewQuery(KavrinCoreDB&) {
    return makeObject<TKavComQuery>(std::make_shared<TXQuery>());
}

} // namespace

const Class& KavrinCoreDB::staticClass() {
    static const Class table =
        Class::of<KavrinCoreDB>("IKavrinCoreDB", "{2A75B07E-60AB-46E9-B0D1-512131146D88}")
            .method("DateToSql", routine(DateToDbStr), "Date", "In the database's format, without quotes")
            .method("FloatToSql", sqlRoutine(FloatToSqlStr), "Number", "An SQL literal")
            .method("QuotedSql", sqlRoutine(SqlQuote), "Text", "An SQL literal")
            .method("NullFunctionName", sqlRoutine(SqlNullFuncName), "IsNull or NVL")
            .method("NullLiteral", sqlRoutine(NullSqlLiteral), "NULL")
            .method("QualifiedTableName", sqlRoutine(QualifiedTableName), "Owner, Table", "A table of another database")
            .method("WriteLog", WriteLog, "Name, Text", "Adds to the audit trail; false where the company keeps none")
            .method("NewQuery", NewQuery, "A query object")
            .build();
    return table;
}

} // namespace talvoren
