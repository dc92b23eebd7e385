/*
 * Runs script code against the components of a real form and checks the outcome from both sides:
 * the script asserts what the wrappers answer, then the C++ code looks at the widgets themselves.
 * OrderCard supplies named controls of many kinds, and ScriptWrappers a session with the window
 * scripts plugged in, a script runner and a query object. run() hands the form over as "Form" and
 * the query as "Parts", and puts the helper Part in front of the code. The runner keeps its
 * variables from one run to the next, which the tests on destroyed components and on handles rely
 * on.
 */
#include "core/services/window_host.hpp"
#include "scripting/barcode/form_scripts.hpp"
#include "scripting/components/wrappers.hpp"
#include "scripting/query/common_query.hpp"
#include "server/library.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/script/script_runner.hpp"
#include "ui/controls/lookup_button.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/scripting/script_components.hpp"
#include "ui/test_toolkit.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace talvoren {
namespace {

/// A browser of the class library's own class, which is not the system's browser control.
class PlainBrowser final : public QWidget {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TWebBrowser,TOleControl")
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)

public:
    using QWidget::QWidget;
};

/// The system's browser control as the wrappers see it: its two members and its page.
class TKavWebBrowser final : public QWidget {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TWebBrowser,TOleControl")

public:
    using QWidget::QWidget;
    // Both members write to the same string, so a test can see what a wrapper passed on. They are
    // invokable so that they can be found by name through the meta-object; PlainBrowser has
    // neither, although it declares the same class base.
    Q_INVOKABLE void Navigate(const QString& address) { shown = address; }
    Q_INVOKABLE void LoadHTMLText(const QString& html) { shown = html; }
    QString shown;
};

/// A component that keeps a connection's password, as a query of a form does.
class ConnectionHolder final : public QObject {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TComponent")
    Q_PROPERTY(QString QDBPassword MEMBER password_)

public:
    using QObject::QObject;
    // Open to the test, which compares the real value with what the script is given to read.
    QString password_;
};

// A form with one control of each kind that the scripts touch. The controls are members with a
// parent: they are destroyed before the base class deletes its children and sign off from their
// parent as they go, so nothing is deleted twice.
class OrderCard final : public ui::TKavForm {
    Q_OBJECT

public:
    // The scripts find the controls by the object names given here, so a renamed one makes Part
    // fail with "no component". The numbers 5 and 12 of the module come back in the test on
    // handles.
    OrderCard() : TKavForm{sessionWindowHost(), nullptr, ui::WithModule{5, 12}} {
        setObjectName("OrderCard");
        code.setObjectName("CARI_KOD");
        ui::setTag(code, 5);
        note.setObjectName("mmNot");
        kind.setObjectName("cbTip");
        kind.addItems({"Perakende", "Toptan", "İhracat"});
        lines.setObjectName("grKalem");
        lines.setColCount(3);
        lines.setRowCount(3);
        save.setObjectName("btnKaydet");
        // Counts real clicks, so that a test can tell whether CallEvent "OnClick" reached the
        // button's handler.
        connect(&save, &QPushButton::clicked, this, [this] { ++saves; });
        title.setObjectName("lbBaslik");
        // The canvas and ClientRect checks count on this size of 100 by 50, and the check of the
        // grabbed picture on the position (10, 200).
        title.setGeometry(10, 200, 100, 50);
        lower.setObjectName("gbAlt");
        lowerEdit.setObjectName("edAlt");
        browser.setObjectName("wbYardim");
        parts.setObjectName("grParca");
        lookup.setObjectName("btnRehber");
        help.setObjectName("wbKavYardim");
        parts.setColCount(3);
        // These become StrColumns 0 and 1, but they fill the cell columns 1 and 2, which is why
        // the column count is 3. For the second part, Cells(2, 2) is then its ACIKLAMA, "Parça 2".
        for (const auto* field : {"PARCA", "ACIKLAMA"}) {
            auto& column = parts.addColumn();
            column.setTitle(field);
            column.setDataField(field);
        }
        connection.setObjectName("qrBaglanti");
        // A value that the script must not get to read; the test on passwords expects a
        // placeholder in its place.
        connection.password_ = "the database's secret";
        int top = 10;
        parts.setGeometry(220, 10, 170, 120);
        // Stacks the seven controls 30 apart, with tops from 10 to 190. The common width of 200 is
        // also what a script expects of the browser.
        for (QWidget* control : std::initializer_list<QWidget*>{&code, &note, &kind, &lines, &save, &lower, &browser}) {
            control->setGeometry(10, top, 200, 24);
            top += 30;
        }
        resize(400, 300);
    }

