/*
 * Turns rows of the condition tables into records. For the master and the general terms, one call
 * runs the query and converts its first row. For details, the caller opens the rows with one of
 * the two open functions and passes each to the reader, which answers nothing for a closed one.
 * Record tables match columns to members, one for required columns and one for those that a
 * database may lack. The report code helpers supply the code that the detail filter compares with
 * RAPORKODU, so both must get the same mode.
 */
#include "invoice/conditions/readers.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

/// What a due date reads as where its column is missing.
constexpr DateTime noDueDate{2};
constexpr double wholeTurnover = 100;

bool isYes(const TXKavSet& row, std::string_view column) {
    return row[column].AsChar() == 'E';
}

/// From the columns NAME1, NAME2...
template <typename T, int N>
void readNumbered(const TXKavSet& row, const std::string& name, Numbered<T, N>& values, int count = N) {
    for (int number = 1; number <= count; ++number) {
        const auto field = row[name + std::to_string(number)];
        if constexpr (std::integral<T>)
            values[number] = narrow<T>(field.AsLargeInt());
        else
            values[number] = field.AsFloat();
    }
}

// Without an E in RANGEISK the other columns are not looked at and HangiIsk stays 0, which is no
// discount slot. TKDetay::Oku relies on that when it decides whether to clear a discount.
TKosulRangeIsk readRange(const TXKavSet& row) {
    TKosulRangeIsk range;
    if (!isYes(row, "RANGEISK")) return range;
    range.VarMi = true;
    range.MiktarMiTutarMi = row["MIKTUT"].AsChar('T');
    readNumbered(row, "DEGER", range.Degerler);
    // There is one rate for each threshold, so the count is 3 although Iskler has six places;
    // without it ISK4 to ISK6 would be asked for.
    readNumbered(row, "ISK", range.Iskler, range.Degerler.size());
    range.HangiIsk = narrow<std::uint8_t>(row["HANGIISK"].AsInteger());
    return range;
}

void readMaster(const TXKavSet& row, TKosulMasRec& master) {
    using Master = TKosulMasRec;
    static const RecordTable<Master> required{
        {"KOSUL_KOD", &Master::KOSUL_KOD},
        {"Aciklama", &Master::Aciklama},
        {"URUNKISITLA", &Master::URUNKISITLA},
        {"EKKOSULUSTEYAZ", &Master::EKKOSULUSTEYAZ},
        {"EKKOSULTOPLA", &Master::EKKOSULTOPLA},
        {"FIYATTANDUSULSUN", &Master::FIYATTANDUSULSUN},
        {"PESISKHANGIISK", &Master::PESISKHANGIISK},
        {"PESISKHANGISATISK", &Master::PESISKHANGISATISK},
        {"VADEBAZLISTEFIATI", &Master::VADEBAZLISTEFIATI},
        {"CAHESVADEBOLAT", &Master::CAHESVADEBOLAT},
        {"CARIYEKDVAYRIAT", &Master::CARIYEKDVAYRIAT},
        {"SIPDFIATFATTLCEV", &Master::SIPDFIATFATTLCEV},
        {"SIPFYENGECTARGUN", &Master::SIPFYENGECTARGUN},
        {"KOSRAPORKODU", &Master::KOSRAPORKODU},
        {"KOSTABFIATNETLES", &Master::KOSTABFIATNETLES},
        {"KOSTABGIRDEGFIAT", &Master::KOSTABGIRDEGFIAT},
        {"IRSFYENGECTARGUN", &Master::IRSFYENGECTARGUN},
        {"KOSULPOLITIKA", &Master::KOSULPOLITIKA},
        {"KOSULPOLITIKAEKKOSUL", &Master::KOSULPOLITIKAEKKOSUL},
    };
    // A member whose column is missing keeps the value it had before the load, so a default has to
    // be set before it and a correction made after it.
    static const RecordTable<Master> optional{
        {"CirodaKullan", &Master::CirodaKullan},
        {"CiroMaxIskOran", &Master::CiroMaxIskOran},
        {"KOSTIPKODU", &Master::KOSTIPKODU},
    };
    required.load(row, master);
    optional.load(row, master, MissingColumns::skip);
    master.VADEISKVEYAFAIZ = row["VADEISKVEYAFAIZ"].AsChar('E');
    // This catches a missing column too, since the member then still holds 0: the limit becomes
    // 100 percent instead of one that allows nothing.
    if (master.CiroMaxIskOran <= 0) master.CiroMaxIskOran = wholeTurnover;
}

