#pragma once

#include "core/port_bundle.hpp"
#include "platform/windows/window_host.hpp"
#include "platform/windows/window_library.hpp"
#include "platform/windows/window_scripts.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace talvoren {

class TXKavSet;
class TXQuery;
enum class TFieldType : std::uint8_t;

/// The scripts that forms run, served from the scripting floor.
class WindowScriptsPort : public Port, public WindowScripts {
public:
    static constexpr std::string_view library = "Form script kütüphanesi";
};

/// What a form's keys and system menu reach of the ledger integration: the module operation kind, and the voucher of
/// a form's record.
class FormLedgerPort : public Port {
public:
    static constexpr std::string_view library = "Muhasebe entegrasyonu";
    virtual void setOperationKind(const std::string& code) = 0;
    virtual bool voucherExists(const std::string& key) = 0;
    /// The record has a voucher that this user may no longer change, so the record is not deleted from its form.
    virtual bool voucherLocked(const std::string& key) = 0;
    virtual void openVoucher(const std::string& key) = 0;
};

/// The chart library, which draws a table's chart in the preview; served from the printing floor.
class ChartPort : public Port {
public:
    static constexpr std::string_view library = "KavChart.dll";
    virtual bool chartOfCells(const std::vector<std::vector<std::string>>& cells) = 0;
    virtual bool chartOfText(const std::string& text) = 0;
};

/// The session's saved-report list, which the module main forms offer; served from the reports floor.
class SavedReportsPort : public Port {
public:
    static constexpr std::string_view library = "Rapor listesi";
    virtual std::vector<SavedReport> entries() = 0;
    virtual void run(int index) = 0;
};

/// The session of the calling thread, as the windows see it. It keeps nothing, so one serves every window.
WindowHost& sessionWindowHost();

/// The windows of this process when the calling thread's session may open one: it waits for a person, a display can
/// be reached and the window library is there. Otherwise null, and `whyNot` says why.
WindowLibrary* sessionWindows(std::string* whyNot = nullptr);

/// A field of the dataset's current record for a control to show and edit; EDatabaseError for a missing field.
std::unique_ptr<BoundField> bindField(TXKavSet& dataset, std::string_view name);

/// How a control treats a field of this type.
BoundFieldKind boundFieldKind(TFieldType type);

} // namespace talvoren

namespace talvoren {

/// The query of a card, for the module main form's record buttons. It must not outlive the query.
std::unique_ptr<ToolbarDataset> toolbarDataset(TXQuery& query);

} // namespace talvoren
