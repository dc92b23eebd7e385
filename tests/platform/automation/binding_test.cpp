/*
 * Exercises the member tables that let a client reach C++ members by name or id with loosely typed
 * values. The tests put, get and call through Object's generic entry points, on the sample Basket
 * and on two local classes of which one inherits the other's table, and compare the values or the
 * result code of a failure. The last tests read the same tables as text, once as a list of member
 * names and once as reference pages.
 */
#include "platform/automation/binding.hpp"
#include "platform/automation/failure_of.hpp"
#include "platform/automation/reference.hpp"
#include "platform/automation/sample/basket.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using sample::Basket;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// amount_ is bound under two names, one of them hidden, so a value written through one can be read
// through the other. kind is virtual, so the entry bound here also runs the override of a derived
// object.
class Base : public Object {
public:
    static const Class& staticClass() {
        static const Class table = Class::of<Base>("IBase", "{BA5E}")
                                       .field(1, "Tutar", &Base::amount_, "")
                                       .method(2, "Kind", &Base::kind, "")
                                       .property("Secret", &Base::amount_, "")
                                       .hidden()
                                       .property(
                                           "Replaced", [](Base&) { return "base"; }, "")
                                       .build();
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }
    virtual std::string kind() const noexcept { return "base"; }

private:
    double amount_ = 0;
};

// Takes id 1, which Base gives to Tutar, and a name that differs from Base's Replaced in case
// alone. The inherited field must stay reachable by name, while the inherited property gives way
// to this one.
class Derived : public Base {
public:
    static const Class& staticClass() {
        static const Class table = Class::of<Derived>("IDerived")
                                       .inherits<Base>()
                                       .property(
                                           1, "replaced", [](Derived&) { return "derived"; }, "")
                                       .property("Basket", &Derived::basket_, "")
                                       .method("Count", &Derived::count, "First, Second, Others", "")
                                       .build();
        return table;
    }
    const Class& objectClass() const override { return staticClass(); }
    std::string kind() const noexcept override { return "derived"; }
    // An absent second argument arrives as an empty optional, and whatever follows it lands in
    // others: {0} gives 1 + 0, {0, 0, 0, 0} gives 2 + 2 = 4.
    std::size_t count(int, std::optional<int> second, Arguments others) { return (second ? 2 : 1) + others.size(); }

private:
    Ref<Basket> basket_ = makeObject<Basket>();
};

/// Knows its members only when asked, as the objects of scripts and of C clients do.
class Untabled : public Object {
public:
    std::optional<MemberId> findMember(std::string_view) override { return 1; }
};

TEST(ClassTable, FieldsConvertAndCut) {
    // Code holds five characters, so 1234567 is cut to "12345". Grade is cut to one letter, not to
    // one UTF-8 byte, or Ş would come back broken. "-32768" is the lowest std::int16_t, and an
    // Empty put into Customer reads back as Nothing.
    const struct {
        const char* member;
        Variant written;
        Variant read;
    } cases[] = {
        {"Code", 1234567, "12345"}, {"Grade", "Şub", "Ş"},       {"Grade", "", ""},
        {"Days", "-32768", -32768}, {"Paid", 2, true},           {"Date", "31.12.2026", DateTime::of(2026, 12, 31)},
        {"Delivery", 2.0, 2},       {"Note3", "third", "third"}, {"Customer", {}, Variant::nothing()},
    };
    const auto basket = makeObject<Basket>();
    for (const auto& [member, written, read] : cases) {
        basket->putProperty(member, written);
        const auto value = basket->getProperty(member);
        // Types are compared too, because Variant equality accepts numbers of different types: 2.0
        // read back in place of 2 would otherwise pass.
        EXPECT_TRUE(value.type() == read.type() && value == read) << member;
    }
    EXPECT_EQ(basket->header().notes[2], "third");
}

TEST(ClassTable, ARecordReachedOneWayToReadIsMadeOnlyByAPut) {
    const auto basket = makeObject<Basket>();
    // The read goes through wrapping(), which lends a shared empty record; the put goes through
    // wrap(), which fills the optional.
    EXPECT_EQ(basket->getProperty("Paper"), Variant{""});
    EXPECT_FALSE(basket->wrapped());
    basket->putProperty("Paper", "red");
    EXPECT_TRUE(basket->wrapped());
    EXPECT_EQ(basket->getProperty("Paper"), Variant{"red"});
}

