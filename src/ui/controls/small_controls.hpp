#pragma once

#include "platform/windows/window_host.hpp"
#include "ui/forms/class_names.hpp"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <memory>

class QIODevice;

namespace talvoren::ui {

/// A label whose caption is always laid out left to right, also in a right-to-left form.
class TKavLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(QString Caption READ text WRITE setCaption)

public:
    explicit TKavLabel(QWidget* parent = nullptr) : QLabel{parent} {}
    void setCaption(const QString& caption);
};

/// A status bar that knows whether its panels were mirrored.
class TKavStatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)

public:
    explicit TKavStatusBar(QWidget* parent = nullptr) : QStatusBar{parent} {}
    /// Mirrors the panels; a second call mirrors them back.
    void FlipChildren();
    bool flipped() const { return flipped_; }

private:
    bool flipped_ = false;
};

enum class TKavWebBrowserSaveStyle { wbsAll, wbsBodyHTML, wbsBodyText };

/// A browser of pages that are at hand: HTML given as a text or a stream, and local files. It downloads nothing.
class TKavWebBrowser : public QTextBrowser {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TWebBrowser")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int WBSaveStyle READ saveStyleOrdinal WRITE setSaveStyleOrdinal)
    Q_PROPERTY(int ProcessRetCode READ ProcessRetCode)

public:
    explicit TKavWebBrowser(QWidget* parent = nullptr);

    TKavWebBrowserSaveStyle WBSaveStyle() const { return saveStyle_; }
    void setWBSaveStyle(TKavWebBrowserSaveStyle style) { saveStyle_ = style; }
    int ProcessRetCode() const { return processRetCode_; }
    void setProcessRetCode(int code) { processRetCode_ = code; }
    /// The page as the save style keeps it: the whole document, the body's HTML or its plain text.
    QString savedPage() const;

private:
    int saveStyleOrdinal() const { return static_cast<int>(saveStyle_); }
    void setSaveStyleOrdinal(int style) { saveStyle_ = static_cast<TKavWebBrowserSaveStyle>(style); }

    TKavWebBrowserSaveStyle saveStyle_ = TKavWebBrowserSaveStyle::wbsAll;
    int processRetCode_ = 0;
};

/// 2: without history; 14 also keeps the page out of the cache, for the addresses that name no page of the web
/// ("res://", "file://", "about:", "javascript:", "mailto:").
int navigationFlags(const QString& url);
/// Shows a local file or "about:blank" and returns once it is shown. Raises for an address that would have to be
/// downloaded.
void NavigateAndWait(QTextBrowser& browser, const QString& url);
/// The HTML of the stream as the browser's document.
void LoadStreamIntoDocument(QTextBrowser& browser, QIODevice& stream);
void LoadHTMLStream(QTextBrowser& browser, QIODevice& stream);
void LoadHTMLText(QTextBrowser& browser, const QString& text);

/// A combo box bound to a field: it shows the item whose value (`Values`, one for each item) the field holds, and
/// stores the value of the item chosen. Without values the field holds the text itself.
class TKavComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(QString DataField READ DataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
    Q_PROPERTY(QStringList Values READ Values WRITE setValues)
    Q_PROPERTY(QString Text READ currentText WRITE setEditText)

public:
    explicit TKavComboBox(QWidget* parent = nullptr);
    ~TKavComboBox() override;

    /// The field's dataset must outlive the combo box, or it be unbound first with `bind(nullptr)`.
    void bind(std::unique_ptr<BoundField> field);
    BoundField* Field() const { return field_.get(); }
    QString DataField() const;
    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    QStringList Values() const { return values_; }
    void setValues(const QStringList& values) { values_ = values; }
    /// Shows the field's value, as after a move of its dataset.
    void refreshFromField();
    /// The field takes the value of what is shown; raises when it cannot.
    void updateRecord();
    bool editing() const { return editing_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showPopup() override;

private:
    bool keyAllowed(const QKeyEvent& key);
    bool startEditing();
    void setEditing(bool editing);

    std::unique_ptr<BoundField> field_;
    QStringList values_;
    bool readOnly_ = false;
    bool editing_ = false;
    bool showing_ = false;
};

} // namespace talvoren::ui
