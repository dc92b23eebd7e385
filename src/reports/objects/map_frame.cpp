/*
 * Colours a map of provinces by their values and tells which province lies at a point. Two copies
 * of one bitmap are filled: one with class colours for display, one with a colour per plate number
 * that the hit test reads back. Preparing gathers statistics from the value list; a refresh
 * derives the class limits from them, then the scale, the fills and the chart bars. Values must be
 * set before preparing, and the hit test finds provinces once the map is prepared. Black borders
 * in the bitmap keep the fills apart.
 */
#include "reports/objects/map_frame.hpp"

#include "core/session/shown_formats.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/objects/map_picture.hpp"
#include "reports/objects/province_table.hpp"

#include <cmath>
#include <deque>

namespace talvoren {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;

/// The colours that the chart gives its points in turn when none is set.
constexpr std::array<std::uint32_t, 12> seriesColours{0xE5484D, 0x3E9B4F, 0xF2C94C, 0x2F80ED, 0x9B51E0, 0xF2994A,
                                                      0x27AEB8, 0x8D6E63, 0xEB5EA8, 0x6FCF97, 0x56CCF2, 0x828282};

Picture mapPicture() {
    const auto file = provinceMapFile();
    return decodeBitmap(Bytes(file.begin(), file.end()));
}

/// The whole part written as text and read back as an integer: what does not read as one, being too large for it or
/// written with an exponent, is 0.
double wholeAsInteger(double number) {
    return SafeStrToInt(floatToText(std::trunc(number)));
}

// In region 5 a name of six characters becomes four and a dot, while one of five stays whole. In
// region 3 the cut starts at seven characters and keeps six.
std::string ShortLabel(const Province& province) {
    const auto length = textLength(province.name);
    if (province.region == 5 && length > 5) return leftText(province.name, 4) + ".";
    if (province.region == 3 && length > 6) return leftText(province.name, 6) + ".";
    return std::string{province.name};
}

bool inRegion(const Province& province, int region) {
    return region == allRegions || province.region == region;
}

/// At its seed and at each piece of it that the seed's fill cannot reach, an island or land across a strait.
void fillProvince(Picture& picture, const Province& province, std::uint32_t colour) {
    FloodFill(picture, province.x, province.y, colour);
    for (const auto& piece : provinceMapPieces())
        if (piece.plate == province.plate) FloodFill(picture, piece.x, piece.y, colour);
}

} // namespace

std::string valueText(double value) {
    return shownNumber(-1, true, value);
}

// The place is not checked here, so callers must test it against the picture's size first.
std::uint32_t PixelAt(const Picture& picture, int x, int y) {
    const auto* rgb = &picture.rgb[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 3];
    return std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
}

// Spreads over whatever is not black, not just over the colour at the start, so a province can be
// refilled from any earlier colour. A start outside the picture or on black changes nothing.
// Filling with black would close the area to later fills.
void FloodFill(Picture& picture, int x, int y, std::uint32_t colour) {
    const auto inside = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < picture.width && row < picture.height;
    };
    if (!inside(x, y) || PixelAt(picture, x, y) == black) return;
    std::vector<bool> seen(std::size_t(picture.width) * std::size_t(picture.height));
    std::deque<std::pair<int, int>> front{{x, y}};
    seen[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] = true;
    while (!front.empty()) {
        const auto [column, row] = front.front();
        front.pop_front();
        auto* rgb = &picture.rgb[(std::size_t(row) * std::size_t(picture.width) + std::size_t(column)) * 3];
        rgb[0] = std::uint8_t(colour >> 16), rgb[1] = std::uint8_t(colour >> 8), rgb[2] = std::uint8_t(colour);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nextColumn = column + dx;
            const int nextRow = row + dy;
            if (!inside(nextColumn, nextRow)) continue;
            const auto at = std::size_t(nextRow) * std::size_t(picture.width) + std::size_t(nextColumn);
            if (seen[at] || PixelAt(picture, nextColumn, nextRow) == black) continue;
            // Marked when queued rather than when painted, so a pixel enters the queue once, and
            // the fill ends even if the new colour equals the old one.
            seen[at] = true;
            front.emplace_back(nextColumn, nextRow);
        }
    }
}

// The second picture copies the first, which works because imageTR_ is declared, and so
// initialised, before imBack_.
TTRHaritaFrame::TTRHaritaFrame() : imageTR_{mapPicture()}, imBack_{imageTR_}, cbBolge_{allRegions} {}

std::uint32_t TTRHaritaFrame::KimlikRengi(int plate) {
    // Plate 1 gives 0xFFFFFE and plate 81 gives 0xFFFFAE. Plate 0 would give white, the colour of
    // unfilled land, so it must not be used for a province.
    return 0xFFFF00 | std::uint32_t(255 - plate);
}

std::uint32_t TTRHaritaFrame::SinifRengi(int sinif) {
    if (sinif == 0) return white;
    // Green falls by 51 per class: class 1 is 0xFFCC00 and class 5 is 0xFF0000. Beyond 5 the
    // subtraction would turn negative.
    return 0xFF0000 | std::uint32_t(255 - 51 * sinif) << 8;
}

// An upper limit belongs to its own class: with limits 20, 40, 60 and 80, the value 20 is class 1
// and 20.5 is class 2. Whatever exceeds the fourth limit is class 5, even above the fifth.
int TTRHaritaFrame::Sinif(double value) const {
    if (value <= 0) return 0;
    for (int n = 1; n <= 4; ++n)
        if (value <= limits_[std::size_t(n)]) return n;
    return 5;
}

