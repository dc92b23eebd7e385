#pragma once

#include "platform/vbscript/host/script_host.hpp"

namespace talvoren {

/// Runs scripts as part of the current test. Beside all that `talvoren run` offers they have `Assert`:
///
///     Assert.Equal actual, expected        numbers by value, arrays by content, objects by identity; "1" is not 1
///     Assert.Same actual, expected         equal, and of the same subtype
///     Assert.Near actual, expected [, tolerance = 0.000001]
///     Assert.IsTrue value                  Assert.IsFalse value
///     Assert.Contains text, part
///     Assert.Fails "f.kayitYeni", "part of the description"      the statement sees the caller's variables
///     Assert.Fails "x = 1 / 0", 11                               or the error's number
///     Assert.Fail "why"
///
/// A failed assertion fails the test at its line, with the lines that led there, and the script goes on. An unhandled
/// error, or a WScript.Quit other than 0, fails the test and ends the file.
///
///     const bool registered = registerScriptTests("Invoices", "scenarios", [](const auto& file) {
///         ScriptRunner script{serverLibrary()};
///         script.add("company", openCompany());
///         if (script.run("prelude.vbs")) script.run(file);
///     });
class ScriptRunner {
public:
    /// The library must outlive it. WScript.StdIn reads `input`; StdOut and StdErr write to the output.
    explicit ScriptRunner(const Library& library, const std::vector<std::string>& arguments = {},
                          std::string input = {});
    ~ScriptRunner();

    /// A global name for an object or a value.
    void add(std::string_view name, Variant value) { engine().addConstant(name, std::move(value)); }
    // Globals stay for the next run. False when the code was ended early.
    bool run(const std::filesystem::path& file);
    bool runCode(std::string_view code);

    vbscript::Engine& engine() { return host_.engine(); }
    /// What WScript.Echo and the standard streams wrote. It is also printed when the test has failed.
    const std::string& output() const { return output_; }

private:
    std::string output_;
    vbscript::ScriptHost host_;
};

/// Adds the test SUITE.NAME for each NAME.vbs directly in a folder, which is relative to the tests' own. Call it in the
/// initialiser of a global constant.
bool registerScriptTests(const std::string& suite, const std::filesystem::path& folder,
                         const std::function<void(const std::filesystem::path& file)>& test);

} // namespace talvoren
