/*
 * Describes a plain struct once, as a table of column names and members, and uses that table in
 * three ways: to store and load it through TXQuery, to write it as SQL literals, and to expose it
 * as members of an automation object. Values take the same conversions on each route.
 */
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "platform/automation/binding.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

enum class Side : char { debit = 'B', credit = 'A' };

// A base class, so that the field table also has to accept a pointer to an inherited member.
struct Stamped {
    DateTime date;
    bool operator==(const Stamped&) const = default;
};

struct Card : Stamped {
    std::int32_t number = 0;
    ShortText<3> code;
    Side side = Side::debit;
    bool locked = false;
    std::int16_t days = 0;
    std::array<double, 2> rates{};
    bool operator==(const Card&) const = default;
};

const RecordTable<Card>& cardFields() {
    static const RecordTable<Card> table{
        {"NO", &Card::number},
        RecordField<Card>{"KOD", &Card::code, 7, "Code"}.named("Kodu"),
        {"BA", &Card::side, "Side"},
        {"KILIT", &Card::locked},
        {"GUN", &Card::days, "Days"},
        {"TARIH", &Card::date},
        {"ORAN_2", [](auto& card) -> auto& { return card.rates[1]; }, "Second rate"},
    };
    return table;
}

// Equality covers the whole card, so the unmapped rates[0] must be 0, as in a new card, and the
// number must be the 1 that the server assigns.
const Card sample{{DateTime::of(2026, 3, 4)}, 1, "Ç'x", Side::credit, true, 30, {0, 1.5}};

struct CardObject : Object {
    const Class& objectClass() const override {
        static const Class table =
            Class::of<CardObject>("ICard").record(&CardObject::card).fields(cardFields()).build();
        return table;
    }
    Card card;
};

TEST(RecordTable, StoresAndLoadsARecord) {
    test::TestCompany demo;
    // The column order differs from the field table, so matching has to go by name.
    demo.execute("CREATE TABLE KART (TARIH DATETIME, NO INT IDENTITY(1,1), KOD VARCHAR(9), BA CHAR(1), KILIT CHAR(1), "
                 "GUN INT, ORAN_2 FLOAT)");
    const test::TestSession current{demo};
    TXQuery query;
    query.TableName = "KART";
    query.OpenSQL("SELECT * FROM KART");
    query.InsertRecord();
    cardFields().store(sample, query);
    query.Post();
    EXPECT_EQ(demo.row("SELECT * FROM KART"), "2026-03-04|1|Ç'x|A|E|30|1.5");

    // The column order changes and changes back, so positions found for one result must not be
    // reused for the next.
    for (const auto& columns : {SqlText{"*"}, cardFields().columnList(), SqlText{"*"}}) {
        Card card;
        cardFields().load(query.rows(sql("SELECT {} FROM KART", columns)), card);
        EXPECT_EQ(card, sample);
    }

    Card part = sample;
    query.OpenSQL("SELECT 'ABCDE' KOD");
    EXPECT_THROW(cardFields().load(query, part), EFieldNotFound);
    // Skipped columns leave their members untouched: days stays 30, while ABCDE is cut to three
    // characters.
    cardFields().load(query, part, MissingColumns::skip);
    EXPECT_TRUE(part.code == "ABC" && part.days == 30);
    EXPECT_THROW(cardFields().load(query.rows("SELECT 40000 GUN"), part, MissingColumns::skip), ERangeError);
}

TEST(RecordTable, WritesLiterals) {
    // Here NO is written too. The date is month first, so this is 4 March.
    EXPECT_EQ(cardFields().valueList(sample).str(), "1,'Ç''x','A','E',30,'03/04/2026',1.5");
    // An empty record shows the defaults, with an unset date written as NULL.
    EXPECT_EQ(cardFields().assignments({}).str(), "NO=0,KOD='',BA='B',KILIT='H',GUN=0,TARIH=NULL,ORAN_2=0.0");
}

TEST(RecordTable, GivesAnObjectItsMembers) {
    const auto object = makeObject<CardObject>();
    object->putProperty("kodu", "ABCDE");
    object->putProperty("ORAN_2", 2);
    // The letter A is turned into Side::credit, the enumerator with that character as its value.
    cardFields()["ba"].set(object->card, "A");
    EXPECT_EQ(cardFields()["KOD"].get(object->card), Variant{"ABC"});
    EXPECT_EQ(object->card.rates[1], 2);
    EXPECT_EQ(object->getProperty("BA"), Variant{"A"});
    EXPECT_EQ(object->memberId("Kodu"), 7);
    EXPECT_FALSE(object->findMember("NO"));
    EXPECT_THROW(object->putProperty("GUN", 40000), ERangeError);
}

} // namespace
} // namespace talvoren
