#include "scripting/barcode/data_matrix_code.hpp"

#include "platform/base/text.hpp"
#include "platform/base/utf8.hpp"

#include <vector>

namespace talvoren {
namespace {

constexpr std::size_t shortest = 28;
constexpr std::size_t longest = 68;
constexpr std::size_t gtinLength = 14;
constexpr std::size_t serialStart = 18; ///< After "01", the GTIN and "21".
constexpr std::size_t expiryLength = 6;
constexpr std::size_t markLength = 10; ///< "17", the expiry and "10".

/// Where "17", six characters other than a line break, and "10" stand, each search going on after the last find.
std::vector<std::size_t> expiryMarks(std::u32string_view text) {
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at + markLength <= text.size();) {
        const auto mark = text.substr(at, markLength);
        if (mark.starts_with(U"17") && mark.substr(2 + expiryLength) == U"10" &&
            mark.substr(2, expiryLength).find(U'\n') == std::u32string_view::npos) {
            found.push_back(at);
            at += markLength;
        } else {
            ++at;
        }
    }
    return found;
}

std::string slice(std::u32string_view text, std::size_t from, std::size_t count = std::u32string_view::npos) {
    return utf8::encode(text.substr(from, count));
}

} // namespace

std::optional<DataMatrixParts> Coz(std::string_view text) {
    const auto received = utf8::decode(text).size();
    const auto code = utf8::decode(trim(text));
    const auto marks = expiryMarks(code);
    // What is trimmed off counts in what was received, so the code itself may still be too short for its GTIN.
    if (marks.size() != 1 || received < shortest || received > longest || code.size() < serialStart)
        return std::nullopt;
    if (!code.starts_with(U"01") || code.substr(2 + gtinLength, 2) != U"21") return std::nullopt;
    // A mark inside the GTIN would read the expiry and the lot from the product number.
    const auto mark = marks.front();
    if (mark < serialStart) return std::nullopt;
    return DataMatrixParts{
        .gtin = slice(code, 2, gtinLength),
        .serial = slice(code, serialStart, mark - serialStart),
        .expiry = slice(code, mark + 2, expiryLength),
        .lot = slice(code, mark + markLength),
    };
}

} // namespace talvoren
