/*
 * Prints raw text through CUPS and turns its queues into device records and back. CUPS calls go
 * through a table of function pointers that is filled on first use. Each spooler request takes its
 * own list of destinations and frees it again, so an index means a place in the list as it stands
 * at that moment. Opening resolves the index to a queue name, and the job keeps only that name; it
 * has to be started before it is written, finished or cancelled.
 */
#include "platform/base/errors.hpp"
#include "platform/base/system_library.hpp"
#include "printing/channel/device_record.hpp"
#include "printing/channel/draft_print.hpp"

#include <cups/cups.h>
#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

/// The spooler's functions, opened with the first look at the printers.
struct CupsLibrary {
    // The types come from the CUPS header's own declarations, so a pointer always matches the
    // signature it is called with.
    decltype(&cupsGetDests2) getDests2;
    decltype(&cupsFreeDests) freeDests;
    decltype(&cupsGetDest) getDest;
    decltype(&cupsLastErrorString) lastErrorString;
    decltype(&cupsCreateJob) createJob;
    decltype(&cupsStartDocument) startDocument;
    decltype(&cupsWriteRequestData) writeRequestData;
    decltype(&cupsFinishDocument) finishDocument;
    decltype(&cupsCancelJob2) cancelJob2;
    decltype(&cupsGetOption) getOption;
};

const CupsLibrary& cups() {
    // A function-local static is filled once even when threads race for it; if a lookup raises, it
    // stays unset and the next call tries again.
    static const CupsLibrary functions = [] {
        const SystemLibrary library{TALVOREN_CUPS_LIBRARY, "The printing system's library (libcups)"};
        return CupsLibrary{
            .getDests2 = library.function<decltype(&cupsGetDests2)>("cupsGetDests2"),
            .freeDests = library.function<decltype(&cupsFreeDests)>("cupsFreeDests"),
            .getDest = library.function<decltype(&cupsGetDest)>("cupsGetDest"),
            .lastErrorString = library.function<decltype(&cupsLastErrorString)>("cupsLastErrorString"),
            .createJob = library.function<decltype(&cupsCreateJob)>("cupsCreateJob"),
            .startDocument = library.function<decltype(&cupsStartDocument)>("cupsStartDocument"),
            .writeRequestData = library.function<decltype(&cupsWriteRequestData)>("cupsWriteRequestData"),
            .finishDocument = library.function<decltype(&cupsFinishDocument)>("cupsFinishDocument"),
            .cancelJob2 = library.function<decltype(&cupsCancelJob2)>("cupsCancelJob2"),
            .getOption = library.function<decltype(&cupsGetOption)>("cupsGetOption"),
        };
    }();
    return functions;
}

