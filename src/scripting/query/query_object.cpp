/*
 * Holds what the script query objects have in common: a class table that forwards moves, state,
 * parameters and edits to the TXQuery through ofQuery. Derived tables take these entries over with
 * inherits. ExecSQL and the setter of Active need more than a plain forward and have functions of
 * their own. PassWord decides whether a script sees the real password or a token.
 */
#include "scripting/query/query_object.hpp"

#include "platform/automation/binding.hpp"
#include "root/session/kernel.hpp"

namespace talvoren {
namespace {

void ExecSQL(QueryObject& self, std::string statement) {
    self.query().ExecSQL(clientSql(std::move(statement)));
}

void SetActive(QueryObject& self, bool open) {
    // Setting True calls Execute without asking whether the query is open already.
    if (open)
        self.query().Execute();
    else
        self.query().CloseIfActive();
}

} // namespace

const Class& QueryObject::staticClass() {
    // The table is built at the first call and then shared by all objects of the class, so its
    // entries take the object as an argument and hold no state of one.
    static const Class table =
        Class::of<QueryObject>("IQueryObject")
            .method("First", ofQuery(&TXQuery::MoveFirst), "Goes to the first row")
            .method("Next", ofQuery(&TXQuery::MoveNext), "To the next")
            .method("Last", ofQuery(&TXQuery::MoveLast), "To the last")
            .method("Prior", ofQuery(&TXQuery::MovePrior), "To the one before")
            .method("MoveBy", ofQuery(&TXQuery::MoveBy), "Distance", "Moves, and gives the number of rows moved")
            .method("Close", ofQuery(&TXQuery::CloseIfActive), "Closes the query")
            .property("Active", ofQuery(&TXQuery::Active), SetActive, "The query is open")
            .property("Found", ofQuery(&TXQuery::Found), "The last open, move or search made a row current")
            .property("Eof", ofQuery(&TXQuery::Eof), "A move went past the last row")
            .property("Bof", ofQuery(&TXQuery::Bof), "A move went before the first row")
            .property("IsEmpty", ofQuery(&TXQuery::IsEmpty), "The query holds no row")
            .property("FieldCount", ofQuery(&TXQuery::InternalFieldCount), "The number of fields")
            .method("ExecSQL", ExecSQL, "SQL", "Runs a statement that gives no rows")
            .property("Param(Index)", ofQuery(&TXQuery::GetParam), ofQuery(&TXQuery::SetParam),
                      "0 to 65; in the SQL text $0 is the parameter in quotes, #0 as it stands")
            .method("Insert", ofQuery(&TXQuery::InsertRecord), "Starts a new record")
            .method("Cancel", ofQuery(&TXQuery::Cancel), "Drops the new record or the changes")
            .method("Delete", ofQuery(&TXQuery::DeleteRecord), "Deletes the current row")
            .build();
    return table;
}

// The other constructor runs first, so query_ exists when the body sets AfterOpenOpr. A query that
// is passed in keeps its own setting.
QueryObject::QueryObject() : QueryObject{std::make_shared<TXQuery>()} {
    query_->AfterOpenOpr = aoFirst;
}

std::string QueryObject::PassWord() const {
    // Compared at each call: if the query's password has since become another than the one given,
    // the script gets the token again.
    return std::string{query_->PassWord() == givenPassword_ ? givenPassword_.view() : databasePasswordToken};
}

} // namespace talvoren
