#include "ui/forms/basis_form.hpp"
#include "ui/forms/class_names.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/scripting/component_kinds.hpp"
#include "ui/sheets/sheet_view.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace talvoren::ui::scripting {
namespace {

// Stand-ins for the published properties that the class library's controls have and the toolkit's name otherwise.
struct StandInProperty {
    const char* name;
    bool (*applies)(const QObject& object);
    std::function<ComponentValue(QObject&)> get;
    std::function<void(QObject&, const ComponentValue&)> set;
};

bool anyWidget(const QObject& object) {
    return object.isWidgetType();
}
template <typename T>
bool isA(const QObject& object) {
    return qobject_cast<const T*>(&object) != nullptr;
}
bool isTextControl(const QObject& object) {
    return isA<QLineEdit>(object) || isA<QPlainTextEdit>(object) || isA<QTextEdit>(object) || isA<QComboBox>(object);
}
bool isMemo(const QObject& object) {
    return isA<QPlainTextEdit>(object) || isA<QTextEdit>(object);
}

QWidget& widget(QObject& object) {
    return static_cast<QWidget&>(object);
}

} // namespace

QString windowText(QObject& object) {
    // A memo's window text parts its lines as the class library's does.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&object)) return memo->toPlainText().replace('\n', "\r\n");
    if (auto* memo = qobject_cast<QTextEdit*>(&object)) return memo->toPlainText().replace('\n', "\r\n");
    if (auto* edit = qobject_cast<QLineEdit*>(&object)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(&object)) return combo->currentText();
    return captionOf(object);
}

void setWindowText(QObject& object, const QString& text) {
    const auto lines = QString{text}.replace("\r\n", "\n").replace('\r', '\n');
    if (auto* edit = qobject_cast<QLineEdit*>(&object))
        edit->QLineEdit::setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(&object))
        memo->setPlainText(lines);
    else if (auto* memo = qobject_cast<QTextEdit*>(&object))
        memo->setPlainText(lines);
    else if (auto* combo = qobject_cast<QComboBox*>(&object))
        combo->setCurrentText(text);
}

