/*
 * Lets scripts read, write and raise members of Qt objects under capitalised names, ignoring case.
 * A property name can resolve in three places: a table of getters and setters for widgets, the
 * capitalised properties of the meta-object, and capitalised dynamic properties. Each of these
 * lookups reports a miss as null or nullopt, so the caller sets their order. valueOf turns a
 * QVariant into a script value, and toolkitValue goes back towards the type that a property wants.
 * eventSignal finds the signal behind an event name, and emitWithSender invokes such a signal with
 * arguments it makes up itself.
 */
#include "ui/scripting/object_members.hpp"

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

namespace talvoren::ui::scripting::members {

namespace {

bool anyWidget(const QObject& object) {
    return object.isWidgetType();
}
// True for T and for classes derived from it. An instance such as isA<QComboBox> has the signature
// of StandInProperty::applies, so the table below can use it directly as a row's test.
template <typename T>
bool isA(const QObject& object) {
    return qobject_cast<const T*>(&object) != nullptr;
}
// Decides between the rows "Text" and "Caption": a control that passes has the first, and another
// widget has the second.
bool isTextControl(const QObject& object) {
    return isA<QLineEdit>(object) || isA<QPlainTextEdit>(object) || isA<QTextEdit>(object) || isA<QComboBox>(object);
}
bool isMemo(const QObject& object) {
    return isA<QPlainTextEdit>(object) || isA<QTextEdit>(object);
}

// The cast is unchecked. It holds because the table rows that call this apply to widgets alone; a
// new row that uses it needs a test which implies isWidgetType().
QWidget& widget(QObject& object) {
    return static_cast<QWidget&>(object);
}

// An empty text has to return early: split would give a list of one empty string, so an empty memo
// would count one line instead of none. "a\r\nb" gives two lines, and setMemoLines joins with the
// same separator.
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
    // The index is saved first because clear() resets it, and filling an empty box may select its
    // first item. Setting it again at the end covers both. With index 4 and three new items the
    // box ends with no selection (-1); with index 1 it stays on the second item, whatever its text
    // is now.
    const auto chosen = combo.currentIndex();
    combo.clear();
    combo.addItems(items);
    combo.setCurrentIndex(chosen < items.size() ? chosen : -1);
}

/// The place in its parent's order of Tab, from 0, among the siblings that take the focus by Tab.
int tabOrderOf(QWidget& control) {
    // Without a parent there are no siblings to count, so the answer is -1, the same as for a
    // control that the chain does not reach.
    auto* parent = control.parentWidget();
    if (parent == nullptr) return -1;
    int order = 0;
    // The focus chain is a ring that also runs through the children of siblings, so the walk ends
    // on coming back to the parent and counts direct children alone. For a chain of A, B without
    // Tab focus, then C, the answer for C is 1. The control itself is found before its own focus
    // policy is looked at.
    for (auto* next = parent->nextInFocusChain(); next != parent && next != nullptr; next = next->nextInFocusChain()) {
        if (next == &control) return order;
        if (next->parentWidget() == parent && (next->focusPolicy() & Qt::TabFocus) != 0) ++order;
    }
    return -1;
}

void setTabOrderOf(QWidget& control, std::int64_t order) {
    // -1 passes the range check but changes nothing, so the value that tabOrderOf gives for a
    // control without a place can be written back without an error.
    if (order < -1 || order > 32767) throw std::range_error{"Range check error"};
    auto* parent = control.parentWidget();
    if (parent == nullptr || order < 0) return;
    QList<QWidget*> siblings;
    for (auto* next = parent->nextInFocusChain(); next != parent && next != nullptr; next = next->nextInFocusChain())
        if (next->parentWidget() == parent && next != &control && (next->focusPolicy() & Qt::TabFocus) != 0)
            siblings << next;
    // The control was left out of the list above, so the order is its final place. Among A and B,
    // order 1 gives A, control, B; order 5 is cut to 2 and puts it last.
    siblings.insert(std::min<qsizetype>(order, siblings.size()), &control);
    // setTabOrder moves its second widget to just behind its first. The pairs therefore have to
    // run from front to back, so that each one builds on a place already settled.
    for (qsizetype index = 1; index < siblings.size(); ++index)
        QWidget::setTabOrder(siblings[index - 1], siblings[index]);
}

// The table is built on the first call and not changed afterwards, so the pointers that
// standInProperty returns stay valid. A row whose set is empty ("Font", "Canvas", "Lines",
// "Items") has no setter; test it before calling, as an empty std::function throws. "Visible"
// reads the widget's own hidden flag, so a control on a hidden parent still answers true.
// "WordWrap" treats line wrap mode 0 as off and others as on.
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
             // The flag lives on the object as a dynamic property. Until a script sets it the
             // property is invalid, which must read as true; a plain toBool() would give false.
             const auto shown = o.property("ShowHint");
             return shown.isValid() ? shown.toBool() : true;
         },
         [](QObject& o, const ComponentValue& v) { o.setProperty("ShowHint", flagOf(v)); }},
        {"Caption", [](const QObject& o) { return !isTextControl(o) && o.isWidgetType(); },
         [](QObject& o) -> ComponentValue { return captionOf(o).toStdString(); },
         [](QObject& o, const ComponentValue& v) {
             // The order of the tests matters for what the text lands on: a button's own text,
             // then a window's title, and for other widgets the property "text". Where a class
             // declares no such property, setProperty keeps the value as a dynamic one.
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
             // A child widget does not paint its own background by default, so without this the
             // new palette colour could stay unseen.
             widget(o).setAutoFillBackground(true);
         }},
        {"Font", anyWidget, [](QObject& o) -> ComponentValue { return fontComponent(o); }, {}},
        {"Canvas", anyWidget, [](QObject& o) -> ComponentValue { return canvasComponent(widget(o)); }, {}},
        {"TabStop", anyWidget,
         [](QObject& o) -> ComponentValue { return (widget(o).focusPolicy() & Qt::TabFocus) != 0; },
         [](QObject& o, const ComponentValue& v) {
             // Just the Tab bit is changed. A control with Qt::StrongFocus that loses its tab stop
             // can still take the focus by a click, and gets Tab back when the flag is set again.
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
             // Setting true sorts the items that are in the box at that moment; setting false
             // leaves their order as it stands.
             if (flagOf(v)) static_cast<QComboBox&>(o).model()->sort(0);
         }},
        {"AutoComplete", isA<QComboBox>,
         [](QObject& o) -> ComponentValue {
             // As with ShowHint, a flag that was not set yet reads as true, whereas "AutoCloseUp"
             // below starts as false.
             const auto value = o.property("AutoComplete");
             return value.isValid() ? value.toBool() : true;
         },
         [](QObject& o, const ComponentValue& v) { o.setProperty("AutoComplete", flagOf(v)); }},
        {"AutoCloseUp", isA<QComboBox>, [](QObject& o) -> ComponentValue { return o.property("AutoCloseUp").toBool(); },
         [](QObject& o, const ComponentValue& v) { o.setProperty("AutoCloseUp", flagOf(v)); }},
    };
    return table;
}

} // namespace

