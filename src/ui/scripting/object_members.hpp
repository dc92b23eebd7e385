#pragma once

#include "ui/scripting/component_kinds.hpp"

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>

// How a component finds the members that scripts name: the toolkit's published properties, the stand-ins for the
// class library's, dynamic properties and the events behind signals.

namespace talvoren::ui::scripting::members {

// Stand-ins for the published properties that the class library's controls have and the toolkit's name otherwise.
struct StandInProperty {
    const char* name;
    bool (*applies)(const QObject& object);
    std::function<ComponentValue(QObject&)> get;
    std::function<void(QObject&, const ComponentValue&)> set;
};

const StandInProperty* standInProperty(const QObject& object, const std::string& name);
/// Names compare as the script language does, without regard to case.
bool sameName(const char* declared, const std::string& asked);
std::optional<QMetaProperty> publishedProperty(const QObject& object, const std::string& name);
std::optional<QByteArray> dynamicProperty(const QObject& object, const std::string& name);
ComponentValue valueOf(const QVariant& value, QObject& holder, const char* propertyName);
QVariant toolkitValue(const ComponentValue& value, QMetaType type);

bool isControlEvent(const QObject& object, const std::string& name);
QMetaMethod eventSignal(const QObject& object, const std::string& name);
/// Whether a handler is connected: the toolkit tells only the object's own class, so the check is reached through it.
struct SignalProbe : QObject {
    static bool connected(const QObject& object, const QMetaMethod& signal) {
        constexpr auto check = &SignalProbe::isSignalConnected;
        return (object.*check)(signal);
    }
};
void emitWithSender(QObject& object, const QMetaMethod& signal);
bool isComponent(const QObject& object);

} // namespace talvoren::ui::scripting::members
