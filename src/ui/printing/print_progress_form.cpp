/*
 * Shows the number, name and description of the layout being printed in a small window of fixed
 * size. The constructor places the controls at fixed coordinates and shows the window at once,
 * with its three fields still empty. A later call of show fills them and forces the painting,
 * without waiting for the event loop to get its turn. A request to close is refused, so the window
 * stays for as long as its owner keeps the object.
 */
#include "ui/printing/print_progress_form.hpp"

#include "ui/printing/form_texts.hpp"
#include "ui/resources/resource_library.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace talvoren::ui {
namespace {

constexpr int printModule = 29;

namespace message {
constexpr int caption = 217;
constexpr int number = 165;
constexpr int name = 218;
constexpr int description = 89;
} // namespace message

constexpr int labelLeft = 8;
constexpr int editLeft = 96;
constexpr int editHeight = 21;

// Sets both roles because a frame or label paints its ground from Window and a line edit from
// Base. A child widget does not fill its Window ground by default, hence the last call.
void whiteBackground(QWidget& widget) {
    auto colours = widget.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Base, Qt::white);
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}

} // namespace

TfrmShow::TfrmShow(WindowHost& host) : TBasisKavForm{host, nullptr, WithModule{-1, -1}} {
    setObjectName("frmShow");
    // A tool window with its system menu only, which shows without taking the focus from the person's window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(394, 159);
    const auto text = [&host](int number, const QString& standing) {
        return messageOr(host, number, printModule, standing);
    };
    setWindowTitle(text(message::caption, "Dizayn Basılıyor..."));

    Panel1_.setObjectName("Panel1");
    Panel1_.setGeometry(0, 0, width(), 37);
    whiteBackground(Panel1_);
    Image1_.setObjectName("Image1");
    Image1_.setGeometry(labelLeft, 2, 32, 32);
    Image1_.setPixmap(TKavrinResourceObj::instance().GetIcon("RAPORYAZICI").pixmap(32, 32));

    const std::tuple<QLabel*, const char*, int, int, QString> labels[] = {
        {&Label1_, "Label1", 46, message::number, "No"},
        {&Label2_, "Label2", 79, message::name, "Adı"},
        {&Label3_, "Label3", 113, message::description, "Açıklama"},
    };
    for (const auto& [label, name, top, number, standing] : labels) {
        label->setObjectName(name);
        label->setText(text(number, standing));
        auto bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setGeometry(labelLeft, top, editLeft - labelLeft, editHeight);
    }
    const std::tuple<QLineEdit*, const char*, int, int> edits[] = {
        {&Edit1_, "Edit1", 46, 94},
        {&Edit2_, "Edit2", 79, 94},
        {&Edit3_, "Edit3", 113, 292},
    };
    for (const auto& [edit, name, top, across] : edits) {
        edit->setObjectName(name);
        edit->setGeometry(editLeft, top, across, editHeight);
        edit->setFrame(false);
        edit->setEnabled(false);
        whiteBackground(*edit);
        // Disabled, the text keeps the colour of enabled text, so that it can be read.
        auto colours = edit->palette();
        colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
        colours.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        edit->setPalette(colours);
    }
    StatusBar1_.setObjectName("StatusBar1");
    StatusBar1_.setSizeGripEnabled(false);
    StatusBar1_.setGeometry(0, height() - 19, width(), 19);

    // Needs the fixed size set above: for 394 by 159 the centre of rect() is (196, 79), which is
    // taken off the screen's centre. Without a primary screen the position is left to the window
    // system.
    if (const auto* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Must be qualified, since this class's own show, which takes a sheet, hides the one without
    // arguments.
    QWidget::show();
}

void TfrmShow::show(const PrintProgressSheet& sheet) {
    Edit1_.setText(QString::number(sheet.number));
    Edit2_.setText(QString::fromStdString(sheet.name));
    Edit3_.setText(QString::fromStdString(sheet.description));
    // Paints now, then lets pending window events through. Clicks and keys stay queued, so the
    // person can't start another action from inside this call.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmShow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace talvoren::ui
