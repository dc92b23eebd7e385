#pragma once

#include "platform/db/error.hpp"

#include <sql.h>
#include <sqlext.h>

#include <string_view>
#include <vector>

namespace talvoren::odbc {

/// The functions of the driver manager, opened with the first connection to a database server rather than at every
/// start of a program that may never make one.
struct DriverManager {
    decltype(&::SQLEndTran) endTran;
    decltype(&::SQLSetConnectAttrW) setConnectAttrW;
    decltype(&::SQLGetData) getData;
    decltype(&::SQLDisconnect) disconnect;
    decltype(&::SQLAllocHandle) allocHandle;
    decltype(&::SQLSetEnvAttr) setEnvAttr;
    decltype(&::SQLRowCount) rowCount;
    decltype(&::SQLNumResultCols) numResultCols;
    decltype(&::SQLMoreResults) moreResults;
    decltype(&::SQLGetInfo) getInfo;
    decltype(&::SQLGetDiagRecW) getDiagRecW;
    decltype(&::SQLGetConnectAttrW) getConnectAttrW;
    decltype(&::SQLFreeHandle) freeHandle;
    decltype(&::SQLFetch) fetch;
    decltype(&::SQLExecDirectW) execDirectW;
    decltype(&::SQLDriverConnectW) driverConnectW;
    decltype(&::SQLDescribeColW) describeColW;
    decltype(&::SQLColAttributeW) colAttributeW;
    decltype(&::SQLBindParameter) bindParameter;
};
const DriverManager& driverManager();

using WideText = std::vector<SQLWCHAR>;

/// The fraction of a timestamp counts nanoseconds.
inline constexpr SQLUINTEGER nanosecondsPerMillisecond = 1'000'000;

/// With a NUL behind it, so that even an empty text has an address.
WideText widen(std::string_view text);
std::string narrow(const SQLWCHAR* text, std::size_t length);

/// A failure that we find ourselves.
[[noreturn]] void failInProvider(std::string state, std::string text);

/// An environment, connection or statement of the driver manager. It must not outlive its parent.
class Handle {
public:
    /// An environment. `server` marks the errors of all that descends from it.
    explicit Handle(db::ErrorSource server);
    Handle(SQLSMALLINT type, const Handle& parent);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    SQLHANDLE get() const { return handle_; }
    /// Throws the handle's diagnostics if the call failed. False for SQL_NO_DATA.
    bool check(SQLRETURN result) const;
    /// Of the last call, errors before warnings. At least one.
    std::vector<db::Diagnostic> diagnostics() const;

private:
    SQLSMALLINT type_;
    db::ErrorSource server_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

/// The interface passes numeric attributes in the place of a pointer.
inline SQLPOINTER asAttribute(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value); // NOLINT(performance-no-int-to-ptr)
}

} // namespace talvoren::odbc
