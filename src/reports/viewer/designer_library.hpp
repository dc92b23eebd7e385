#pragma once

#include "core/services/window_host.hpp"
#include "reports/viewer/ports.hpp"

// Our lookup library's report designer and executor: the band templates of printing, edited in the template editor
// and run into the print preview.

namespace talvoren {

class BandTemplateDesigner final : public ReportDesignerLibraryPort {
public:
    /// The save dialog over the reports folder: a file that exists is edited, a new name starts a new template, and
    /// what the editor saves is written to that file.
    void OpenZDERDesigner() override;
    /// The open dialog over the reports folder; the chosen template runs into the preview.
    void OpenZDERExecutor() override;
    /// Lays the template out and shows its pages in the preview. Raises for a file that cannot be read or is no
    /// template, and where no window can open.
    void OpenZDERByFileName(const std::string& file) override;
};

/// The session's saved reports for the module main forms' menus, from the session's report list.
class SavedReports final : public SavedReportsPort {
public:
    std::vector<SavedReport> entries() override;
    void run(int index) override;
};

} // namespace talvoren