namespace {

QStringList memoLines(QObject& object) {
    auto text = windowText(object);
    if (text.isEmpty()) return {};
    return text.split("\r\n");
}

void setMemoLines(QObject& object, const QStringList& lines) {
    setWindowText(object, lines.join("\r\n"));
}

QStringList comboItems(QObject& object) {
    auto& combo = static_cast<QComboBox&>(object);
    QStringList items;
    for (int index = 0; index < combo.count(); ++index) items << combo.itemText(index);
    return items;
}

void setComboItems(QObject& object, const QStringList& items) {
    auto& combo = static_cast<QComboBox&>(object);
    const auto chosen = combo.currentIndex();
    combo.clear();
    combo.addItems(items);
    combo.setCurrentIndex(chosen < items.size() ? chosen : -1);
}

/// The place in its parent's order of Tab, from 0, among the siblings that take the focus by Tab.
int tabOrderOf(QWidget& control) {
    auto* parent = control.parentWidget();
    if (parent == nullptr) return -1;
    int order = 0;
    for (auto* next = parent->nextInFocusChain(); next != parent && next != nullptr; next = next->nextInFocusChain()) {
        if (next == &control) return order;
        if (next->parentWidget() == parent && (next->focusPolicy() & Qt::TabFocus) != 0) ++order;
    }
    return -1;
}

void setTabOrderOf(QWidget& control, std::int64_t order) {
    if (order < -1 || order > 32767) throw std::range_error{"Range check error"};
    auto* parent = control.parentWidget();
    if (parent == nullptr || order < 0) return;
    QList<QWidget*> siblings;
    for (auto* next = parent->nextInFocusChain(); next != parent && next != nullptr; next = next->nextInFocusChain())
        if (next->parentWidget() == parent && next != &control && (next->focusPolicy() & Qt::TabFocus) != 0)
            siblings << next;
    siblings.insert(std::min<qsizetype>(order, siblings.size()), &control);
    for (qsizetype index = 1; index < siblings.size(); ++index)
        QWidget::setTabOrder(siblings[index - 1], siblings[index]);
}

const std::vector<StandInProperty>& standInProperties() {
    static const std::vector<StandInProperty> table{
        {"Left", anyWidget, [](QObject& o) -> ComponentValue { return std::int64_t{widget(o).x()}; },
         [](QObject& o, const ComponentValue& v) { widget(o).move(int(wholeOf(v)), widget(o).y()); }},
        {"Top", anyWidget, [](QObject& o) -> ComponentValue { return std::int64_t{widget(o).y()}; },
         [](QObject& o, const ComponentValue& v) { widget(o).move(widget(o).x(), int(wholeOf(v))); }},
        {"Width", anyWidget, [](QObject& o) -> ComponentValue { return std::int64_t{widget(o).width()}; },
         [](QObject& o, const ComponentValue& v) { widget(o).resize(int(wholeOf(v)), widget(o).height()); }},
        {"Height", anyWidget, [](QObject& o) -> ComponentValue { return std::int64_t{widget(o).height()}; },
         [](QObject& o, const ComponentValue& v) { widget(o).resize(widget(o).width(), int(wholeOf(v))); }},
        {"Visible", anyWidget, [](QObject& o) -> ComponentValue { return !widget(o).isHidden(); },
         [](QObject& o, const ComponentValue& v) { widget(o).setVisible(flagOf(v)); }},
        {"Enabled", anyWidget, [](QObject& o) -> ComponentValue { return widget(o).isEnabled(); },
         [](QObject& o, const ComponentValue& v) { widget(o).setEnabled(flagOf(v)); }},
        {"Hint", anyWidget, [](QObject& o) -> ComponentValue { return widget(o).toolTip().toStdString(); },
         [](QObject& o, const ComponentValue& v) { widget(o).setToolTip(textOf(v)); }},
        {"ShowHint", anyWidget,
         [](QObject& o) -> ComponentValue {
             const auto shown = o.property("ShowHint");
             return shown.isValid() ? shown.toBool() : true;
         },
         [](QObject& o, const ComponentValue& v) { o.setProperty("ShowHint", flagOf(v)); }},
        {"Caption", [](const QObject& o) { return !isTextControl(o) && o.isWidgetType(); },
         [](QObject& o) -> ComponentValue { return captionOf(o).toStdString(); },
         [](QObject& o, const ComponentValue& v) {
             if (auto* button = qobject_cast<QAbstractButton*>(&o))
                 button->setText(textOf(v));
             else if (widget(o).isWindow())
                 widget(o).setWindowTitle(textOf(v));
             else
                 o.setProperty("text", textOf(v));
         }},
        {"Text", isTextControl, [](QObject& o) -> ComponentValue { return windowText(o).toStdString(); },
         [](QObject& o, const ComponentValue& v) { setWindowText(o, textOf(v)); }},
        {"Color", anyWidget,
         [](QObject& o) -> ComponentValue {
             return colourValue(widget(o).palette().color(widget(o).backgroundRole()));
         },
         [](QObject& o, const ComponentValue& v) {
             auto palette = widget(o).palette();
             palette.setColor(widget(o).backgroundRole(), colourOf(wholeOf(v)));
             widget(o).setPalette(palette);
             widget(o).setAutoFillBackground(true);
         }},
        {"Font", anyWidget, [](QObject& o) -> ComponentValue { return fontComponent(o); }, {}},
        {"Canvas", anyWidget, [](QObject& o) -> ComponentValue { return canvasComponent(widget(o)); }, {}},
        {"TabStop", anyWidget,
         [](QObject& o) -> ComponentValue { return (widget(o).focusPolicy() & Qt::TabFocus) != 0; },
         [](QObject& o, const ComponentValue& v) {
             const auto policy = widget(o).focusPolicy();
             widget(o).setFocusPolicy(flagOf(v) ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                : Qt::FocusPolicy(policy & ~Qt::TabFocus));
         }},
        {"TabOrder", anyWidget, [](QObject& o) -> ComponentValue { return std::int64_t{tabOrderOf(widget(o))}; },
         [](QObject& o, const ComponentValue& v) { setTabOrderOf(widget(o), wholeOf(v)); }},
        {"ReadOnly", [](const QObject& o) { return isA<QLineEdit>(o) || isMemo(o); },
         [](QObject& o) -> ComponentValue { return o.property("readOnly").toBool(); },
         [](QObject& o, const ComponentValue& v) { o.setProperty("readOnly", flagOf(v)); }},
        {"MaxLength", isA<QLineEdit>,
         [](QObject& o) -> ComponentValue { return std::int64_t{static_cast<QLineEdit&>(o).maxLength()}; },
         [](QObject& o, const ComponentValue& v) { static_cast<QLineEdit&>(o).setMaxLength(int(wholeOf(v))); }},
        {"Lines", isMemo, [](QObject& o) -> ComponentValue { return linesComponent(o, memoLines, setMemoLines); }, {}},
        {"WordWrap", isMemo, [](QObject& o) -> ComponentValue { return o.property("lineWrapMode").toInt() != 0; },
         [](QObject& o, const ComponentValue& v) { o.setProperty("lineWrapMode", flagOf(v) ? 1 : 0); }},
        {"Items",
         isA<QComboBox>,
         [](QObject& o) -> ComponentValue { return linesComponent(o, comboItems, setComboItems); },
         {}},
        {"ItemIndex", isA<QComboBox>,
         [](QObject& o) -> ComponentValue { return std::int64_t{static_cast<QComboBox&>(o).currentIndex()}; },
         [](QObject& o, const ComponentValue& v) { static_cast<QComboBox&>(o).setCurrentIndex(int(wholeOf(v))); }},
        {"DropDownCount", isA<QComboBox>,
         [](QObject& o) -> ComponentValue { return std::int64_t{static_cast<QComboBox&>(o).maxVisibleItems()}; },
         [](QObject& o, const ComponentValue& v) { static_cast<QComboBox&>(o).setMaxVisibleItems(int(wholeOf(v))); }},
        {"Sorted", isA<QComboBox>, [](QObject& o) -> ComponentValue { return o.property("Sorted").toBool(); },
         [](QObject& o, const ComponentValue& v) {
             o.setProperty("Sorted", flagOf(v));
             if (flagOf(v)) static_cast<QComboBox&>(o).model()->sort(0);
         }},
        {"AutoComplete", isA<QComboBox>,
         [](QObject& o) -> ComponentValue {
             const auto value = o.property("AutoComplete");
             return value.isValid() ? value.toBool() : true;
         },
         [](QObject& o, const ComponentValue& v) { o.setProperty("AutoComplete", flagOf(v)); }},
        {"AutoCloseUp", isA<QComboBox>, [](QObject& o) -> ComponentValue { return o.property("AutoCloseUp").toBool(); },
         [](QObject& o, const ComponentValue& v) { o.setProperty("AutoCloseUp", flagOf(v)); }},
    };
    return table;
}

const StandInProperty* standInProperty(const QObject& object, const std::string& name) {
    for (const auto& property : standInProperties())
        if (QString::fromUtf8(property.name).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0 &&
            property.applies(object))
            return &property;
    return nullptr;
}

bool sameName(const char* declared, const std::string& asked) {
    return QString::fromLatin1(declared).compare(QString::fromStdString(asked), Qt::CaseInsensitive) == 0;
}

/// A property of the object's meta-object under a name of the suite, which begins with a capital.
std::optional<QMetaProperty> publishedProperty(const QObject& object, const std::string& name) {
    const auto* meta = object.metaObject();
    for (int index = 0; index < meta->propertyCount(); ++index) {
        const auto property = meta->property(index);
        if (QChar{property.name()[0]}.isUpper() && sameName(property.name(), name)) return property;
    }
    return std::nullopt;
}

std::optional<QByteArray> dynamicProperty(const QObject& object, const std::string& name) {
    for (const auto& declared : object.dynamicPropertyNames())
        if (QChar{declared[0]}.isUpper() && sameName(declared.constData(), name)) return declared;
    return std::nullopt;
}

ComponentValue valueOf(const QVariant& value, QObject& holder, const char* propertyName) {
    if (!value.isValid() || value.isNull()) {
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) return std::monostate{};
    }
    const auto type = value.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        auto* object = value.value<QObject*>();
        if (object == nullptr) return std::monostate{};
        return scriptComponent(*object);
    }
    switch (type.id()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar: return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: return static_cast<std::int64_t>(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::QColor: return colourValue(value.value<QColor>());
    case QMetaType::QFont: return fontComponent(holder, QString::fromLatin1(propertyName));
    case QMetaType::QStringList: {
        const QByteArray name{propertyName};
        return linesComponent(
            holder, [name](QObject& o) { return o.property(name.constData()).toStringList(); },
            [name](QObject& o, const QStringList& lines) { o.setProperty(name.constData(), lines); });
    }
    default: break;
    }
    if (type.flags().testFlag(QMetaType::IsEnumeration)) return value.toLongLong();
    return value.toString().toStdString();
}

