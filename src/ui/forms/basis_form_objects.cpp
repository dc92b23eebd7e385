#include "ui/controls/db_edit.hpp"
#include "ui/controls/farsi_input.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/basis_form_parts.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/exception_event.hpp"
#include "ui/forms/warning.hpp"
#include "ui/resources/resource_library.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace talvoren::ui {

// What scripts reach of a form: its objects and values by name, its custom and system menus, its designers.

using namespace basis_form;

QVariant TBasisKavForm::NesneReferansi() {
    return QVariant::fromValue(static_cast<qint32>(Handle()));
}

QVariant TBasisKavForm::KontrolDegeri(int kind) {
    switch (kind) {
    case 12: return windowTitle();
    case 13: return ScriptSupportCustomMenu();
    case 15: return false;
    default: return {};
    }
}

void TBasisKavForm::KontrolDegeriAta(int, const QVariant&) {}

QString TBasisKavForm::NesneAdi(QObject* component) {
    if (component == nullptr) return {};
    if (component->isWidgetType() && qobject_cast<TBasisKavForm*>(component) != nullptr) return className(*component);
    return component->objectName();
}

QString TBasisKavForm::NesneBasligi(QObject* component) {
    if (component == nullptr) return {};
    auto text = captionOf(*component);
    if (text.isEmpty()) text = component->property("text").toString();
    if (text.isEmpty()) return {};
    return text.remove('&') + "(" + className(*component) + ")";
}

QObject* TBasisKavForm::NesneBul(const QString& name) {
    if (name == className(*this)) return this;
    return findChild<QObject*>(name);
}

QVariant TBasisKavForm::ScriptNesnesiBul(const QString& name) {
    auto* found = name == NesneAdi(this) ? this : findChild<QObject*>(name);
    return found != nullptr ? ScriptNesnesi(found) : QVariant{};
}

QVariant TBasisKavForm::ScriptNesnesi(QObject* component) {
    if (component == nullptr) return {};
    return hooks_.scriptObject(*this, *component);
}

void TBasisKavForm::OzelMenuOlustur(bool doNotAttach, const QString& lines) {
    if (!ScriptSupportCustomMenu()) return;
    OzelMenuKaldir();
    const auto entries = lines.trimmed().split(QRegularExpression{"\r?\n"}, Qt::SkipEmptyParts);
    if (entries.isEmpty()) return;
    auto* popup = new QMenu{this};
    popup->setObjectName("pmCustomPerForm");
    auto* parentItem = popup->addMenu(tagText(userOperationsMessage));
    parentItem->setObjectName("mnKullaniciIslemleri");
    for (const auto& entry : entries) {
        const auto equals = entry.indexOf('=');
        auto* item = parentItem->addAction(equals < 0 ? entry : entry.mid(equals + 1));
        item->setObjectName(equals < 0 ? entry : entry.left(equals).trimmed());
    }
    customMenu_ = popup;
    if (doNotAttach) return;
    if (auto* mainMenu = findChild<QMenuBar*>()) mainMenu->addMenu(parentItem);
}

void TBasisKavForm::OzelMenuKaldir() {
    if (!ScriptSupportCustomMenu()) return;
    const auto caption = tagText(userOperationsMessage);
    if (auto* mainMenu = findChild<QMenuBar*>())
        for (auto* action : mainMenu->actions())
            if (action->text() == caption) mainMenu->removeAction(action);
    delete customMenu_.data();
}

bool TBasisKavForm::IslemIzinli(const QVariant&) {
    return true;
}

void TBasisKavForm::SistemMenusuHazirla() {
    if (std::exchange(systemMenuBuilt_, true)) return;
    const auto session = host_.session();
    const auto addCommand = [this](SystemCommand command, int message, const char* bitmap) {
        systemMenu_.addSeparator();
        auto* item = systemMenu_.addAction(QIcon{glyphOf(hooks_.resourceBitmap(bitmap))}, tagText(message));
        item->setData(static_cast<int>(command));
        connect(item, &QAction::triggered, this, [this, command] {
            try {
                systemCommand(static_cast<int>(command));
            } catch (const std::exception& failure) {
                showFailure(failure);
            }
        });
    };
    if (session.formSecurity && NFDUygulanacak()) {
        // A user who may not design the form gets the design saved for him at once.
        if (session.administrator)
            addCommand(SystemCommand::formDesigner, formDesignerMessage, "NFD");
        else
            FormTasarimiAc(0);
    }
    if (session.administrator && session.scriptSystem && ScriptUygulanacak()) {
        addCommand(SystemCommand::scriptDesigner, scriptDesignerMessage, "KAVRINSCRIPT");
        ScriptUygulanacakAta(!IsScriptBypassKey(host_));
    }
    if (session.ledgerVouchers && dynamic_cast<IFormEntegrasyon*>(this) != nullptr)
        addCommand(SystemCommand::ledgerVoucher, ledgerVoucherMessage, "YEVMIYE");
}

void TBasisKavForm::systemCommand(int command) {
    switch (static_cast<SystemCommand>(command)) {
    case SystemCommand::formDesigner: FormTasarimiAc(1); break;
    case SystemCommand::scriptDesigner: ScriptTasarimiAc(); break;
    case SystemCommand::ledgerVoucher: openVoucher(); break;
    }
}

void TBasisKavForm::FormTasarimiAc(int mode) {
    hooks_.formDesigner(*this, mode);
}

bool TBasisKavForm::ScriptTasarimiAc() {
    const auto session = host_.session();
    if (!session.administrator || !session.scriptSystem) return false;
    return hooks_.scriptDesigner(*this);
}

void TBasisKavForm::openVoucher() {
    auto* integrated = dynamic_cast<IFormEntegrasyon*>(this);
    if (integrated == nullptr) return;
    const auto key = integrated->EntegRefKeyAl().toStdString();
    // MuhFisiVarMi: a record not yet posted has no voucher to open.
    if (host_.voucherExists(key)) host_.openVoucher(key);
}

void TBasisKavForm::YardimGoster() {
    hooks_.help(*this);
}

bool FormMuhFisiDegistirilebilir(QWidget& form) {
    auto* systemForm = qobject_cast<TBasisKavForm*>(&form);
    auto* integrated = dynamic_cast<IFormEntegrasyon*>(&form);
    return systemForm != nullptr && integrated != nullptr &&
           systemForm->host().voucherLocked(integrated->EntegRefKeyAl().toStdString());
}

bool IsScriptBypassKey(const WindowHost& host) {
    const auto session = host.session();
    return session.present && session.administrator &&
           QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

QWidget* StatusPanelAl(const QWidget& statusBar, int index) {
    QList<QWidget*> panels;
    for (auto* child : statusBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) panels << child;
    const auto count = static_cast<int>(panels.size());
    if (statusBar.property("RightToLeft").toBool()) index = count - index - 1;
    return index >= 0 && index < count ? panels[index] : nullptr;
}

TBasisKavForm* formHolding(const QWidget& widget) {
    for (auto* holder = const_cast<QWidget*>(&widget); holder != nullptr; holder = holder->parentWidget()) {
        if (auto* form = qobject_cast<TBasisKavForm*>(holder)) return form;
        if (holder->isWindow()) break;
    }
    return nullptr;
}

QString FormOrtakIslemTipi(const QWidget& form) {
    const auto* systemForm = qobject_cast<const TBasisKavForm*>(&form);
    return systemForm != nullptr ? systemForm->OrtakIslemTipi() : QString{};
}

} // namespace talvoren::ui
