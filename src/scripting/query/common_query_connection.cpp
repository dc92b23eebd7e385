/*
 * Lets scripts point a query at a database, server and login, either property by property or in
 * one call. The password is the part that depends on order: a script may give a token in place of
 * the session's password, and SetPassWord resolves it against the server that the query has at
 * that moment. Each method that changes the server therefore sets the password again afterwards.
 */
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "root/session/kernel.hpp"
#include "scripting/query/common_query.hpp"

namespace talvoren {
namespace {

using Self = TKavComQuery;

// Accepts 0 up to and including last, and checks before the cast so that no value outside the
// enumeration reaches the query. The properties get the same limits through range.
template <typename Enum>
Enum checkedOrdinal(int ordinal, Enum last) {
    if (ordinal < 0 || ordinal > static_cast<int>(last)) throw ERangeError{};
    return static_cast<Enum>(ordinal);
}

// The dataset keeps the id as text, while scripts see a number.
std::int32_t DBSessionId(Self& self) {
    return parseInteger(self.query().GetDBSessionId());
}

void SetDBSessionId(Self& self, int id) {
    self.query().SetDBSessionId(std::to_string(id));
}

// The result is true or an exception, never false; the exception puts a heading line before the
// reason.
bool TestConnection(Self& self) {
    try {
        self.query().TestConnection();
        return true;
    } catch (const Exception& failure) {
        throw Exception{std::string{"Bağlantı kurulamadı."} + crlf + failure.what()};
    }
}

} // namespace

// PassWord and ServerName are set through methods of this class and not directly on the dataset,
// because each has to settle the token anew.
void TKavComQuery::addConnection(Table& table) {
    table.field("DefaultDataBase", ofQuery(&TXQuery::DefaultDataBase), "Each open takes the session's settings")
        .property("DataBaseName", ofQuery(&TXQuery::DataBaseName), ofQuery(&TXQuery::SetDataBaseName), "The database")
        .property("DataBaseType", ofQuery(&TXQuery::DataBaseType), ofQuery(&TXQuery::SetDataBaseType),
                  "0 SQL Server, 2 Oracle")
        .range(0, static_cast<int>(dtAS400))
        .property("ServerName", ofQuery(&TXQuery::GetServerName), &Self::SetServerName, "Its own, else the session's")
        .property("UserName", ofQuery(&TXQuery::UserName), ofQuery(&TXQuery::SetUserName), "The database login")
        .property("PassWord", &Self::PassWord, &Self::SetPassWord,
                  "The session's reads as a token, which stands for it on the session's server")
        .property("KavrinProgram", ofQuery(&TXQuery::KavrinProgram), ofQuery(&TXQuery::SetKavrinProgram),
                  "The program package")
        .range(0, static_cast<int>(npKavrin))
        .property("DBSessionId", DBSessionId, SetDBSessionId, "Queries of different ids never share a connection")
        .property("WorkplaceSystem", ofQuery(&TXQuery::WorkplaceSystem), ofQuery(&TXQuery::SetWorkplaceSystem),
                  "Can be on only in a company that runs the workplace system")
        .method("ConnectToServer", &Self::ConnectToServer,
                "KavrinProgram, DataBaseType, ServerName, DataBaseName, UserName, PassWord",
                "Works on that database from now on")
        .method("ConnectWithSessionId", &Self::ConnectWithSessionId,
                "KavrinProgram, DataBaseType, Unused, DataBaseName, UserName, PassWord, DBSessionId",
                "The same on the session's server")
        .method("TestConnection", TestConnection, "Runs a trial statement in place of the query's own")
        .method("UseADOCursor", [](Self&) {}, "Chooses the direct cursor, which is the only one");
}

// The token is exchanged for the session's password only if the query's server has the session's
// server name, compared without regard to case. In other cases the text is used as it was given,
// even if it is the token. givenPassword_ keeps the script's own text and not the password put in
// its place.
void TKavComQuery::SetPassWord(Text password) {
    // Another server could be the script's own, and would learn the password.
    const bool lent =
        password == databasePasswordToken && sameText(query_->GetServerName(), session().VeriTabaniSunucusu);
    query_->SetPassWord(lent ? session().VeriTabaniSifresi : SecretText{password});
    givenPassword_ = password;
}

// Setting the password again after the name lets the token follow the server: moving away from the
// session's server withdraws the session's password, and moving back puts it in again.
void TKavComQuery::SetServerName(Text name) {
    const auto password = PassWord();
    query_->SetServerName(name);
    SetPassWord(password);
}

// Both ordinals are checked while the arguments are formed, so a bad one throws before the query
// changes. SetPassWord comes last because it compares the server name that has just been set.
void TKavComQuery::ConnectToServer(int package, int type, Text server, Text database, Text user, Text password) {
    query_->ConnectToServer(checkedOrdinal(package, npKavrin), checkedOrdinal(type, dtAS400), server, database, user,
                            password);
    SetPassWord(password);
}

// Since the server is the session's own, the token can stand for the password here. The third
// argument is ignored, and the session id is set only after the connection details have been
// accepted.
void TKavComQuery::ConnectWithSessionId(int package, int type, const Variant&, Text database, Text user, Text password,
                                        int sessionId) {
    ConnectToServer(package, type, session().VeriTabaniSunucusu, database, user, password);
    SetDBSessionId(*this, sessionId);
}

} // namespace talvoren