QVariant toolkitValue(const ComponentValue& value, QMetaType type) {
    switch (type.id()) {
    case QMetaType::Bool: return flagOf(value);
    case QMetaType::Double:
    case QMetaType::Float: return realOf(value);
    case QMetaType::QString: return textOf(value);
    case QMetaType::QColor: return colourOf(wholeOf(value));
    case QMetaType::QStringList: return textOf(value).split('\n');
    default: break;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        if (std::holds_alternative<std::monostate>(value)) return QVariant::fromValue<QObject*>(nullptr);
        const auto* component = std::get_if<ComponentRef>(&value);
        auto* object = component != nullptr && *component ? objectOf(**component) : nullptr;
        if (object == nullptr) throw EKavrinWarning{"Invalid property value"};
        QVariant converted = QVariant::fromValue(object);
        if (!converted.convert(type)) throw EKavrinWarning{"Invalid property value"};
        return converted;
    }
    if (type.id() == QMetaType::Int || type.flags().testFlag(QMetaType::IsEnumeration)) {
        QVariant whole{static_cast<int>(wholeOf(value))};
        if (type.id() != QMetaType::Int) whole.convert(type);
        return whole;
    }
    QVariant converted = textOf(value);
    if (std::holds_alternative<std::int64_t>(value)) converted = QVariant{qlonglong(wholeOf(value))};
    if (std::holds_alternative<double>(value)) converted = QVariant{realOf(value)};
    if (std::holds_alternative<bool>(value)) converted = QVariant{flagOf(value)};
    if (!converted.convert(type)) throw EKavrinWarning{"Invalid property value"};
    return converted;
}

