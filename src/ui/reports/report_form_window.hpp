#pragma once

#include "platform/windows/report_windows.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/sheets/sheet_view.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <string>

namespace talvoren::ui {

/// The report viewer: the report's sheet, filled while the server's worker runs, with the menu "Rapor Seçenekleri"
/// and its tool bar, both shown as the report's form says. The worker's calls run on this window's event loop; closing
/// the window stops a worker still running. It frees itself when closed.
class TBasisRaporForm : public TBasisKavForm {
    Q_OBJECT

public:
    TBasisRaporForm(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk);
    ~TBasisRaporForm() override;

    TSheetView& RaporBook() { return RaporBook_; }
    /// The server's form behind the window; a script's commands over the sheet reach it here.
    ReportWindowDesk& desk() { return *desk_; }
    /// Shows the sheet, the menus and the status as the form has them now.
    void refresh();
    /// How often the form drew the person's attention.
    int flashes() const { return flashes_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool KeyDown(QKeyEvent& key) override;
    std::optional<std::int32_t> windowMessage(const WindowMessage& message) override;

    /// Shows what the form says of its menus; a descendant adds its own.
    virtual void present(const ReportWindowState& state);
    /// An item of a menu, and the tool button of the same role, which run the command.
    QAction& item(QMenu& menu, const char* name, const QString& caption, ReportCommand command);
    QAction& button(const char* name, const QString& caption, ReportCommand command);
    void run(ReportCommand command);

    QMenuBar& mnRaporMain() { return mnRaporMain_; }
    QToolBar& tbRapor() { return tbRapor_; }

private:
    class SheetWatcher;

    void drain();
    void refreshSoon();
    void finish();
    bool clipboardKey(int key);
    void flash();

    std::shared_ptr<ReportWindowDesk> desk_;
    QMenuBar mnRaporMain_{this};
    QMenu mnRapSec_{QStringLiteral("Rapor Seçenekleri"), this};
    QToolBar tbRapor_{this};
    QWidget Panel1_{this};
    TSheetView RaporBook_{&Panel1_};
    QWidget pnlAlt_{&Panel1_};
    QStatusBar RaporStatus_{&pnlAlt_};
    QProgressBar frmOlcek_{&pnlAlt_};
    std::unique_ptr<SheetWatcher> watcher_;
    QTimer refreshTimer_;
    /// What this window last put on the desktop's clipboard: pasting it takes the book's own clipboard.
    std::string given_;
    bool draining_ = false;
    bool closeWanted_ = false;
    bool closed_ = false;
    bool shown_ = false;
    bool minimised_ = false;
    int flashes_ = 0;
};

/// The report sheet form: the viewer with the commands over its sheet (print, preview, save, page set-up, cell format,
/// zoom, freeze panes, find and replace).
class TRaporForm final : public TBasisRaporForm {
    Q_OBJECT

public:
    TRaporForm(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk);

protected:
    void present(const ReportWindowState& state) override;

private:
    void mnKaydetClick();

    std::string saveFilter_;
};

/// The open or save dialog of the report forms, over the host's window.
std::optional<ReportFileAnswer> chooseReportFileIn(WindowHost& host, const ReportFileSheet& sheet);

/// Opens the window of a report form, the sheet form's where the desk has its commands.
void openReportWindow(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk);

} // namespace talvoren::ui