    // The order of declaration is the order in which the form gets its components: this edit is
    // the first, so a script sees it with ComponentIndex 0.
    ui::TKavEdit code{this};
    QPlainTextEdit note{this};
    QComboBox kind{this};
    ui::TStrGrid lines{this};
    QPushButton save{this};
    QLabel title{this};
    QGroupBox lower{this};
    // The parent is the group box and not the form, so a search from the form does not find this
    // edit, while one from the group box does.
    QLineEdit lowerEdit{&lower};
    PlainBrowser browser{this};
    ui::TXGrid parts{this};
    ui::TRehberBtn lookup{this};
    TKavWebBrowser help{this};
    ConnectionHolder connection{this};
    int saves = 0;
};

// Finds an owned component by its name, as a form's script would.
constexpr std::string_view prelude = R"vbs(
Function Part(owner, name)
    Dim i
    For i = 0 To owner.ComponentCount - 1
        If owner.Components(i).Name = name Then
            Set Part = owner.Components(i)
            Exit Function
        End If
    Next
    Assert.Fail "no component " & name
End Function
)vbs";

// The members build on one another in the order declared: the company, the session opened on it,
// the runner, and the query object that reads the company's table.
class ScriptWrappers : public testing::Test {
protected:
    // Runs after the members are built. A widget as a member of this fixture would come before the
    // toolkit's start, so the forms are made inside the tests.
    ScriptWrappers() { test::startToolkit(); }

    // The built-in libraries with FormScripts plugged in for the window scripts. The session
    // receives them when it is opened, before any form exists.
    static Ports withScripts() {
        auto ports = builtInLibraries();
        ports.plug<WindowScriptsPort>(std::make_shared<FormScripts>());
        return ports;
    }

    /// The form's script object, as the form hands it to its scripts.
    static Variant scriptObjectOf(OrderCard& form) {
        // Asks the form for its script object under the name the form gives itself. A missing
        // object is reported as a failure and becomes Nothing, so the script ends with an error
        // instead of the test following a null pointer.
        const auto held = form.ScriptNesnesiBul(form.NesneAdi(&form)).value<std::shared_ptr<ScriptObjectHandle>>();
        EXPECT_TRUE(held != nullptr);
        return held != nullptr ? Variant{objectOf(*held)} : Variant::nothing();
    }

    /// Runs the code with the form as "Form"; false when it ended early.
    bool run(OrderCard& form, std::string_view code) {
        // Both names must be known before the code runs. Code passed straight to script.runCode
        // gets neither these names nor the helper Part in front of it.
        script.add("Form", scriptObjectOf(form));
        script.add("Parts", Variant{parts});
        return script.runCode(std::string{prelude} + std::string{code});
    }

    test::TestCompany demo;
    test::TestSession session{demo, withScripts()};
    ScriptRunner script{serverLibrary()};
    /// A script's query object over parts P001 to P003.
    Ref<TKavComQuery> parts = [this] {
        // Runs while the fixture is being built, so it may use demo and the session but nothing
        // declared after it. The two key fields of the table are the ones named as MasterFields
        // below.
        demo.execute("CREATE TABLE ISPARCA (PARCA VARCHAR(10) NOT NULL, SIRA VARCHAR(10) NOT NULL, ACIKLAMA "
                     "VARCHAR(40), PRIMARY KEY (PARCA, SIRA))");
        for (int part = 1; part <= 3; ++part)
            demo.execute("INSERT INTO ISPARCA VALUES ('P00" + std::to_string(part) + "', '1', 'Parça " +
                         std::to_string(part) + "')");
        auto object = makeObject<TKavComQuery>();
        object->query().TableName = "ISPARCA";
        object->query().MasterFields = {"PARCA", "SIRA"};
        object->query().OpenSQL("SELECT * FROM ISPARCA");
        return object;
    }();
};

