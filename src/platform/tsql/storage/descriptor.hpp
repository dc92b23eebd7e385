#pragma once

#include "platform/db/error.hpp"

#include <cerrno>
#include <filesystem>

namespace talvoren::tsql {

db::Error fileError(const std::filesystem::path& file, int errorNumber);

/// An open file. One that it creates is for its owner only.
class Descriptor {
public:
    Descriptor(std::filesystem::path file, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    [[noreturn]] void fail(int errorNumber) const { throw fileError(file_, errorNumber); }

    /// Makes a system call, again if a signal breaks it off, and raises if it fails.
    void require(const auto& call) const {
        while (call() == -1)
            if (errno != EINTR) fail(errno);
    }

private:
    std::filesystem::path file_;
    int descriptor_;
};

} // namespace talvoren::tsql