void readGeneral(const TXKavSet& row, TKosulGenelRec& terms) {
    using Terms = TKosulGenelRec;
    static const RecordTable<Terms> required{
        {"KOSUL_KOD", &Terms::KOSUL_KOD},
        {"ACIKLAMA", &Terms::ACIKLAMA},
        {"BASLANGICTAR", &Terms::BASLANGICTAR},
        {"BITISTAR", &Terms::BITISTAR},
        {"FIATTAR", &Terms::FIATTAR},
        {"KOSULTAR", &Terms::KOSULTAR},
        {"ISKORANI", [](auto& read) -> auto& { return read.ISKORANI[1]; }},
        {"ISKORANI2", [](auto& read) -> auto& { return read.ISKORANI[2]; }},
        {"ISKORANI3", [](auto& read) -> auto& { return read.ISKORANI[3]; }},
        {"LISTEFIATI", &Terms::LISTEFIATI},
        {"VADEGUNU", &Terms::VADEGUNU},
        {"PESISKORAN", &Terms::PESISKORAN},
        {"GECIKMEKATSAYI", &Terms::GECIKMEKATSAYI},
        {"OdeKod", &Terms::OdeKod},
    };
    static const RecordTable<Terms> optional{
        {"VADETARIHI", &Terms::VadeTarihi},
        {"FAIZORANI", &Terms::FAIZORANI},
        {"RISKSIZICINVADE", &Terms::RISKSIZICINVADE},
    };
    // Set before the optional load, which overwrites it where VADETARIHI exists and leaves it
    // alone where it does not.
    terms.VadeTarihi = noDueDate;
    required.load(row, terms);
    optional.load(row, terms, MissingColumns::skip);
    readNumbered(row, "VADEGUNLERI", terms.VADEGUNLERI);
    readNumbered(row, "VADELISTEFIATI", terms.VADELISTEFIATI);
    readNumbered(row, "GENELISKTIP", terms.GENELISKTIP);
    readNumbered(row, "SATIRISKTIP", terms.SATIRISKTIP);
    terms.range = readRange(row);
}

void readDetail(const TXKavSet& row, TKosulDetay& detail) {
    using Detail = TKosulDetay;
    static const RecordTable<Detail> required{
        {"Kosul_Kod", &Detail::KOSULKODU},     {"BASLANGICTARIHI", &Detail::BaslangicTarihi},
        {"BITISTARIHI", &Detail::BitisTarihi}, {"STOKKODU", &Detail::StokKodu},
        {"RAPORKODU", &Detail::RaporKodu},     {"VADEGUNU", &Detail::Vade},
        {"FIATTARIHI", &Detail::FIYATTARIHI},  {"LISTEFIATI", &Detail::ListeFiyati},
        {"ISLEMTIPI", &Detail::ISLEMTIPI},     {"CMHesapDahil", &Detail::CMHesapDahil},
        {"INCKEYNO", &Detail::INCKEYNO},
    };
    static const RecordTable<Detail> optional{
        {"VADETARIHI", &Detail::SabitVadeTar},
        {"CiroIskDahil", &Detail::CiroIskDahil},
        {"PesIskOran", &Detail::PesinIskOran},
        {"GecikmeKatSayi", &Detail::GecikmeKatSayisi},
        {"vadekodu", &Detail::VadeKodu},
        {"VADEHANGIISK", &Detail::VadeHangiIsk},
        {"VADEISKONTOTIPI", &Detail::VadeIskontoTipi},
        {"OlcuBr", &Detail::Olcubr},
        {"MALFISKILISKI", &Detail::MalFiskIliski},
        {"MALFISKGRUPMU", &Detail::MalFiskGrupMu},
        {"STOKILISKI", &Detail::StokIliski},
        {"FireHangiIsk", &Detail::FireHangiIsk},
        {"FireIskontoTipi", &Detail::FireIskontoTipi},
        {"FIYATGRUBU", &Detail::FIYATGRUBU},
    };
    detail.SabitVadeTar = noDueDate;
    required.load(row, detail);
    optional.load(row, detail, MissingColumns::skip);
    detail.TutarMi = row["ORANTUTAR"].AsChar() == 'T';
    for (int number = 1; number <= DiscountRates::size(); ++number)
        detail.IskOranlari[number] = row[number == 1 ? "DEGERI" : "ISKORAN" + std::to_string(number)].AsFloat();
    readNumbered(row, "MIKTAR", detail.MIKTAR);
    detail.BASKIN_KOSUL = IsSwitchOn("KOSUL", "BASKINKOSUL") && isYes(row, "BASKIN_KOSUL");
}

