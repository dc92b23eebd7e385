/*
 * Passes control text to a raw job as it arrives and keeps the current page's bytes, which are
 * replayed at the page's end for further copies. Only a started print that has not ended reaches
 * the job, so a second end or abort does nothing.
 */
#include "printing/channel/draft_print.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/scope.hpp"
#include "printing/remote/rc_draft_print.hpp"

namespace talvoren {

TDraftPrint::TDraftPrint(std::unique_ptr<RawJob> job, int copies) : job_{std::move(job)}, copies_{copies} {}

TDraftPrint::~TDraftPrint() {
    try {
        EndDocument();
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor has nobody to tell.
    }
}

void TDraftPrint::StartDocument(const std::string& title) {
    job_->start(title);
    // Set only once start has succeeded, so a failed start leaves the destructor nothing to
    // finish.
    state_ = State::printing;
    pageText_.clear();
}

bool TDraftPrint::Write(std::string_view text) {
    if (state_ != State::printing || !job_->write(text)) return false;
    if (buffering_) pageText_ += text;
    return true;
}

bool TDraftPrint::EndPage(bool formFeed) {
    bool written = !formFeed || Write("\x0c");
    if (copies_ > 1) {
        // The page already went out once, so 3 copies replay it twice. Without this, each replay
        // would be added to the page it is read from.
        buffering_ = false;
        const ScopeExit again{[this] {
            buffering_ = true;
            pageText_.clear();
        }};
        for (int copy = 1; copy < copies_ && written; ++copy) written = Write(pageText_);
    }
    return written;
}

void TDraftPrint::EndDocument() {
    if (state_ != State::printing) return;
    // Marked before finish, so that the destructor does not try again when finish raises.
    state_ = State::ended;
    job_->finish();
}

void TDraftPrint::Abort() {
    if (state_ != State::printing) return;
    state_ = State::ended;
    job_->cancel();
}

std::unique_ptr<TAbstractDraftprint> DraftPrintFactory(int printerIndex, int copies) {
    if (ExternalGlobalAssigned()) return std::make_unique<TRCDraftPrint>();
    return std::make_unique<TDraftPrint>(session().ports().get<SpoolerPort>().open(printerIndex), copies);
}

} // namespace talvoren
