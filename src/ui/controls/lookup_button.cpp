/*
 * Opens a lookup on a table and puts the chosen value into a control. At the first polish the
 * button takes its look, and at a click it runs the form's single or multiple lookup hook;
 * standardLookup decides both. For a single lookup, lookupRequest gathers the table, key field and
 * column settings, with captions turned into message texts. A separate clickable shape, drawn by a
 * child widget, closes the code.
 */
#include "ui/controls/lookup_button.hpp"

#include "ui/controls/control_text.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/resources/resource_library.hpp"

#include <dlfcn.h>

#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

namespace talvoren::ui {
namespace {

constexpr int buttonSize = 22;
constexpr int captionPoints = 8;

/// A rounded rectangle with a red diagonal cross and a maroon edge.
class InnerShape final : public QWidget {
public:
    explicit InnerShape(QWidget* parent) : QWidget{parent} { setObjectName("soInner"); }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int pen = 2;
        QPainter painter{this};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen{QColor{0x80, 0, 0}, pen});
        painter.setBrush(QBrush{Qt::red, Qt::DiagCrossPattern});
        // The outline is centred on its path, so the rectangle shrinks by half the pen, one pixel
        // on each side; otherwise the widget's edge would cut it.
        painter.drawRoundedRect(rect().adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), 8, 8);
    }
};

} // namespace

TRehberBtn::TRehberBtn(QWidget* parent) : QToolButton{parent} {
    setFixedSize(buttonSize, buttonSize);
    setText("NR");
    setAutoRaise(true);
    // The class's own clicked() hides the signal of that name, so the lambda calls the method and
    // does not emit the signal again.
    connect(this, &QToolButton::clicked, this, [this] { clicked(); });
}

// Columns count from 1, and the first one's field is the key field itself. A number outside the
// range, 0 included, makes at() throw.
TRehberBtn::ColumnPlace TRehberBtn::column(int number) {
    const std::array<ColumnPlace, columns> places{{
        {&caption1_, &type1_, &keyField_},
        {&caption2_, &type2_, &field2_},
        {&caption3_, &type3_, &field3_},
        {&caption4_, &type4_, &field4_},
        {&caption5_, &type5_, &field5_},
    }};
    return places.at(static_cast<std::size_t>(number - 1));
}

void TRehberBtn::setColumn(int number, const QString& caption, int fieldType, const QString& fieldName) {
    const auto place = column(number);
    *place.caption = caption;
    *place.fieldType = fieldType;
    // An empty name leaves the key field as it was, but clears the field of any other column.
    if (!fieldName.isEmpty() || number > 1) *place.fieldName = fieldName;
}

bool TRehberBtn::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !loaded_) loaded();
    return QToolButton::event(event);
}

// A multiple choice also counts as standard when the host's switch is on. Off a form there is no
// switch to ask, so it does not.
bool TRehberBtn::standardLookup() const {
    const auto* form = formHolding(*this);
    return !multipleChoice_ || (form != nullptr && form->host().switchOn("REHBER", "STANDART"));
}

void TRehberBtn::loaded() {
    loaded_ = true;
    setText({});
    if (!standardLookup()) {
        setText("...");
        auto bold = font();
        bold.setBold(true);
        bold.setPointSize(captionPoints);
        setFont(bold);
        return;
    }
    auto* form = formHolding(*this);
    const auto glyph = form != nullptr ? glyphOf(form->hooks().resourceBitmap("Rehber")) : QPixmap{};
    // Without the graphics library the button keeps a mark of its own, so that it is never blank.
    setIcon(glyph.isNull() ? style()->standardIcon(QStyle::SP_FileDialogContentsView) : QIcon{glyph});
}

// A caption such as #120 stands for message 120 of the host. One like #12a is no number and comes
// back unchanged, as does plain text, whose & is kept.
QString TRehberBtn::resolved(const QString& text) const {
    bool number = false;
    const int message = text.startsWith('#') ? text.mid(1).toInt(&number) : 0;
    const auto* form = formHolding(*this);
    if (!number || form == nullptr) return text;
    return QString::fromStdString(form->host().messageText(message, -1)).remove('&');
}

void TRehberBtn::setLUFormCaption(const QString& caption) {
    formCaption_ = caption;
    setToolTip(resolved(caption).remove('&'));
}

QString TRehberBtn::LookupIdentity() const {
    Dl_info library{};
    // The address of a function compiled into this library lets dladdr find the library's file;
    // the path stays empty when it cannot. Renaming the button or moving it to a parent of another
    // class changes the identity.
    const QString path = dladdr(reinterpret_cast<const void*>(&SetControlText), &library) != 0 && library.dli_fname
                             ? QString::fromLocal8Bit(library.dli_fname)
                             : QString{};
    const auto* parent = parentWidget();
    return path + "_" + (parent != nullptr ? className(*parent) : QString{}) + "_" + objectName();
}

LookupRequest TRehberBtn::lookupRequest() {
    LookupRequest request{
        .identity = LookupIdentity(),
        .table = table_,
        .keyField = keyField_,
        .masterFields = masterFields_,
        .returnField = returnField_,
        .restriction = restriction_,
        .caption = resolved(formCaption_),
        .columns = {},
    };
    for (int number = 1; number <= columns; ++number) {
        const auto place = column(number);
        request.columns[static_cast<std::size_t>(number - 1)] = {resolved(*place.caption), *place.fieldType,
                                                                 *place.fieldName};
    }
    return request;
}

void TRehberBtn::clicked() {
    // Cleared first, so that OnClick handlers find no value from an earlier click when the lookup
    // raises or is not set up.
    lastValue_.clear();
    auto* form = formHolding(*this);
    if (form != nullptr && !table_.isEmpty() && !keyField_.isEmpty()) {
        try {
            if (standardLookup()) {
                lastValue_ = form->hooks().singleLookup(*form, lookupRequest());
            } else {
                lastValue_ = form->hooks().multipleLookup(*form, *this);
            }
            // Whatever the lookup returned goes to the control, an empty text included.
            SetControlText(edit_, lastValue_);
        } catch (const std::exception& failure) {
            form->showFailure(failure);
        }
    }
    // Emitted in every case: after a lookup, after a failure was shown, and also when the table or
    // key field is missing and no lookup ran.
    emit OnClick(this);
}

TNFDShape::TNFDShape(QWidget* parent) : QWidget{parent} {
    resize(160, 70);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // With no background of its own, the widget lets what lies behind show around the rounded
    // corners.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    auto* whole = new QVBoxLayout{this};
    // Without margins the inner shape fills the whole widget and follows its size.
    whole->setContentsMargins({});
    whole->addWidget(new InnerShape{this});
}

} // namespace talvoren::ui