// Events: a signal of the system's classes under the suite's name, or one of the toolkit's that stands in for it.
struct StandInEvent {
    const char* name;
    QMetaMethod (*signal)(const QObject& object);
};

template <typename T, typename Signal>
QMetaMethod signalOf(const QObject& object, Signal signal) {
    return qobject_cast<const T*>(&object) != nullptr ? QMetaMethod::fromSignal(signal) : QMetaMethod{};
}

const std::array standInEvents{
    StandInEvent{"OnClick", [](const QObject& o) { return signalOf<QAbstractButton>(o, &QAbstractButton::clicked); }},
    StandInEvent{"OnChange",
                 [](const QObject& o) {
                     if (isA<QLineEdit>(o)) return QMetaMethod::fromSignal(&QLineEdit::textChanged);
                     if (isA<QPlainTextEdit>(o)) return QMetaMethod::fromSignal(&QPlainTextEdit::textChanged);
                     return signalOf<QComboBox>(o, &QComboBox::currentIndexChanged);
                 }},
};

/// The events that every control of the class library has; one without a toolkit signal never has a handler.
constexpr std::array controlEvents{"OnClick",    "OnDblClick", "OnEnter",     "OnExit",      "OnKeyDown",
                                   "OnKeyPress", "OnKeyUp",    "OnMouseDown", "OnMouseMove", "OnMouseUp"};

