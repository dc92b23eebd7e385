#pragma once

#include "platform/windows/window_scripts.hpp"
#include "ui/forms/class_names.hpp"

#include <QPlainTextEdit>
#include <map>
#include <memory>
#include <vector>

namespace talvoren::ui {

class TBasisKavForm;

/// The script editor of the system's forms: a plain text editor whose scripts have the script root "KavrinCore" and
/// the objects that the form adds, with its texts in the session's language. F3 finds the selected or last found
/// text again, Shift+F3 backwards; the other function keys are the form's, which sees every key first.
class TKVCEXP final : public QPlainTextEdit {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TKVCEX,TOleControl")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(QString Text READ toPlainText WRITE setPlainText)
    Q_PROPERTY(QString Captions READ Captions WRITE setCaptions)

public:
    /// The two options of the editor that the forms switch on, by their dispatch ids.
    enum class Option { first = 218, second = 219 };

    /// The script root is made for the form's session, whose messages give the captions.
    explicit TKVCEXP(TBasisKavForm& owner);

    /// Readies the editor; the forms call it once, before they give it a text.
    void Prepare();
    bool prepared() const { return prepared_; }
    void AddNamedObject(const QString& name, std::shared_ptr<ScriptObjectHandle> object);
    QStringList namedObjects() const;

    /// The editor's texts, one a line.
    QString Captions() const { return captions_.join('\n'); }
    void setCaptions(const QString& lines) { captions_ = lines.split('\n'); }
    bool option(Option which) const { return options_.at(which); }
    void setOption(Option which, bool on) { options_[which] = on; }

    /// Selects the next place of the selected text, or else of the last one found; false when there is none.
    bool Find(bool backwards);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList captions_;
    std::map<Option, bool> options_{{Option::first, false}, {Option::second, false}};
    std::vector<std::pair<QString, std::shared_ptr<ScriptObjectHandle>>> objects_;
    QString lastFound_;
    bool prepared_ = false;
};

} // namespace talvoren::ui
