#pragma once

#include "core/port_bundle.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// One raw job of a print queue. `write` sends every byte or fails.
class RawJob {
public:
    virtual ~RawJob() = default;
    virtual void start(const std::string& title) = 0;
    virtual bool write(std::string_view bytes) = 0;
    virtual void finish() = 0;
    virtual void cancel() = 0;
};

/// The print queues; the printer index chooses one, -1 the default.
class SpoolerPort : public Port {
public:
    static constexpr std::string_view library = "Yazıcı kuyruğu";

    virtual std::unique_ptr<RawJob> open(int printerIndex) = 0;
    /// The printer's device record (`PrinterDevice`); empty where no such printer stands.
    virtual std::vector<std::uint8_t> deviceRecord(int /*printerIndex*/) { return {}; }
    /// The printer that a device record names; -1, the default, where none of them is it.
    virtual int printerOf(std::span<const std::uint8_t> /*record*/) { return -1; }
    /// The queues by their index, which `open` takes; none where the spooler cannot tell them.
    virtual std::vector<std::string> printers() const { return {}; }
};

/// The queues of CUPS, which take the text as it stands.
std::shared_ptr<SpoolerPort> cupsSpooler();

/// Where text-mode printing sends its printer control text. A print ends once: at EndDocument, or when the printer is
/// destroyed; after Abort it is never ended.
class TAbstractDraftprint {
public:
    virtual ~TAbstractDraftprint() = default;

    virtual void StartDocument(const std::string& title) = 0;
    /// True when every byte went.
    virtual bool Write(std::string_view text) = 0;
    virtual bool EndPage(bool formFeed) = 0;
    virtual void EndDocument() = 0;
    virtual void Abort() = 0;
};

/// Printer control text sent to a print queue, each page as many times as there are copies.
class TDraftPrint final : public TAbstractDraftprint {
public:
    TDraftPrint(std::unique_ptr<RawJob> job, int copies);
    ~TDraftPrint() override;
    TDraftPrint(const TDraftPrint&) = delete;
    TDraftPrint& operator=(const TDraftPrint&) = delete;

    void StartDocument(const std::string& title) override;
    bool Write(std::string_view text) override;
    /// False when a copy of the page could not be sent.
    bool EndPage(bool formFeed) override;
    void EndDocument() override;
    void Abort() override;

private:
    enum class State : std::uint8_t { idle, printing, ended };

    std::unique_ptr<RawJob> job_;
    int copies_;
    bool buffering_ = true;
    std::string pageText_;
    State state_ = State::idle;
};

/// On the queue that the printer index chooses; under a host program, into the print data that its client fetches.
std::unique_ptr<TAbstractDraftprint> DraftPrintFactory(int printerIndex, int copies);

} // namespace talvoren