bool isControlEvent(const QObject& object, const std::string& name) {
    return object.isWidgetType() &&
           std::ranges::any_of(controlEvents, [&](const char* event) { return sameName(event, name); });
}

QMetaMethod eventSignal(const QObject& object, const std::string& name) {
    const auto* meta = object.metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const auto method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && sameName(method.name().constData(), name)) return method;
    }
    for (const auto& event : standInEvents)
        if (sameName(event.name, name))
            if (auto signal = event.signal(object); signal.isValid()) return signal;
    return {};
}

/// Whether a handler is connected: the toolkit tells only the object's own class, so the check is reached through it.
struct SignalProbe : QObject {
    static bool connected(const QObject& object, const QMetaMethod& signal) {
        constexpr auto check = &SignalProbe::isSignalConnected;
        return (object.*check)(signal);
    }
};

/// Its arguments: the sender where the event names one, else what the toolkit gives for nothing.
void emitWithSender(QObject& object, const QMetaMethod& signal) {
    std::vector<QVariant> values;
    std::array<QGenericArgument, 10> arguments{};
    for (int index = 0; index < signal.parameterCount() && index < 10; ++index) {
        const auto type = signal.parameterMetaType(index);
        if (type.flags().testFlag(QMetaType::PointerToQObject)) {
            QVariant sender = QVariant::fromValue(&object);
            if (!sender.convert(type)) sender = QVariant{type};
            values.push_back(sender);
        } else {
            values.emplace_back(type);
        }
    }
    for (std::size_t index = 0; index < values.size(); ++index)
        arguments[index] = QGenericArgument{values[index].typeName(), values[index].constData()};
    const auto invoked =
        signal.invoke(&object, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                      arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    if (!invoked) throw EKavrinWarning{"The event " + signal.name().toStdString() + " cannot be run by a script"};
}

/// A component is a named object; the toolkit's own parts ("qt_...") and nameless helpers are none.
bool isComponent(const QObject& object) {
    const auto name = object.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

[[noreturn]] void noSuchProperty(const std::string& name) {
    throw EKavrinWarning{"Property " + name + " does not exist"};
}

[[noreturn]] void invalidTypecast() {
    throw EKavrinWarning{"Invalid class typecast"};
}

[[noreturn]] void noSuchMember(const std::string& name) {
    throw EKavrinWarning{"Unknown name: " + name};
}

std::int64_t wholeOf(const ComponentValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? -1 : 0;
    if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(std::llround(*real));
    if (const auto* text = std::get_if<std::string>(&value)) {
        bool read = false;
        const auto whole = QString::fromStdString(*text).trimmed().toLongLong(&read);
        if (!read) throw EKavrinWarning{"'" + *text + "' is not a valid integer value"};
        return whole;
    }
    if (std::holds_alternative<std::monostate>(value)) return 0;
    throw EKavrinWarning{"Invalid variant type conversion"};
}

bool flagOf(const ComponentValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        const auto word = QString::fromStdString(*text).trimmed();
        if (word.compare("True", Qt::CaseInsensitive) == 0) return true;
        if (word.compare("False", Qt::CaseInsensitive) == 0) return false;
    }
    return wholeOf(value) != 0;
}

QString textOf(const ComponentValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&value)) return QString::number(*real, 'g', 15);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("True") : QStringLiteral("False");
    if (std::holds_alternative<std::monostate>(value)) return {};
    throw EKavrinWarning{"Invalid variant type conversion"};
}

