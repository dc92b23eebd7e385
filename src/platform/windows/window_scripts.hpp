#pragma once

#include "platform/windows/script_components.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

// What the windows' scripts need of the server, and what those scripts do to the windows. The server implements
// `WindowScripts`; the window library implements `DataMatrixScreen` for the script of a 2-D barcode reader.

namespace talvoren {

/// The parts of a 2-D code: product number, serial, expiry (six digits as printed) and lot.
struct DataMatrixParts {
    std::string gtin;
    std::string serial;
    std::string expiry;
    std::string lot;

    bool operator==(const DataMatrixParts&) const = default;
};

/// What a reader's script is given: the scanned text and the parts of its split.
struct DataMatrixRead {
    std::string barcode;
    DataMatrixParts parts;
};

/// The stored script of a form, or of one control of it; `recId` is -1 when none is stored.
struct BarcodeScript {
    std::int32_t recId = -1;
    std::string code;
};

/// Names the form a script is kept for, and the control (empty for a form-wide script).
struct BarcodeScriptKey {
    std::string form;
    std::string control;
};

/// A component of the active form: by its index among the form's direct child controls, or by its name.
using ComponentId = std::variant<std::int32_t, std::string>;
/// A grid: the first when empty, else by name or by index in the list sorted by name.
using GridId = std::variant<std::monostate, std::int32_t, std::string>;

/// The screen that a reader's script fills. Its failures reach the script as failures.
class DataMatrixScreen {
public:
    virtual ~DataMatrixScreen() = default;

    /// Keys in the key-sequence notation ("{TAB}", "^(g)", "abc") to the focused control.
    virtual void sendKeys(const std::string& keys) = 0;
    /// For the debug line of a sent key: the active form's caption and the active control's name (empty: none).
    virtual std::string activeFormCaption() const = 0;
    virtual std::string activeControlName() const = 0;
    virtual void writeControl(const ComponentId& control, const std::string& value) = 0;
    /// An empty column or row is the grid's current one.
    virtual void writeGridCell(const GridId& grid, std::optional<std::int32_t> column, std::optional<std::int32_t> row,
                               const std::string& value) = 0;
    virtual std::int32_t gridRowCount(const GridId& grid) const = 0;
    /// Ends the reader's loop of scans.
    virtual void finishReading() = 0;
    virtual void processMessages() = 0;
};

/// An object of the server that a window hands to a script editor; the window never looks inside.
class ScriptObjectHandle {
public:
    virtual ~ScriptObjectHandle() = default;
};

/// The scripts of the windows, served by the session of the calling thread.
class WindowScripts {
public:
    virtual ~WindowScripts() = default;

    /// Nothing when the text is no 2-D code of the four parts.
    virtual std::optional<DataMatrixParts> splitDataMatrix(const std::string& text) const = 0;

    virtual BarcodeScript loadBarcodeScript(const BarcodeScriptKey& key) const = 0;
    /// Updates the stored script, or stores a new one; gives the record as it is now kept. An administrator's alone.
    virtual BarcodeScript saveBarcodeScript(const BarcodeScriptKey& key, const BarcodeScript& script) = 0;
    virtual void deleteBarcodeScript(std::int32_t recId) = 0;

    /// Runs `code` with the read as the object "DataMatrix", which fills `screen` while it lives.
    virtual void runBarcodeScript(const std::string& code, const DataMatrixRead& read,
                                  const std::shared_ptr<DataMatrixScreen>& screen) = 0;
    /// A "DataMatrix" object with empty values, for the script editor.
    virtual std::shared_ptr<ScriptObjectHandle> newDataMatrix(const std::shared_ptr<DataMatrixScreen>& screen) = 0;
    /// The script root "KavrinCore" of the current session.
    virtual std::shared_ptr<ScriptObjectHandle> newScriptRoot() = 0;

    /// The script object of a component of a form, made by the wrapper of its class.
    virtual std::shared_ptr<ScriptObjectHandle> wrapComponent(const ComponentRef& /*component*/) {
        throw std::runtime_error{"The script wrappers of components are not available"};
    }
};

} // namespace talvoren