void readFreeGoods(const TXKavSet& row, TKosulDetay& detail) {
    detail.MalFazlasi.StokKodu = row["MALFSTOKKODU"].AsString();
    readNumbered(row, "MALFMIKTAR", detail.MalFazlasi.Miktarlar);
    readNumbered(row, "MALFAZLASI", detail.MalFazlasi.Fazlalar);
    detail.freeGoodsMeasure = 'M';
}

// Both ends are inclusive, and a row without a BITISTARIHI does not expire. The columns carry no
// table name, so they must stay unambiguous in the join with TBLSTOKFIAT as well.
SqlText validDetailRows(std::string_view code, DateTime date) {
    return sql("BASLANGICTARIHI <= {1} AND ((BITISTARIHI Is Null) Or (BITISTARIHI>= {1})) AND KOSUL_KOD = {0}", code,
               sqlDate(date));
}

// For item A1 with code G7 this takes rows with STOKKODU A1 and no RAPORKODU, and rows with
// RAPORKODU G7 and no STOKKODU. In the mode itemFilter it takes each row that has a RAPORKODU, and
// whether the item fits is left to the row's STOKILISKI.
SqlText KosulStokFiltresi(ReportCodeMode mode, std::string_view stockCode, std::string_view reportCode) {
    const auto byReportCode = mode == ReportCodeMode::itemFilter
                                  ? SqlText{"( RAPORKODU Is Not Null )"}
                                  : sql("((RAPORKODU = {}) AND (STOKKODU IS NULL))", reportCode);
    // The outer brackets keep the OR inside the filter; without them the second half would admit
    // rows of other conditions and dates.
    return sql("( ((STOKKODU = {}) AND (RAPORKODU IS NULL)) OR {} )", stockCode, byReportCode);
}

/// The item's own rows come before those of its report code, and Oracle sorts NULL last.
SqlText detailOrder() {
    const auto ownFirst = onOracle() ? SqlText{"STOKKODU ASC"} : "STOKKODU DESC";
    // Take an item row from January and a group row from March: with the switch on the group row
    // comes first, otherwise the item row does.
    return faturaSwitch("TARIHEGOREKOSULSIRALA") ? "ORDER BY BASLANGICTARIHI DESC, " + ownFirst
                                                 : "ORDER BY " + ownFirst + ", BASLANGICTARIHI DESC";
}

/// Which of an item's codes KOD_1 to KOD_5 the mode names; 0 for none of them.
int codeNumberOf(ReportCodeMode mode) {
    // The result cannot be had by subtraction, since priceCode stands between code2 and code3:
    // code2 is 3 and gives 2, but code3 is 5 and gives 3.
    switch (mode) {
    case ReportCodeMode::code1: return 1;
    case ReportCodeMode::code2: return 2;
    case ReportCodeMode::code3: return 3;
    case ReportCodeMode::code4: return 4;
    case ReportCodeMode::code5: return 5;
    default: return 0;
    }
}

} // namespace

// The outer join on 1 = 1 adds the two policy flags of CARIPARAM to the condition's row, and still
// returns the condition when that table is empty.
std::optional<TKosulMasRec> TKMas::Oku(TXQuery& query, std::string_view code) {
    if (code.empty() ||
        !query.OpenSQL(sql(" Select KOSULMAS.*, CARIPARAM.C_YEDEK3 KOSULPOLITIKA, CARIPARAM.C_YEDEK4 "
                           "KOSULPOLITIKAEKKOSUL From KosulMas  LEFT OUTER JOIN CARIPARAM ON ( 1 = 1 )  "
                           "Where KOSULMAS.KOSUL_KOD = {}",
                           code)))
        return std::nullopt;

    TKosulMasRec master;
    // The record must be filled before the next OpenSQL, which uses the same query and replaces
    // its row. Where the type is not found the condition still counts, with an empty typeName and
    // an ONCELIK of 0.
    readMaster(query, master);
    if (!master.KOSTIPKODU.empty() &&
        query.OpenSQL(sql("SELECT ACIKLAMA, ONCELIK FROM KOSTIPMAS WHERE KOSTIPKODU = {}", master.KOSTIPKODU))) {
        static const RecordTable<TKosulMasRec> type{{"ACIKLAMA", &TKosulMasRec::typeName},
                                                    {"ONCELIK", &TKosulMasRec::ONCELIK}};
        type.load(query, master);
    }
    return master;
}

