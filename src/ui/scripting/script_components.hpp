#pragma once

#include "platform/windows/script_components.hpp"
#include "platform/windows/window_scripts.hpp"

#include <QMetaType>
#include <QVariant>

class QObject;

namespace talvoren::ui {

class TBasisKavForm;

/// The object as scripts reach it: its properties and events by the class library's names, its class chain, what it
/// owns. It holds the object weakly.
ComponentRef scriptComponent(QObject& object);
/// The object that a script component stands for, or null once it is gone or for one that stands for no object.
QObject* objectOf(const ScriptComponent& component);

/// The script object that the server makes for a component of the form, held in the variant.
QVariant scriptObjectOf(TBasisKavForm& form, QObject& component);

} // namespace talvoren::ui

Q_DECLARE_METATYPE(std::shared_ptr<talvoren::ScriptObjectHandle>)
