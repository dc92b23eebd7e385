/*
 * Builds the SQL that selects the movement lines of one document, which a MovementKey describes.
 * HareketSqlOlustur picks the table, asks descriptionsOf for extra columns and joins, and lets one
 * of three builders put the statement together: without cards, with the card view or with the card
 * tables. All three take their Where clause from conditionOf, as does movementCondition, so a
 * count and a load with the same key cover the same lines. Nothing is run here.
 */
#include "documents/storage/movement_query.hpp"

#include "core/parameters/company.hpp"
#include "documents/storage/configurations.hpp"

namespace talvoren {
namespace {

// The line table has columns such as L_YEDEK9, F_YEDEK4 and SUBE_KODU too, so the card's values
// also get names ending in _1. LBR and IBR are the same unit table joined twice, which is why
// their columns carry a prefix.
constexpr char cardTableColumns[] =
    "STSABIT.*, STSABITEK.TUR, STSABITEK.B_YEDEK1, STSABITEK.KULL1S, STSABITEK.F_YEDEK1, STSABITEK.I_YEDEK1, "
    "STSABITEK.L_YEDEK1, STSABITEK.KULL2S, STSABITEK.KULL3S, STSABITEK.KULL4S, STSABITEK.KULL5S, STSABITEK.KULL6S, "
    "STSABITEK.KULL7S, STSABITEK.KULL8S, LBR.PAY LBR_PAY, LBR.PAYDA LBR_PAYDA, LBR.OLCUBIRIMI LBR_OLCUBIRIMI, "
    "IBR.PAY IBR_PAY, IBR.PAYDA IBR_PAYDA, IBR.OLCUBIRIMI IBR_OLCUBIRIMI, STSABIT.B_YEDEK7 B_YEDEK7_1, "
    "STSABIT.L_YEDEK9 L_YEDEK9_1, STSABIT.F_YEDEK4 F_YEDEK4_1, STSABIT.SUBE_KODU SUBE_KODU_1";

/// `of` stands before each column.
SqlText conditionOf(const MovementKey& key, const SqlText& of) {
    const auto& kind = propertiesOf(key.kind);
    // An order with the memo letter is sought without any condition on C_Yedek6.
    const char spare = SiparisMi(key.kind) && key.spare == spareLetter::memoOrder ? spareLetter::none : key.spare;
    // A price-only document is always incoming; otherwise the key's direction counts, and the
    // kind's own if the key has none.
    const char direction = spare == spareLetter::priceOnly ? incoming : key.direction ? key.direction : kind.direction;

    auto text = sql(" Where {}STHAR_FTIRSIP = {}", of, kind.code);
    text.addLine(sql("And {}StHar_GCKod = {}", of, direction));
    text.addLine(sql("And {}Sthar_BGTip in ( {},'I')", of, kind.lineClass));
    text.addLine(sql("And {}FisNo = {}", of, key.number));
    if (!DepoBelgesiMi(key.kind)) text.addLine(sql("And {}Sthar_Aciklama = {}", of, key.account));
    // A letter that is set must match. A plain transfer only has to exclude 'X', and needs the
    // test for Null because in SQL Null <> 'X' is not true and would drop lines without a letter.
    if (spareLetter::isSet(spare))
        text.addLine(sql("And {}C_Yedek6 = {}", of, spare));
    else if (key.kind == DocumentKind::transfer ||
             (key.kind == DocumentKind::receiptSlip && spare == spareLetter::transfer))
        text.addLine(sql("And (({0}C_Yedek6 <> 'X') or ({0}C_Yedek6 Is null))", of));
    if (key.branch && !(key.ofAllBranches && (isInvoice(key.kind) || SiparisMi(key.kind))))
        text.addLine(sql("And {}Sube_Kodu = {}", of, *key.branch));
    // The builders put their next "And" straight after this text, so the line break has to be part
    // of it.
    return text + "\r\n";
}

/// The descriptions that come with the lines.
struct Descriptions {
    SqlText columns;
    SqlText joins;
};

Descriptions descriptionsOf(DocumentKind kind, const MovementSelect& select, const SqlText& table) {
    Descriptions extra;
    if (select.bareTable) return extra;
    // An outer join, so that a line stays in the result when its receiving warehouse has no row in
    // STOKDP.
    if (company().LocalDepo && isTransfer(kind)) {
        extra.columns += ", STOKDP.DEPO_ISMI CLC_DEPO_ISMI";
        extra.joins += sql(" LEFT OUTER JOIN STOKDP ON (STOKDP.DEPO_KODU = {}.I_YEDEK8)", table);
    }
    if (company().EsnekYapi && select.cards != CardJoin::tables) {
        extra.columns += "," + YapilandirmaAciklamaIfadesi(table + ".YAPKOD", "ESNYAPMAS.YAPACIK", "CLC_YAPACIK");
        extra.joins += sql(" LEFT OUTER JOIN ESNYAPMAS ON (ESNYAPMAS.YAPKOD = {}.YAPKOD)", table);
    }
    return extra;
}

// The line table stands last before the joins because a join binds tighter than a comma, and its
// ON could not refer to the line table otherwise. The comparison of Stok_Kodu drops a line without
// a card, which the loader detects by counting.
SqlText selectWithView(const MovementKey& key, const SqlText& table, const Descriptions& extra) {
    return sql(
        "{0}.*, FATURASTSABIT.*{1} FROM FATURASTSABIT,{0}{2}\r\n{3}And FATURASTSABIT.Stok_Kodu = {0}.Stok_Kodu\r\n",
        table, extra.columns, extra.joins, conditionOf(key, table + "."));
}

// STSABITEK stands last for the same reason, as both unit joins refer to it. A card needs a row in
// both card tables for its lines to appear, while a missing unit only leaves the unit columns
// Null.
SqlText selectWithCardTables(const MovementKey& key, const SqlText& table, const Descriptions& extra) {
    return sql("{0}.*, {1}{2} FROM TBLSTSABIT STSABIT, {0}{3}, TBLSTSABITEK STSABITEK {4}\r\n"
               " LEFT OUTER JOIN TBLSTBIRIM LBR ON (LBR.INCKEYNO = STSABITEK.L_YEDEK1)"
               " LEFT OUTER JOIN TBLSTBIRIM IBR ON (IBR.INCKEYNO = STSABITEK.I_YEDEK1)\r\n"
               "{5} And STSABIT.Stok_Kodu = {0}.Stok_Kodu And STSABIT.Stok_Kodu = Stsabitek.stok_kodu\r\n",
               table, SqlText{cardTableColumns}, extra.columns, extra.joins, NoLockHint(),
               conditionOf(key, table + "."));
}

SqlText selectWithoutCards(const MovementKey& key, const SqlText& table, const Descriptions& extra,
                           const SqlText& columns) {
    // The descriptions' tables have columns of the same names.
    const auto of = extra.joins.empty() ? SqlText{} : table + ".";
    // A bare * is narrowed to the line table, or the joined tables would add all their columns.
    // Other column lists are used as given.
    return sql("{}{} FROM {}{}\r\n{}", columns == SqlText{"*"} ? of + columns : columns, extra.columns, table,
               extra.joins, conditionOf(key, of));
}

} // namespace

// Leaves the direction unset, so that conditionOf falls back on that of the kind.
MovementKey MovementKey::of(const TGnlUst& header, std::optional<int> branch) {
    return {header.Tip,   header.FATIRS_NO, header.CARI_KODU,
            header.Yedek, branch,           header.Kapatilmis == allBranchesOrder};
}

SqlText HareketSqlOlustur(const MovementKey& key, const MovementSelect& select) {
    const auto table = lineTable(key.kind, select.bareTable ? TableAccess::direct : select.access);
    const auto extra = descriptionsOf(key.kind, select, table);

    // On other databases firstRowOnly has no effect, so a caller must be ready for more than one
    // row.
    SqlText text = select.firstRowOnly && onSqlServer() ? SqlText{"Select TOP 1 "} : SqlText{"Select "};
    switch (select.cards) {
    case CardJoin::none: text += selectWithoutCards(key, table, extra, select.columns); break;
    case CardJoin::view: text += selectWithView(key, table, extra); break;
    case CardJoin::tables: text += selectWithCardTables(key, table, extra); break;
    }
    return text + SqlWorkplaceMarker();
}

// Column names have no table in front, so this suits a query on the line table alone.
SqlText movementCondition(const MovementKey& key) {
    return conditionOf(key, {}) + SqlWorkplaceMarker();
}

// In SQL a comparison with an empty text does not find Null, so an empty account gets its own
// test.
SqlText accountIs(const SqlText& column, const std::string& account) {
    return account.empty() ? column + " Is Null" : sql("{} = {}", column, account);
}

SqlText KarakterKosulu(const SqlText& column, char letter) {
    return letter == '\0' ? column + " = NULL" : sql("{} = {}", column, letter);
}

} // namespace talvoren
