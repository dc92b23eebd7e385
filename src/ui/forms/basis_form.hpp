#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/forms/class_names.hpp"
#include "ui/forms/form_data.hpp"
#include "ui/forms/form_hooks.hpp"
#include "ui/messages/window_messages.hpp"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>

namespace talvoren::ui {

/// What the suite's sibling libraries (script engine, form designer, theme, grid selection) ask of a form. The
/// members go through the form's virtual operations, so a descendant that overrides one changes what they see.
class IFormHizmetleri {
public:
    /// The form's window handle, never its address.
    virtual QVariant NesneReferansi() = 0;
    /// 12 the caption, 13 whether scripts may add a menu, 15 false; anything else is empty.
    virtual QVariant KontrolDegeri(int kind) = 0;
    virtual void KontrolDegeriAta(int kind, const QVariant& value) = 0;
    /// The class name for a form, else the component's Name.
    virtual QString NesneAdi(QObject* component) = 0;
    /// "Kaydet(TButton)" for a button captioned "&Kaydet"; empty for a component with neither caption nor text.
    virtual QString NesneBasligi(QObject* component) = 0;
    /// The form for its class name, else its component of that Name, else null.
    virtual QObject* NesneBul(const QString& name) = 0;
    virtual QVariant ScriptNesnesiBul(const QString& name) = 0;
    /// Lines "name=caption" become the items of a custom menu; a second call replaces the first.
    virtual void OzelMenuOlustur(bool doNotAttach, const QString& lines) = 0;
    virtual void OzelMenuKaldir() = 0;
    virtual bool IslemIzinli(const QVariant& value) = 0;
    /// By the class names of the chain, so that classes of another copy of the library count too.
    bool SinifAdiylaMi(QObject* component, const QString& className) const;
    virtual QVariant ScriptNesnesi(QObject* component) = 0;

protected:
    ~IFormHizmetleri() = default;
};

/// What a form whose records are posted to the ledger gives: the integration key of its record.
class IFormEntegrasyon {
public:
    virtual QString EntegRefKeyAl() = 0;

protected:
    ~IFormEntegrasyon() = default;
};

/// The codes of a form (the suite's `CreateWithModule`): -1 is the session's current module or program.
struct WithModule {
    int modulNo = -1;
    int programNo = -1;
};
/// `CreateWithModuleIndex`: `index` is a position in the fixed table of module numbers that labels the form, 3
/// module 5 and 23 module 255.
struct WithModuleIndex {
    int index = 0;
    int programNo = -1;
    int modulNo = -1;
};
/// `CreateWithTree`: as `WithModuleIndex`, and the form gets a record tree for its own use.
struct WithTree {
    int index = 0;
    int programNo = -1;
    int modulNo = -1;
};

/// Records of a fixed size by key, which the base form keeps for descendants that ask for one.
struct FormRecordTree {
    static constexpr std::size_t recordSize = 261;
    using Record = std::array<char, recordSize>;
    std::map<QString, Record> records;
};

/// The commands of a form's system menu.
enum class SystemCommand { formDesigner = 1035, scriptDesigner = 1077, ledgerVoucher = 1104 };

/// The form from which the system's screens derive. A descendant builds its controls in its constructor; the
/// creation steps (texts from the message catalogue, date masks, right-to-left layout, the script system's open event)
/// run when the form is first polished, after the descendant's constructor, and then `FormCreate` and
/// `OlusturmaSonrasi` let it finish.
///
/// Components are found by their object name (`Name`) and labelled by their `Tag` property: a positive Tag N is message
/// N of the form's message module, -N message N of the general module; the Hint is the message after it.
class TBasisKavForm : public QWidget, public IFormHizmetleri {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TForm,TCustomForm,TScrollingWinControl")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int MesajModulNo READ MesajModulNo WRITE MesajModulNoAta)
    Q_PROPERTY(int ModulNo READ ModulNo)
    Q_PROPERTY(int ProgramNo READ ProgramNo)

public:
    TBasisKavForm(WindowHost& host, QWidget* owner, WithModule codes);
    TBasisKavForm(WindowHost& host, QWidget* owner, WithModuleIndex codes);
    TBasisKavForm(WindowHost& host, QWidget* owner, WithTree codes);
    ~TBasisKavForm() override;

    WindowHost& host() const { return host_; }
    FormHooks& hooks() { return hooks_; }
    WindowHandle Handle() const { return handleOf(this); }
    /// Runs the creation steps now, if they have not run yet.
    void ensureCreated();

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int ModulNo() const { return modulNo_; }
    int ProgramNo() const { return programNo_; }
    int MesajModulNo() const { return mesajModulNo_; }
    virtual void MesajModulNoAta(int value) { mesajModulNo_ = value; }
    /// -1 takes the session's current number.
    void KodlariAta(int modulNo, int programNo);
    bool ProgramKoduVar() const { return modulNo_ != -1 && programNo_ != -1; }

    /// Runs `later` with the form once the event loop reaches it. The slot is one for the process: a second call
    /// before then replaces the first.
    void SonraCalistir(std::function<void(TBasisKavForm&)> later);
    /// To the form itself, or to its active MDI child (nothing when it has none).
    void KayitKomutuYolla(RecordCommand command, bool toSelf);

    TKavFormData& formData() { return formData_; }
    bool NFDUygulanacak() const;
    void NFDUygulanacakAta(bool value);
    bool ScriptUygulanacak() const;
    void ScriptUygulanacakAta(bool value);
    bool ScriptSupportCustomMenu() const;
    void ScriptSupportCustomMenuAta(bool value);
    bool ApplyKavrinTheme() const;
    void ApplyKavrinThemeAta(bool value);
    QString OrtakIslemTipi() const;
    void OrtakIslemTipiAta(const QString& value);

