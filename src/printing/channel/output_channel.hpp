#pragma once

#include "printing/channel/printer_definitions.hpp"
#include "printing/layout/layout.hpp"
#include "printing/page/page_model.hpp"

#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace talvoren {

class TAbstractDraftprint;

/// One item of a printed row.
struct TColsPrint {
    std::uint8_t column = 0; ///< From 0, in characters.
    std::uint8_t width = 0;
    std::string text;
    BasimStili style = BasimStili::normal;
    bool rightAligned = false;
};

/// A picture field and the file that its engine found for it; no field for a row without a picture.
struct PictureField {
    const TDizaynSaha* field = nullptr;
    std::string file;
};

/// The settings key that maps the ports PRN, LPT1, LPT2, COM1, COM2 and NUL to devices or files.
inline constexpr std::string_view portsKey = R"(Software\Kavrin\5.0\Yazici)";

/// The device or file that a port name stands for.
std::string PortYolu(std::string_view port);

/// Where the design engine's text printers send their rows: printer control text to a port, a file or a print queue,
/// text to a stream, or drawing operations to a page model (Windows graphic printing). One thread uses it.
class TKavPrinter {
public:
    /// Raises for a channel above 10, a definition file that cannot be read, and a port or file that cannot be opened.
    TKavPrinter(std::string_view printerCode, bool preview, std::uint16_t copies, const std::string& title,
                int printerIndex, int channel, const TBasimAyarlari& settings = {});
    /// Aborts a print queue's job or a remote client's print data that BelgeBitir did not end.
    ~TKavPrinter();
    TKavPrinter(const TKavPrinter&) = delete;
    TKavPrinter& operator=(const TKavPrinter&) = delete;

    bool Yaz(std::string_view text);
    bool SatirAtla(int count);
    bool SayfaBasla(std::int32_t layoutNumber);
    bool SayfaBitir();
    bool SayfaAt();
    /// `column` is where the row stands, and moves on.
    bool SatirYaz(const PictureField& picture, int& column, std::span<const TColsPrint> items);
    bool ResimBas(const PictureField& picture);
    /// Ends the print's document. The print queue's job, or a remote client's print data, is sent whole: its last block
    /// too, so that a failure there fails the print rather than the channel's destruction, which can tell nobody.
    /// Channel 8 shows its pages in the preview where the print asked for one and a window may open, and else writes
    /// them as a PDF to the file of its port (`GraphWin`). Raises when the document cannot be ended.
    void BelgeBitir();

    static TColsPrint KolonDoldur(int column, int width, bool rightAligned, BasimStili style, std::string text);
    static std::string MetniSigdir(std::string_view text, int width, bool rightAligned);

    bool WindowsBasimMi() const { return channel_ == PrintChannel::graphic; }
    bool AkisMi() const { return channel_ == PrintChannel::stream; }
    bool DosyaKanaliMi() const { return channelNumber(channel_) <= channelNumber(PrintChannel::nul); }
    void KonumSifirla() { position_ = 0; }

    PrintChannel channel() const { return channel_; }
    const PrinterControls& controls() const { return controls_; }
    /// What channel 9 collected.
    const std::string& stream() const { return stream_; }
    /// What channel 8 drew.
    const page::Document& pages() const { return pages_; }
    bool preview() const { return preview_; }

private:
    void open(std::string_view printerCode, bool preview, const std::string& title, int printerIndex);
    bool writeItem(const TColsPrint& item);
    void appendItem(const TColsPrint& item);
    void drawItem(const TColsPrint& item, int column);
    page::Font fontOf(BasimStili style) const;
    double pixelColumn(int column) const;

    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    PrintChannel channel_;
    std::uint16_t copies_;
    TBasimAyarlari settings_;
    PrinterControls controls_;
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::unique_ptr<TAbstractDraftprint> draft_;
    std::string stream_;
    page::Document pages_;
    std::string fontFamily_ = "Courier New";
    double position_ = 0; ///< Millimetres down the page of channel 8.
    bool preview_ = false;
};

} // namespace talvoren
