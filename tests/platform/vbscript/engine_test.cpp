/*
 * Exercises the VBScript engine and the ScriptControl built around it by running short scripts and
 * comparing values, messages and error reports. Most failures pass through the errorOf helpers,
 * which turn whatever was thrown into a ScriptError that can be inspected. Several tests keep
 * objects beyond their engine, or call back into a control from its own script, and then check
 * that nothing stays alive or breaks.
 */
#include "platform/vbscript/host/script_control.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pthread.h>

#include <chrono>

namespace talvoren::vbscript {
namespace {

using testing::HasSubstr;

ScriptError errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception&) {
        // currentScriptError is given no exception, so it has to be called here, while the caught
        // one is still being handled.
        return currentScriptError();
    }
    // Number 0 and this text make a missing error show up as a plain mismatch in the caller's
    // expectation.
    return {0, "no error", ""};
}

ScriptError errorOf(const std::string& code) {
    // The name f is what the reported places begin with, as in f:1:9.
    return errorOf([&] { Engine{}.execute(code, "f"); });
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(Engine, ErrorsCarryTheirPlace) {
    // Places are file, line and column, counted from 1 in characters: the y after \"çğü\" is at 11
    // although three letters take two bytes each. An error within executed text is placed at the
    // Execute statement that ran it, and a caller at the start of its statement, even when the
    // call stands on a continued line. In the last case o = 1 drops the only reference, so
    // Class_Terminate counts as called from there.
    const std::pair<const char*, const char*> cases[] = {
        {"x = (1 +\n", "f:1:9: Expected expression"},
        {"x = \"çğü\" y", "f:1:11: Expected end of statement"},
        {"\xEF\xBB\xBFx = 1\r\ny = \"open\r\n", "f:2:5: Unterminated string constant"},
        {"x = 1 + _\n  $", "f:2:3: Invalid character"},
        {"If x Then\n", "f:2:1: Expected 'End'"},
        {"Dim a, b, A", "f:1:11: Name redefined"},
        {"Sub S\n  Dim a\n  a = a(1)\nEnd Sub\nS", "f:3:3: Type mismatch: 'a'\n  in S, called from f:5:1"},
        {"Function F(n)\n  F = 1 / n\nEnd Function\nSub S: Execute \"x = F(0)\": End Sub\nx = 1 + _\n  F(1) + S",
         "f:2:3: Division by zero\n  in F, called from f:4:8\n  in S, called from f:5:1"},
        {"If False Then\nElseIf 1 / 0 Then\nEnd If", "f:2:8: Division by zero"},
        {"\n Execute \"x = 1\" & vbLf & vbLf & \"x = )\"", "f:2:2: Expected expression"},
        {"Option Explicit\ntotl = 1", "f:2:1: Variable is undefined: 'totl'"},
        {"Class C\nSub Class_Terminate\nx = 1 / 0\nEnd Sub\nEnd Class\nSet o = New C: o = 1",
         "f:3:1: Division by zero\n  in C.Class_Terminate, called from f:6:16"},
    };
    for (const auto& [code, report] : cases) EXPECT_EQ(errorOf(code).report(), report);
}

void expectRunawaysToFail() {
    constexpr int deep = 40'000;
    // The first four recurse while running: by a call, by Execute, by Class_Initialize and by a
    // default member, since Me + 1 asks for the value of Me and so calls F again. The others nest
    // 40,000 levels in the source itself, including the long sum, which has no brackets at all.
    const std::string cases[] = {
        "Sub S: S: End Sub: S",
        "s = \"Execute s\": Execute s",
        "Class C: Sub Class_Initialize: Set x = New C: End Sub: End Class: Set y = New C",
        "Class C: Public Default Function F: F = Me + 1: End Function: End Class: x = New C",
        "x = " + repeated("(", deep),
        "x = " + repeated("-", deep) + "1",
        "x = 1" + repeated("+1", deep),
        "x" + repeated("(0)", deep) + " = 1",
        repeated("Do\n", deep),
    };
    // The failing code may be 120,000 characters long, so only its start is printed.
    for (const auto& code : cases) EXPECT_STREQ(errorOf(code).what(), "Out of stack space") << code.substr(0, 80);
}

TEST(Engine, RunawayNestingIsAnError) {
    expectRunawaysToFail();
}

TEST(Engine, RunawayNestingIsAnErrorOnSmallThreads) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // A depth limit that suits a large main stack could overflow 256 KiB, so the same cases must
    // end in the same error here.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    // The lambda captures nothing, which lets it convert to the function pointer that
    // pthread_create takes.
    const auto body = [](void*) -> void* {
        expectRunawaysToFail();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, body, nullptr), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(Engine, ObjectsThatOutliveItFailCleanly) {
    const auto objectsBefore = Object::liveCount();
    std::vector<Variant> kept;
    {
        Engine engine;
        // The object refers to itself, so counting references alone would never free it.
        engine.execute("Class C: Public Self: End Class: Sub S: End Sub: Set o = New C: Set o.Self = o");
        kept = {engine.evaluate("o"), engine.evaluate("GetRef(\"S\")"), engine.codeObject()};
    }
    EXPECT_THAT(errorOf([&] { kept[0].object()->getProperty("Self"); }).what(), HasSubstr("has ended"));
    EXPECT_THAT(errorOf([&] { kept[1].plainValue(); }).what(), HasSubstr("has ended"));
    EXPECT_THAT(errorOf([&] { kept[2].object()->callMethod("S"); }).what(), HasSubstr("has ended"));
    // The kept values still hold their objects and must let go before the count is compared.
    kept.clear();
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST(Engine, TerminatesCyclesAtItsEnd) {
    std::vector<std::string> messages;
    const auto note = [&](const std::string& text, int, const std::string&) {
        messages.push_back(text);
        return 1;
    };
    // The engine is a temporary that ends with this statement, so its last messages have arrived
    // by the time they are checked.
    Engine{{.showMessage = note}}.execute(R"(
        Class C
            Public Name, Other
            Sub Class_Terminate: MsgBox Name & Other.Name: End Sub
        End Class
        Set a = New C: a.Name = "a": Set a.Other = New C: a.Other.Name = "b": Set a.Other.Other = a
        Set a = Nothing
        MsgBox "end")");
    // Setting a to Nothing ends nothing, because the two objects hold each other. At the engine's
    // end each Class_Terminate can still read the other's Name, so no members may be cleared
    // before both have run.
    EXPECT_THAT(messages, testing::ElementsAre("end", "ab", "ba"));
}

TEST(Engine, ConvertsByItsFormats) {
    // With Turkish formats as well as the locale, conversions use the comma too: \"1,5\" is read
    // as 1.5, and the sum 2.5 is written as 2,5.
    Engine engine{{.formats = FormatSettings::turkish(), .locale = Locale::turkish()}};
    EXPECT_EQ(engine.evaluate(R"(("1,5" + 1) & " " & FormatNumber(1234.5))"), Variant{"2,5 1.234,50"});
}

// What a person reads follows the locale; conversions, from which scripts build SQL, keep the point.
TEST(Engine, ShowsByItsLocaleAndConvertsByItsFormats) {
    const std::pair<const char*, const char*> cases[] = {
        {"CStr(1234.5) & \" \" & (2.5 & \"\") & \" \" & CDbl(\"1.5\")", "1234.5 2.5 1.5"},
        {"FormatNumber(1234.5, 2) & \" \" & FormatNumber(-1234567.125, 1)", "1.234,50 -1.234.567,1"},
        {"FormatCurrency(5) & \" \" & FormatCurrency(-1000) & \" \" & FormatCurrency(-2, 0, , vbTrue)",
         "5,00 TL -1.000,00 TL (2 TL)"},
        {"FormatPercent(0.125) & \" \" & FormatPercent(-0.5, 0)", "%12,50 -%50"},
        {"FormatDateTime(#12/31/2026#, vbLongDate) & \" \" & FormatDateTime(#12/31/2026 14:05#)",
         "31 Aralık 2026 Perşembe 31.12.2026 14:05:00"},
        {"MonthName(1) & MonthName(2, True) & MonthName(8, True) & WeekdayName(2) & WeekdayName(4, True)",
         "OcakŞubAğuPazartesiÇar"},
        {"UCase(\"istanbul ılık\") & \" \" & LCase(\"IŞIK İZMİR\")", "İSTANBUL ILIK ışık izmir"},
        {"StrComp(\"ırmak\", \"IRMAK\", vbTextCompare) & InStr(1, \"KIRIK\", \"ı\", vbTextCompare)", "02"},
    };
    Engine engine{{.locale = Locale::turkish()}};
    for (const auto& [expression, shown] : cases) EXPECT_EQ(engine.evaluate(expression), Variant{shown}) << expression;

    Engine english{{.locale = Locale::english()}};
    EXPECT_EQ(english.evaluate(R"(FormatNumber(1234.5) & " " & FormatCurrency(-5) & " " & FormatPercent(0.125) & " " & _
        MonthName(1) & " " & UCase("istanbul") & " " & FormatDateTime(#12/31/2026#, vbLongDate) & " " & _
        FormatDateTime(#12/31/2026#, vbShortDate))"),
              Variant{"1,234.50 -$5.00 12.50% January ISTANBUL Thursday, December 31, 2026 12/31/2026"});
}

/// Reports and pages are built so, a piece at a time: appends that copy the text take minutes.
TEST(Engine, AppendsToTextInAmortisedTime) {
    constexpr int appends = 200'000;
    // Both statements add ten characters a turn, so the length is 2,000,000 either way. The last i
    // is 200,000, whose remainder is 0, hence the expected end.
    const std::pair<const char*, const char*> cases[] = {
        {R"(s = s & "0123456789")", "0123456789"},
        {R"(s = s & "<td>" & i Mod 10 & "</td>")", "<td>0</td>"},
    };
    for (const auto& [statement, end] : cases) {
        Engine engine;
        const auto started = std::chrono::steady_clock::now();
        engine.execute(fmt::format("s = \"\": For i = 1 To {}: {}: Next", appends, statement));
        // Copying the whole text on every append would move about 200 GB, 1 MB on average 200,000
        // times; the wide limit leaves room for slow machines.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{20}) << statement;
        EXPECT_EQ(engine.evaluate("Len(s) & Right(s, 10)"), Variant{fmt::format("{}{}", 10 * appends, end)});
    }
}

TEST(Engine, IndexesByteArrays) {
    Engine engine;
    engine.addConstant("given", Bytes{1, 2, 3});
    // Assigning the array copies it: b(1) becomes 200 while given(1) stays 2, and the sum is 1 +
    // 200 + 3 = 204.
    engine.execute("b = given: b(1) = 200: For Each x In b: sum = sum + x: Next");
    EXPECT_EQ(engine.evaluate("Array(sum, UBound(b), given(1))"), Variant::list({204, 2, 2}));
    // Index 3 is one past the end and raises error 9, subscript out of range.
    EXPECT_EQ(errorOf([&] { engine.evaluate("b(3)"); }).number, 9);
}

TEST(ScriptControl, KeepsGlobalsUntilItIsReset) {
    const auto control = makeObject<ScriptControl>();
    control->putProperty("Language", "VBS");
    // Later does not exist yet when Add is compiled, so it has to be looked up when the call runs.
    control->callMethod("AddCode",
                        {"Dim total: Function Add(a, b): total = total + Later(a) + b: Add = total: End Function"});
    control->callMethod("AddCode", {"Function Later(n): Later = 10 * n: End Function"});
    // An unset total counts as 0, so this gives 0 + 10 * 1 + 2 = 12.
    EXPECT_EQ(control->callMethod("Run", {"Add", 1, 2}), Variant{12});
    // A repeated Dim keeps the value, so total goes from 12 to 13, and the next call returns 13 +
    // 10 + 0 = 23.
    control->ExecuteStatement("Dim total: total = total + 1");
    EXPECT_EQ(control->CodeObject()->callMethod("add", {1, 0}), Variant{23});
    control->CodeObject()->putProperty("total", 5);
    EXPECT_EQ(control->Eval("total = 5"), Variant{true});
    control->Reset();
    EXPECT_TRUE(control->Eval("total").isEmpty());
    EXPECT_EQ(errorOf([&] { control->SetLanguage("Lisp"); }).number, 5);
}

TEST(ScriptControl, KeepsTheLastError) {
    const auto control = makeObject<ScriptControl>();
    EXPECT_THROW(control->ExecuteStatement("\n  Err.Raise 1000, \"Rules\", \"No discount\""), ScriptError);
    // This refers to the control's own error state, so the successful Eval below is seen to clear
    // it.
    const auto& error = control->Error()->state;
    EXPECT_EQ(std::tie(error.number, error.source, error.description, error.position.line, error.position.column),
              std::tuple(1000, "Rules", "No discount", 2, 3));
    control->Eval("1");
    EXPECT_EQ(error.number, 0);
}

TEST(ScriptControl, IsReentrantEvenForReset) {
    const auto control = makeObject<ScriptControl>();
    // The last argument makes the control's members callable without a prefix, which Last relies
    // on for AllowUI and Reset.
    control->AddObject("Self", *control, true);
    // F calls back into Eval at each level while the outer Eval is still running, giving 5! = 120.
    // Last resets the control under its own feet, yet must finish with F and x intact: 1 + 4 = 5.
    control->AddCode(R"vbs(Function F(n)
        If n = 0 Then F = 1 Else F = n * Self.Eval("F(" & n - 1 & ")")
    End Function
    Function Last: x = 4: AllowUI = False: Reset: Last = F(0) + x: End Function)vbs");
    EXPECT_EQ(control->Eval("F(5)"), Variant{120});
    EXPECT_EQ(control->Eval("Last"), Variant{5});
    EXPECT_FALSE(control->AllowUI());
    // The script was given the control itself as Self; a reference left over after Reset would
    // keep the control alive for good.
    EXPECT_FALSE(control->isShared());
}

TEST(ScriptControl, TimesOutWhateverOnErrorSays) {
    const auto control = makeObject<ScriptControl>();
    control->SetTimeout(20);
    // If On Error Resume Next could swallow the time-out, these loops would never end.
    EXPECT_THAT(errorOf([&] { control->ExecuteStatement("On Error Resume Next: Do: Do: Loop: Loop"); }).what(),
                HasSubstr("out of time"));
    control->SetTimeout(ScriptControl::noTimeout);
    // A time-out must not leave the control unusable for the next statement.
    EXPECT_NO_THROW(control->ExecuteStatement("x = 1"));
}

} // namespace
} // namespace talvoren::vbscript