TEST(ClassTable, ARefusedPutKeepsTheOldValue) {
    const auto basket = makeObject<Basket>();
    // 32768 is one above the highest std::int16_t; 3 and -1 lie just outside the range 0 to 2 set
    // for Delivery. Both fields start at 0, so reading 0 afterwards shows that nothing was stored.
    for (const auto& [member, value] : {std::pair{"Days", 32768}, {"Delivery", 3}, {"Delivery", -1}}) {
        const auto put = [&, name = member, number = value] { basket->putProperty(name, number); };
        EXPECT_EQ(test::failureOf(put).description, "Range check error");
        EXPECT_EQ(basket->getProperty(member).toInt32(), 0);
    }
    EXPECT_RESULT(basket->putProperty("Total", 1), BadArgumentCount);
    EXPECT_RESULT(basket->add("a", 1, 1)->putProperty("Quantity", 2), BadArgumentCount);
}

TEST(ClassTable, ChecksArguments) {
    const auto basket = makeObject<Basket>();
    // Add takes two to four arguments: Quantity has a default, and the fourth place receives the
    // new item. A missing marker fills its place without a value, so the required Name fails with
    // a different code than a list that is too short.
    EXPECT_RESULT(basket->callMethod("Add", {"a"}), BadArgumentCount);
    EXPECT_RESULT(basket->callMethod("Add", {"a", 1, 1, {}, 1}), BadArgumentCount);
    EXPECT_RESULT(basket->callMethod("Add", {Variant::missing(), 1}), ArgumentNotOptional);
    EXPECT_RESULT(basket->callMethod("Total", {1}), BadArgumentCount);
    EXPECT_RESULT(basket->callMethod("CopyFrom", {Variant::nothing()}), ObjectRequired);
    EXPECT_RESULT(basket->callMethod("CopyFrom", {makeObject<Base>()}), TypeMismatch);
    EXPECT_RESULT(basket->invoke(999, InvokeKind::Get, {}), MemberNotFound);

    const auto derived = makeObject<Derived>();
    EXPECT_EQ(derived->callMethod("Count", {0}).toInt32(), 1);
    EXPECT_EQ(derived->callMethod("Count", {0, 0, 0, 0}).toInt32(), 4);
}

TEST(ClassTable, MarksOnlyOutParametersAsWritten) {
    const auto basket = makeObject<Basket>();
    Argument added[] = {{"a"}, {3}, {Variant::missing()}, {"junk"}};
    const auto item = basket->invoke(basket->memberId("Add"), InvokeKind::Get, added);
    EXPECT_FALSE(added[0].written || added[1].written || added[2].written);
    EXPECT_TRUE(added[3].written && added[3].value == item);

    // Neither "junk" nor Null converts to a number, so the call can succeed only if out places are
    // not read beforehand. The single item costs 3, which makes both ends 3; invoke returns 3 as
    // well, although priceRange itself returns void.
    Argument range[] = {{"junk"}, {Variant::null()}};
    EXPECT_EQ(basket->invoke(basket->memberId("PriceRange"), InvokeKind::Get, range).toDouble(), 3);
    EXPECT_TRUE(range[0].written && range[0].value == Variant{3} && range[1].written);
}

TEST(ClassTable, ArgumentsOfAPlainPropertyGoToItsDefaultMember) {
    const auto owner = makeObject<Derived>();
    owner->getProperty("Basket").object()->callMethod("Add", {"Simit", 7});
    // The property takes no index, so 0 is passed on to Item(0) of the basket it returns; toText
    // then reads that item's default member, Name.
    EXPECT_EQ(owner->callMethod("Basket", {0}).toText(), "Simit");
}

