/*
 * Turns a failure that reached the end of an event into a message that names its file, and shows
 * it without waiting. installExceptionDisplay puts a handler into applicationExceptionEvent that
 * leads to IstisnaGoster; this builds the text with messageOf and opens a plain box where there is
 * no session, or else TKavExceptionForm with the details from detailsOf. The handler is out of its
 * slot while a failure is being shown and returns afterwards. messageOf writes the file label that
 * later steps search for, so both must keep the same layout.
 */
#include "ui/exceptions/exception_display.hpp"

#include "ui/forms/exception_event.hpp"

#include <cxxabi.h>

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace talvoren::ui {
namespace {

const QString libraryLine = QStringLiteral("DLLName=");
const QString fileLabel = QStringLiteral("File Name=");
const QString versionLabel = QStringLiteral("File Ver=");
const QString crlf = QStringLiteral("\r\n");

/// The last line that names the sibling library a failure came from, and where it stands.
std::optional<qsizetype> libraryLineOf(const QStringList& lines) {
    // The test comes before the decrement: three lines are visited as 2, 1, 0, and an empty list
    // ends at once.
    for (auto at = lines.size(); at-- > 0;)
        if (lines[at].startsWith(libraryLine, Qt::CaseInsensitive)) return at;
    return std::nullopt;
}

QString fileNameOf(const QString& path) {
    auto name = path.trimmed();
    // Without a separator both searches give -1, so the cut starts at 0 and keeps the whole name;
    // "C:\lib\abc.dll" becomes "ABC.DLL".
    name = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    return name.toUpper();
}

/// The failure's class as the suite names it: "EKavrinWarning", without the namespace it lives in here.
QString typeNameOf(const std::exception& failure) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status), &std::free};
    auto full = QString::fromLatin1(status == 0 && name ? name.get() : typeid(failure).name());
    // A failure raised with its cause is of the standard library's wrapper around the class that was raised.
    static const QRegularExpression nested{"^std::_Nested_exception<(.*)>$"};
    if (const auto match = nested.match(full); match.hasMatch()) full = match.captured(1);
    const auto at = full.lastIndexOf("::");
    // A template's name stays whole, because its last "::" may stand inside the arguments.
    return at < 0 || full.contains('<') ? full : full.mid(at + 2);
}

/// The failures that this one was raised for, innermost last.
QStringList causesOf(const std::exception& failure) {
    QStringList causes;
    const auto* nested = dynamic_cast<const std::nested_exception*>(&failure);
    // The test of nested_ptr is needed: rethrow_nested ends the program when no cause is held.
    while (nested != nullptr && nested->nested_ptr()) {
        try {
            nested->rethrow_nested();
        } catch (const std::exception& cause) {
            causes << QString::fromStdString(cause.what());
            nested = dynamic_cast<const std::nested_exception*>(&cause);
            // Goes on to the next cause past the break below, which ends the loop in the other
            // cases.
            continue;
        } catch (...) {
            // Swallowed: a cause that is no std::exception has no text to show, and the chain ends there.
        }
        break;
    }
    return causes;
}

QString detailsOf(const QString& message, QObject* source, const std::exception& failure) {
    QStringList lines;
    // messageOf puts the file label at the end, so the last occurrence is the right one even if
    // the failure's own text contains the label.
    const auto fileAt = message.lastIndexOf(fileLabel);
    if (fileAt >= 0) lines << message.mid(fileAt).split(crlf);
    if (auto* form = qobject_cast<QWidget*>(QApplication::activeWindow()))
        lines << "Form=" + className(*form) + " " + form->windowTitle();
    if (source != nullptr) lines << "Source=" + source->objectName() + "(" + className(*source) + ")";
    lines << "Class=" + typeNameOf(failure);
    for (const auto& cause : causesOf(failure)) lines << "Cause=" + cause;
    return lines.join('\n');
}

} // namespace

TKavExpEngine& TKavExpEngine::instance(WindowHost& host) {
    static TKavExpEngine engine{host};
    return engine;
}

TKavExpEngine::TKavExpEngine(WindowHost& host) : host_{host}, ownFile_{host.ownFile()} {}

bool TKavExpEngine::IslemIptalMi(const std::exception& failure) const {
    // A stopped operation is recognised by its text alone, whatever its class.
    return failure.what() == host_.abortText();
}