double realOf(const ComponentValue& value) {
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* text = std::get_if<std::string>(&value)) {
        bool read = false;
        const auto number = QString::fromStdString(*text).trimmed().toDouble(&read);
        if (!read) throw EKavrinWarning{"'" + *text + "' is not a valid floating point value"};
        return number;
    }
    return static_cast<double>(wholeOf(value));
}

QColor colourOf(std::int64_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xFF000000U) == 0xFF000000U) {
        // The system colours by the class library's numbers, as the toolkit's palette has them.
        static const std::array<QPalette::ColorRole, 25> roles{
            QPalette::Dark,       QPalette::Window,     QPalette::Highlight,
            QPalette::Window,     QPalette::Window,     QPalette::Base,
            QPalette::Shadow,     QPalette::WindowText, QPalette::ButtonText,
            QPalette::WindowText, QPalette::Mid,        QPalette::Mid,
            QPalette::Dark,       QPalette::Highlight,  QPalette::HighlightedText,
            QPalette::Button,     QPalette::Dark,       QPalette::PlaceholderText,
            QPalette::ButtonText, QPalette::WindowText, QPalette::Light,
            QPalette::Shadow,     QPalette::Midlight,   QPalette::ToolTipText,
            QPalette::ToolTipBase};
        const auto number = bits & 0xFFU;
        return QApplication::palette().color(number < roles.size() ? roles[number] : QPalette::Window);
    }
    return QColor{int(bits & 0xFFU), int((bits >> 8) & 0xFFU), int((bits >> 16) & 0xFFU)};
}

std::int64_t colourValue(const QColor& colour) {
    return std::int64_t{colour.red()} | std::int64_t{colour.green()} << 8 | std::int64_t{colour.blue()} << 16;
}

const ComponentValue& argument(const ComponentValues& arguments, std::size_t index) {
    if (index >= arguments.size()) throw EKavrinWarning{"Not enough arguments"};
    return arguments[index];
}

QObject& ObjectComponent::object() const {
    if (object_.isNull()) throw EKavrinWarning{"The component of this script object no longer exists"};
    return *object_;
}

std::vector<std::string> ObjectComponent::classChain() const {
    std::vector<std::string> chain;
    for (const auto& name : ui::classChain(object())) chain.push_back(name.toStdString());
    return chain;
}

std::string ObjectComponent::name() const {
    return object().objectName().toStdString();
}

std::int32_t ObjectComponent::tag() const {
    return tagOf(object());
}

void ObjectComponent::setTag(std::int32_t tag) {
    ui::setTag(object(), tag);
}

bool ObjectComponent::hasProperty(const std::string& name) const {
    auto& target = object();
    return publishedProperty(target, name) || standInProperty(target, name) != nullptr || dynamicProperty(target, name);
}

ComponentValue ObjectComponent::property(const std::string& name) const {
    auto& target = object();
    if (const auto property = publishedProperty(target, name))
        return valueOf(property->read(&target), target, property->name());
    if (const auto* standIn = standInProperty(target, name)) return standIn->get(target);
    if (const auto declared = dynamicProperty(target, name))
        return valueOf(target.property(declared->constData()), target, declared->constData());
    noSuchProperty(name);
}

void ObjectComponent::setProperty(const std::string& name, const ComponentValue& value) {
    auto& target = object();
    if (const auto property = publishedProperty(target, name)) {
        if (!property->isWritable()) throw EKavrinWarning{"Property " + name + " is read-only"};
        if (!property->write(&target, toolkitValue(value, property->metaType())))
            throw EKavrinWarning{"Invalid property value"};
        return;
    }
    if (const auto* standIn = standInProperty(target, name)) {
        if (!standIn->set) throw EKavrinWarning{"Property " + name + " is read-only"};
        standIn->set(target, value);
        return;
    }
    if (const auto declared = dynamicProperty(target, name)) {
        target.setProperty(declared->constData(),
                           toolkitValue(value, target.property(declared->constData()).metaType()));
        return;
    }
    noSuchProperty(name);
}