TEST(ClassTable, InheritsReplacesAndAnswersToInterfaces) {
    const auto object = makeObject<Derived>();
    object->putProperty("Tutar", 5); // its id is taken in the derived table
    EXPECT_EQ(object->getProperty("Secret").toInt32(), 5);
    EXPECT_EQ(object->invoke(2, InvokeKind::Get, {}).text(), "derived");
    EXPECT_TRUE(object->objectClass().implements("{ba5e}") && object->objectClass().implements("IDispatch"));
    EXPECT_FALSE(Base::staticClass().implements("IDerived"));

    // One site serves objects of two classes in turn, so what it found for Base must not be reused
    // for Derived.
    MemberSite site{"Replaced"};
    EXPECT_EQ(site.invoke(*makeObject<Base>(), InvokeKind::Get, {}).text(), "base");
    EXPECT_EQ(site.invoke(*object, InvokeKind::Get, {}).text(), "derived");
}

TEST(ClassTable, MistakesAreCaught) {
    const auto table = [] { return Class::of<Basket>("IWrong").property(1, "Total", &Basket::total, ""); };
    EXPECT_THROW(table().property(2, "TOTAL", &Basket::total, "").build(), std::logic_error);
    EXPECT_THROW(table().property(1, "Sum", &Basket::total, "").build(), std::logic_error);
    EXPECT_THROW(table().method("Add", &Basket::add, "Name", ""), std::logic_error);
    // No record() precedes this field, so the builder has no way from a Basket to its
    // BasketHeader. The throw comes before any build().
    EXPECT_THROW(table().field("Code", &sample::BasketHeader::code, ""), std::logic_error);
    EXPECT_THROW(Library{"L"}.enumeration("A", "", {{"x", 1}}).enumeration("B", "", {{"X", 2}}), std::logic_error);
}

TEST(MemberList, AppendsVisibleMembersInUpperCase) {
    const auto object = makeObject<Derived>();
    std::vector<std::string> list{"KEPT"};
    // The null object and the one without a table add nothing, and the entry already present
    // stays. Secret is hidden and left out, Replaced comes once although both tables have it, and
    // Tutar, bound with field(), comes twice.
    DispUyeAdlariniListele(nullptr, list, true);
    DispUyeAdlariniListele(makeObject<Untabled>().get(), list, false);
    DispUyeAdlariniListele(object.get(), list, true);
    EXPECT_THAT(list, ElementsAre("KEPT", "TUTAR", "TUTAR", "KIND", "REPLACED", "BASKET", "COUNT"));

    list.clear();
    DispUyeAdlariniListele(object.get(), list, false);
    EXPECT_THAT(list, ElementsAre("TUTAR", "TUTAR", "KIND", "REPLACED", "BASKET", "COUNT(FIRST,SECOND,OTHERS)"));
}

TEST(Reference, ShowsWhatTheTablesHold) {
    const auto library = describeLibrary(sample::library());
    EXPECT_THAT(library, HasSubstr("Classes that CreateObject makes:\n  Basket  A shopping basket\n"));
    EXPECT_THAT(library, HasSubstr("Classes that other objects hand out:\n  Item  One line of a basket\n"));
    EXPECT_THAT(library, HasSubstr("  Delivery  How a basket reaches its customer\n"));
    EXPECT_THAT(describeType(sample::library(), "Item"),
                HasSubstr("CreateObject makes none: other objects hand it out."));
    EXPECT_THAT(
        describeType(sample::library(), "delivery"),
        AllOf(StartsWith("Delivery: How a basket reaches its customer\n"), HasSubstr("dlFreight = 2  By freight\n")));
    const auto text = describeType(sample::library(), "ibasket");
    EXPECT_THAT(text, HasSubstr("\nCreateObject(\"Sample.Basket\") makes one.\n"));
    // The signatures join the C++ parameter types with the names from the table: "Quantity = 1"
    // becomes an optional parameter, a plain double& an out one.
    for (const auto* line : {"Add(Name As String, Price As Double, [Quantity As Long = 1], [out Item]) As Item",
                             "PriceRange(out Lowest As Double, out Highest As Double) As Double",
                             "Counted from 0 (read only) (default)", "Events:\n  Adding(Name, Cancel)"})
        EXPECT_THAT(text, HasSubstr(line));
    EXPECT_THAT(text, Not(HasSubstr("Handle")));
}

} // namespace
} // namespace talvoren