std::optional<QString> TKavExpEngine::messageOf(const std::exception& failure) const {
    if (IslemIptalMi(failure)) return std::nullopt;
    const auto text = QString::fromStdString(failure.what());
    // Line ends of all three kinds are accepted here and joined again as CRLF.
    auto lines = text.split(QRegularExpression{"\r\n|\n|\r"});
    auto file = QString::fromStdString(ownFile_.name);
    auto version = QString::fromStdString(ownFile_.version);
    // A sibling library's failure carries the one it was raised for, and names the library on its last line.
    const auto libraryAt =
        dynamic_cast<const std::nested_exception*>(&failure) != nullptr ? libraryLineOf(lines) : std::nullopt;
    if (libraryAt) {
        const auto library = lines[*libraryAt].mid(libraryLine.size());
        file = fileNameOf(library);
        version = QString::fromStdString(host_.libraryVersion(library.trimmed().toStdString()));
        lines.removeAt(*libraryAt);
    }
    // A nested failure with the text "Kayıt yok" and the last line "DLLName=C:\lib\abc.dll"
    // becomes "Kayıt yok", an empty line and "File Name=ABC.DLL", followed by the version line if
    // there is one.
    auto message = lines.join(crlf).trimmed() + crlf + crlf + fileLabel + file;
    if (!ownFile_.version.empty()) message += crlf + versionLabel + version;
    return message;
}

void TKavExpEngine::IstisnaGoster(QObject* source, const std::exception& failure) {
    // Puts the handler back on each way out, early returns and exceptions included. While the slot
    // is empty, TBasisKavForm::showFailure falls back to its own message box.
    struct Restore {
        ExceptionEvent& event;
        ExceptionEvent saved;
        ~Restore() { event = std::move(saved); }
    };
    auto& event = applicationExceptionEvent();
    const Restore restore{event, std::exchange(event, {})};
    const auto message = messageOf(failure);
    if (!message) return;
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    if (!host_.session().present) {
        auto* parent = qobject_cast<QWidget*>(QApplication::activeWindow());
        auto* box =
            new QMessageBox{QMessageBox::Critical, QApplication::applicationName(), *message, QMessageBox::Ok, parent};
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    ShowKavrinException(host_, source, *message, failure);
}

void ShowKavrinException(WindowHost& host, QObject* source, const QString& message, const std::exception& failure) {
    // Cuts off the file lines that messageOf added, since the details show them. If the label is
    // not found the index is -1, and left(-1) keeps the whole message.
    const auto mainText = message.left(message.lastIndexOf(crlf + crlf + fileLabel));
    auto* window = new TKavExceptionForm{host, mainText, detailsOf(message, source, failure)};
    // The window has no owner that would delete it, so closing must.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
}

void installExceptionDisplay(WindowHost& host) {
    auto& engine = TKavExpEngine::instance(host);
    // Capturing the engine by reference holds because it is a static that lives until the process
    // ends.
    applicationExceptionEvent() = [&engine](QObject* source, const std::exception& failure) {
        engine.IstisnaGoster(source, failure);
    };
}

void removeExceptionDisplay() {
    applicationExceptionEvent() = {};
}

TKavExceptionForm::TKavExceptionForm(WindowHost& host, const QString& message, const QString& details)
    : TBasisKavForm{host, nullptr, WithModule{}} {
    setObjectName("frmKavException");
    setWindowTitle(QString::fromUtf8("Hata"));
    icon.setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    lblMesaj.setObjectName("lblMesaj");
    lblMesaj.setText(message);
    lblMesaj.setWordWrap(true);
    lblMesaj.setTextInteractionFlags(Qt::TextSelectableByMouse);
    memDetay.setObjectName("memDetay");
    memDetay.setPlainText(details);
    memDetay.setReadOnly(true);
    memDetay.setVisible(false);
    memDetay.setMinimumHeight(110);
    btnDetay.setObjectName("btnDetay");
    btnDetay.setText(QString::fromUtf8("&Ayrıntılar"));
    btnDetay.setCheckable(true);
    // The height follows the size hint both ways, so hiding the details shrinks the window again;
    // the width stays as the user left it.
    connect(&btnDetay, &QPushButton::toggled, this, [this](bool shown) {
        memDetay.setVisible(shown);
        resize(width(), sizeHint().height());
    });
    btnTamam.setObjectName("btnTamam");
    btnTamam.setText("&Tamam");
    btnTamam.setDefault(true);
    connect(&btnTamam, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QGridLayout{this};
    layout->addWidget(&icon, 0, 0, Qt::AlignTop);
    layout->addWidget(&lblMesaj, 0, 1, 1, 3, Qt::AlignTop);
    layout->addWidget(&memDetay, 1, 0, 1, 4);
    layout->addWidget(&btnDetay, 2, 2);
    layout->addWidget(&btnTamam, 2, 3);
    // The message column takes the spare width, which keeps the two buttons at the right edge.
    layout->setColumnStretch(1, 1);
    resize(480, 160);
    btnTamam.setFocus();
}

} // namespace talvoren::ui