// Both the name and the row's test have to match, so "Items" on a line edit gives null just like
// an unknown name. The first matching row wins, which matters if a name is ever given two rows for
// different classes.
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
        // The capital keeps the toolkit's own properties out. Asked for "enabled", this skips
        // QWidget's "enabled" because of its small first letter, and the name is left for the row
        // "Enabled" of standInProperties.
        if (QChar{property.name()[0]}.isUpper() && sameName(property.name(), name)) return property;
    }
    return std::nullopt;
}

std::optional<QByteArray> dynamicProperty(const QObject& object, const std::string& name) {
    // Returns the name as it was declared, not as it was asked for: QObject::property and
    // setProperty heed case, so the script's spelling could miss the property or create a second
    // one.
    for (const auto& declared : object.dynamicPropertyNames())
        if (QChar{declared[0]}.isUpper() && sameName(declared.constData(), name)) return declared;
    return std::nullopt;
}

// Turns a property's value into what a script sees. The holder and the property's name are needed
// for fonts and string lists, which become components bound to the property rather than plain
// values.
ComponentValue valueOf(const QVariant& value, QObject& holder, const char* propertyName) {
    if (!value.isValid() || value.isNull()) {
        // A null object pointer becomes the empty value. Other null or invalid variants go on to
        // the conversions below, so a null string ends up as an empty text.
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
    // The script's whole numbers are signed 64-bit, so a value above their range wraps:
    // 18446744073709551615 reads as -1.
    case QMetaType::ULongLong: return static_cast<std::int64_t>(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::QColor: return colourValue(value.value<QColor>());
    case QMetaType::QFont: return fontComponent(holder, QString::fromLatin1(propertyName));
    case QMetaType::QStringList: {
        // The lambdas take their own copy of the name, since they can run after the caller's
        // propertyName pointer has gone. They read and write the property afresh on each call, so
        // they do not work on a stale list.
        const QByteArray name{propertyName};
        return linesComponent(
            holder, [name](QObject& o) { return o.property(name.constData()).toStringList(); },
            [name](QObject& o, const QStringList& lines) { o.setProperty(name.constData(), lines); });
    }
    default: break;
    }
    // Enumerations have type ids of their own and match no case above, so they are caught by their
    // flag and read as numbers. What is left goes through toString, which gives an empty text for
    // types it cannot convert.
    if (type.flags().testFlag(QMetaType::IsEnumeration)) return value.toLongLong();
    return value.toString().toStdString();
}

// The way back from valueOf: makes a variant of the type that the property declares. Object
// pointers and the general conversion at the end throw EKavrinWarning when the value does not fit.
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
        // The empty value clears the property with a null pointer. A component whose object is
        // gone is a different case: objectOf gives null for it and the assignment is refused
        // below.
        if (std::holds_alternative<std::monostate>(value)) return QVariant::fromValue<QObject*>(nullptr);
        const auto* component = std::get_if<ComponentRef>(&value);
        auto* object = component != nullptr && *component ? objectOf(**component) : nullptr;
        if (object == nullptr) throw EKavrinWarning{"Invalid property value"};
        QVariant converted = QVariant::fromValue(object);
        // The conversion checks the object's real class, so a button offered to a property that
        // wants a combo box is refused here.
        if (!converted.convert(type)) throw EKavrinWarning{"Invalid property value"};
        return converted;
    }
    if (type.id() == QMetaType::Int || type.flags().testFlag(QMetaType::IsEnumeration)) {
        QVariant whole{static_cast<int>(wholeOf(value))};
        // An enumeration property gets a variant of its own type, not a bare int.
        if (type.id() != QMetaType::Int) whole.convert(type);
        return whole;
    }
    // Text is the starting point for the remaining types. A value that holds a number or a flag
    // replaces it, so that the conversion starts from the number itself and not from its written
    // form.
    QVariant converted = textOf(value);
    if (std::holds_alternative<std::int64_t>(value)) converted = QVariant{qlonglong(wholeOf(value))};
    if (std::holds_alternative<double>(value)) converted = QVariant{realOf(value)};
    if (std::holds_alternative<bool>(value)) converted = QVariant{flagOf(value)};
    if (!converted.convert(type)) throw EKavrinWarning{"Invalid property value"};
    return converted;
}

