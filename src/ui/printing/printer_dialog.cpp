/*
 * Asks for a print queue in a modal dialog and returns its index, with -1 for the default printer.
 * The default takes the first row of the list, so a queue stands one row below its own index and
 * the number is shifted by one on the way in and back again on the way out.
 */
#include "ui/printing/printer_dialog.hpp"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace talvoren::ui {

std::optional<int> YaziciSec(QWidget* parent, const std::vector<std::string>& printers, int current) {
    QDialog pdGenel{parent};
    pdGenel.setObjectName("pdGenel");
    pdGenel.setWindowTitle(QStringLiteral("Yazıcı Ayarları"));
    auto* printer = new QComboBox{&pdGenel};
    printer->setObjectName("Yazici");
    printer->addItem(QStringLiteral("Varsayılan yazıcı"));
    for (const auto& name : printers) printer->addItem(QString::fromStdString(name));
    // With three queues, -1 selects row 0 and 2 selects row 3, while 3 or -2 is out of range and
    // selects the default. The cast keeps the comparison signed, as -1 would otherwise turn into a
    // huge number.
    printer->setCurrentIndex(current >= -1 && current < static_cast<int>(printers.size()) ? current + 1 : 0);
    auto* buttons = new QDialogButtonBox{QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &pdGenel};
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İ&ptal"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &pdGenel, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &pdGenel, &QDialog::reject);
    auto* layout = new QFormLayout{&pdGenel};
    layout->addRow(QStringLiteral("Yazıcı"), printer);
    layout->addRow(buttons);
    printer->setFocus();
    // Giving up returns no value, which the caller can tell from -1, the default printer.
    if (pdGenel.exec() != QDialog::Accepted) return std::nullopt;
    return printer->currentIndex() - 1;
}

} // namespace talvoren::ui
