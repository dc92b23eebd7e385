#pragma once

#include "platform/windows/window_scripts.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/basis_form.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class QMdiArea;

namespace talvoren::ui {

/// The reader of 2-D codes ("karekod") that a scanner types as keys. It splits the code into GTIN, serial, expiry and
/// lot; opened for a form, it then runs the script stored for that form and its control, which fills the form.
class TFrmKarekodBarkod final : public TBasisKavForm {
    Q_OBJECT

public:
    /// For a form and its control, or (both null) on its own.
    TFrmKarekodBarkod(WindowHost& host, QWidget* owner, WithModule codes, TBasisKavForm* targetForm,
                      QWidget* targetControl);
    ~TFrmKarekodBarkod() override;

    /// Splits a code into the read parts; false, with the parts left as they were, when it does not split.
    bool Coz(const QString& text);
    /// Splits what was scanned and shows its parts; after a code that does not split, every part is empty.
    void Doldur();
    /// Empties what was scanned and its parts.
    void Temizle();
    /// Runs the stored script over the scan, in the form the reader was opened for.
    void ScriptCalistir();

    /// Whether the loop of scans goes on after this one; a script ends it.
    bool readAgain() const { return readAgain_; }
    void setReadAgain(bool value) { readAgain_ = value; }
    const DataMatrixParts& parts() const { return parts_; }
    const BarcodeScript& script() const { return script_; }
    BarcodeScriptKey scriptKey() const;
    TBasisKavForm* targetForm() const { return targetForm_; }

protected:
    void FormCreate() override;
    bool KeyDown(QKeyEvent& key) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Screen;
    friend TFrmKarekodBarkod& openDataMatrixReader(WindowHost& host, QMdiArea& area);

    /// Enter in the edit that takes the scans.
    void scanned();
    void loadScript();
    void openDesigner();
    void keepOnTop(bool onTop);

    QPointer<TBasisKavForm> targetForm_;
    QPointer<QWidget> targetControl_;
    BarcodeScript script_;
    bool readAgain_ = true;
    bool testMode_ = false;
    bool centred_ = false;
    DataMatrixParts parts_;
    std::shared_ptr<Screen> screen_;
    QPointer<QMdiArea> mdiArea_; ///< The main form's area that the reader was opened in.

    TKavEdit nedtBarkod{this};
    TKavEdit nedtGTIN{this};
    TKavEdit nedtSerial{this};
    TKavEdit NedtExpDate{this};
    TKavEdit nedtLotNo{this};
    QCheckBox chbPosition{this};
    QPushButton btnDesigner{this};
    QPushButton btnDelete{this};
};

/// Ctrl+Alt+K in a form: reads codes for the form and its focused control, and after each one that is taken runs
/// the form's script and empties the reader, until the reader is cancelled or a script ends the reading.
void readDataMatrixFor(TBasisKavForm& form);

/// The reader on its own, as a child of a main form's area, freed when it is closed.
TFrmKarekodBarkod& openDataMatrixReader(WindowHost& host, QMdiArea& area);

} // namespace talvoren::ui
