#include "scripting/barcode/data_matrix.hpp"

#include "core/services/process.hpp"
#include "platform/automation/binding.hpp"
#include "scripting/query/common_query.hpp"

namespace talvoren {
namespace {

using Self = TDataMatrix;

bool isEmptyArgument(const Variant& value) {
    return value.isEmpty() || value.isMissing() || value.isNull() || (value.isText() && value.toText().empty());
}

ComponentId componentOf(const Variant& id) {
    if (id.isNumber()) return id.toInt32();
    return id.toText();
}

GridId gridOf(const Variant& id) {
    if (isEmptyArgument(id)) return std::monostate{};
    if (id.isNumber()) return id.toInt32();
    return id.toText();
}

std::optional<std::int32_t> gridCellOf(const Variant& value) {
    if (isEmptyArgument(value)) return std::nullopt;
    return value.toInt32();
}

} // namespace

const Class& TDataMatrix::staticClass() {
    static const Class table =
        Class::of<Self>("IDataMatrix", "{D34A3071-EFED-4FB1-88D8-237C30C88EFB}")
            .method("TusYolla", &Self::TusYolla, "Keys", "Sends keys, as {TAB} or ^(g), to the focused control")
            .method(
                "Esc", [](Self& self) { self.TusYolla("{ESC}"); }, "Sends Escape")
            .method(
                "Enter", [](Self& self) { self.TusYolla("{ENTER}"); }, "Sends Enter")
            .method(
                "Tab", [](Self& self) { self.TusYolla("{TAB}"); }, "Sends Tab")
            .method(
                "F5", [](Self& self) { self.TusYolla("{F5}"); }, "Sends F5")
            .method(
                "F6", [](Self& self) { self.TusYolla("{F6}"); }, "Sends F6")
            .method(
                "Sag", [](Self& self) { self.TusYolla("{RIGHT}"); }, "Sends Right")
            .method(
                "Sol", [](Self& self) { self.TusYolla("{LEFT}"); }, "Sends Left")
            .method(
                "Yukari", [](Self& self) { self.TusYolla("{UP}"); }, "Sends Up")
            .method(
                "Asagi", [](Self& self) { self.TusYolla("{DOWN}"); }, "Sends Down")
            .method(
                "CtrlG", [](Self& self) { self.TusYolla("^(g)"); }, "Sends Ctrl+G")
            .property(
                "SeriNo", [](Self& self) { return self.read_.parts.serial; }, "The serial number")
            .property(
                "SonKullanmaTarihi", [](Self& self) { return self.read_.parts.expiry; }, "YYMMDD as printed")
            .property(
                "LotNo", [](Self& self) { return self.read_.parts.lot; }, "The lot number")
            .property(
                "GTIN", [](Self& self) { return self.read_.parts.gtin; }, "The product number")
            .property(
                "Barkod", [](Self& self) { return self.read_.barcode; }, "The whole scanned text")
            .method(
                "YeniSorgu", [](Self&) { return makeObject<TKavComQuery>(); }, "A query of its own")
            .method("KontrolaYaz", &Self::KontrolaYaz, "Control, Value",
                    "Writes into a control of the active form: by its index among the form's controls, or its name")
            .method("GrideYaz", &Self::GrideYaz, "Grid, Column, Row, Value",
                    "Writes a cell of a composite grid of the active form; empty is the first grid, the current cell")
            .method("OkumayiBitir", &Self::OkumayiBitir, "Ends the reader's scans")
            .method(
                "Bosluk", [](Self& self) { self.TusYolla(" "); }, "Sends a blank")
            .method("GridSatirSayisi", &Self::GridSatirSayisi, "Grid", "The rows of a composite grid")
            .build();
    return table;
}

DataMatrixScreen& TDataMatrix::screen() const {
    const auto screen = screen_.lock();
    if (!screen) throw EKavrinWarning{"The barcode reader is closed"};
    return *screen;
}

template <typename Call>
decltype(auto) TDataMatrix::onScreen(Call&& call) const {
    auto& target = screen();
    try {
        return call(target);
    } catch (const Exception&) {
        throw;
    } catch (const std::exception& failure) {
        throw EKavrinWarning{failure.what()};
    }
}

void TDataMatrix::TusYolla(const std::string& keys) {
    onScreen([&](DataMatrixScreen& target) {
        const auto control = target.activeControlName();
        DebugOutput("DM", target.activeFormCaption() + "." + (control.empty() ? "NULL" : control) + ".SendKey " + keys);
        target.sendKeys(keys);
        target.processMessages();
    });
}

void TDataMatrix::KontrolaYaz(const Variant& control, const std::string& value) {
    onScreen([&](DataMatrixScreen& target) { target.writeControl(componentOf(control), value); });
}

void TDataMatrix::GrideYaz(const Variant& grid, const Variant& column, const Variant& row, const std::string& value) {
    onScreen([&](DataMatrixScreen& target) {
        target.writeGridCell(gridOf(grid), gridCellOf(column), gridCellOf(row), value);
    });
}

std::int32_t TDataMatrix::GridSatirSayisi(const Variant& grid) {
    return onScreen([&](DataMatrixScreen& target) { return target.gridRowCount(gridOf(grid)); });
}

void TDataMatrix::OkumayiBitir() {
    onScreen([](DataMatrixScreen& target) { target.finishReading(); });
}

} // namespace talvoren
