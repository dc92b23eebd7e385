/*
 * Paints page documents to a PDF file, a printer or a picture in memory, and exports the function
 * that hands out the painter. The three ways differ in the device they prepare and the scale they
 * pass, then send each page through playPage. They share one mutex, held for the whole job, so a
 * long document keeps other threads waiting until it ends. The exported function starts the
 * toolkit before it returns the painter, since fonts and painting depend on it.
 */
#include "platform/base/mutex.hpp"
#include "printing/page/painter.hpp"
#include "printing/painter/page_player.hpp"
#include "printing/painter/toolkit.hpp"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace talvoren::painting {
namespace {

constexpr int resolution = 300;
constexpr double millimetresPerInch = 25.4;

/// Without a display the pages are painted offscreen: the environment tells the windows whether a person can see them.
bool hasDisplay() {
    // A variable that is set but empty counts as missing. QT_QPA_PLATFORM is among them so that a
    // platform chosen in the environment stands: the offscreen switch on the command line would
    // override it.
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
    return false;
}

/// Pages of sessions on several threads are painted one at a time: the toolkit paints on one thread at once.
class QtPagePainter : public PagePainter {
public:
    void writePdf(const page::Document& document, const std::filesystem::path& file) override {
        const MutexLock lock{mutex_};
        QPdfWriter writer{qt(file.string())};
        writer.setResolution(resolution);
        writer.setTitle(qt(document.title));
        writer.setCreator("TalvorenX");
        const QPageSize size{QSizeF{document.metrics.width, document.metrics.height}, QPageSize::Millimeter};
        // With no margins the origin is the corner of the paper, which is where the page's
        // millimetres are counted from.
        writer.setPageLayout(QPageLayout{size, QPageLayout::Portrait, QMarginsF{}, QPageLayout::Millimeter});
        // Declared after the writer and so destroyed before it, also when an exception leaves the
        // function: a painter must not outlive its device.
        QPainter painter;
        if (!painter.begin(&writer)) throw std::runtime_error{file.string() + " yazılamıyor."};
        for (std::size_t index = 0; index < document.pages.size(); ++index) {
            // Beginning the painter already opens the first page, so a new one is asked for only
            // from the second on.
            if (index > 0) writer.newPage();
            playPage(painter, document.pages[index], resolution / millimetresPerInch);
        }
        if (!painter.end()) throw std::runtime_error{file.string() + " yazılamıyor."};
    }

    void printPages(const page::Document& document, int printerIndex) override {
        const MutexLock lock{mutex_};
        // The index counts in the list as it stands at this call. With no printers installed every
        // index is refused.
        const auto printers = QPrinterInfo::availablePrinterNames();
        if (printerIndex < 0 || printerIndex >= printers.size())
            throw std::runtime_error{"List index out of bounds (" + std::to_string(printerIndex) + ")"};
        QPrinter printer{QPrinter::HighResolution};
        printer.setPrinterName(printers[printerIndex]);
        printer.setDocName(qt(document.title));
        const QPageSize size{QSizeF{document.metrics.width, document.metrics.height}, QPageSize::Millimeter};
        printer.setPageLayout(QPageLayout{size, QPageLayout::Portrait, QMarginsF{}, QPageLayout::Millimeter});
        // Puts the origin at the paper's corner instead of that of the printable area, so a page
        // lands where it does in the PDF.
        printer.setFullPage(true);
        QPainter painter;
        if (!painter.begin(&printer)) throw std::runtime_error{printers[printerIndex].toStdString() + " yazılamıyor."};
        // The resolution is the printer's own, known only once it is chosen: 600 dots an inch give
        // 23.62 to the millimetre.
        const double dotsPerMillimetre = printer.resolution() / millimetresPerInch;
        for (std::size_t index = 0; index < document.pages.size(); ++index) {
            if (index > 0 && !printer.newPage()) throw std::runtime_error{"Yazıcıya yeni sayfa gönderilemedi."};
            playPage(painter, document.pages[index], dotsPerMillimetre);
        }
        if (!painter.end()) throw std::runtime_error{printers[printerIndex].toStdString() + " yazılamıyor."};
    }

    Picture paintPicture(const page::Page& page, int width, int height) override {
        const MutexLock lock{mutex_};
        // The painter's own format: converting a large picture to another would start the toolkit's worker threads.
        QImage image{width, height, QImage::Format_RGB32};
        image.fill(Qt::white);
        QPainter painter{&image};
        painter.setRenderHint(QPainter::Antialiasing);
        playPage(painter, page, 1);
        // Painting has to be finished before the pixels are read below.
        painter.end();
        // Three bytes a pixel, packed without padding. The sides are widened before they are
        // multiplied: 30000 by 30000 by 3 is 2.7 billion, more than an int holds.
        Picture picture{width, height, Bytes(std::size_t(width) * std::size_t(height) * 3)};
        auto pixel = picture.rgb.begin();
        for (int row = 0; row < height; ++row) {
            // Rows are fetched one by one through the image, which stores four bytes a pixel
            // against the three written out.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            for (int column = 0; column < width; ++column) {
                *pixel++ = std::uint8_t(qRed(line[column]));
                *pixel++ = std::uint8_t(qGreen(line[column]));
                *pixel++ = std::uint8_t(qBlue(line[column]));
            }
        }
        return picture;
    }

private:
    Mutex mutex_;
};

} // namespace
} // namespace talvoren::painting

// The plain C name lets a loader find the function by name. The painter is created at the first
// call, belongs to this library and must not be deleted; later calls return the same one, and
// their locale changes nothing because the toolkit is already running. No failure is reported
// through whyNot, which is left empty.
extern "C" __attribute__((visibility("default"))) talvoren::PagePainter*
talvorenPagePainter(std::string& whyNot, const std::string& localeName) {
    whyNot.clear();
    talvoren::painting::startToolkit(!talvoren::painting::hasDisplay(), localeName);
    static talvoren::painting::QtPagePainter painter;
    return &painter;
}
