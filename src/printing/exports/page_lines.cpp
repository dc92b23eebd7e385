/*
 * Rebuilds reading lines from texts that are placed freely on a page, and replaces files for the
 * writers. Texts are sorted by baseline, cut into lines and each line sorted from left to right;
 * the result holds copies and does not depend on the page afterwards.
 */
#include "platform/base/files.hpp"
#include "printing/exports/page_exports.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace talvoren::exports {
namespace {

constexpr double millimetresPerPoint = 25.4 / 72;
/// Of a font's height, the part above its baseline.
constexpr double ascent = 0.8;

struct Placed {
    double baseline;
    double x;
    double height;
    // Points into the page being read, so a Placed may not outlive it.
    const std::string* text;
};

} // namespace

PageLines linesOf(const page::Page& page) {
    std::vector<Placed> placed;
    for (const auto& operation : page.operations) {
        const auto* text = std::get_if<page::Text>(&operation);
        if (!text || text->text.empty()) continue;
        const double height = text->font.points * millimetresPerPoint;
        // A 10 point text is 3.53 mm high, so at y 20 its baseline is 22.82; a 12 point text at y
        // 19.5 has 22.89 and joins its line.
        placed.push_back({text->y + height * ascent, text->x, height, &text->text});
    }
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) { return a.baseline < b.baseline; });
    PageLines lines;
    std::vector<Placed> line;
    const auto close = [&] {
        std::ranges::stable_sort(line, [](const Placed& a, const Placed& b) { return a.x < b.x; });
        auto& items = lines.emplace_back();
        for (const auto& each : line) items.push_back(*each.text);
        line.clear();
    };
    // Texts of one line share a baseline, up to half the height of the line's first text.
    for (const auto& each : placed) {
        // Measured from the line's first text and not from the previous one, so small steps cannot
        // add up and chain several lines into one.
        if (!line.empty() && each.baseline - line.front().baseline > line.front().height / 2) close();
        line.push_back(each);
    }
    if (!line.empty()) close();
    return lines;
}

std::string sheetName(std::size_t index) {
    return "Sayfa " + std::to_string(index + 1);
}

void cannotWrite(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error{file.string() + " yazılamıyor." + (reason.empty() ? "" : " " + reason)};
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    auto written = file;
    written += ".yeni";
    {
        // Created before the stream opens it, so that the content goes into a file that already
        // has its rights.
        createPrivateFile(written);
        std::ofstream output{written, std::ios::binary | std::ios::trunc};
        // The flush is checked too: a short text may sit in the buffer until then, and the
        // destructor would swallow the failure.
        if (!output.write(bytes.data(), std::ssize(bytes)) || !output.flush()) cannotWrite(file, std::strerror(errno));
    }
    std::error_code error;
    std::filesystem::rename(written, file, error);
    if (error) {
        std::filesystem::remove(written, error);
        cannotWrite(file, error.message());
    }
}

} // namespace talvoren::exports
