/*
 * Builds the automation tables for the script wrappers of controls: edits, memos, combo boxes, a
 * web browser, grids, grid columns and fonts. A script's call reaches a table entry, which goes on
 * to the wrapped component through get, put or run under the name of the class that owns the
 * member, and the answer is converted to the script's type. Macros write the common getters and
 * setters; free functions handle members that check ranges, build objects or attach a query.
 * Tables inherit from one another, so a wrapper offers its ancestors' members and lists only its
 * own.
 */
#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "scripting/components/graphics.hpp"
#include "scripting/components/wrappers.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/query/grid_event.hpp"

namespace talvoren {
namespace {

// The class names that get, put, run and as are given. A member passes the name of the class that
// introduces it, not that of the wrapper it is called on: Top of a combo box is asked under
// control, TabStop under windowed and ItemIndex under combo.
constexpr std::string_view control = "TControl";
constexpr std::string_view windowed = "TWinControl";
constexpr std::string_view edit = "TCustomEdit";
constexpr std::string_view memo = "TCustomMemo";
constexpr std::string_view combo = "TCustomComboBox";
constexpr std::string_view browser = "TKavWebBrowser";
constexpr std::string_view grid = "TStrGrid";
constexpr std::string_view queryGrid = "TXGrid";
constexpr std::string_view column = "TStrColumn";
constexpr std::string_view font = "TFont";

// Members over a property or a member of the component's kind, for a wrapper whose members require `Class`.
template <const std::string_view& Class>
struct On {
    // whole, flag and text read a stored property with get and convert it; run calls a member with
    // arguments instead. Which one an entry uses depends on how the component offers the value, so
    // the two cannot be swapped freely.
    static std::int32_t whole(KavRootObject& self, const char* name) { return self.get(Class, name).toInt32(); }
    static bool flag(KavRootObject& self, const char* name) { return self.get(Class, name).toBool(); }
    static std::string text(KavRootObject& self, const char* name) { return self.get(Class, name).toText(); }
    // The arguments default to an empty list, which is what members without parameters are called
    // with. The answer comes back unconverted, and callers that need a type convert it themselves.
    static Variant run(KavRootObject& self, const char* member, const ComponentValues& arguments = {}) {
        return self.run(Class, member, arguments);
    }
};

// Expands to two lambdas with a comma between them, and so fills both the getter and the setter
// argument of property(). Use it only for properties that get and put both reach under one name.
// CLASS must be one of the constants above, since it also serves as a template argument by
// reference.
#define TALVOREN_WHOLE(CLASS, NAME)                                                                                    \
    [](KavRootObject& self) { return On<CLASS>::whole(self, NAME); },                                                  \
        [](KavRootObject& self, std::int32_t value) { self.put(CLASS, NAME, value); }
// As above for a Boolean property.
#define TALVOREN_FLAG(CLASS, NAME)                                                                                     \
    [](KavRootObject& self) { return On<CLASS>::flag(self, NAME); },                                                   \
        [](KavRootObject& self, bool value) { self.put(CLASS, NAME, value); }
// As above for a text property.
#define TALVOREN_TEXT(CLASS, NAME)                                                                                     \
    [](KavRootObject& self) { return On<CLASS>::text(self, NAME); },                                                   \
        [](KavRootObject& self, const std::string& value) { self.put(CLASS, NAME, value); }
// For a member called without arguments whose answer is dropped: the lambda returns nothing, so a
// script gets no value from it.
#define TALVOREN_RUN(CLASS, NAME) [](KavRootObject& self) { On<CLASS>::run(self, NAME); }
// A getter alone, for values that the component answers through a member. AS is pasted in as the
// name of the conversion: with "Dragging" and toBool the body becomes run(self,
// "Dragging").toBool(). Without a setter after it in the table, the property is read-only.
#define TALVOREN_ASK(CLASS, NAME, AS) [](KavRootObject& self) { return On<CLASS>::run(self, NAME).AS(); }

// Put together from two calls and new on each read, so changing the rectangle does not resize the
// control. Only right and bottom are set: a client area of 640 by 480 gives right 640 and bottom
// 480, and left and top keep their defaults.
Ref<TKavRect> ClientRect(KavRootObject& self) {
    return makeObject<TKavRect>(TKavRect::Bounds{.right = On<control>::run(self, "ClientWidth").toInt32(),
                                                 .bottom = On<control>::run(self, "ClientHeight").toInt32()});
}

// The message number is taken as 64 bits so that one above 2147483647 still arrives whole;
// negative numbers are a range error and never reach the component. The two parameters are signed
// 32-bit numbers and keep their sign when widened.
std::int32_t Perform(KavRootObject& self, std::int64_t message, std::int32_t wParam, std::int32_t lParam) {
    if (message < 0) throw ERangeError{};
    return On<control>::run(self, "Perform", {message, std::int64_t{wParam}, std::int64_t{lParam}}).toInt32();
}

// The index is passed on as given; what is checked is the answer. It must be an object whose class
// implements the interface of KavTControl, so that a script can rely on members such as Top and
// Visible.
Ref<Object> Controls(KavRootObject& self, std::int32_t index) {
    auto found = On<windowed>::run(self, "Controls", {std::int64_t{index}});
    auto* wrapper = found.object();
    if (wrapper == nullptr || !wrapper->objectClass().implements(KavTControl::staticClass().interfaceId()))
        throw EKavrinWarning{"Interface not supported"};
    // The reference is made while the variant that delivered the object is still in scope.
    return Ref<Object>{wrapper};
}

// Accepts -1 to 32767, both ends included: -2 and 32768 raise the range error before the property
// is touched. The getter in the table has no such check.
void SetTabOrder(KavRootObject& self, std::int32_t order) {
    if (order < -1 || order > 32767) throw ERangeError{};
    self.put(windowed, "TabOrder", order);
}

// Gives back the script object behind the source the grid follows. It is Nothing both when the
// grid has no source and when the source has no script object behind it, so a script can always
// test the answer with Is Nothing.
Variant ExternalQuery(KavRootObject& self) {
    const auto held = self.as(queryGrid).externalQuery();
    const auto object = held != nullptr ? objectOf(*held) : Ref<Object>{};
    return object ? Variant{object} : Variant::nothing();
}

// Attaches a script's query object to the grid, or detaches it. All checks come before the call
// that changes the grid, so an object of the wrong class leaves the present source in place.
void SetExternalQuery(KavRootObject& self, const Variant& value) {
    auto& grid = self.as(queryGrid);
    const auto held = grid.externalQuery();
    // The source is translated back to its script object, because that is what can be compared
    // with the object now assigned.
    const auto current = held != nullptr ? objectOf(*held) : Ref<Object>{};
    // Empty, Null and Nothing all mean detach. It happens only if a script's query is attached
    // now; a source without a script object behind it stays, and with no source at all nothing is
    // called.
    if (value.isEmpty() || value.isNull() || value.isNothing()) {
        if (current) grid.setExternalQuery(nullptr, nullptr);
        return;
    }
    // An object of another class makes the cast give null, which the next line turns into the
    // typecast error.
    Ref<TKavComQuery> query{dynamic_cast<TKavComQuery*>(value.object())};
    if (!query) throw EKavrinWarning{"Invalid class typecast"};
    // Assigning the query that is already attached ends here, so the grid is not given the same
    // source a second time.
    if (current.get() == query.get()) return;
    // The grid takes two things made from the same query, its dataset and its handle. They belong
    // together: attaching sets both and detaching clears both.
    grid.setExternalQuery(gridDatasetOf(query), handleOf(query));
}

// For properties whose value is itself an object: Lines, Items, SQL and Font. Their table entries
// have no setter, so a script works on the object it gets and cannot put another in its place.
Ref<Object> asObject(const Variant& value) {
    return Ref<Object>{value.object()};
}

} // namespace

// The base of the control tables here. Its interface id is also what Controls looks for in a
// child, so changing the id changes which objects a script can reach through that property.
const Class& KavTControl::staticClass() {
    // A local static, built on the first call and shared from then on. Position, size, Visible,
    // ShowHint and Hint go through get and put; states such as Dragging and the client sizes are
    // asked through run and cannot be assigned.
    static const Class table =
        Class::of<KavTControl>("IKavTControl", "{29076E2F-337D-4A03-833C-E217AF6AE2C1}")
            .inherits<KavTComponent>()
            .property("Top", TALVOREN_WHOLE(control, "Top"), "The top edge in its parent")
            .property("Width", TALVOREN_WHOLE(control, "Width"), "The width")
            .property("Height", TALVOREN_WHOLE(control, "Height"), "The height")
            .property("Left", TALVOREN_WHOLE(control, "Left"), "The left edge in its parent")
            .method("BringToFront", TALVOREN_RUN(control, "BringToFront"), "Puts it in front of its siblings")
            .property("Dragging", TALVOREN_ASK(control, "Dragging", toBool), "Whether it is being dragged")
            .method(
                "EndDrag", [](KavRootObject& self, bool drop) { On<control>::run(self, "EndDrag", {drop}); }, "Drop",
                "Ends a drag")
            .method("Hide", TALVOREN_RUN(control, "Hide"), "Hides it")
            .method("Invalidate", TALVOREN_RUN(control, "Invalidate"), "Marks it for painting")
            .property("IsRightToLeft", TALVOREN_ASK(control, "IsRightToLeft", toBool),
                      "Whether it reads from right to left")
            .method("Refresh", TALVOREN_RUN(control, "Refresh"), "Paints it at once")
            .method("Repaint", TALVOREN_RUN(control, "Repaint"), "Paints it")
            .method("SendToBack", TALVOREN_RUN(control, "SendToBack"), "Puts it behind its siblings")
            .method("Show", TALVOREN_RUN(control, "Show"), "Shows it")
            .method("Update", TALVOREN_RUN(control, "Update"), "Paints what waits to be painted")
            .property("ClientHeight", TALVOREN_ASK(control, "ClientHeight", toInt32), "The height inside its frame")
            .property("ClientWidth", TALVOREN_ASK(control, "ClientWidth", toInt32), "The width inside its frame")
            .property("ShowHint", TALVOREN_FLAG(control, "ShowHint"), "Whether its hint is shown")
            .property("Visible", TALVOREN_FLAG(control, "Visible"), "Whether it is shown")
            .property("Hint", TALVOREN_TEXT(control, "Hint"), "The hint")
            .property("ClientRect", ClientRect, "A copy of the area inside its frame")
            .method("Perform", Perform, "Msg, WParam, LParam", "The answer of its handler of the window message")
            .build();
    return table;
}

// Adds what needs a window of its own: focus, tab order, child controls and alignment. TabOrder
// pairs the plain getter with SetTabOrder because the macro's setter would let any 32-bit number
// through.
const Class& KavTWinControl::staticClass() {
    static const Class table =
        Class::of<KavTWinControl>("IKavTWinControl", "{DAC6C767-0C0B-4D76-8BB4-0019C3CC8E16}")
            .inherits<KavTControl>()
            .property("TabStop", TALVOREN_FLAG(windowed, "TabStop"), "Whether Tab stops at it")
            .property("CanFocus", TALVOREN_ASK(windowed, "CanFocus", toBool), "Whether it could take the focus now")
            .method("DisableAlign", TALVOREN_RUN(windowed, "DisableAlign"), "Holds the alignment of its controls")
            .method("EnableAlign", TALVOREN_RUN(windowed, "EnableAlign"), "Releases it; the last release realigns")
            .property("Focused", TALVOREN_ASK(windowed, "Focused", toBool), "Whether it has the focus")
            .method("Realign", TALVOREN_RUN(windowed, "Realign"), "Aligns its controls again")
            .method("SetFocus", TALVOREN_RUN(windowed, "SetFocus"), "Gives it the focus")
            .method("UpdateControlState", TALVOREN_RUN(windowed, "UpdateControlState"),
                    "Shows or hides it and its controls as their visibility says")
            .property("Handle", TALVOREN_ASK(windowed, "Handle", toInt32), "Its window handle")
            .property("Showing", TALVOREN_ASK(windowed, "Showing", toBool), "Whether it is on the screen")
            .property(
                "TabOrder", [](KavRootObject& self) { return On<windowed>::whole(self, "TabOrder"); }, SetTabOrder,
                "Its place in the order of Tab")
            .property("ControlCount", TALVOREN_ASK(windowed, "ControlCount", toInt32), "The number of its controls")
            .property("Controls(Index)", Controls, "One of its controls, from 0")
            .method(
                "ScrollBy",
                [](KavRootObject& self, std::int32_t dx, std::int32_t dy) {
                    // Both distances are widened with their sign, so negative ones reach the
                    // component as negative.
                    On<windowed>::run(self, "ScrollBy", {std::int64_t{dx}, std::int64_t{dy}});
                },
                "DeltaX, DeltaY", "Scrolls its contents")
            .method(
                "ScaleBy",
                [](KavRootObject& self, std::int32_t m, std::int32_t d) {
                    // The ratio crosses as two whole numbers and is not divided here, where 3/2
                    // would be cut to 1. With M 3 and D 2, a control 200 wide should come out 300
                    // wide.
                    On<windowed>::run(self, "ScaleBy", {std::int64_t{m}, std::int64_t{d}});
                },
                "M, D", "Scales it and its controls by M/D")
            .build();
    return table;
}

// The selection and the text are read by one member and written by another with Set before its
// name, so they are spelled out instead of using the property macros. ReadOnly is a plain property
// and uses the macro.
const Class& KavTCustomEdit::staticClass() {
    static const Class table =
        Class::of<KavTCustomEdit>("IKavTCustomEdit", "{94331334-B74B-4863-BD9E-434808B619D2}")
            .inherits<KavTWinControl>()
            .method("Clear", TALVOREN_RUN(edit, "Clear"), "Empties the text")
            .method("ClearSelection", TALVOREN_RUN(edit, "ClearSelection"), "Deletes the selected text")
            .method("CopyToClipboard", TALVOREN_RUN(edit, "CopyToClipboard"), "Copies the selection")
            .method("CutToClipboard", TALVOREN_RUN(edit, "CutToClipboard"), "Moves the selection to the clipboard")
            .method("PasteFromClipboard", TALVOREN_RUN(edit, "PasteFromClipboard"), "Puts the clipboard's text in")
            .method("Undo", TALVOREN_RUN(edit, "Undo"), "Undoes the last edit")
            .method("ClearUndo", TALVOREN_RUN(edit, "ClearUndo"), "Forgets what could be undone")
            .method("SelectAll", TALVOREN_RUN(edit, "SelectAll"), "Selects the whole text")
            .property(
                "SelLength", TALVOREN_ASK(edit, "SelLength", toInt32),
                [](KavRootObject& self, std::int32_t length) {
                    // The getter asks "SelLength" and the setter runs "SetSelLength"; put is not
                    // used for it.
                    On<edit>::run(self, "SetSelLength", {std::int64_t{length}});
                },
                "The length of the selection")
            .property("ReadOnly", TALVOREN_FLAG(edit, "ReadOnly"), "Whether the text can be changed")
            .property(
                "SelStart", TALVOREN_ASK(edit, "SelStart", toInt32),
                [](KavRootObject& self, std::int32_t start) {
                    // Counts from 0 like the getter: 0 is in front of the first character. The
                    // number is passed on without a check against the length of the text.
                    On<edit>::run(self, "SetSelStart", {std::int64_t{start}});
                },
                "Where the selection starts, from 0")
            .property(
                "SelText", TALVOREN_ASK(edit, "SelText", toText),
                [](KavRootObject& self, const std::string& text) { On<edit>::run(self, "SetSelText", {text}); },
                "The selected text")
            .property(
                "Text", TALVOREN_ASK(edit, "WindowText", toText),
                [](KavRootObject& self, const std::string& text) { On<edit>::run(self, "SetWindowText", {text}); },
                "The control's text")
            .build();
    return table;
}

// Text, selection and clipboard members come from the edit table; a memo adds its lines and the
// wrapping. Those two are asked under the memo's class name, the inherited ones still under the
// edit's.
const Class& KavTMemo::staticClass() {
    static const Class table = Class::of<KavTMemo>("IKavTMemo", "{0FF00D1B-548E-45E8-8D88-80FA26AAD78D}")
                                   .inherits<KavTCustomEdit>()
                                   .property(
                                       "Lines", [](KavRootObject& self) { return asObject(self.get(memo, "Lines")); },
                                       "Its lines, which change the memo")
                                   .property("WordWrap", TALVOREN_FLAG(memo, "WordWrap"), "Whether long lines wrap")
                                   .build();
    return table;
}

// Inherits from the windowed control and not from the edit, so Text, SelStart and the other edit
// members are not part of this table. Opening and closing the list goes through SetDroppedDown,
// while the choice and the list's options are plain properties.
const Class& KavTComboBox::staticClass() {
    static const Class table =
        Class::of<KavTComboBox>("IKavTComboBox", "{0746BA7E-5363-4DB2-9968-00ECD8CC9A57}")
            .inherits<KavTWinControl>()
            .property("AutoCloseUp", TALVOREN_FLAG(combo, "AutoCloseUp"), "Whether the list closes on a choice")
            .property("AutoComplete", TALVOREN_FLAG(combo, "AutoComplete"), "Whether typing completes an item")
            .property("Sorted", TALVOREN_FLAG(combo, "Sorted"), "Whether the items are sorted")
            .property("DropDownCount", TALVOREN_WHOLE(combo, "DropDownCount"), "Items shown in the open list")
            .property(
                "DroppedDown", TALVOREN_ASK(combo, "DroppedDown", toBool),
                [](KavRootObject& self, bool open) { On<combo>::run(self, "SetDroppedDown", {open}); },
                "Whether the list is open")
            .property(
                "Items", [](KavRootObject& self) { return asObject(self.get(combo, "Items")); },
                "Its items, which change the list")
            .property("ItemIndex", TALVOREN_WHOLE(combo, "ItemIndex"), "The chosen item; -1 for none")
            .build();
    return table;
}

// Navigate takes an address and LoadHTML the page's own text. The script's name and the
// component's differ for the second one: it runs LoadHTMLText.
const Class& KavTWebBrowser::staticClass() {
    static const Class table =
        Class::of<KavTWebBrowser>("IKavTWebBrowser", "{AEF21A80-E38D-4D59-9636-1671D81422D6}")
            .inherits<KavTWinControl>()
            .method(
                "Navigate",
                [](KavRootObject& self, const std::string& url) { On<browser>::run(self, "Navigate", {url}); }, "URL",
                "Shows the page at the address")
            .method(
                "LoadHTML",
                [](KavRootObject& self, const std::string& html) { On<browser>::run(self, "LoadHTMLText", {html}); },
                "HTML", "Shows the text as the page")
            .property(
                "Document",
                [](KavRootObject& self) {
                    auto& component = self.as(browser);
                    // The component is asked first whether it has the property at all, because it
                    // may not. In that case the script gets Nothing and get is not called.
                    return component.hasProperty("Document") ? self.get(browser, "Document") : Variant::nothing();
                },
                "The page shown; Nothing without one")
            .build();
    return table;
}

// Two kinds of members are mixed here: Col, Row, the counts and the fixed parts are plain
// properties, while the row height, LeftCol, TopRow, the cells and the columns go through members,
// with a Set member for those that can be written. Check which kind a new member is before
// choosing a macro.
const Class& KavTStrGrid::staticClass() {
    static const Class table =
        Class::of<KavTStrGrid>("IKavTStrGrid", "{3A8BD5C8-ECBC-4F1B-ABF5-4414B358BA90}")
            .inherits<KavTWinControl>()
            .property("Col", TALVOREN_WHOLE(grid, "Col"), "The current cell's column")
            .property("ColCount", TALVOREN_WHOLE(grid, "ColCount"), "The number of columns")
            .property(
                "DefaultRowHeight", TALVOREN_ASK(grid, "DefaultRowHeight", toInt32),
                [](KavRootObject& self, std::int32_t h) {
                    // The getter is the macro's and asks "DefaultRowHeight"; writing needs this
                    // other member, so the full macro pair does not fit.
                    On<grid>::run(self, "SetDefaultRowHeight", {std::int64_t{h}});
                },
                "The height of a row")
            .property("FixedCols", TALVOREN_WHOLE(grid, "FixedCols"), "The fixed columns at the left")
            .property("FixedRows", TALVOREN_WHOLE(grid, "FixedRows"), "The fixed rows at the top")
            .property(
                "LeftCol", TALVOREN_ASK(grid, "LeftCol", toInt32),
                [](KavRootObject& self, std::int32_t c) { On<grid>::run(self, "SetLeftCol", {std::int64_t{c}}); },
                "The first scrolling column shown")
            .property("Row", TALVOREN_WHOLE(grid, "Row"), "The current cell's row")
            .property("RowCount", TALVOREN_WHOLE(grid, "RowCount"), "The number of rows")
            .property(
                "TopRow", TALVOREN_ASK(grid, "TopRow", toInt32),
                [](KavRootObject& self, std::int32_t r) { On<grid>::run(self, "SetTopRow", {std::int64_t{r}}); },
                "The first scrolling row shown")
            .property(
                "Cells(ACol, ARow)",
                [](KavRootObject& self, std::int32_t c, std::int32_t r) {
                    // Column first, then row, as in the script's Cells(ACol, ARow): Cells(2, 5) is
                    // the sixth row of the third column when counted from 0. The answer is
                    // converted to text.
                    return On<grid>::run(self, "Cells", {std::int64_t{c}, std::int64_t{r}}).toText();
                },
                [](KavRootObject& self, std::int32_t c, std::int32_t r, const std::string& text) {
                    // The same order as the getter, with the new text as the third value.
                    On<grid>::run(self, "SetCells", {std::int64_t{c}, std::int64_t{r}, text});
                },
                "The text of a cell")
            .property(
                "StrColumns(Index)",
                [](KavRootObject& self, std::int32_t index) {
                    // The answer is held in a local so that its object stays reachable while the
                    // component is taken out of it on the next line.
                    const auto found = On<grid>::run(self, "StrColumns", {std::int64_t{index}});
                    // The column's component is wrapped anew as KavTStrColumn, which gives the
                    // script the column members below. Each read makes another wrapper over the
                    // component, so two reads of one index are different objects though they act
                    // on the same column. The cast is to a reference, so an object that is no
                    // KavRootObject throws std::bad_cast.
                    return makeObject<KavTStrColumn>(dynamic_cast<KavRootObject&>(*found.object()).componentRef());
                },
                "The definition of a column")
            .build();
    return table;
}

// A string grid filled by a query: cells, rows and columns are inherited, and only the data source
// is added. The source is either the grid's own SQL or a script's query set through ExternalQuery,
// whose getter and setter are the functions above because they translate between script object and
// dataset.
const Class& KavTXGrid::staticClass() {
    static const Class table = Class::of<KavTXGrid>("IKavTXGrid", "{88AA109D-D451-4E45-BC42-2F05492F9E6F}")
                                   .inherits<KavTStrGrid>()
                                   .property(
                                       "SQL", [](KavRootObject& self) { return asObject(self.get(queryGrid, "SQL")); },
                                       "The lines of its query")
                                   .property("Active", TALVOREN_FLAG(queryGrid, "Active"), "Whether its data is open")
                                   .property("IntegratedWithQuery", TALVOREN_FLAG(queryGrid, "IntegratedWithQuery"),
                                             "Whether it follows its source")
                                   .property("ExternalQuery", ExternalQuery, SetExternalQuery,
                                             "The script's query object that it follows; Nothing for none")
                                   .build();
    return table;
}

// Inherits from no other table, so a column offers neither control members such as Top nor
// component members. Scripts get one from StrColumns of a grid.
const Class& KavTStrColumn::staticClass() {
    // Width is the one property here that crosses as a 16-bit number: the getter narrows what it
    // reads and the setter widens again before put. The -1 of a hidden column survives both ways.
    // The other numbers, Color among them, are passed as plain 32-bit values.
    static const Class table =
        Class::of<KavTStrColumn>("IKavTStrColumn", "{A6F23442-B35D-466A-828B-BC67BD34ED4D}")
            .property("Alignment", TALVOREN_WHOLE(column, "Alignment"), "0 left, 1 right, 2 centre")
            .property("Color", TALVOREN_WHOLE(column, "Color"), "Its colour")
            .property("ColMaxWidth", TALVOREN_FLAG(column, "ColMaxWidth"), "Whether it widens to fit its texts")
            .property("DataField", TALVOREN_TEXT(column, "DataField"), "The field it shows")
            .property(
                "Font", [](KavRootObject& self) { return asObject(self.get(column, "Font")); }, "Its font")
            .property(
                "Width",
                [](KavRootObject& self) { return static_cast<std::int16_t>(On<column>::whole(self, "Width")); },
                [](KavRootObject& self, std::int16_t width) { self.put(column, "Width", std::int32_t{width}); },
                "Its width; -1 while hidden")
            .property("Title", TALVOREN_TEXT(column, "Title"), "Its title")
            .property("NDSType", TALVOREN_WHOLE(column, "NDSType"), "The kind of number it shows")
            .property("ColVisible", TALVOREN_FLAG(column, "ColVisible"), "Whether it is shown")
            .property("ColEnabled", TALVOREN_FLAG(column, "ColEnabled"), "Whether it can be entered")
            .property("DrawGradient", TALVOREN_FLAG(column, "DrawGradient"), "Whether its cells are shaded")
            .property("DrawOddColor", TALVOREN_FLAG(column, "DrawOddColor"), "Whether odd rows are tinted")
            .build();
    return table;
}

// Wraps the font objects that properties named Font hand out, such as that of a column. Bold and
// Weight are forwarded as two separate properties; neither is worked out from the other here. The
// table stands alone and inherits nothing.
const Class& TKavFont::staticClass() {
    static const Class table = Class::of<TKavFont>("Font", "{BEF6E002-A874-101A-8BBA-00AA00300CAB}")
                                   .property("Name", TALVOREN_TEXT(font, "Name"), "The typeface")
                                   .property("Size", TALVOREN_WHOLE(font, "Size"), "The size in points")
                                   .property("Bold", TALVOREN_FLAG(font, "Bold"), "Bold")
                                   .property("Italic", TALVOREN_FLAG(font, "Italic"), "Italic")
                                   .property("Underline", TALVOREN_FLAG(font, "Underline"), "Underlined")
                                   .property("Strikethrough", TALVOREN_FLAG(font, "Strikethrough"), "Struck through")
                                   .property("Weight", TALVOREN_WHOLE(font, "Weight"), "400 normal, 700 bold")
                                   .build();
    return table;
}

} // namespace talvoren
