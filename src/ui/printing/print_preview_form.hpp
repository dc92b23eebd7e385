#pragma once

#include "platform/windows/print_windows.hpp"
#include "printing/page/page_model.hpp"
#include "ui/forms/basis_form.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

namespace talvoren::ui {

/// Shows recorded pages: turns, zooms and pans them, prints a range of them, saves them as a PDF or as pictures, and,
/// over the server's desk, in its other formats or by mail.
class TfrmPrintPreview final : public TBasisKavForm {
    Q_OBJECT

public:
    TfrmPrintPreview(WindowHost& host, const PrintPreviewSheet& sheet);

    /// The page shown, from 0.
    int shownPage() const { return shown_; }
    double zoomFactor() const { return factor_; }
    /// Page `index` as the paint box shows it, on white.
    QImage pagePicture(int index) const;

    void showPage(int index);
    /// Runs the preview's layout for the zoom list's item.
    void layOut();
    /// Saves every page under the chosen file's name; the chosen name is asked for when it is empty.
    void saveJpeg(QString chosen = {});
    /// Saves the pages as one PDF file; the chosen name is asked for when it is empty.
    void savePdf(QString chosen = {});
    /// Saves each page as a picture of `format` ("BMP", "PNG", ...) at 150 dots an inch, named as the chosen file
    /// with the page's number from 1 before its extension.
    void savePictures(const QString& format, QString chosen = {});
    /// Has the desk write the pages in its format at `index`; the chosen name is asked for when it is empty.
    void exportPages(int index, QString chosen = {});
    /// The picture formats that the toolkit writes here, of BMP, TIFF, PNG and GIF.
    static QStringList pictureFormats();
    /// Prints through the print dialog; raises "NO PRINTERS AVAILABLE" where there is no printer.
    bool print();
    static bool printersInstalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintPage(QPainter& painter, int index, QSize size) const;
    void zoomChange();
    void zoomAt(QPoint point, bool zoomIn);
    /// False when the device could not be written.
    bool printRange(QPagedPaintDevice& printer, int first, int last) const;
    /// The file chosen in the save dialog under that filter; empty when the person gave up.
    QString chooseFile(const QString& filter, const QString& suffix);

    const page::Document& pages_;
    PrintPreviewDesk* desk_;
    bool landscape_;
    int shown_ = 0;
    double factor_ = 1;
    int printPage_ = -1;
    bool dragging_ = false;
    QPoint dragStart_;

    QToolButton tbSakla_{this};
    QMenu PopupMenu1_{this};
    QToolButton btnPrint_{this};
    QToolButton tbFirst_{this};
    QToolButton tbPrev_{this};
    QToolButton tbNext_{this};
    QToolButton tbLast_{this};
    QSpinBox PageNum_{this};
    QComboBox cmbZoomBox_{this};
    QToolButton tbGridView_{this};
    QToolButton ZoomCursorBut_{this};
    QToolButton btnPan_{this};
    QButtonGroup tools_{this};
    QToolButton btnSigdir_{this};
    QToolButton btnEnineSigdir_{this};
    QPushButton CloseBut_{"&Kapat", this};
    QScrollArea ScrollBox1_{this};
    QWidget* ContainPanel_;
    QWidget* PagePanel_;
    QWidget* PB1_;
    QStatusBar statusBar_{this};
    QLabel pagePanel_{this};
    QLabel zoomPanel_{this};
    QLabel hintPanel_{this};
};

} // namespace talvoren::ui
