/*
 * Loads the ODBC driver manager at first use, wraps its handles so that they free themselves, and
 * turns its failures into db::Error. Handles form a tree: an environment takes the server's mark
 * and passes it to its descendants as they are built. Callers make a call through driverManager()
 * and give the result to check() on the same handle, before another call on that handle replaces
 * its diagnostics.
 */
#include "platform/odbc/handle.hpp"

#include "platform/base/secrets.hpp"
#include "platform/base/system_library.hpp"
#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>
#include <array>

namespace talvoren::odbc {
namespace {

// widen() and narrow() copy units one for one between SQLWCHAR and UTF-16, so a driver manager
// built with four-byte characters must stop the build here.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

/// Drivers put "[vendor][driver][server]" before a message, and callers look at how the server's own text begins.
std::string withoutOrigin(std::string_view text) {
    // Stopping at the server's own mark keeps brackets that belong to its message:
    // "[vendor][driver][SQL Server][a] is missing" becomes "[a] is missing".
    while (text.starts_with('[') && contains(text, "]")) {
        const bool last = text.starts_with("[SQL Server]") || text.starts_with("[Ora]");
        text.remove_prefix(text.find(']') + 1);
        if (last) break;
    }
    return trim(text);
}

bool isWarning(const db::Diagnostic& diagnostic) {
    return diagnostic.state.starts_with("01");
}

} // namespace

const DriverManager& driverManager() {
    // The static is filled once, even with several threads. If loading throws, it stays unset and
    // the next call tries again.
    static const DriverManager functions = [] {
        const SystemLibrary library{TALVOREN_ODBC_LIBRARY, "The ODBC driver manager"};
        return DriverManager{
            .endTran = library.function<decltype(&::SQLEndTran)>("SQLEndTran"),
            .setConnectAttrW = library.function<decltype(&::SQLSetConnectAttrW)>("SQLSetConnectAttrW"),
            .getData = library.function<decltype(&::SQLGetData)>("SQLGetData"),
            .disconnect = library.function<decltype(&::SQLDisconnect)>("SQLDisconnect"),
            .allocHandle = library.function<decltype(&::SQLAllocHandle)>("SQLAllocHandle"),
            .setEnvAttr = library.function<decltype(&::SQLSetEnvAttr)>("SQLSetEnvAttr"),
            .rowCount = library.function<decltype(&::SQLRowCount)>("SQLRowCount"),
            .numResultCols = library.function<decltype(&::SQLNumResultCols)>("SQLNumResultCols"),
            .moreResults = library.function<decltype(&::SQLMoreResults)>("SQLMoreResults"),
            .getInfo = library.function<decltype(&::SQLGetInfo)>("SQLGetInfo"),
            .getDiagRecW = library.function<decltype(&::SQLGetDiagRecW)>("SQLGetDiagRecW"),
            .getConnectAttrW = library.function<decltype(&::SQLGetConnectAttrW)>("SQLGetConnectAttrW"),
            .freeHandle = library.function<decltype(&::SQLFreeHandle)>("SQLFreeHandle"),
            .fetch = library.function<decltype(&::SQLFetch)>("SQLFetch"),
            .execDirectW = library.function<decltype(&::SQLExecDirectW)>("SQLExecDirectW"),
            .driverConnectW = library.function<decltype(&::SQLDriverConnectW)>("SQLDriverConnectW"),
            .describeColW = library.function<decltype(&::SQLDescribeColW)>("SQLDescribeColW"),
            .colAttributeW = library.function<decltype(&::SQLColAttributeW)>("SQLColAttributeW"),
            .bindParameter = library.function<decltype(&::SQLBindParameter)>("SQLBindParameter"),
        };
    }();
    return functions;
}

WideText widen(std::string_view text) {
    // The text may hold a password.
    auto units = utf8::toUtf16(text);
    // The extra unit is the NUL behind c_str(), so the size is one more than the text's length;
    // encode() takes it off again.
    WideText wide{units.c_str(), units.c_str() + units.size() + 1};
    wipe(units);
    return wide;
}

std::string narrow(const SQLWCHAR* text, std::size_t length) {
    return utf8::fromUtf16(std::u16string(text, text + length));
}

void failInProvider(std::string state, std::string text) {
    throw db::Error{db::Diagnostic{db::ErrorSource::provider, std::move(state), 0, std::move(text)}};
}

Handle::Handle(db::ErrorSource server) : type_{SQL_HANDLE_ENV}, server_{server} {
    if (!SQL_SUCCEEDED(driverManager().allocHandle(type_, SQL_NULL_HANDLE, &handle_)))
        failInProvider("HY001", "The ODBC driver manager could not be started.");
    // Should this fail, so does the allocation of a connection.
    driverManager().setEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, asAttribute(SQL_OV_ODBC3), 0);
}

// A failed allocation leaves no new handle to ask, so the reason is read from the parent. The
// destructor does not run after such a throw.
Handle::Handle(SQLSMALLINT type, const Handle& parent) : type_{type}, server_{parent.server_} {
    parent.check(driverManager().allocHandle(type, parent.get(), &handle_));
}

Handle::~Handle() {
    driverManager().freeHandle(type_, handle_);
}

// SQL_NO_DATA has to be tested first, since SQL_SUCCEEDED counts it as a failure. Success with
// warnings returns true and the warnings are dropped.
bool Handle::check(SQLRETURN result) const {
    if (result == SQL_NO_DATA) return false;
    if (!SQL_SUCCEEDED(result)) throw db::Error{diagnostics()};
    return true;
}

std::vector<db::Diagnostic> Handle::diagnostics() const {
    constexpr SQLSMALLINT longestMessage = 8192;
    std::vector<db::Diagnostic> found;
    // The driver is told of one unit less than there is, so the last one stays zero and the search
    // for the end finds a NUL.
    WideText text(longestMessage + 1);
    std::array<SQLWCHAR, SQL_SQLSTATE_SIZE + 1> state{};
    SQLINTEGER number = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1; SQL_SUCCEEDED(driverManager().getDiagRecW(
             type_, handle_, record, state.data(), &number, text.data(), longestMessage, &length));
         ++record) {
        // The reported length is that of the whole message, even when it was cut to the buffer, so
        // the size comes from the NUL instead.
        const auto size = static_cast<std::size_t>(std::ranges::find(text, 0) - text.begin());
        // The server's text is a peer's: a line break in it could begin a line of its own in an error's text.
        db::Diagnostic diagnostic{server_, narrow(state.data(), SQL_SQLSTATE_SIZE), number,
                                  peerText(withoutOrigin(narrow(text.data(), size)))};
        // States in IM come from the driver manager itself, not from the server.
        if (diagnostic.state.starts_with("IM")) diagnostic.source = db::ErrorSource::provider;
        found.push_back(std::move(diagnostic));
    }
    // False sorts before true: 01000, 42S02, 01003 becomes 42S02, 01000, 01003, with the driver's
    // order kept within both groups.
    std::ranges::stable_sort(found, {}, isWarning);
    if (found.empty()) found.push_back({db::ErrorSource::provider, "HY000", 0, "The ODBC driver gave no reason."});
    return found;
}

} // namespace talvoren::odbc
