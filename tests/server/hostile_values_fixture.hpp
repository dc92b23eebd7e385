#pragma once

#include "hostile_values.hpp"

namespace talvoren {
namespace {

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

} // namespace
} // namespace talvoren
