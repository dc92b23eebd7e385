/*
 * Runs the statements of master records and turns their failures into errors with the message that
 * the calling object supplies.
 */
#include "masterdata/objects/master_object.hpp"

#include "core/data/failure_reason.hpp"

namespace talvoren {

bool MasterObject::lookUp(TXQuery& row, const SqlText& statement, std::string_view failure) {
    try {
        return row.OpenSQL(statement);
    } catch (const EDatabaseError&) {
        SorguHatasiVer(ErrorCode::statementFailed, failure, row);
    }
}

bool MasterObject::exists(const SqlText& statement, std::string_view failure) {
    TXQuery row;
    return lookUp(row, statement, failure);
}

void MasterObject::write(ErrorCode code, const WriteFailure& failure, const std::function<SqlText()>& statement) {
    TXQuery writer;
    try {
        // The statement is built inside the try, so an Exception from the builder gets the same
        // message as one from the database. An empty text counts as success.
        if (auto text = statement(); !text.empty()) writer.ExecSQL(std::move(text));
    } catch (const Exception& cause) {
        // The cause without the statement, which would bury the one sentence that the client reads.
        HataVer(code, std::string{failure.message} + (failure.cause == WriteFailure::withCause ? reasonOf(cause) : ""),
                writer.LastError().empty() ? cause.what() : writer.LastError());
    }
}

} // namespace talvoren