// Owns one list of destinations from CUPS. Copying is barred because two owners would free the
// same list twice, and a pointer from find is good only as long as this object lives.
class Destinations {
public:
    Destinations() : count_{cups().getDests2(CUPS_HTTP_DEFAULT, &destinations_)} {}
    ~Destinations() { cups().freeDests(count_, destinations_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    /// The default queue for -1; nothing where the queue does not stand.
    const cups_dest_t* find(int index) const {
        // Any negative index asks for the default, not just -1. With two queues, 1 gives the
        // second and 2 gives null.
        if (index < 0) return cups().getDest(nullptr, nullptr, count_, destinations_);
        return index < count_ ? &destinations_[index] : nullptr;
    }

    int indexOf(const std::string& name) const {
        for (int index = 0; index < count_; ++index)
            if (name == destinations_[index].name) return index;
        return -1;
    }

    std::string nameOf(int index) const {
        const auto* chosen = find(index);
        if (!chosen)
            RaiseWarning(fmt::format("Dizayn basımı için kullanılacak yazıcı tanımlaması geçersiz. Dizayn genel "
                                     "parametreleri ya da bağlı olan yazıcıları kontrol ediniz. {}",
                                     index < 0 ? "Varsayılan yazıcı yok." : fmt::format("{}. yazıcı yok.", index)));
        // Copied into a string, so the name outlives the list it came from; the callers rely on
        // this, as their list is a temporary.
        return chosen->name;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        // A negative count is taken as 0 here, since as a size_t it would become a huge
        // reservation.
        all.reserve(static_cast<std::size_t>(std::max(count_, 0)));
        for (int index = 0; index < count_; ++index) all.emplace_back(destinations_[index].name);
        return all;
    }

private:
    // Has to stay declared before count_: members are initialised in this order, and the null set
    // here would otherwise wipe the list that count_'s initialiser fetches.
    cups_dest_t* destinations_ = nullptr;
    int count_;
};

// To be called straight after the failing call, because CUPS keeps only its last error text and a
// further request may replace it.
[[noreturn]] void raiseCupsError(std::string_view doing) {
    throw Exception{fmt::format("{}: {}", doing, cups().lastErrorString())};
}

// One job on the default connection, which CUPS keeps per thread, so start, write and finish
// belong on the same thread.
class CupsJob : public RawJob {
public:
    explicit CupsJob(std::string queue) : queue_{std::move(queue)} {}

    void start(const std::string& title) override {
        job_ = cups().createJob(CUPS_HTTP_DEFAULT, queue_.c_str(), title.c_str(), 0, nullptr);
        if (job_ == 0) raiseCupsError(queue_);
        // The final 1 marks this as the job's last document, and the raw format keeps filters away
        // from the control bytes. CONTINUE is the server's answer that it is ready for data.
        if (cups().startDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, title.c_str(), CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE)
            raiseCupsError(queue_);
    }

    bool write(std::string_view bytes) override {
        // Nothing to send counts as sent, so an empty control string does not fail the print.
        return bytes.empty() ||
               cups().writeRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
    }

    void finish() override {
        if (cups().finishDocument(CUPS_HTTP_DEFAULT, queue_.c_str()) != IPP_STATUS_OK) raiseCupsError(queue_);
    }

    // Needs the job number that start stored; TDraftPrint calls it only after a successful start.
    // The result is not reported.
    void cancel() override { cups().cancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0); }

private:
    std::string queue_;
    int job_ = 0;
};

class CupsSpooler : public SpoolerPort {
public:
    std::unique_ptr<RawJob> open(int printerIndex) override {
        return std::make_unique<CupsJob>(Destinations{}.nameOf(printerIndex));
    }

    std::vector<std::uint8_t> deviceRecord(int printerIndex) override {
        const Destinations destinations;
        const auto* chosen = destinations.find(printerIndex);
        if (!chosen) return {};
        const auto option = [&](const char* name, const char* otherwise) {
            // CUPS gives null for an option that the queue does not set, and a string must not be
            // built from null.
            const char* value = cups().getOption(name, chosen->num_options, chosen->options);
            return std::string{value ? value : otherwise};
        };
        int copies = 1;
        try {
            // A number too large for int raises as well and leaves 1. A 0 passes here and becomes
            // 1 in record().
            copies = std::stoi(option("copies", "1"));
        } catch (const std::exception&) {
            // Swallowed: a queue that holds no number prints once.
        }
        // In IPP's numbering 3 is portrait and 4 landscape; every other value is stored as
        // portrait.
        return PrinterDevice{.queue = chosen->name,
                             .copies = copies,
                             .landscape = option("orientation-requested", "3") == "4",
                             .paper = option("media", "")}
            .record();
    }

    int printerOf(std::span<const std::uint8_t> record) override {
        const auto device = PrinterDevice::read(record);
        // An unreadable record and a queue that is gone both give -1, which open and deviceRecord
        // take as the default queue.
        return device ? Destinations{}.indexOf(device->queue) : -1;
    }
    std::vector<std::string> printers() const override { return Destinations{}.names(); }
};

} // namespace

std::shared_ptr<SpoolerPort> cupsSpooler() {
    return std::make_shared<CupsSpooler>();
}

} // namespace talvoren
