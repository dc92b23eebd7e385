#pragma once

#include "platform/base/pictures.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace talvoren {

/// One value of the map: the n-th record is the value of the province with plate number n, whatever its name says.
struct TRSayi {
    std::string TRSehirAdi; ///< Up to 100 characters.
    double Deger = 0;
};

/// A panel of the colour scale, "from - to".
struct TRSkalaPaneli {
    bool Visible = false;
    std::uint32_t Color = 0; ///< 0xRRGGBB.
    std::string Caption;
};

/// A bar of the chart of the chosen region, at positions 1, 2, 3...
struct TRCubuk {
    double Deger = 0;
    std::string Etiket;
    std::uint32_t Color = 0; ///< 0xRRGGBB, the series' own for its place.
};

/// The map frame without a toolkit: the province pictures, the statistics, the class limits, the scale and the bars.
/// The visible picture `imageTR` shows the chosen region in its class colours; the hidden `imBack` holds each
/// province in a colour of its own, for the hit test.
class TTRHaritaFrame {
public:
    using TOnIlSecildi = std::function<void(const std::string& TRIl, const std::string& TRBolge, int SehirKodu)>;

    TTRHaritaFrame();

    /// Fills every province of the hidden picture with its own colour and gathers the statistics, then refreshes.
    /// Raises the list's index error when fewer than 81 values were given.
    void HaritaHazirla();
    /// The region combo box changed, or the map was prepared: paints the chosen region, its scale and its bars.
    void Yenile();
    /// Chooses a region (0 to 7) in the combo box and refreshes.
    void SetBolge(int region);
    int Bolge() const { return cbBolge_; }

    /// The plate number of the province at that place of the picture, 0 for none.
    int IlBul(int x, int y) const;
    /// A left press on a province shows its name, region and value in the hint; anything else keeps the hint.
    void MouseDown(bool leftButton, int x, int y);
    void DblClick(int x, int y);

    std::vector<TRSayi> Sayilar;
    std::string Baslik;
    std::string Hint;
    TOnIlSecildi OnIlSecildi;

    const Picture& imageTR() const { return imageTR_; }
    const Picture& imBack() const { return imBack_; }
    /// t1 to t5; t0 is 0.
    double Sinir(int n) const { return limits_.at(static_cast<std::size_t>(n)); }
    const std::array<TRSkalaPaneli, 5>& Paneller() const { return panels_; }
    const std::vector<TRCubuk>& Cubuklar() const { return bars_; }
    const std::string& grpResimCaption() const { return grpResimCaption_; }

    /// The identifying colour of a plate number in the hidden picture, and the colour of a value class 0 to 5.
    static std::uint32_t KimlikRengi(int plate);
    static std::uint32_t SinifRengi(int sinif);
    /// The class 0 to 5 of a value under the present limits.
    int Sinif(double value) const;

private:
    struct Statistics {
        double largest = 0;
        double smallest = 0;
        double total = 0;
    };

    const TRSayi& value(int plate) const;
    void computeLimits(int region);
    void showScale();
    void paintRegion(int region, bool erase);

    Picture imageTR_;
    Picture imBack_;
    int cbBolge_;
    int lastPainted_ = 0;
    std::array<Statistics, 8> statistics_{};
    std::array<double, 6> limits_{};
    std::array<TRSkalaPaneli, 5> panels_{};
    std::vector<TRCubuk> bars_;
    std::string grpResimCaption_;
};

/// A number as the scale's captions and the chart's marks write it, so that the two read alike.
std::string valueText(double value);

/// Fills the area round a point with a colour, up to black or the picture's edge.
void FloodFill(Picture& picture, int x, int y, std::uint32_t colour);
/// 0xRRGGBB of a pixel.
std::uint32_t PixelAt(const Picture& picture, int x, int y);

} // namespace talvoren
