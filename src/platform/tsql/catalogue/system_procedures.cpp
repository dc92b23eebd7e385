/*
 * Makes objects for the system procedures that are handled natively, so that they can be called
 * like those of the catalogue. A name is looked up in a table of signatures, and a match is
 * written as a CREATE PROCEDURE statement and parsed, which gives its parameters and defaults the
 * same form as a user's procedure. The object's id then tells which SystemProcedure it is.
 */
#include "platform/tsql/catalogue/system_procedures.hpp"

#include "platform/tsql/catalogue/catalogue.hpp"

#include <fmt/core.h>

#include <array>

namespace talvoren::tsql {
namespace {

struct Signature {
    SystemProcedure procedure;
    const char* name;
    const char* parameters;
};

// The order is free, as each entry names its SystemProcedure. The parameters are T-SQL and must
// parse.
constexpr std::array signatures{
    Signature{SystemProcedure::rename, "sp_rename",
              "@objname NVARCHAR(1035), @newname NVARCHAR(128), @objtype VARCHAR(13) = NULL"},
    Signature{SystemProcedure::setSessionContext, "sp_set_session_context",
              "@key NVARCHAR(128), @value NVARCHAR(4000), @read_only BIT = 0"},
    Signature{SystemProcedure::getApplicationLock, "sp_getapplock",
              "@Resource NVARCHAR(255), @LockMode VARCHAR(32), @LockOwner VARCHAR(32) = 'Transaction', "
              "@LockTimeout INT = NULL, @DbPrincipal NVARCHAR(128) = 'public'"},
    Signature{SystemProcedure::releaseApplicationLock, "sp_releaseapplock",
              "@Resource NVARCHAR(255), @LockOwner VARCHAR(32) = 'Transaction', @DbPrincipal NVARCHAR(128) = 'public'"},
};

// The database part of the name is not looked at.
bool isSystemName(const ast::ObjectName& name, std::string_view known) {
    return sameText(name.name, known) && (isDefaultSchema(name.schema) || sameText(name.schema, "sys"));
}

} // namespace

ObjectPtr findSystemProcedure(const ast::ObjectName& name) {
    for (const auto& signature : signatures) {
        if (!isSystemName(name, signature.name)) continue;
        // The body is a bare RETURN, there only to complete the statement. It is parsed anew at
        // each call.
        const auto source = fmt::format("CREATE PROCEDURE {} {} AS RETURN", signature.name, signature.parameters);
        return std::make_shared<const Object>(Object{.id = static_cast<std::int64_t>(signature.procedure),
                                                     .name = signature.name,
                                                     .type = ObjectType::procedure,
                                                     .definition = parseDefinition(source)});
    }
    return nullptr;
}

// This one is not among the signatures, so findSystemProcedure() returns null for it and callers
// must ask here.
bool isExecuteSql(const ast::ObjectName& name) {
    return isSystemName(name, "sp_executesql");
}

} // namespace talvoren::tsql