bool ObjectComponent::hasEvent(const std::string& name) const {
    auto& target = object();
    return eventSignal(target, name).isValid() || isControlEvent(target, name);
}

void ObjectComponent::callEvent(const std::string& name) {
    auto& target = object();
    const auto signal = eventSignal(target, name);
    if (!signal.isValid()) {
        if (!isControlEvent(target, name)) noSuchProperty(name);
        return;
    }
    if (SignalProbe::connected(target, signal)) emitWithSender(target, signal);
}

std::vector<ComponentRef> ObjectComponent::components() const {
    std::vector<ComponentRef> owned;
    for (auto* child : object().children())
        if (isComponent(*child)) owned.push_back(scriptComponent(*child));
    return owned;
}

ComponentRef ObjectComponent::owner() const {
    auto* parent = object().parent();
    return parent != nullptr ? scriptComponent(*parent) : nullptr;
}

bool ObjectComponent::sameAs(const ScriptComponent& other) const {
    const auto* component = dynamic_cast<const ObjectComponent*>(&other);
    return component != nullptr && component->target() == &object();
}

ComponentValue ObjectComponent::call(const std::string& member, const ComponentValues& arguments) {
    auto& target = object();
    if (auto result = controlMember(target, member, arguments)) return std::move(*result);
    noSuchMember(member);
}

namespace {

constexpr const char* externalQueryKey = "_externalQueryObject";

TXGrid& queryGrid(QObject& object) {
    auto* grid = qobject_cast<TXGrid*>(&object);
    if (grid == nullptr) invalidTypecast();
    return *grid;
}

} // namespace

std::shared_ptr<ScriptObjectHandle> ObjectComponent::externalQuery() const {
    return queryGrid(object()).property(externalQueryKey).value<std::shared_ptr<ScriptObjectHandle>>();
}

void ObjectComponent::setExternalQuery(std::shared_ptr<GridDataset> dataset,
                                       std::shared_ptr<ScriptObjectHandle> object) {
    auto& grid = queryGrid(this->object());
    grid.SetExternalQuery(std::move(dataset));
    grid.setProperty(externalQueryKey, QVariant::fromValue(object));
}

SheetBook* ObjectComponent::sheetBook() {
    auto* view = qobject_cast<TSheetView*>(&object());
    if (view == nullptr) return nullptr;
    view->refreshSoon();
    return view->book();
}

ReportWindowDesk* ObjectComponent::reportDesk() {
    auto* view = qobject_cast<TSheetView*>(&object());
    if (view == nullptr) return nullptr;
    for (auto* holder = view->parent(); holder != nullptr; holder = holder->parent()) {
        if (auto* window = qobject_cast<ui::TBasisRaporForm*>(holder)) {
            // A command may change the book, which the view then shows once the script's call is done.
            view->refreshSoon();
            return &window->desk();
        }
    }
    return nullptr;
}

QObject& PartComponent::holder() const {
    if (holder_.isNull()) throw EKavrinWarning{"The component of this script object no longer exists"};
    return *holder_;
}

const PartComponent::Property* PartComponent::find(const std::string& name) const {
    for (const auto& property : properties_)
        if (sameName(property.name, name)) return &property;
    return nullptr;
}

ComponentValue PartComponent::property(const std::string& name) const {
    const auto* found = find(name);
    if (found == nullptr) noSuchProperty(name);
    return found->get(holder());
}

void PartComponent::setProperty(const std::string& name, const ComponentValue& value) {
    const auto* found = find(name);
    if (found == nullptr) noSuchProperty(name);
    if (!found->set) throw EKavrinWarning{"Property " + name + " is read-only"};
    found->set(holder(), value);
}

