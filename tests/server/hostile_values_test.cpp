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
bool exhaustive() {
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

Variant tagged(std::string text) {
    return text + std::string{tag};
}

std::vector<Hostile> hostileValues() {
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
std::optional<std::string> valueBecameSql(std::string_view statement) {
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

std::shared_ptr<const Installation> tracedInstallation(const std::shared_ptr<Tracing>& tracing) {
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

class HostileValues;

/// A record that saves as it is made, and the objects whose properties it saves, itself first.
struct Record {
    std::string name;
    std::function<std::vector<Ref<Object>>(HostileValues&)> make;
    std::string save = "kayitYeni";

    friend void PrintTo(const Record& record, std::ostream* out) { *out << record.name; }
};

class HostileValues : public testing::Test {
public:
    HostileValues() {
        company_.addSample();
        for (const auto& coclass : library_.classes())
            if (coclass.factory) {
                madeByFactory_.push_back(coclass.create());
                strangers_.push_back({"a new " + coclass.name, coclass.create()});
            }
        const auto company =
            kernel_->callMethod("yeniSirket", {0, test::TestCompany::name, "sa", "", test::TestCompany::user,
                                               test::TestCompany::password, 0});
        sirket_ = company.object();
        gather();
        // A script reaches the spreadsheet's interface only through its window's component.
        auto book = WrapObject(std::make_shared<SpreadsheetControl>());
        inSession_.try_emplace(name(*book), book);
        // The other batch runs of costing, which the plain kind does not make.
        for (int kind = 0; kind < 5; ++kind) {
            auto run = make("yeniMaliyet", {kind});
            inSession_.try_emplace(name(*run), run);
        }
    }

    // Whatever the calls were given, they leave the books whole.
    void TearDown() override { EXPECT_THAT(test::faultsInBooks(company_), testing::IsEmpty()); }

    Ref<Object> make(std::string_view factory, std::initializer_list<Variant> arguments) {
        std::vector<Variant> values{sirket_};
        values.insert(values.end(), arguments);
        auto argumentList = argumentsOf(values);
        const auto made = kernel_->invoke(kernel_->memberId(factory), InvokeKind::Get, argumentList);
        return made.object();
    }
    Variant constant(std::string_view name) const { return *library_.findConstant(name); }

    std::string name(const Object& object) const { return object.objectClass().name(); }

    /// The session's objects, one of each class: what the kernel's factories make, and what those hand out.
    /// A second round reaches what takes an object of the first as its argument.
    void gather() {
        for (int round = 0; round < 2; ++round) gatherRound();
    }

    void gatherRound() {
        std::vector<Ref<Object>> pending{kernel_, sirket_};
        std::set<std::string> seen;
        while (!pending.empty()) {
            auto object = pending.back();
            pending.pop_back();
            if (!seen.insert(name(*object)).second) continue;
            inSession_.try_emplace(name(*object), object);
            // An open query hands out its fields.
            for (const auto* opens : {"Ac", "OpenSQL"})
                if (const auto* member = object->objectClass().find(opens))
                    quietly(*object, *member, InvokeKind::Get, plainArguments(member->parameters()));
            for (const auto& member : object->objectClass().members()) {
                const bool maker = member.kind == MemberKind::Method && member.type().objectClass;
                const bool reached = member.kind == MemberKind::Property && member.parameters().empty();
                if (!maker && !reached) continue;
                const auto result = quietly(*object, member, InvokeKind::Get, plainArguments(member.parameters()));
                if (result && result->isObject() && !result->isNothing()) pending.emplace_back(result->object());
            }
        }
    }

    Variant plain(const Parameter& parameter) const {
        if (const auto found = plainByName.find(parameter.name); found != plainByName.end()) return found->second;
        const auto type = parameter.type.name;
        if (parameter.type.objectClass) {
            const auto& wanted = parameter.type.objectClass();
            for (const auto& [_, object] : inSession_)
                if (object->objectClass().implements(wanted.name())) return object;
            return Variant::nothing();
        }
        if (type == "String" || type == "Variant") return "A";
        if (type == "Boolean") return true;
        if (type == "Double" || type == "Single" || type == "Currency") return 1.0;
        if (type == "Date") return DateTime::of(2026, 6, 15);
        if (type == "Object") return Variant::nothing();
        return 1;
    }

    std::vector<Variant> plainArguments(std::span<const Parameter> parameters) const {
        std::vector<Variant> arguments;
        for (const auto& parameter : parameters)
            if (parameter.passing != Passing::Rest) arguments.push_back(plain(parameter));
        return arguments;
    }

    /// The result of a call that went through; a clean failure gives nothing, any other is noted.
    std::optional<Variant> quietly(Object& object, const Member& member, InvokeKind kind, std::vector<Variant> values,
                                   std::string_view label = "plain") {
        auto arguments = argumentsOf(values);
        try {
            return object.invoke(object.memberId(member.name), kind, arguments);
        } catch (const Exception&) {
        } catch (const std::exception& failure) {
            note(object, member, label, fmt::format("fails with {}: {}", typeid(failure).name(), failure.what()));
        }
        return std::nullopt;
    }

    void checkStatements(const Object& object, const Member& member, std::string_view label) {
        for (const auto& statement : tracing_->take()) {
            if (upperAscii(statement).find(tag) != std::string::npos) ++carried_;
            if (const auto fault = valueBecameSql(statement))
                note(object, member, label, *fault + " in " + statement.substr(0, 200));
        }
    }

    void note(const Object& object, const Member& member, std::string_view label, const std::string& fault) {
        faults_.insert(fmt::format("{}.{} given {}: {}", name(object), member.name, label, fault));
    }

    /// Calls the member with each hostile value in each place, the others plain, and checks what reached the database.
    void attack(Object& object, const Member& member) {
        const auto fullName = name(object) + "." + member.name;
        if (member.kind == MemberKind::Event || waits.contains(fullName)) return;
        const auto parameters = member.parameters();
        const auto plainValues = plainArguments(parameters);
        const auto hostile = [&](InvokeKind kind, std::vector<Variant> values, std::size_t place) {
            const auto& parameterName = place < parameters.size() ? parameters[place].name : member.name;
            const bool sql = freeSqlMembers.contains(fullName) || freeSqlParameters.contains(parameterName);
            std::vector<const Hostile*> tried;
            for (std::size_t turn = 0; turn < hostileValues_.size(); ++turn)
                if (exhaustive() || !slow.contains(fullName) || turn % slowSample == place % slowSample)
                    tried.push_back(&hostileValues_[turn]);
            for (std::size_t turn = 0; turn < strangers_.size(); ++turn)
                if (exhaustive() || turn == rotation_ % strangers_.size()) tried.push_back(&strangers_[turn]);
            ++rotation_;
            for (const auto* each : tried) {
                const auto& [label, value] = *each;
                values[place] = value;
                tracing_->take();
                const auto how = kind == InvokeKind::Put && value.isObject() ? InvokeKind::PutObject : kind;
                quietly(object, member, how, values, label);
                if (sql) continue;
                checkStatements(object, member, label);
            }
        };
        if (member.kind == MemberKind::Method || member.get) {
            for (std::size_t place = 0; place < plainValues.size(); ++place)
                hostile(InvokeKind::Get, plainValues, place);
            // Too few arguments, and one too many.
            quietly(object, member, InvokeKind::Get, {});
            auto more = plainValues;
            more.emplace_back(tagged("'"));
            quietly(object, member, InvokeKind::Get, more, "one argument too many");
            checkStatements(object, member, "one argument too many");
        }
        if (member.kind == MemberKind::Property && member.put) {
            auto values = plainValues;
            values.push_back(plain(member.put.parameters.back()));
            for (std::size_t place = 0; place < values.size(); ++place) hostile(InvokeKind::Put, values, place);
            quietly(object, member, InvokeKind::Put, values);
        }
    }

    /// Saves the record in a transaction that is rolled back afterwards. False when the save fails.
    bool saveAndUndo(const Record& record, const std::vector<Ref<Object>>& objects, std::string_view label) {
        auto& saved = *objects.front();
        const auto* save = saved.objectClass().find(record.save);
        saved.putProperty("TransactSupport", false);
        saved.callMethod("KavrinTransaction", {constant("ttBaslat")});
        tracing_->take();
        const bool done = quietly(saved, *save, InvokeKind::Get, plainArguments(save->parameters()), label).has_value();
        saved.callMethod("KavrinTransaction", {constant("ttGeriAl")});
        return done;
    }

    /// Puts each hostile value into each property of the record's objects in turn, and saves the record. What the
    /// save sends must hold the value as a literal.
    void attackSaving(const Record& record) {
        const auto shown = record.make(*this);
        ASSERT_TRUE(saveAndUndo(record, shown, "plain")) << "the " << record.name << " does not save as it is made";
        for (std::size_t target = 0; target < shown.size(); ++target) {
            const auto& table = shown[target]->objectClass();
            for (std::size_t index = 0; index < table.members().size(); ++index) {
                const auto& member = table.members()[index];
                if (member.kind != MemberKind::Property || !member.put || !member.parameters().empty()) continue;
                for (std::size_t turn = 0; turn < hostileValues_.size(); ++turn) {
                    if (!exhaustive() && turn % savingSample != index % savingSample) continue;
                    const auto& [label, value] = hostileValues_[turn];
                    const auto objects = record.make(*this);
                    quietly(*objects[target], member, value.isObject() ? InvokeKind::PutObject : InvokeKind::Put,
                            {value}, label);
                    saveAndUndo(record, objects, label);
                    checkStatements(*objects[target], member, label);
                }
            }
        }
    }

    void attackAll(const std::vector<Ref<Object>>& objects) {
        for (const auto& object : objects)
            for (const auto& member : object->objectClass().members()) attack(*object, member);
    }

    /// Puts the value into every property of the object that takes one, then calls each of its methods with plain
    /// arguments: what they send must hold the value as a literal.
    void attackStored(Object& object, const Hostile& hostile) {
        const auto& table = object.objectClass();
        for (const auto& member : table.members())
            if (member.kind == MemberKind::Property && member.put && member.parameters().empty() &&
                !freeSqlParameters.contains(member.name) && !transactionSwitches.contains(member.name))
                quietly(object, member, hostile.value.isObject() ? InvokeKind::PutObject : InvokeKind::Put,
                        {hostile.value}, hostile.label);
        for (const auto& member : table.members()) {
            const auto fullName = name(object) + "." + member.name;
            if (member.kind != MemberKind::Method || waits.contains(fullName) || slow.contains(fullName)) continue;
            tracing_->take();
            quietly(object, member, InvokeKind::Get, plainArguments(member.parameters()), hostile.label);
            if (freeSqlMembers.contains(fullName)) tracing_->take();
            checkStatements(object, member, std::string{"stored "} + hostile.label);
        }
    }

    const Library& library_ = serverLibrary();
    test::TestCompany company_;
    WorkingFolder workingFolder_;
    std::shared_ptr<Tracing> tracing_ = std::make_shared<Tracing>(builtInPorts());
    Ref<Object> kernel_ = makeObject<Kernel>(tracedInstallation(tracing_));
    Ref<Object> sirket_;
    std::vector<Ref<Object>> madeByFactory_;
    std::map<std::string, Ref<Object>> inSession_;
    std::vector<Hostile> hostileValues_ = hostileValues();
    /// Objects straight from the factories, given where something else is wanted: the short run takes one at a time.
    std::vector<Hostile> strangers_;
    std::size_t rotation_ = 0;
    std::set<std::string> faults_;
    /// Statements that held a hostile text.
    std::size_t carried_ = 0;
};

const Record records[] = {
    {"customer",
     [](HostileValues& test) {
         auto account = test.make("yeniCari", {});
         const auto values = account->getProperty("TemelBilgi");
         auto* basic = values.object();
         basic->putProperty("CARI_KOD", "M900");
         basic->putProperty("CARI_ISIM", "Deneme");
         basic->putProperty("CARI_TIP", "A");
         return std::vector<Ref<Object>>{account, basic, account->getProperty("EkBilgi").object()};
     }},
    {"item",
     [](HostileValues& test) {
         auto item = test.make("yeniStok", {});
         const auto values = item->getProperty("TemelBilgi");
         auto* basic = values.object();
         basic->putProperty("STOK_KODU", "K900");
         basic->putProperty("STOK_ADI", "Deneme");
         basic->putProperty("OLCU_BR1", "AD");
         return std::vector<Ref<Object>>{item, basic, item->getProperty("EkBilgi").object()};
     }},
    {"invoice",
     [](HostileValues& test) {
         auto invoice = test.make("yeniFatura", {test.constant("ftSFat")});
         const auto header = invoice->getProperty("Ust");
         header.object()->putProperty("CariKod", "M001");
         header.object()->putProperty("KDV_DAHILMI", false);
         const auto line = invoice->callMethod("kalemYeni", {"K001"});
         line.object()->putProperty("STra_GCMIK", 2);
         line.object()->putProperty("STra_BF", 100);
         return std::vector<Ref<Object>>{invoice, header.object(), line.object()};
     }},
    {"cash",
     [](HostileValues& test) {
         auto cash = test.make("yeniKasa", {});
         cash->putProperty("KsMas_Kod", "00");
         cash->putProperty("Fisno", "K00000000000001");
         cash->putProperty("Tip", "C");
         cash->putProperty("IO", "G");
         cash->putProperty("Kod", "M001");
         cash->putProperty("Tutar", 10);
         cash->putProperty("Tarih", DateTime::of(2026, 6, 15));
         return std::vector<Ref<Object>>{cash};
     },
     "KasaIslem"},
};

TEST_F(HostileValues, KeptInAnObjectNeitherBreakNorChangeWhatItSends) {
    constexpr std::size_t sample = 4;
    for (const auto& [_, object] : inSession_)
        for (std::size_t turn = 0; turn < hostileValues_.size(); ++turn)
            if (exhaustive() || turn % sample == 0) attackStored(*object, hostileValues_[turn]);
    EXPECT_GT(carried_, 0U) << "no call sent a hostile text";
    for (const auto& fault : faults_) ADD_FAILURE() << fault;
}

/// Members that give a client a piece of SQL to build its own statements with.
struct SqlPiece {
    std::string_view member;
    /// The piece is written without its quotes.
    bool unquoted = false;
};

const std::pair<std::string_view, SqlPiece> sqlPieces[] = {
    {"ISirket", {"DateToDBStr", true}},     {"ISirket", {"FloatToDBStr"}},     {"IKavrinCoreWin32", {"FloatToSql"}},
    {"IKavrinCoreDB", {"DateToSql", true}}, {"IKavrinCoreDB", {"FloatToSql"}}, {"IKavrinCoreDB", {"QuotedSql"}},
    {"IKavComQuery", {"DateToSql", true}},  {"IKavComQuery", {"FloatToSql"}},
};

TEST_F(HostileValues, GiveSqlPiecesThatAreOneLiteral) {
    for (const auto& [interface, piece] : sqlPieces) {
        auto& object = *inSession_.at(std::string{interface});
        const auto* member = object.objectClass().find(piece.member);
        for (const auto& [label, value] : hostileValues_) {
            const auto result = quietly(object, *member, InvokeKind::Get, {value}, label);
            if (!result) continue;
            const auto text = result->toText();
            if (!utf8::isValid(text)) continue; // refused whole by the engine, as above
            tsql::Shape shape;
            // After an equals sign, a minus belongs to its number.
            const auto comparison = "X = " + (piece.unquoted ? "'" + text + "'" : text);
            tsql::scanShape(comparison, shape);
            EXPECT_EQ(shape.literals.size(), 1U)
                << interface << "." << piece.member << " given " << label << ": " << text;
            EXPECT_EQ(shape.key.size(), 6U) << interface << "." << piece.member << " given " << label << ": " << text;
        }
    }
    for (const auto& fault : faults_) ADD_FAILURE() << fault;
}

TEST(HostileValuesCheck, FindsAValueThatBecameSql) {
    const std::pair<std::string_view, bool> statements[] = {
        {"SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = '''ZQX' AND A = 1", false},
        {"SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = ''ZQX' AND A = 1", true},
        {"SELECT 1 FROM TBLCASABIT WHERE CARI_KOD IN (ZQX)", true},
        {"SELECT 1 FROM TBLCASABIT WHERE BAKIYE = NaN", true},
        {"SELECT 1 FROM TBLCASABIT WHERE CARI_KOD LIKE 'M\\%ZQX%' ESCAPE '\\'", false},
        {"SELECT 1 FROM TBLCASABIT WHERE CARI_KOD LIKE 'M%ZQX%'", true},
        {"SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = 'M%ZQX'", false},
    };
    for (const auto& [statement, became] : statements)
        EXPECT_EQ(valueBecameSql(statement).has_value(), became) << statement;
}

class HostileSaving : public HostileValues, public testing::WithParamInterface<Record> {};

TEST_P(HostileSaving, KeepTheirPlaceInWhatItWrites) {
    attackSaving(GetParam());
    EXPECT_GT(carried_, 0U) << "no save wrote a hostile text";
    for (const auto& fault : faults_) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Records, HostileSaving, testing::ValuesIn(records),
                         [](const auto& record) { return record.param.name; });

TEST_F(HostileValues, NeitherBreakNorChangeAStatement) {
    std::vector<Ref<Object>> sessionObjects;
    for (const auto& [_, object] : inSession_) sessionObjects.push_back(object);
    attackAll(sessionObjects);
    attackAll(madeByFactory_);
    // The bases are reached through the classes that inherit them; a condition script's query, only by such a script;
    // the lines of a dynamic warehouse and their cell movements, only over a document that was read; the views of a
    // complaint's field and of a survey's control, only where fields are defined or a form was built; a scanned 2-D
    // code, only by the script of a barcode reader's window; the design objects, only by a layout's script; a report's
    // data, only from a definition file that runs.
    std::vector<std::string> unreached;
    for (const auto& coclass : library_.classes())
        if (!inSession_.contains(coclass.table().name()) && !coclass.factory) unreached.push_back(coclass.name);
    EXPECT_THAT(unreached,
                testing::UnorderedElementsAre("Merkez", "Data", "Data2", "HLVLGlobal", "KavIntXQuery", "KavIntField",
                                              "KavIntStrings", "DepoHareket", "HucreHareketKalem", "CRMCustomFields",
                                              "CRMAnketCevaplar", "DataMatrix", "KavrinDizaynCore", "DizaynSabit",
                                              "DizaynGenel", "DizaynKalemler", "DizaynSaha", "QLPData"));
    for (const auto& fault : faults_) ADD_FAILURE() << fault;
}

} // namespace
} // namespace talvoren