    /// Below the session's form settings key; `FormBilgisiOku` reads one back, empty when none was written.
    void FormBilgisiYaz(const QString& subKey, const QStringList& names, const QStringList& values);
    QString FormBilgisiOku(const QString& subKey, const QString& name) const;

    /// The text of a Tag: message N of the form's message module, or -N of the general module; never empty.
    QString tagText(int tag) const;
    /// Raises a warning in a session where no modal window may wait for a person. Gives the modal result.
    int ShowModal();
    void setModalResult(int result) { modalResult_ = result; }
    bool closedWithShift() const { return closedWithShift_; }
    QColor focusColour() const { return focusColour_; }
    /// Null unless the form was made `WithTree`.
    FormRecordTree* recordTree() const { return recordTree_.get(); }

    /// The items that the form adds to its window's system menu once it is first shown (Alt+Space opens it).
    QMenu& systemMenu() { return systemMenu_; }
    /// A command of the system menu; any other number does nothing.
    void systemCommand(int command);
    /// 1 opens the form designer over the form, 0 applies the design saved for the user.
    void FormTasarimiAc(int mode);
    /// Opens the script designer for an administrator of a company whose script system is on; true when it saved.
    bool ScriptTasarimiAc();
    /// The help of the form (F1).
    void YardimGoster();

    // IFormHizmetleri
    QVariant NesneReferansi() override;
    QVariant KontrolDegeri(int kind) override;
    void KontrolDegeriAta(int kind, const QVariant& value) override;
    QString NesneAdi(QObject* component) override;
    QString NesneBasligi(QObject* component) override;
    QObject* NesneBul(const QString& name) override;
    QVariant ScriptNesnesiBul(const QString& name) override;
    void OzelMenuOlustur(bool doNotAttach, const QString& lines) override;
    void OzelMenuKaldir() override;
    bool IslemIzinli(const QVariant& value) override;
    QVariant ScriptNesnesi(QObject* component) override;

    QMenu* customMenu() const { return customMenu_; }
    /// What a print of the form is titled and holds; nothing for a form that has no print.
    virtual std::optional<std::pair<QString, QString>> BasimBilgisiVer() { return std::nullopt; }
    /// Whether the form attaches the run-time script engine: the company's script system is on and the form allows it.
    bool ScriptMotoruUygulanacak() const;
    /// Shows a failure of a key, a message or a control to the person, without waiting for an answer.
    void showFailure(const std::exception& failure);

signals:
    /// The script system's events: the form opened, the form closes.
    void OnKavScrSys_FormAcilis(talvoren::ui::TBasisKavForm* form);
    void OnKavScrSys_FormKapanis(talvoren::ui::TBasisKavForm* form);
    /// On every move of the focus within the form; not while a message 1028 moves it.
    void OnFocusChange(QWidget* previous, QWidget* next);

protected:
    /// The form's own creation step, and what follows the creation.
    virtual void FormCreate() {}
    virtual void OlusturmaSonrasi() {}
    /// A window message; nothing lets the toolkit handle it, which answers 0.
    virtual std::optional<std::int32_t> windowMessage(const WindowMessage& message);
    /// A key that the form handles before its controls do; true when it is consumed.
    virtual bool KeyDown(QKeyEvent& key);
    /// Whether this is the module main form itself.
    virtual bool isMainForm() const { return false; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createDefaults();
    void DoCreate();
    void DilUygula();
    void applyDateMasks();
    void SagdanSolaUygula();
    void SistemMenusuHazirla();
    void setControlsFontFace(const QString& face);
    void openVoucher();
    void TemaUygula();
    void ScriptMotoruKur();
    void ScriptMotoruKaldir();
    void FarsiDuzeneGetir();
    void focusChanged(QWidget* previous, QWidget* next);
    bool ctrlAltKey(int key);
    bool altKey(int key);
    bool ctrlKey(int key);
    bool plainKey(int key);
    void moveRecord(RecordCommand command);
    void restorePosition();
    void savePosition();
    bool ownsFocusOf(const QObject* watched) const;
    /// The module main form, when this form takes part in its notifications.
    QWidget* notifiedMainForm() const;
    void noticeOpened();
    void noticeClosing();

    WindowHost& host_;
    FormHooks hooks_ = FormHooks::standard();
    TKavFormData formData_;
    int tag_ = 0;
    int modulNo_ = -1;
    int programNo_ = -1;
    int mesajModulNo_ = -1;
    bool focusEventArmed_ = true;
    bool created_ = false;
    bool scriptEngineAttached_ = false;
    bool systemMenuBuilt_ = false;
    bool positionRestored_ = false;
    bool closedWithShift_ = false;
    int modalResult_ = 0;
    QColor focusColour_;
    QColor savedColour_;
    QPointer<QWidget> markedControl_;
    QPointer<QMenu> customMenu_;
    std::unique_ptr<FormRecordTree> recordTree_;
    QMenu systemMenu_{this};
};

/// The form of the system that holds the widget: its window, or the card of the main form's MDI area that it is on.
TBasisKavForm* formHolding(const QWidget& widget);

/// The common operation kind of any form of the system; empty for another window.
QString FormOrtakIslemTipi(const QWidget& form);

/// Whether the form's record has a ledger voucher that the user may no longer change, which keeps the record from
/// being deleted from the form; false for a form whose records are not posted.
bool FormMuhFisiDegistirilebilir(QWidget& form);

/// An administrator who holds Ctrl while a form is shown opens it without its scripts.
bool IsScriptBypassKey(const WindowHost& host);

/// The status panel at `index`; a bar that runs right to left (its `RightToLeft` property) counts from the right.
/// Null outside the bar's panels.
QWidget* StatusPanelAl(const QWidget& statusBar, int index);

} // namespace talvoren::ui
