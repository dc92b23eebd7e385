#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QEvent;
class QObject;
class QWidget;

// The components of a form as the suite's forms treat them, whatever toolkit class stands in for each.

namespace talvoren::ui {

/// The `Tag` property of the system's classes, or the dynamic property "Tag" of a toolkit class; 0 without one.
int tagOf(const QObject& component);
void setTag(QObject& component, int tag);

/// The application's module main form, or null while none runs.
QWidget* moduleMainForm();

/// Depth first through ownership, without lookup buttons and what they own, and without the items of a radio group.
QList<QObject*> labelledComponents(const QObject& form);
/// The caption, hint and items that a component's Tag gives it; `text` gives the message of a Tag.
void applyTagTexts(QObject& component, const std::function<QString(int tag)>& text);

/// The text of the focused control: its "text" property, a combo box's current text, a memo's lines; empty without a
/// focused control.
QString ActiveControlText();

/// "Caption": a button's or label's text, a group's title, a window's title; empty for other components.
QString captionOf(const QObject& component);

/// The label named as the control with "_L" appended; KOD__2 and KOD share KOD_L.
QWidget* companionLabel(const QWidget& form, const QWidget& control);
/// Check boxes and radio buttons show the focus by their font colour.
bool isMarkedKind(const QWidget& control);
QColor fontColour(const QWidget& control);
void setFontColour(QWidget& control, const QColor& colour);

/// Enabled with the background of a field that takes input, or disabled with the face of a button, as the class
/// library shows a field that cannot be edited.
void enableField(QWidget& control, bool on);
/// Whether the event is a press of `key` with no modifier.
bool isPlainKey(QEvent* event, int key);

} // namespace talvoren::ui
