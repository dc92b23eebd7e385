#include "platform/base/errors.hpp"
#include "printing/channel/draft_print.hpp"

#include <cups/cups.h>
#include <fmt/core.h>

namespace talvoren {
namespace {

class Destinations {
public:
    Destinations() : count_{cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations_)} {}
    ~Destinations() { cupsFreeDests(count_, destinations_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    /// The default queue for -1.
    std::string nameOf(int index) const {
        const cups_dest_t* chosen = nullptr;
        if (index < 0)
            chosen = cupsGetDest(nullptr, nullptr, count_, destinations_);
        else if (index < count_)
            chosen = &destinations_[index];
        if (!chosen)
            RaiseWarning(fmt::format("Dizayn basımı için kullanılacak yazıcı tanımlaması geçersiz. Dizayn genel "
                                     "parametreleri ya da bağlı olan yazıcıları kontrol ediniz. {}",
                                     index < 0 ? "Varsayılan yazıcı yok." : fmt::format("{}. yazıcı yok.", index)));
        return chosen->name;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (int index = 0; index < count_; ++index) all.emplace_back(destinations_[index].name);
        return all;
    }

private:
    cups_dest_t* destinations_ = nullptr;
    int count_;
};

[[noreturn]] void raiseCupsError(std::string_view doing) {
    throw Exception{fmt::format("{}: {}", doing, cupsLastErrorString())};
}

class CupsJob : public RawJob {
public:
    explicit CupsJob(std::string queue) : queue_{std::move(queue)} {}

    void start(const std::string& title) override {
        job_ = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), title.c_str(), 0, nullptr);
        if (job_ == 0) raiseCupsError(queue_);
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, title.c_str(), CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE)
            raiseCupsError(queue_);
    }

    bool write(std::string_view bytes) override {
        return bytes.empty() ||
               cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
    }

    void finish() override {
        if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.c_str()) != IPP_STATUS_OK) raiseCupsError(queue_);
    }

    void cancel() override { cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_, 0); }

private:
    std::string queue_;
    int job_ = 0;
};

class CupsSpooler : public SpoolerPort {
public:
    std::unique_ptr<RawJob> open(int printerIndex) override {
        return std::make_unique<CupsJob>(Destinations{}.nameOf(printerIndex));
    }

    std::vector<std::string> printers() const override { return Destinations{}.names(); }
};

} // namespace

std::shared_ptr<SpoolerPort> cupsSpooler() {
    return std::make_shared<CupsSpooler>();
}

} // namespace talvoren
