#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace talvoren::ui {

// Components are known by the names of the class library that the suite's forms were designed in ("TEdit",
// "TRehberBtn"), whatever toolkit class stands in for them: scripts, captions and the sibling libraries ask by name.

/// The component's class name: its own for the system's classes, the class library's for a toolkit class.
QString className(const QObject& object);
/// That name and its ancestors' up to "TObject", nearest first.
QStringList classChain(const QObject& object);
/// Compared exactly, so that a class of another copy of the library counts too (SinifAdiylaMi).
bool inheritsFromClassName(const QObject& object, const QString& name);

} // namespace talvoren::ui

/// For a class of the system: the class library's class it derives from there, when that is not the toolkit base's.
#define TALVOREN_CLASS_BASE(name) Q_CLASSINFO("TalvorenClassBase", name)
