// The screens of the 2-D barcode reader, its script entry form and the exception window, for form_viewer.

#include "core/services/window_host.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/barcode/barcode_script_form.hpp"
#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/exceptions/exception_display.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>
#include <string_view>

namespace talvoren {
namespace {

// Saved under the key below before the entry form is made, so that the form opens with a stored
// script instead of an empty one.
const char* const sampleScript = R"(' The lot goes into the line's grid, the product number into the item's field.
DataMatrix.KontrolaYaz "STOK_KODU", DataMatrix.GTIN
DataMatrix.GrideYaz "", 4, "", DataMatrix.LotNo
DataMatrix.Tab)";

/// Ends the program on Escape before the form hears it, so that the form does not ask whether to close.
class QuitOnEscape final : public QObject {
protected:
    // Installed on the application, it sees the events of every object. The type is tested before
    // the cast, as other events are no QKeyEvent. False passes an event on; true keeps Escape from
    // the form.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        QCoreApplication::exit(0);
        return true;
    }
};

} // namespace

std::optional<int> showBarcodeScreen(std::string_view name, int argc, char** argv) {
    // Unknown names return before the QApplication is made: a program can have just one, and the
    // caller may still need to make its own.
    if (name != "DataMatrixReader" && name != "BarcodeScript" && name != "ExceptionWindow") return std::nullopt;
    QApplication application{argc, argv};
    test::TestCompany demo;
    demo.addSample();
    auto ports = builtInLibraries();
    auto scripts = std::make_shared<FormScripts>();
    // The scripts are plugged in before the ports are moved into the session; the shared pointer
    // keeps them within reach for saving the sample.
    ports.plug<WindowScriptsPort>(scripts);
    const test::TestSession session{demo, std::move(ports)};
    auto& host = sessionWindowHost();

    if (name == "DataMatrixReader") {
        ui::TFrmKarekodBarkod reader{host, nullptr, ui::WithModule{}, nullptr, nullptr};
        reader.findChild<QLineEdit*>("nedtBarkod")->setText("0108699536090115211A2B3C4D5E17270630102024LOT07");
        reader.Doldur();
        reader.show();
        reader.activateWindow();
        return application.exec();
    }
    if (name == "BarcodeScript") {
        ui::TKavForm invoice{host, nullptr, ui::WithModule{}};
        invoice.setObjectName("frmFatura");
        const BarcodeScriptKey key{"TKavForm_DataMatrix", "STOK_KODU"};
        const auto stored = scripts->saveBarcodeScript(key, {-1, sampleScript});
        // The invoice and its control are declared before the entry form that refers to them, so
        // they are destroyed after it.
        QLineEdit control{&invoice};
        control.setObjectName("STOK_KODU");
        ui::TfrmKareBarkodScript entry{host, &invoice, key, stored, scripts->newDataMatrix({}), &control};
        QuitOnEscape quit;
        application.installEventFilter(&quit);
        entry.show();
        entry.activateWindow();
        return application.exec();
    }
    const auto message =
        ui::TKavExpEngine{host}.messageOf(std::runtime_error{"Cari hesap bulunamadı: M099\r\nFatura kaydedilemedi."});
    // Keeps the text before the first blank line. The single line break between the two sentences
    // does not end it; without a blank line indexOf gives -1, and left(-1) returns the whole text.
    ui::TKavExceptionForm window{host, message->left(message->indexOf("\r\n\r\n")),
                                 "File Name=LIBTALVOREN.SO\nFile Ver=1.0.0.0\nForm=TfrmFatura Satış Faturası\n"
                                 "Source=btnKaydet(TButton)\nClass=EKavrinWarning"};
    window.show();
    window.activateWindow();
    return application.exec();
}

} // namespace talvoren
