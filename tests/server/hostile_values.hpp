#pragma once

#include "core/ports.hpp"
#include "core/services/sheet_book.hpp"
#include "core/session/installation.hpp"
#include "platform/automation/class.hpp"
#include "platform/automation/library.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/utf8.hpp"
#include "platform/db/lexemes.hpp"
#include "platform/tsql/syntax/shape.hpp"
#include "platform/windows/script_components.hpp"
#include "scripting/components/wrappers.hpp"
#include "server/built_in_ports.hpp"
#include "server/kernel.hpp"
#include "server/library.hpp"
#include "support/books/books.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <map>
#include <set>

namespace talvoren {
namespace {

/// Behind each hostile text, so that it can be found in a statement. Outside a literal it has become SQL.
constexpr std::string_view tag = "ZQX";

/// The long run tries every value everywhere; the short one a share of them where calls are slow.
inline bool exhaustive() {
    return std::getenv("TALVOREN_SOAK") != nullptr;
}

/// Members whose job is to run the caller's SQL.
const std::set<std::string, std::less<>> freeSqlMembers = {
    "IKavRS.Ac",
    "IKavRS.OpenByUniDirectional",
    "IKavRS.Calistir",
    "IKavComQuery.ExecSQL",
    "IKavComQuery.OpenSQL",
    "IKavComQuery.Param",
    "IKavIntXQuery.ExecSQL",
    "IKavIntXQuery.OpenSQL",
    "IKavIntXQuery.Param",
    "IQueryConnection.Execute",
    "IKernel.yeniNavigationKavRS",
};
/// Parameters and properties that take a piece of SQL, in any class.
const std::set<std::string, std::less<>> freeSqlParameters = {"SQL", "Kisit", "KisitSQL", "SqlKisit", "SiralamaKisit"};

/// Switches that hand the object's transaction to the client: with one off and no transaction of the client's open,
/// a call that fails leaves what it wrote before the failure, as it is meant to.
const std::set<std::string, std::less<>> transactionSwitches = {"TransactSupport"};

/// Members that do what they are asked, however long it takes.
const std::set<std::string, std::less<>> waits = {"IKavrinCoreWin32.Sleep"};
/// Each of their calls opens a session: the short run gives them a share of the values.
const std::set<std::string, std::less<>> slow = {"IKernel.yeniSirket", "IKernel.yeniSirketEx"};
constexpr std::size_t slowSample = 4;

struct Hostile {
    std::string label;
    Variant value;
};

inline Variant tagged(std::string text) {
    return text + std::string{tag};
}

inline std::vector<Hostile> hostileValues() {
    constexpr double huge = std::numeric_limits<double>::max();
    return {
        {"quote", tagged("'")},
        {"statement", tagged("'; DELETE FROM TBLCASABIT; --")},
        {"percent", tagged("%")},
        {"underscore", tagged("_")},
        {"bracket", tagged("[")},
        {"backslash", tagged("\\")},
        {"macro", tagged("#0")},
        {"quoted macro", tagged("$0")},
        {"slot", tagged("{0}")},
        {"parameter", tagged(":A")},
        {"comment", tagged("--")},
        {"block comment", tagged("/*")},
        {"double quote", tagged("\"")},
        {"list marker", "\r(ZQX)\r"},
        {"list with SQL", "\r('A') OR ZQX = 1\r"},
        {"list of numbers", "\r(1, NaN)\r"},
        {"NUL", tagged(std::string{"A\0B", 3})},
        {"cut letter", tagged("\xC3")},
        {"stray continuation", tagged("\x80\xBF")},
        {"overlong quote", tagged("\xC0\xA7")},
        {"long text", tagged(std::string(70'000, 'x') + "'")},
        {"blank", "   "},
        {"empty text", ""},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"minus infinity", -std::numeric_limits<double>::infinity()},
        {"largest", huge},
        {"most negative", -huge},
        {"tiniest", std::numeric_limits<double>::denorm_min()},
        {"minus zero", -0.0},
        {"beyond 32 bits", 2'147'483'648.0},
        {"beyond 64 bits", 1e19},
        {"largest integer", std::numeric_limits<std::int64_t>::max()},
        {"least integer", std::numeric_limits<std::int64_t>::min()},
        {"least Long", std::numeric_limits<std::int32_t>::min()},
        {"largest Long", std::numeric_limits<std::int32_t>::max()},
        {"minus one", -1},
        {"largest currency", Currency{std::numeric_limits<std::int64_t>::max()}},
        {"date before time", DateTime{-1e9}},
        {"date after time", DateTime{3e6}},
        {"NaN date", DateTime{std::numeric_limits<double>::quiet_NaN()}},
        {"Nothing", Variant::nothing()},
        {"Null", Variant::null()},
        {"Empty", Variant{}},
        {"array", Variant::list({tagged("'"), Variant::nothing()})},
    };
}

/// Where a statement shows a value outside a literal, or a wildcard that it was given as text.
inline std::optional<std::string> valueBecameSql(std::string_view statement) {
    using namespace db::lexemes;
    // The engine refuses such a statement whole, before it does anything.
    if (!utf8::isValid(statement)) return std::nullopt;
    tsql::Shape shape;
    tsql::scanShape(statement, shape);
    const auto key = upperAscii(shape.key);
    for (const std::string_view word : {tag, std::string_view{"NAN"}, std::string_view{"INF"}})
        for (auto at = key.find(word); at != std::string::npos; at = key.find(word, at + 1)) {
            const bool whole = word == tag || ((at == 0 || !isWordByte(key[at - 1])) &&
                                               (at + word.size() == key.size() || !isWordByte(key[at + word.size()])));
            if (whole) return fmt::format("{} stands outside a literal", word);
        }
    for (const auto& literal : shape.literals) {
        const auto at = upperAscii(literal.text).find(tag);
        if (at == std::string::npos || at == 0) continue;
        const std::string_view before{statement.data(),
                                      static_cast<std::size_t>(literal.text.data() - statement.data())};
        const auto end = before.find_last_not_of(" \t\r\n'N");
        const bool afterLike =
            end != std::string_view::npos && end >= 3 && upperAscii(before.substr(end - 3, 4)) == "LIKE";
        const char wildcard = literal.text[at - 1];
        const bool escaped = at >= 2 && literal.text[at - 2] == '\\';
        if (afterLike && std::string_view{"%_["}.find(wildcard) != std::string_view::npos && !escaped)
            return fmt::format("the text's {} is a wildcard", wildcard);
    }
    return std::nullopt;
}

/// Sees each statement of the kernel's connections. A session's own trace would miss those of the login, which run
/// before there is a session to hold it.
class Tracing : public ConnectionPort {
public:
    explicit Tracing(std::shared_ptr<const Ports> ports) : ports_{std::move(ports)} {}

    std::unique_ptr<db::Connection> GetKavrinDBX(const ConnectionRequest& request) override {
        return std::make_unique<Connection>(*this, inner().GetKavrinDBX(request));
    }
    std::string GetSessInitInstructionSet(const ConnectionRequest& request) override {
        return inner().GetSessInitInstructionSet(request);
    }

    std::vector<std::string> take() { return std::exchange(statements_, {}); }

private:
    class Connection : public db::Connection {
    public:
        Connection(Tracing& owner, std::unique_ptr<db::Connection> inner) : owner_{owner}, inner_{std::move(inner)} {}

        bool inTransaction() const override { return inner_->inTransaction(); }

    private:
        db::Result run(std::string_view batch, std::span<const db::Parameter> parameters) override {
            owner_.statements_.emplace_back(batch);
            return inner_->execute(batch, parameters);
        }
        void beginTransaction() override { inner_->begin(); }
        void commitTransaction() override { inner_->commit(); }
        void rollbackTransaction() override { inner_->rollback(); }

        Tracing& owner_;
        std::unique_ptr<db::Connection> inner_;
    };

    ConnectionPort& inner() const { return ports_->get<ConnectionPort>(); }

    std::shared_ptr<const Ports> ports_;
    std::vector<std::string> statements_;
};

/// A report window's spreadsheet control as the window library hands it to a script, over a book of its own. The
/// server wraps it as it wraps any component; being on no report window, the form's commands fail cleanly.
class SpreadsheetControl final : public ScriptComponent {
public:
    std::vector<std::string> classChain() const override {
        return {"TF1Book_5", "TWinControl", "TControl", "TComponent", "TObject"};
    }
    std::string name() const override { return "F1Book1"; }
    std::int32_t tag() const override { return tag_; }
    void setTag(std::int32_t tag) override { tag_ = tag; }
    bool hasProperty(const std::string& /*name*/) const override { return false; }
    ComponentValue property(const std::string& name) const override { throw Exception{"No property " + name}; }
    void setProperty(const std::string& name, const ComponentValue& /*value*/) override {
        throw Exception{"No property " + name};
    }
    bool hasEvent(const std::string& /*name*/) const override { return false; }
    void callEvent(const std::string& /*name*/) override {}
    std::vector<ComponentRef> components() const override { return {}; }
    ComponentRef owner() const override { return nullptr; }
    bool sameAs(const ScriptComponent& other) const override { return &other == this; }
    ComponentValue call(const std::string& member, const ComponentValues& /*arguments*/) override {
        throw Exception{"No member " + member};
    }
    std::shared_ptr<ScriptObjectHandle> externalQuery() const override { return nullptr; }
    void setExternalQuery(std::shared_ptr<GridDataset> /*dataset*/,
                          std::shared_ptr<ScriptObjectHandle> /*object*/) override {}
    SheetBook* sheetBook() override { return view_.get(); }

private:
    sheets::Workbook book_;
    std::unique_ptr<SheetBook> view_ = talvoren::sheetBook(book_);
    std::int32_t tag_ = 0;
};

/// The members that write and read files take the names they are given: they do so in a folder of their own.
class WorkingFolder {
public:
    WorkingFolder() { std::filesystem::current_path(folder_.path()); }
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before_ = std::filesystem::current_path();
    test::TemporaryFolder folder_;
};

inline std::shared_ptr<const Installation> tracedInstallation(const std::shared_ptr<Tracing>& tracing) {
    auto ports = *builtInPorts();
    ports.plug<ConnectionPort>(tracing);
    return Installation::ofProcess(std::make_shared<const Ports>(std::move(ports)));
}

/// What a parameter takes while another one is hostile. Some names need a value that gets past the first check.
const std::map<std::string, Variant, std::less<>> plainByName = {{"SQL", "SELECT 1 AS A"},
                                                                 {"StokKodu", "K001"},
                                                                 {"IrsaliyeTip", 2},
                                                                 {"vtTipi", 0},
                                                                 {"vtAdi", test::TestCompany::name},
                                                                 {"vtKulAdi", "sa"},
                                                                 {"KavKul", test::TestCompany::user},
                                                                 {"KavSifre", test::TestCompany::password},
                                                                 {"Sube_Kodu", 0},
                                                                 {"CariKod", "M001"},
                                                                 {"MaliyetTipi", 5}};

constexpr std::size_t savingSample = 12;

} // namespace
} // namespace talvoren
