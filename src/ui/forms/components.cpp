#include "ui/forms/components.hpp"

#include "ui/forms/class_names.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolButton>

namespace talvoren::ui {
namespace {

void collect(const QObject& owner, QList<QObject*>& components) {
    for (auto* child : owner.children()) {
        if (className(*child) == "TRehberBtn") continue;
        components << child;
        if (!inheritsFromClassName(*child, "TCustomRadioGroup")) collect(*child, components);
    }
}

void setCaption(QObject& component, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(&component))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&component))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&component))
        group->setTitle(text);
}

} // namespace

QString ActiveControlText() {
    auto* control = QApplication::focusWidget();
    if (control == nullptr) return {};
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* memo = qobject_cast<QTextEdit*>(control)) return memo->toPlainText();
    return control->property("text").toString();
}

QWidget* moduleMainForm() {
    for (auto* window : QApplication::topLevelWidgets())
        if (inheritsFromClassName(*window, "TBasGFrm")) return window;
    return nullptr;
}

int tagOf(const QObject& component) {
    return component.property("Tag").toInt();
}

void setTag(QObject& component, int tag) {
    component.setProperty("Tag", tag);
}

QList<QObject*> labelledComponents(const QObject& form) {
    QList<QObject*> components;
    collect(form, components);
    return components;
}

void applyTagTexts(QObject& component, const std::function<QString(int tag)>& text) {
    const int tag = tagOf(component);
    if (tag == 0) return;
    const auto caption = text(tag);
    if (auto* tool = qobject_cast<QToolButton*>(&component)) {
        tool->setText(caption);
        tool->setToolTip(QString{caption}.remove('&'));
        return;
    }
    setCaption(component, caption);
    if (component.isWidgetType())
        static_cast<QWidget&>(component).setToolTip(text(tag < 0 ? tag - 1 : tag + 1).remove('&'));
    if (auto* list = qobject_cast<QListWidget*>(&component))
        for (int index = 0; index < list->count(); ++index) list->item(index)->setText(text(tag + index));
    if (auto* combo = qobject_cast<QComboBox*>(&component))
        for (int index = 0; index < combo->count(); ++index) combo->setItemText(index, text(tag + index + 2));
}

QString captionOf(const QObject& component) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&component)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&component)) return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&component)) return group->title();
    if (component.isWidgetType() && static_cast<const QWidget&>(component).isWindow())
        return static_cast<const QWidget&>(component).windowTitle();
    return {};
}

QWidget* companionLabel(const QWidget& form, const QWidget& control) {
    auto name = control.objectName();
    if (name.isEmpty()) return nullptr;
    static const QRegularExpression numbered{"__.*\\d$"};
    if (name.contains(numbered)) name.chop(3);
    return form.findChild<QWidget*>(name + "_L");
}

bool isMarkedKind(const QWidget& control) {
    return qobject_cast<const QCheckBox*>(&control) != nullptr ||
           qobject_cast<const QRadioButton*>(&control) != nullptr;
}

QColor fontColour(const QWidget& control) {
    return control.palette().color(QPalette::WindowText);
}

void setFontColour(QWidget& control, const QColor& colour) {
    auto palette = control.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control.setPalette(palette);
}

void enableField(QWidget& control, bool on) {
    control.setEnabled(on);
    control.setBackgroundRole(on ? QPalette::Base : QPalette::Button);
}

bool isPlainKey(QEvent* event, int key) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key &&
           static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
}

} // namespace talvoren::ui