namespace {

// Events: a signal of the system's classes under the suite's name, or one of the toolkit's that stands in for it.
struct StandInEvent {
    const char* name;
    QMetaMethod (*signal)(const QObject& object);
};

// T must be the class that declares the signal. The cast makes sure that the object is one before
// the signal is offered for it.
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

} // namespace

// Tells a known event without a signal from an unknown name. "OnEnter" on a plain widget is true
// here, while eventSignal can still return an invalid method for it.
bool isControlEvent(const QObject& object, const std::string& name) {
    return object.isWidgetType() &&
           std::ranges::any_of(controlEvents, [&](const char* event) { return sameName(event, name); });
}

// Signals of the object's own classes come first, so a class that declares OnClick is not
// overruled by QAbstractButton::clicked. Unlike publishedProperty this asks for no capital, so
// "clicked" finds the toolkit's signal directly. With no match the result is an invalid method,
// which callers have to test with isValid().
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

/// Its arguments: the sender where the event names one, else what the toolkit gives for nothing.
void emitWithSender(QObject& object, const QMetaMethod& signal) {
    std::vector<QVariant> values;
    std::array<QGenericArgument, 10> arguments{};
    // Ten is the most arguments that the invoke call below can pass on.
    for (int index = 0; index < signal.parameterCount() && index < 10; ++index) {
        const auto type = signal.parameterMetaType(index);
        if (type.flags().testFlag(QMetaType::PointerToQObject)) {
            QVariant sender = QVariant::fromValue(&object);
            // If the object is not of the class that the parameter wants, a null pointer of that
            // class is passed instead.
            if (!sender.convert(type)) sender = QVariant{type};
            values.push_back(sender);
        } else {
            // A default value of the parameter's type: clicked(bool) is raised with false, and an
            // int parameter gets 0.
            values.emplace_back(type);
        }
    }
    // A second loop is needed because the arguments point into the variants: filling them while
    // the vector still grows would leave pointers to moved storage.
    for (std::size_t index = 0; index < values.size(); ++index)
        arguments[index] = QGenericArgument{values[index].typeName(), values[index].constData()};
    // The direct connection runs the signal before invoke returns, while the local values that the
    // arguments point to still exist.
    const auto invoked =
        signal.invoke(&object, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                      arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    if (!invoked) throw EKavrinWarning{"The event " + signal.name().toStdString() + " cannot be run by a script"};
}

/// A component is a named object; the toolkit's own parts ("qt_...") and nameless helpers are none.
bool isComponent(const QObject& object) {
    // The inner line edit of a spin box, which Qt names "qt_spinbox_lineedit", is left out by this
    // test.
    const auto name = object.objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace talvoren::ui::scripting::members
