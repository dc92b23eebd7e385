/*
 * Plays the spooler by writing print jobs to disk. open() notes the queue's index and hands out a
 * job, which writes its bytes to that queue's file and reports its title and its end back to the
 * FileQueues that made it. Jobs hold a reference to that object, so it must outlive them.
 */
#pragma once

#include "printing/channel/device_record.hpp"
#include "printing/channel/draft_print.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// Print queues whose jobs go each to a file of a folder, "queue2.prn" for queue 2, made anew. A cancelled job leaves
/// no file.
struct FileQueues : SpoolerPort {
    struct Job : RawJob {
        Job(FileQueues& owner, std::filesystem::path path) : queues{owner}, file{std::move(path)} {}
        void start(const std::string& title) override {
            queues.titles.push_back(title);
            out.open(file, std::ios::binary | std::ios::trunc);
        }
        bool write(std::string_view bytes) override {
            // The count drops at each write: with refusing = 1, write 0 goes through and write 1
            // fails before anything reaches the file. The default -1 starts below 0 and moves away
            // from it, so no write is refused.
            if (queues.refusing-- == 0) return false;
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // Flushed at once, so that a disk error shows in the result of this write and not
            // first at the close.
            return out.flush().good();
        }
        void finish() override {
            out.close();
            ++queues.finished;
        }
        void cancel() override {
            // Closed before the removal, since Windows refuses to delete a file that is still
            // open.
            out.close();
            std::filesystem::remove(file);
            ++queues.cancelled;
        }
        FileQueues& queues;
        std::filesystem::path file;
        std::ofstream out;
    };

    explicit FileQueues(std::filesystem::path into) : folder{std::move(into)} {}
    std::unique_ptr<RawJob> open(int printerIndex) override {
        opened.push_back(printerIndex);
        return std::make_unique<Job>(*this, file(printerIndex));
    }
    std::filesystem::path file(int printerIndex) const { return folder / fmt::format("queue{}.prn", printerIndex); }
    /// Queues 0 to `printers` - 1 stand, and the default is `defaultPrinter`.
    std::vector<std::uint8_t> deviceRecord(int printerIndex) override {
        // A negative index asks for the default queue. With no default set, the -1 fails the range
        // check and the record comes back empty.
        const int chosen = printerIndex < 0 ? defaultPrinter : printerIndex;
        if (chosen < 0 || chosen >= printers) return {};
        return PrinterDevice{.queue = fmt::format("queue{}", chosen), .copies = 1, .landscape = false, .paper = "A4"}
            .record();
    }
    int printerOf(std::span<const std::uint8_t> record) override {
        const auto device = PrinterDevice::read(record);
        // An unreadable record leaves `device` empty and skips the loop. The match is by name, so
        // "queue2" gives 2 only if `printers` is at least 3.
        for (int index = 0; device && index < printers; ++index)
            if (device->queue == fmt::format("queue{}", index)) return index;
        return -1;
    }

    std::filesystem::path folder;
    std::vector<int> opened;
    std::vector<std::string> titles;
    int finished = 0;
    int cancelled = 0;
    int refusing = -1; ///< The write, counted from 0, that fails.
    int printers = 0;
    int defaultPrinter = -1;
};

} // namespace talvoren
