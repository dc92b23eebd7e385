#pragma once

#include "platform/windows/window_scripts.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

/// What the script of a 2-D barcode reader is given as "DataMatrix": the read values, and the keys and writes by which
/// it fills the form that the reader was opened for. It holds the reader's screen weakly: once the reader is gone, the
/// members that reach the screen fail.
class TDataMatrix final : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TDataMatrix(DataMatrixRead read, std::weak_ptr<DataMatrixScreen> screen)
        : read_{std::move(read)}, screen_{std::move(screen)} {}

private:
    void TusYolla(const std::string& keys);
    void KontrolaYaz(const Variant& control, const std::string& value);
    void GrideYaz(const Variant& grid, const Variant& column, const Variant& row, const std::string& value);
    std::int32_t GridSatirSayisi(const Variant& grid);
    void OkumayiBitir();

    /// The reader's screen, or a warning that it is closed.
    DataMatrixScreen& screen() const;
    /// A failure of the screen reaches the script as a warning.
    template <typename Call>
    decltype(auto) onScreen(Call&& call) const;

    DataMatrixRead read_;
    std::weak_ptr<DataMatrixScreen> screen_;
};

} // namespace talvoren