// FindComponents matches ancestor classes as well, with exact case, and looks at directly owned
// components only. "TCustomEdit" on the form therefore gives 2, the code edit and the memo;
// "tcustomedit" gives 0, and edAlt is left to its group box. ClientRect hands out a copy: setting
// its Right to 10 leaves the label's width at 100.
TEST_F(ScriptWrappers, ReachTheComponentsOfAnOpenFormByNameChangeThemAndReadThemBack) {
    OrderCard form;
    ASSERT_TRUE(test::showActive(form));
    EXPECT_TRUE(run(form, R"vbs(
Assert.Equal Form.ClassName, "OrderCard"
Set code = Part(Form, "CARI_KOD")
Assert.Equal code.ClassName, "TKavEdit"
Assert.Equal code.Tag, 5
code.Text = "M001"
code.Tag = 7
code.Width = 120
Assert.Equal code.Text, "M001"
Assert.Equal Part(Form, "CARI_KOD").Tag, 7
Assert.Equal code.Owner.Name, "OrderCard"
Assert.Equal code.ComponentIndex, 0
Assert.IsTrue code.HasParent
code.PropValue("ReadOnly") = True
Assert.IsTrue code.ReadOnly
Assert.Equal code.PropValue("NDSType"), 0

' A property that holds a component gives its script object, and Null while it holds none.
Set lookup = Part(Form, "btnRehber")
Assert.IsTrue IsNull(lookup.PropValue("LUCustomEdit"))
lookup.PropValue("LUCustomEdit") = code
Assert.Equal lookup.PropValue("LUCustomEdit").Name, "CARI_KOD"
Assert.Equal lookup.PropValue("LUCustomEdit").ClassName, "TKavEdit"
Set font = code.PropValue("Font")
font.Bold = True
font.Size = 14
Assert.IsTrue code.PropValue("Font").Bold

Set note = Part(Form, "mmNot")
Assert.Equal note.ClassName, "TMemo"
note.Lines.Add "first"
note.Lines.Add "second"
Assert.Equal note.Lines.Count, 2
Assert.Equal note.Text, "first" & vbCrLf & "second"

Set kind = Part(Form, "cbTip")
kind.ItemIndex = 1
Assert.Equal kind.Items.Strings(1), "Toptan"
kind.Items.Add "Bayi"
Assert.Equal kind.Items.Count, 4

Set lines = Part(Form, "grKalem")
lines.Cells(1, 1) = "K001"
Assert.Equal lines.Cells(1, 1), "K001"
Assert.Equal lines.Cells(2, 2), ""
Assert.Equal lines.ColCount, 3

Part(Form, "btnKaydet").CallEvent "OnClick"
Part(Form, "lbBaslik").CallEvent "OnClick"

Assert.Equal Form.FindComponents("TCustomEdit").Count, 2
Assert.Equal Form.FindComponents("TCustomEdit").Items(1).Name, "mmNot"
Assert.Equal Form.FindComponents("tcustomedit").Count, 0
Assert.Equal Part(Form, "gbAlt").FindComponents("TEdit").Count, 1
Assert.Equal Part(Form, "btnKaydet").FindComponents("TComponent").Count, 0

Set area = Part(Form, "lbBaslik").ClientRect
Assert.Equal Array(area.Left, area.Top, area.Right, area.Bottom), Array(0, 0, 100, 50)
area.Right = 10
Assert.Equal Part(Form, "lbBaslik").ClientWidth, 100
)vbs"));
    EXPECT_EQ(form.code.text(), "M001");
    EXPECT_EQ(ui::tagOf(form.code), 7);
    EXPECT_EQ(form.code.width(), 120);
    EXPECT_TRUE(form.code.isReadOnly());
    // The script reads the same two lines joined by a carriage return and a line feed; the widget
    // keeps a bare line feed.
    EXPECT_EQ(form.note.toPlainText(), "first\nsecond");
    EXPECT_EQ(form.kind.currentText(), "Toptan");
    EXPECT_EQ(form.kind.count(), 4);
    EXPECT_EQ(form.lines.Cells(1, 1), "K001");
    // One click from the button's CallEvent. The label has no handler for its click, and calling
    // the event there passes without an error.
    EXPECT_EQ(form.saves, 1);
    // The script assigned a wrapper, and the property holds the component behind it.
    EXPECT_EQ(form.lookup.LUCustomEdit(), &form.code);
    // The script changed the font object it had been given and did not assign it back, so that
    // object writes through to the control.
    EXPECT_TRUE(form.code.font().bold());
    EXPECT_EQ(form.code.font().pointSize(), 14);
}

// The selection is counted from 0: start 1 and length 3 in "ABCDEF" give "BCD", and replacing that
// with "x" leaves "AxEF", four characters for SelectAll. On the grid, assigning the query it
// already has keeps it active, whereas assigning Nothing closes it.
TEST_F(ScriptWrappers, DriveTheControlsThroughTheMembersOfTheirKind) {
    OrderCard form;
    // SetFocus and Focused need a window that is shown and active; without it these asserts would
    // fail for reasons outside the wrappers.
    ASSERT_TRUE(test::showActive(form));
    EXPECT_TRUE(run(form, R"vbs(
Set code = Part(Form, "CARI_KOD")
code.TabStop = False
Assert.IsFalse code.TabStop
code.TabStop = True
Assert.IsTrue code.TabStop
Assert.IsTrue code.CanFocus
code.SetFocus
Assert.IsTrue code.Focused
Assert.IsFalse Part(Form, "mmNot").Focused
code.Hide
Assert.IsFalse code.Visible
Assert.IsFalse code.CanFocus
code.Show
Assert.IsTrue code.Showing
Assert.IsFalse code.IsRightToLeft

code.Text = "ABCDEF"
code.SelStart = 1
code.SelLength = 3
Assert.Equal code.SelText, "BCD"
code.SelText = "x"
Assert.Equal code.Text, "AxEF"
code.SelectAll
Assert.Equal code.SelLength, 4
code.ClearSelection
Assert.Equal code.Text, ""

Set group = Part(Form, "gbAlt")
Assert.Equal group.ControlCount, 1
Assert.Equal group.Controls(0).Name, "edAlt"
Assert.Fails "Set x = group.Controls(1)", "List index out of bounds (1)"

Set kind = Part(Form, "cbTip")
kind.DropDownCount = 3
Assert.Equal kind.DropDownCount, 3
kind.Items.Text = "B" & vbCrLf & "A"
Assert.Equal kind.Items.Count, 2
kind.Sorted = True
Assert.Equal kind.Items.Strings(0), "A"

Set grid = Part(Form, "grParca")
Assert.Equal grid.ClassName, "TXGrid"
Assert.Equal grid.StrColumns(1).Title, "ACIKLAMA"
grid.StrColumns(1).Title = "Açıklama"
grid.StrColumns(1).Width = 90
Assert.Fails "grid.StrColumns(1).Width = 40000", "Range check error"
Assert.Fails "Set x = grid.StrColumns(2)", "List index out of bounds (2)"
Assert.IsTrue grid.ExternalQuery Is Nothing
Set grid.ExternalQuery = Parts
Assert.IsTrue grid.ExternalQuery Is Parts
grid.SQL.Text = "SELECT * FROM ISPARCA"
grid.Active = True
Assert.Equal Array(grid.Cells(1, 1), grid.Cells(2, 2)), Array("P001", "Parça 2")
Set grid.ExternalQuery = Parts
Assert.IsTrue grid.Active
Set grid.ExternalQuery = Nothing
Assert.IsFalse grid.Active
Assert.IsTrue grid.ExternalQuery Is Nothing
)vbs"));
    EXPECT_EQ(form.parts.StrColumns(1).Title(), "Açıklama");
    // Still the 90 set first: the later 40000 was refused with a range error and changed nothing.
    EXPECT_EQ(form.parts.StrColumns(1).Width(), 90);
    // The script put in "B" and then "A"; switching Sorted on reordered the items already there.
    EXPECT_EQ(form.kind.itemText(0), "A");
    // TabStop was switched off and on again, and the second step has to bring the tab bit back
    // into the focus policy.
    EXPECT_TRUE(form.code.focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(form.parts.Active());
}

// Assert.Fails takes the statement as a string, so quotes inside it are doubled, and compares the
// error with the text given. The script goes on after each expected error, which lets one run
// cover them all.
TEST_F(ScriptWrappers, FailWithTheTextsOfTheClassLibrary) {
    OrderCard form;
    ASSERT_TRUE(test::showActive(form));
    // A hidden control makes SetFocus fail with the text expected below, so this has to come
    // before the run.
    form.code.hide();
    const auto ran = run(form, R"vbs(
Set code = Part(Form, "CARI_KOD")
Assert.Fails "x = code.PropValue(""Nope"")", "Property Nope does not exist"
Assert.Fails "code.PropValue(""Nope"") = 1", "Property Nope does not exist"
Assert.Fails "code.CallEvent ""OnNope""", "Property OnNope does not exist"
Assert.Fails "Set x = Form.Components(99)", "List index out of bounds (99)"
Assert.Fails "Set x = Form.FindComponents(""TEdit"").Items(0)", "List index out of bounds (0)"
Assert.Fails "Set x = Part(Form, ""grKalem"").StrColumns(0)", "List index out of bounds (0)"
Assert.Fails "code.SetFocus", "Cannot focus a disabled or invisible window"
Assert.Fails "Part(Form, ""mmNot"").TabOrder = 40000", "Range check error"
Assert.Fails "x = Part(Form, ""mmNot"").Perform(-1, 0, 0)", "Range check error"

' The class library's own browser gets the browser's wrapper, whose own members need the system's browser.
Set browser = Part(Form, "wbYardim")
Assert.Equal browser.ClassName, "PlainBrowser"
Assert.Equal browser.Width, 200
Assert.Fails "browser.Navigate ""about:blank""", "Invalid class typecast"
Assert.Fails "browser.LoadHTML ""<p>x</p>""", "Invalid class typecast"
Set help = Part(Form, "wbKavYardim")
help.LoadHTML "<p>Merhaba</p>"
Assert.IsTrue help.Document Is Nothing
)vbs");
    EXPECT_TRUE(ran);
    // LoadHTML of the wrapper arrived at LoadHTMLText of the control, with the text unchanged.
    EXPECT_EQ(form.help.shown, "<p>Merhaba</p>");
}

// What was put is remembered by the script object and not by the component: "holder" reads "mine"
// back, while a second object for the same component still answers with the placeholder. The form
// need not be shown, as only properties are used.
TEST_F(ScriptWrappers, GiveAPasswordBackOnlyToTheObjectThatPutIt) {
    OrderCard form;
    EXPECT_TRUE(run(form, R"vbs(
Set holder = Part(Form, "qrBaglanti")
Assert.Equal holder.PropValue("QDBPassword"), "{RegistryDBPassword}"
holder.PropValue("QDBPassword") = "mine"
Assert.Equal holder.PropValue("QDBPassword"), "mine"
Assert.Equal Part(Form, "qrBaglanti").PropValue("QDBPassword"), "{RegistryDBPassword}"
)vbs"));
    // The write did go through to the component, although other script objects do not show it.
    EXPECT_EQ(form.connection.password_, "mine");
}

// The form is held by a pointer so that it can be destroyed between two runs of the same runner.
TEST_F(ScriptWrappers, FailOnceTheirComponentIsGone) {
    auto form = std::make_unique<OrderCard>();
    EXPECT_TRUE(run(*form, R"vbs(
Set code = Part(Form, "CARI_KOD")
Set kept = code.Owner
Set lines = Part(Form, "mmNot").Lines
)vbs"));
    // The script's variables outlive the form. They cover three cases: the wrapper of a control,
    // that of its owner, and the Lines object taken from a memo. Each has to notice the loss and
    // raise an error instead of reaching into a destroyed widget.
    form.reset();
    EXPECT_TRUE(script.runCode(R"vbs(
Assert.Fails "x = code.Text", "no longer exists"
Assert.Fails "code.Tag = 1", "no longer exists"
Assert.Fails "x = kept.ComponentCount", "no longer exists"
Assert.Fails "lines.Add ""x""", "no longer exists"
)vbs"));
}

// Asking for the handle twice gives the same number. The two answers to message 1042 are the
// numbers OrderCard passes to WithModule, 5 for the parameter 2 and 12 for the parameter 1; a
// message the control does not know gives 0.
TEST_F(ScriptWrappers, ReachAWindowOnlyByAHandleOfTheTable) {
    OrderCard form;
    ASSERT_TRUE(test::showActive(form));
    EXPECT_TRUE(run(form, R"vbs(
handle = Part(Form, "CARI_KOD").Handle
Assert.IsTrue handle > 0
Assert.Equal Part(Form, "CARI_KOD").Handle, handle
Assert.Equal Form.Perform(1042, 2, 0), 5
Assert.Equal Form.Perform(1042, 1, 0), 12
Assert.Equal Part(Form, "CARI_KOD").Perform(99999, 0, 0), 0
)vbs"));
    // Reads the variable that the script left in the runner, so the number is checked against the
    // very widget and not merely against itself.
    const auto handle = script.engine().evaluate("handle").toInt32();
    EXPECT_EQ(ui::windowOf(static_cast<ui::WindowHandle>(handle)), &form.code);
}

// Colours hold red in the lowest byte, so &HFF& is red and &HFF0000 blue. Right and bottom edges
// lie outside a shape: the fill up to 50 leaves pixel 50 alone, and the rectangle up to 100 has
// its border at 99. The last argument of FloodFill picks the rule: 1 fills up to a border of the
// given colour, 0 fills the area that has it. Locks are counted, so two calls of Unlock are needed
// to get back to 0.
TEST_F(ScriptWrappers, DrawOnTheCanvasOfAControlWithItsOwnBrushAndPen) {
    OrderCard form;
    ASSERT_TRUE(test::showActive(form));
    EXPECT_TRUE(run(form, R"vbs(
Set k = CreateObject("TalvorenX.Kernel")
Set util = k.yeniKavrinCore(k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)).GraphUtil
Function Box(l, t, r, b)
    Set Box = util.NewRect
    Box.Left = l : Box.Top = t : Box.Right = r : Box.Bottom = b
End Function

Set c = Part(Form, "lbBaslik").PropValue("Canvas")
Assert.IsTrue c.Brush Is c.Brush
Assert.IsTrue c.Pen Is c.Pen
Set area = c.ClipRect
Assert.Equal Array(area.Right, area.Bottom), Array(100, 50)

c.Brush.Color = &HFF&
c.FillRect Box(0, 0, 50, 50)
Assert.Equal c.Pixels(10, 10), &HFF&
Assert.Equal c.Pixels(50, 10) = &HFF&, False

c.Pen.Color = 0
c.Brush.Color = &HFFFFFF
c.Rectangle 60, 0, 100, 40
Assert.Equal Array(c.Pixels(60, 5), c.Pixels(99, 5), c.Pixels(70, 10)), Array(0, 0, &HFFFFFF)

' Up to a border of the colour, then only the area of the colour.
c.Brush.Color = &HFF00&
c.FloodFill 70, 10, 0, 1
Assert.Equal Array(c.Pixels(70, 10), c.Pixels(60, 5), c.Pixels(10, 10)), Array(&HFF00&, 0, &HFF&)
c.Brush.Color = &HFF0000
c.FloodFill 10, 10, &HFF&, 0
Assert.Equal Array(c.Pixels(10, 10), c.Pixels(70, 10)), Array(&HFF0000, &HFF00&)

c.MoveTo 0, 45
c.LineTo 100, 45
Assert.Equal Array(c.PenPos.X, c.PenPos.Y, c.Pixels(50, 45)), Array(100, 45, 0)
c.Brush.Style = 1
c.TextOut 0, 20, "ab"
Assert.Equal c.PenPos.X, c.TextWidth("ab")

c.Lock
Assert.IsTrue c.TryLock
Assert.Equal c.LockCount, 2
c.Unlock
c.Unlock
Assert.Equal c.LockCount, 0

util.GradientFill c, 0, &HFFFFFF, Box(0, 46, 100, 50), 0
Assert.IsTrue c.Pixels(2, 48) < c.Pixels(97, 48)

Assert.Fails "c.FillRect c.Brush", "Invalid class typecast"
Assert.Fails "c.Pen.Handle = 123456789", "Invalid handle"
Assert.Fails "c.Pen.Handle = -1", "Range check error"
c.Pen.Width = 3
Set other = Part(Form, "btnKaydet").PropValue("Canvas")
other.Pen.Handle = c.Pen.Handle
Assert.Equal other.Pen.Width, 3
)vbs"));
    // What the script drew shows over the label.
    const auto shown = form.grab().toImage();
    // Turns a point of the label into one of the form: with the label at (10, 200), its point (10,
    // 10) is (20, 210) in the picture.
    const auto at = form.title.mapTo(&form, QPoint{10, 10});
    // Blue, from the second flood fill, which replaced the red square drawn at first.
    EXPECT_EQ(shown.pixelColor(at), QColor(0, 0, 255));
    // Inside the rectangle: green from the first flood fill, which the second one did not touch.
    EXPECT_EQ(shown.pixelColor(form.title.mapTo(&form, QPoint{70, 10})), QColor(0, 255, 0));
}

// Needs no form, so the code goes to the runner directly. Web names write red first: &H123456 has
// 56 as its red byte and becomes "#563412". In the other direction the "#" may be missing, but six
// hexadecimal digits are required, and names are found whatever their case. Each NewRect is an
// object of its own that starts with zeros.
TEST_F(ScriptWrappers, WorkWithColoursAndRectanglesOfTheirOwn) {
    EXPECT_TRUE(script.runCode(R"vbs(
Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
Set util = k.yeniKavrinCore(s).GraphUtil
Assert.Equal util.ColorToWebName(0), "clWebBlack"
Assert.Equal util.ColorToWebName(&H123456), "#563412"
Assert.Equal util.ColorToWebName(&HFFFFFF), "clWebWhite"
Assert.Equal util.WebStringToColor("#FF0000"), 255
Assert.Equal util.WebStringToColor("FF0000"), 255
Assert.Equal util.WebStringToColor("#0000ff"), &HFF0000
Assert.Fails "x = util.WebStringToColor(""#FF00"")", "Invalid Color string"
Assert.Fails "x = util.WebStringToColor(""#GG0000"")", "Invalid Color string"
Assert.Fails "x = util.WebStringToColor(""FF00000"")", "Invalid Color string"
Assert.Equal util.WebNameToColor("CLWEBBLACK"), 0
Assert.Equal util.WebNameToColor("clWebRed"), 255
Assert.Fails "x = util.WebNameToColor(""clWebNope"")", "Invalid Color string"
Assert.Equal util.HighlightColor(&H808080, 240), &HFFFFFF
Assert.Equal util.ShadowColor(&H808080, 240), 0
Assert.IsTrue util.HighlightColor(&H404080, 20) > &H404080

Set r = util.NewRect
Assert.Equal Array(r.Left, r.Top, r.Right, r.Bottom), Array(0, 0, 0, 0)
r.Right = 10
Assert.Equal Array(r.Left, r.Top, r.Right, r.Bottom), Array(0, 0, 10, 0)
Set p = util.NewPoint
p.Y = 4
Assert.Equal Array(p.X, p.Y), Array(0, 4)
Assert.IsTrue r.NativeRef <> util.NewRect.NativeRef
)vbs"));
}

} // namespace
} // namespace talvoren

#include "script_wrappers_test.moc"
