/*
 * Collects printer text in memory and stores it in the database as blocks tied to one master row.
 * `StartDocument` makes the master row, `Write` and `EndPage` fill the buffer, and `EndDocument`
 * stores the remainder and publishes the master key with the block count. The state gates these
 * steps: text is accepted only while printing, and an ended print can be neither ended again nor
 * aborted. Blocks are written as the text arrives, so a print given up halfway has rows that
 * `Abort` must delete.
 */
#include "printing/remote/rc_draft_print.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/text.hpp"
#include "printing/remote/remote_client.hpp"

namespace talvoren {
namespace {

constexpr std::string_view pageEnd = "\x08";
constexpr std::string_view formFeed = "\x0c";

/// The failure, with what the database said.
template <typename Work>
void orFail(std::string_view what, Work work) {
    try {
        work();
    } catch (const std::exception& failure) {
        throw Exception{std::string{what} + crlf + failure.what()};
    }
}

} // namespace

TRCDraftPrint::TRCDraftPrint() : query_{std::make_unique<TXQuery>()} {}

TRCDraftPrint::~TRCDraftPrint() {
    // A print still open is completed here. If that fails the state is still printing, so `Abort`
    // can delete what was stored.
    try {
        EndDocument();
    } catch (...) {
        // Half of a print is no print: the client is told of none.
        try {
            Abort();
        } catch (...) { // NOLINT(bugprone-empty-catch): a destructor has nobody to tell.
        }
    }
}

void TRCDraftPrint::StartDocument(const std::string&) {
    block_.clear();
    blocks_ = 0;
    master_ = -1;
    SetRCPrintDataInfo({});
    writeMaster();
    // Set last, so that on a new object a failed master insert leaves `Write` refusing text.
    state_ = State::printing;
}

void TRCDraftPrint::writeMaster() {
    orFail("Error occured while writing print data master into database.", [this] {
        auto& query = *query_;
        query.GetIdentity = true;
        query.SequenceName = "test";
        query.TableName = "TBLPRINTDATAMASTER";
        query.MasterFields = {"INCKEYNO"};
        query.OpenSQL("SELECT * FROM TBLPRINTDATAMASTER WHERE 1=2");
        query.InsertRecord();
        query["KAYITYAPANKUL"] = session().KullaniciAdi;
        query.Post();
        master_ = query.IdentityValue;
    });
}

void TRCDraftPrint::writeBlock() {
    orFail("Error occured while writing print data block to database.", [this] {
        auto& query = *query_;
        query.GetIdentity = false;
        query.TableName = "TBLPRINTDATATRA";
        query.MasterFields = {"INCKEYNO"};
        query.OpenSQL("SELECT * FROM TBLPRINTDATATRA WHERE 1=2");
        query.InsertRecord();
        query["PRINTDATA"] = Bytes{block_.begin(), block_.end()};
        query["MASTERINCKEYNO"] = master_;
        query.Post();
    });
    ++blocks_;
    block_.clear();
}

bool TRCDraftPrint::Write(std::string_view text) {
    if (state_ != State::printing) return false;
    block_ += text;
    // The buffer goes out whole and is not cut at the limit: 10,000 bytes followed by 500 make one
    // row of 10,500.
    if (block_.size() >= blockSize) writeBlock();
    return true;
}

bool TRCDraftPrint::EndPage(bool withFormFeed) {
    const bool fed = !withFormFeed || Write(formFeed);
    return Write(pageEnd) && fed;
}

void TRCDraftPrint::EndDocument() {
    if (state_ != State::printing) return;
    // The remainder is stored even when empty, so a print without text still counts one block.
    writeBlock();
    state_ = State::ended;
    SetRCPrintDataInfo({.master = master_, .blocks = blocks_});
}

void TRCDraftPrint::Abort() {
    if (state_ != State::printing || master_ == -1) return;
    state_ = State::ended;
    orFail("Error occured while deleting print data from database.", [this] {
        auto transaction = Transaction::unlessOpen(query_->attachedConnection());
        query_->ExecSQL(sql("DELETE FROM TBLPRINTDATAMASTER WHERE INCKEYNO = {}", master_));
        query_->ExecSQL(sql("DELETE FROM TBLPRINTDATATRA WHERE MASTERINCKEYNO = {}", master_));
        transaction.commit();
    });
    master_ = -1;
    SetRCPrintDataInfo({});
}

} // namespace talvoren
