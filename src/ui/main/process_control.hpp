#pragma once

#include "ui/messages/window_messages.hpp"

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

namespace talvoren::ui {

/// The suite's process-management object, which runs guided processes over the module programs; the main form only
/// hosts it. Its operations and properties are the object's own, in the order of its interface; nothing here runs a
/// process. It receives Msg::processControl (wParam 2: the form in lParam has been destroyed) as a window message.
class TZPMX : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual bool HaritaVar(int modulePosition, int reserved) = 0;
    virtual void SonrakiAdim(int value) = 0;
    virtual void SureciBaslat(int module) = 0;
    virtual void Yerlestir(int reserved) = 0;
    virtual void SureciDurdur() = 0;
    virtual void SureciKes() = 0;
    virtual bool KapanabilirMi() = 0;
    virtual QString YolHaritasi() = 0;
    virtual bool ModulDegistir(int module, int value) = 0;
    virtual void EkDosyalariGoster(const QString& files) = 0;
    virtual int EkDosyaSayisi() = 0;
    virtual QString EkDosyalar() = 0;
    virtual bool MenulerAcik() = 0;
    virtual bool FormSurecte(WindowHandle form) = 0;
    virtual bool BaslatilabilirMi() = 0;

    // Properties, by their dispatch ids.
    bool mapShown = false;             ///< 201
    bool mapOnlyWhenStartable = false; ///< 231
    int KavrinModule = 0;              ///< 232
    bool recordsSteps = false;         ///< 233: the object itself records the step numbers
    WindowHandle mainForm = 0;         ///< 235 and 241
    bool autoAdvance = false;          ///< 244: a step's form that closes advances the process

    /// Events that the main form assigns: who calls (its message module and window), and a road map to show.
    std::function<std::pair<int, WindowHandle>()> OnProcessCall;
    std::function<void(const QString& roadMap)> OnRoadMap;
    /// Published events of the object that the main form leaves unassigned.
    std::function<void()> OnGetGlobalParams, OnGetModuleCache, OnSetModuleCache;
    std::function<void()> OnBeginProcess, OnEndProcess, OnProcessChange;
};

} // namespace talvoren::ui