ComponentValue PartComponent::call(const std::string& member, const ComponentValues& arguments) {
    if (auto result = callPart(member, arguments)) return std::move(*result);
    noSuchMember(member);
}

std::optional<ComponentValue> PartComponent::callPart(const std::string&, const ComponentValues&) {
    return std::nullopt;
}

ComponentRef fontComponent(QObject& holder, const QString& property) {
    const QByteArray name = property.toLatin1();
    const auto read = [name](QObject& o) {
        return name.isEmpty() ? static_cast<QWidget&>(o).font() : o.property(name.constData()).value<QFont>();
    };
    const auto change = [name, read](QObject& o, const std::function<void(QFont&)>& edit) {
        auto font = read(o);
        edit(font);
        if (name.isEmpty())
            static_cast<QWidget&>(o).setFont(font);
        else
            o.setProperty(name.constData(), font);
    };
    using P = PartComponent::Property;
    return std::make_shared<PartComponent>(
        holder, std::vector<std::string>{"TFont", "TGraphicsObject", "TPersistent", "TObject"},
        std::vector<P>{
            {"Name", [read](QObject& o) -> ComponentValue { return read(o).family().toStdString(); },
             [change](QObject& o, const ComponentValue& v) { change(o, [&](QFont& f) { f.setFamily(textOf(v)); }); }},
            {"Size", [read](QObject& o) -> ComponentValue { return std::int64_t{read(o).pointSize()}; },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setPointSize(int(wholeOf(v))); });
             }},
            {"Bold", [read](QObject& o) -> ComponentValue { return read(o).bold(); },
             [change](QObject& o, const ComponentValue& v) { change(o, [&](QFont& f) { f.setBold(flagOf(v)); }); }},
            {"Italic", [read](QObject& o) -> ComponentValue { return read(o).italic(); },
             [change](QObject& o, const ComponentValue& v) { change(o, [&](QFont& f) { f.setItalic(flagOf(v)); }); }},
            {"Underline", [read](QObject& o) -> ComponentValue { return read(o).underline(); },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setUnderline(flagOf(v)); });
             }},
            {"Strikethrough", [read](QObject& o) -> ComponentValue { return read(o).strikeOut(); },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setStrikeOut(flagOf(v)); });
             }},
            {"Weight", [read](QObject& o) -> ComponentValue { return std::int64_t{read(o).bold() ? 700 : 400}; },
             [change](QObject& o, const ComponentValue& v) {
                 change(o, [&](QFont& f) { f.setBold(wholeOf(v) >= 600); });
             }},
        });
}

ComponentRef linesComponent(QObject& holder, std::function<QStringList(QObject&)> read,
                            std::function<void(QObject&, const QStringList&)> write) {
    using P = PartComponent::Property;
    return std::make_shared<PartComponent>(
        holder, std::vector<std::string>{"TStrings", "TPersistent", "TObject"},
        std::vector<P>{
            {"Text",
             [read = std::move(read)](QObject& o) -> ComponentValue { return read(o).join("\r\n").toStdString(); },
             [write = std::move(write)](QObject& o, const ComponentValue& v) {
                 auto text = textOf(v).replace("\r\n", "\n").replace('\r', '\n');
                 if (text.endsWith('\n')) text.chop(1);
                 write(o, text.isEmpty() ? QStringList{} : text.split('\n'));
             }}});
}

} // namespace talvoren::ui::scripting

namespace talvoren::ui {

ComponentRef scriptComponent(QObject& object) {
    return std::make_shared<scripting::ObjectComponent>(object);
}

QObject* objectOf(const ScriptComponent& component) {
    const auto* wrapped = dynamic_cast<const scripting::ObjectComponent*>(&component);
    return wrapped != nullptr ? wrapped->target() : nullptr;
}

QVariant scriptObjectOf(TBasisKavForm& form, QObject& component) {
    return QVariant::fromValue(form.host().scripts().wrapComponent(scriptComponent(component)));
}

} // namespace talvoren::ui
