/*
 * Wraps a message in XML and passes it to KVP_INTERNALLOGISLE in the dialect of the session's
 * database, through a query of its own, if the session has logging switched on.
 */
#include "core/data/internal_log.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

SqlText InternalLogSql(std::string_view name, std::string_view message) {
    // A CDATA section ends at the first ]]>, so one inside the message is split over two sections
    // and reads back unchanged.
    const auto payload =
        "<KAVRIN_LOG><INFO><![CDATA[" + replaceAll(message, "]]>", "]]]]><![CDATA[>") + "]]></INFO></KAVRIN_LOG>";
    const auto info = session().SorguBilgisiXml(true);
    if (onOracle())
        return sql("BEGIN\r\nKVP_INTERNALLOGISLE({},'O',XMLTYPE({}),NULL,XMLTYPE({}));\r\nEND;", name, payload, info);
    if (onSqlServer()) return sql("EXEC \r\n KVP_INTERNALLOGISLE {},'O',{},NULL,{} ", name, payload, info);
    return {};
}

} // namespace

bool WriteInternalLog(std::string_view name, std::string_view message) {
    if (!session().LogTutulsun) return false;
    TXQuery query;
    query.NoQueryInfo = true;
    query.ExecSQL(InternalLogSql(name, message));
    return true;
}

} // namespace talvoren