TKosulMasRec TKMas::ParametredenOlustur(const TFatuPrm& parameters) {
    TKosulMasRec master;
    master.CAHESVADEBOLAT = parameters.CARIDE_BOLUNSUN == 'K';
    master.CARIYEKDVAYRIAT = parameters.KDV_AYRILSIN.on();
    master.SIPFYENGECTARGUN = parameters.SipKurGuncelle.on();
    return master;
}

// Only the first row is looked at. If periods from January and from March both cover the date and
// the March one is closed, the answer is nothing, and the January one is not tried.
std::optional<TKosulGenelRec> TKGenel::Oku(TXQuery& query, std::string_view code, DateTime date) {
    if (code.empty() ||
        !query.OpenSQL(sql("Select * From KosGenel Where Kosul_Kod = {0} and BASLANGICTAR <= {1} "
                           "and ((BitisTar Is Null) Or (BitisTar >= {1})) Order By BaslangicTar Desc",
                           code, sqlDate(date))) ||
        isYes(query, "KAPATILMIS"))
        return std::nullopt;

    TKosulGenelRec terms;
    readGeneral(query, terms);
    return terms;
}

TKosulGenelRec TKGenel::Bos() {
    TKosulGenelRec terms;
    terms.LISTEFIATI = 1;
    return terms;
}

bool TKDetay::open(TXQuery& query, std::string_view code, ReportCodeMode mode, std::string_view stockCode,
                   std::string_view reportCode, DateTime date) {
    return query.OpenSQL(sql("SELECT * FROM KOSDETAY WHERE {} And {} {}", validDetailRows(code, date),
                             KosulStokFiltresi(mode, stockCode, reportCode), detailOrder()));
}

// The inner join gives a detail row once for each price row of the item in that group, so the same
// detail can come more than once.
bool TKDetay::openByPriceGroups(TXQuery& query, std::string_view code, std::string_view stockCode, DateTime date) {
    return query.OpenSQL(sql("SELECT * FROM KOSDETAY INNER JOIN TBLSTOKFIAT ON "
                             "(KOSDETAY.RAPORKODU=TBLSTOKFIAT.FIYATGRUBU and TBLSTOKFIAT.stokkodu={}) WHERE {}",
                             stockCode, validDetailRows(code, date)));
}

std::optional<TKosulDetay> TKDetay::Oku(const TXKavSet& row) {
    if (isYes(row, "KAPATILMIS")) return std::nullopt;

    TKosulDetay detail;
    readDetail(row, detail);
    const auto range = readRange(row);
    if (IslemTipiUygunMu(detail.ISLEMTIPI)) {
        detail.DetayRangeIskonto = range;
        readFreeGoods(row, detail);
    } else if (isDiscountSlot(range.HangiIsk)) {
        // The slot belongs to the group's range discount, so the line gets no rate in it: with
        // HANGIISK 2 and ISKORAN2 5, discount 2 becomes 0. The check keeps the 0 of a row without
        // a range from serving as an index.
        detail.IskOranlari[range.HangiIsk] = 0;
    }
    return detail;
}

// A blank relation admits every item without a query. Otherwise the brackets around it matter, as
// an OR inside would escape the test of STOK_KODU. The query is the function's own, so a caller
// can be walking through detail rows on another.
bool StokIliskiUygunMu(std::string_view stockCode, const std::string& relation) {
    if (trim(relation).empty()) return true;
    TXQuery query;
    return query.OpenSQL(
        sql("SELECT STOK_KODU FROM STSABITKOSILISKI WHERE STOK_KODU = {} AND ({})", stockCode, storedSql(relation)));
}

std::string reportCodeOf(const TGnlKalem& line, ReportCodeMode mode) {
    if (const int number = codeNumberOf(mode)) return line.card->KOD[number];
    return mode == ReportCodeMode::priceCode ? line.card->FIYATKODU : line.card->GRUP_KODU;
}

// The choice of column must agree with reportCodeOf: code4 reads Kod_4 here and KOD[4] there. An
// unknown item gives an empty code, as does itemFilter, whose filter ignores it.
std::string reportCodeOnCard(TXQuery& query, std::string_view stockCode, ReportCodeMode mode) {
    if (mode == ReportCodeMode::itemFilter) return {};
    auto column = mode == ReportCodeMode::priceCode ? SqlText{"FiyatKodu"} : "grup_kodu";
    if (const int number = codeNumberOf(mode)) column = sql("Kod_{}", number);
    return query.OpenSQL(sql("Select {} From Stsabit Where Stok_Kodu = {}", column, stockCode))
               ? query.Fields(0).AsString()
               : std::string{};
}

} // namespace talvoren
