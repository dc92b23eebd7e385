#pragma once

#include "platform/windows/report_main_windows.hpp"
#include "ui/forms/basis_form.hpp"

#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <memory>

namespace talvoren::ui {

class TBasisRaporForm;
class TQLRGridFRM;

/// The general report main form: the sheets as child windows, and the menus and tool bar whose commands the server's
/// form runs over the active sheet. It frees itself when closed, once every sheet has let it close.
class TGRapMForm final : public TBasisKavForm {
    Q_OBJECT

public:
    TGRapMForm(WindowHost& host, std::shared_ptr<ReportMainDesk> desk);
    ~TGRapMForm() override;

    QMdiArea& children() { return mdi_; }
    /// The active sheet's window, null when there is none.
    TBasisRaporForm* activeSheet() const;
    /// The active relational report grid, null when the active child is none.
    TQLRGridFRM* activeGrid() const;
    /// Shows the sheets that the form has made since, and the menus as they are now; every command ends with it.
    void refresh();

    /// Posted to the form before the sheet's font dialog opens: it brings "Format Cells" to the front.
    static constexpr auto FormatCellsToFront = static_cast<std::uint32_t>(Msg::formatCellsToFront);
    /// Sent by another module's main form: wParam is the atom of a file's name, which the form opens.
    static constexpr std::uint32_t OpenFile = 1099;

protected:
    void closeEvent(QCloseEvent* event) override;
    std::optional<std::int32_t> windowMessage(const WindowMessage& message) override;

private:
    QAction& item(QMenu& menu, const char* name, const QString& caption, ReportMainCommand command);
    QAction& tool(const char* name, const QString& caption, ReportMainCommand command);
    void run(ReportMainCommand command);
    /// The row height (mode 1) or column width (mode 0) dialog over the active sheet.
    void size(QMenu& menu, const char* name, const QString& caption, int mode);
    void chooseColour();
    void chooseFont();
    /// The printer set-up dialog `pdGenel`: the print queue of the form's sheets.
    void setUpPrinter();
    void listWindows();

    std::shared_ptr<ReportMainDesk> desk_;
    QMenuBar RaporMainMenu_{this};
    QToolBar tbRapor_{this};
    QMdiArea mdi_{this};
    QMenu* windows_ = nullptr;
    QAction* freeze_ = nullptr;
    QAction* executor_ = nullptr;
    QAction* printerSetUp_ = nullptr;
    QAction* designer_ = nullptr;
    bool closed_ = false;
};

} // namespace talvoren::ui
