#pragma once

#include "core/services/window_host.hpp"

namespace talvoren {

/// The scripts of the windows: the 2-D barcode scripts kept in KAVRINSCRIPT of the system database, run with a
/// "DataMatrix" object, and the script root that a script editor is given.
class FormScripts final : public WindowScriptsPort {
public:
    std::optional<DataMatrixParts> splitDataMatrix(const std::string& text) const override;

    BarcodeScript loadBarcodeScript(const BarcodeScriptKey& key) const override;
    BarcodeScript saveBarcodeScript(const BarcodeScriptKey& key, const BarcodeScript& script) override;
    void deleteBarcodeScript(std::int32_t recId) override;

    void runBarcodeScript(const std::string& code, const DataMatrixRead& read,
                          const std::shared_ptr<DataMatrixScreen>& screen) override;
    std::shared_ptr<ScriptObjectHandle> newDataMatrix(const std::shared_ptr<DataMatrixScreen>& screen) override;
    std::shared_ptr<ScriptObjectHandle> newScriptRoot() override;
    std::shared_ptr<ScriptObjectHandle> wrapComponent(const ComponentRef& component) override;
};

} // namespace talvoren