const TRSayi& TTRHaritaFrame::value(int plate) const {
    // Plate 0 wraps round to a huge index, so this one comparison catches it as well as a list
    // that is too short.
    const auto index = std::size_t(plate - 1);
    if (index >= Sayilar.size()) throw EListError{plate - 1};
    return Sayilar[index];
}

void TTRHaritaFrame::HaritaHazirla() {
    statistics_ = {};
    for (const auto& province : provinces()) {
        const double number = value(province.plate).Deger;
        // A number counts twice, for its own region and for the whole map. Largest and smallest
        // start at 0, so a region of positive values has 0 as its smallest.
        for (auto* statistics : {&statistics_[std::size_t(province.region)], &statistics_[allRegions]}) {
            statistics->total += number;
            statistics->largest = std::max(statistics->largest, number);
            statistics->smallest = std::min(statistics->smallest, number);
        }
        fillProvince(imBack_, province, KimlikRengi(province.plate));
    }
    Yenile();
}

void TTRHaritaFrame::SetBolge(int region) {
    // Checked before anything changes, so a refused region leaves the choice and the picture as
    // they were.
    if (region < 0 || region > allRegions) throw EListError{region};
    cbBolge_ = region;
    Yenile();
}

void TTRHaritaFrame::Yenile() {
    // The order matters: the old region is erased while lastPainted_ still names it, and the
    // limits are set before the scale and the fills that use them. Erasing is needed even for the
    // same region, since painting may skip provinces, which would keep their old colour.
    paintRegion(lastPainted_, true);
    computeLimits(cbBolge_);
    showScale();
    paintRegion(cbBolge_, false);
    lastPainted_ = cbBolge_;
    grpResimCaption_ = Baslik + " - " + std::string{regionName(cbBolge_)};
}

void TTRHaritaFrame::computeLimits(int region) {
    const auto& statistics = statistics_[std::size_t(region)];
    // For values from 0 to 103.7 the step is 20 and the limits are 20, 40, 60, 80 and 103.
    const double step = wholeAsInteger((statistics.largest - statistics.smallest) / 5);
    for (int n = 1; n <= 4; ++n) limits_[std::size_t(n)] = n * step;
    limits_[5] = wholeAsInteger(statistics.largest);
}

void TTRHaritaFrame::showScale() {
    for (int n = 1; n <= 5; ++n) {
        auto& panel = panels_[std::size_t(n - 1)];
        // With a largest value of 4 the step is 0, so the first four panels are hidden and the
        // fifth reads from 0 to 4; positive values then all fall into class 5.
        panel.Visible = limits_[std::size_t(n)] != 0;
        if (!panel.Visible) continue;
        panel.Color = SinifRengi(n);
        panel.Caption = valueText(limits_[std::size_t(n - 1)]) + " - " + valueText(limits_[std::size_t(n)]);
    }
}

/// Erasing paints every province of the region white; painting takes only the values whose record names the
/// province, unless every region is chosen, and charts them.
void TTRHaritaFrame::paintRegion(int region, bool erase) {
    if (!erase) bars_.clear();
    for (const auto& province : provinces()) {
        if (!inRegion(province, region)) continue;
        if (erase) {
            fillProvince(imageTR_, province, white);
            continue;
        }
        const auto& record = value(province.plate);
        // A skipped province stays white from the erasing and gets no bar.
        if (region != allRegions && record.TRSehirAdi != province.name) continue;
        fillProvince(imageTR_, province, SinifRengi(Sinif(record.Deger)));
        if (region != allRegions) bars_.push_back({record.Deger, ShortLabel(province), 0});
    }
    // The whole map is charted as one total per region instead of one bar per province.
    if (!erase && region == allRegions)
        for (int each = 0; each < allRegions; ++each)
            bars_.push_back({statistics_[std::size_t(each)].total, std::string{regionName(each)}, 0});
    // The colours start again after twelve bars, so the thirteenth has the colour of the first.
    for (std::size_t at = 0; at < bars_.size(); ++at) bars_[at].Color = seriesColours[at % seriesColours.size()];
}

int TTRHaritaFrame::IlBul(int x, int y) const {
    if (x < 0 || y < 0 || x >= imBack_.width || y >= imBack_.height) return 0;
    const auto pixel = PixelAt(imBack_, x, y);
    // Borders and sea match no plate's colour and give 0, as does a picture that has not been
    // prepared.
    for (const auto& province : provinces())
        if (KimlikRengi(province.plate) == pixel) return province.plate;
    return 0;
}

void TTRHaritaFrame::MouseDown(bool leftButton, int x, int y) {
    const int plate = IlBul(x, y);
    if (!leftButton || plate == 0) return;
    // Indexing by plate relies on the province table being in plate order, starting at 1.
    const auto& province = provinces()[std::size_t(plate - 1)];
    Hint = "İl: " + std::string{province.name} + "\n" + "Bölge: " + std::string{regionName(province.region)} + "\n" +
           "Değer: " + shownNumber(0, false, value(plate).Deger);
}

void TTRHaritaFrame::DblClick(int x, int y) {
    const int plate = IlBul(x, y);
    // Without a handler a double click does nothing.
    if (!OnIlSecildi || plate == 0) return;
    const auto& province = provinces()[std::size_t(plate - 1)];
    OnIlSecildi(std::string{province.name}, std::string{regionName(province.region)}, plate);
}

} // namespace talvoren
