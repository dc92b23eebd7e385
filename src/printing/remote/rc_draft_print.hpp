#pragma once

#include "printing/channel/draft_print.hpp"

#include <memory>

namespace talvoren {

class TXQuery;

/// Printer control text stored for a remote client: one row of TBLPRINTDATAMASTER, and the text in rows of
/// TBLPRINTDATATRA of at least 10,240 bytes but the last. Each page ends in the byte 08. The thread's print-data info
/// names the print once it has ended; an aborted print leaves no rows.
class TRCDraftPrint final : public TAbstractDraftprint {
public:
    static constexpr std::size_t blockSize = 10240;

    TRCDraftPrint();
    ~TRCDraftPrint() override;
    TRCDraftPrint(const TRCDraftPrint&) = delete;
    TRCDraftPrint& operator=(const TRCDraftPrint&) = delete;

    void StartDocument(const std::string& title) override;
    bool Write(std::string_view text) override;
    bool EndPage(bool formFeed) override;
    void EndDocument() override;
    void Abort() override;

private:
    enum class State : std::uint8_t { idle, printing, ended };

    void writeMaster();
    void writeBlock();

    std::unique_ptr<TXQuery> query_;
    std::string block_;
    std::int32_t master_ = -1;
    std::int32_t blocks_ = 0;
    State state_ = State::idle;
};

} // namespace talvoren
