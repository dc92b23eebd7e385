#include "hostile_values_fixture.hpp"

namespace talvoren {
namespace {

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
