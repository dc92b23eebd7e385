/*
 * Packs a printer's settings into a fixed block of bytes and reads them back. Both directions
 * share the offsets below, so moving one breaks the records that are already stored.
 */
#include "printing/channel/device_record.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::size_t nameSize = 64;
constexpr std::size_t copiesAt = 64;
constexpr std::size_t orientationAt = 66;
constexpr std::size_t paperAt = 68;

void putText(std::vector<std::uint8_t>& record, std::size_t at, const std::string& text) {
    // One byte stays zero, and a name is never cut inside a character.
    auto length = std::min(text.size(), nameSize - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    // With 70 bytes of text whose byte 63 continues a character begun at byte 62, 62 bytes are
    // copied and the rest of the field stays zero.
    std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string textAt(std::span<const std::uint8_t> record, std::size_t at) {
    const auto field = record.subspan(at, nameSize);
    // A field without a zero byte is taken whole, all 64 bytes.
    const auto end = std::ranges::find(field, 0);
    return {field.begin(), end};
}

} // namespace

std::vector<std::uint8_t> PrinterDevice::record() const {
    std::vector<std::uint8_t> record(recordSize, 0);
    putText(record, 0, queue);
    // Clamped before narrowing, so 70000 becomes 65535 instead of wrapping, and 0 becomes 1. 300
    // is then stored as 0x2C, 0x01.
    const auto count = static_cast<std::uint16_t>(std::clamp(copies, 1, 0xFFFF));
    record[copiesAt] = static_cast<std::uint8_t>(count & 0xFF);
    record[copiesAt + 1] = static_cast<std::uint8_t>(count >> 8);
    record[orientationAt] = landscape ? 2 : 1;
    putText(record, paperAt, paper);
    return record;
}

std::optional<PrinterDevice> PrinterDevice::read(std::span<const std::uint8_t> record) {
    // Has to come first, as the fixed offsets below are read without a further check.
    if (record.size() != recordSize) return std::nullopt;
    PrinterDevice device{.queue = textAt(record, 0),
                         .copies = record[copiesAt] | (record[copiesAt + 1] << 8),
                         .landscape = record[orientationAt] == 2,
                         .paper = textAt(record, paperAt)};
    if (device.queue.empty()) return std::nullopt;
    return device;
}

} // namespace talvoren
