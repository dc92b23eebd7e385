#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace talvoren {

/// What a report's sheet keeps of the printer it prints on, in the 156 bytes of its device record: the queue's name
/// (bytes 0 to 63, UTF-8, zero-padded), the copies (64, 16-bit little-endian), the orientation (66: 1 portrait,
/// 2 landscape) and the paper's name (68 to 131); the rest is zero.
struct PrinterDevice {
    static constexpr std::size_t recordSize = 156;

    std::string queue;
    int copies = 1;
    bool landscape = false;
    std::string paper;

    std::vector<std::uint8_t> record() const;
    /// Nothing for a record of another size or without a queue.
    static std::optional<PrinterDevice> read(std::span<const std::uint8_t> record);
};

} // namespace talvoren
