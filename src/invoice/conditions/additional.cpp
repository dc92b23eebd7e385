/*
 * Collects the additional conditions that apply to a document besides its main one. A single query
 * selects the rows of KosulEk by date and by the codes of the account and header; each row must
 * then admit the account, be decoded, and yields an entry for general terms, for details, or for
 * both. A row that can't be decoded ends the reading with false, and entries added before it stay
 * in the caller's list.
 */
#include "core/data/record_table.hpp"
#include "core/sql/value_text.hpp"
#include "invoice/conditions/readers.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using Terms = TKosulIlaveRec::Terms;

/// The KODTURU of a row for every account that its CARIILISKI selects.
constexpr int byAccountFilter = 7;

// HANGIBILGILER
constexpr int generalTermsOnly = 1;
constexpr int detailsOnly = 2;
// Serves as the upper bound and is never tested for by itself: being neither of the other two, it
// passes both tests in Oku and yields two entries.
constexpr int bothTerms = 3;

// An unset letter is searched for as one space, not as an empty text.
std::string letterOrBlank(char letter) {
    return spareLetter::isSet(letter) ? textOfLetter(letter) : " ";
}

// Pairs each KODTURU with the value it is compared to. Kind 7 stands apart because its rows carry
// a filter instead of a code, which admitsAccount applies afterwards. The result is a chain of Or,
// so whoever uses it must put it in brackets.
SqlText matchingCodes(const TGnlUst& header, const TKosulMasRec& master) {
    const auto& account = header.Cari;
    const std::pair<int, std::string> codes[] = {
        {1, account.CARI_KOD},
        {2, account.GRUP_KODU},
        {3, account.RAPOR_KODU[1]},
        {4, account.RAPOR_KODU[2]},
        {5, master.KOSUL_KOD},
        {6, letterOrBlank(account.Cari_Tip)},
        {8, header.Proje_Kodu},
        {9, header.Pla_kodu},
        {10, letterOrBlank(header.KOD1)},
        {11, letterOrBlank(header.KOD2)},
        {12, header.ACIKLAMA},
        {13, header.CARI_KOD2},
    };
    auto any = sql("(EK.KODTURU = {})", byAccountFilter);
    for (const auto& [kind, code] : codes) any += sql(" Or ((EK.KODTURU = {}) AND (EK.KOD = {}))", kind, code);
    return any;
}

SqlText additionalRows(const TGnlUst& header, const TKosulMasRec& master, bool byPriority) {
    // The priority column comes from the alias TIP, which exists only with the join below, so both
    // depend on the same flag.
    auto text = sql("Select EK.*{} From KosulEk EK LEFT OUTER JOIN KOSULMAS MAS ON (MAS.KOSUL_KOD = EK.KOSUL_KOD)",
                    byPriority ? SqlText{", TIP.ONCELIK KOSONCELIK"} : SqlText{});
    if (byPriority) text.addLine("LEFT OUTER JOIN KOSTIPMAS TIP ON (MAS.KOSTIPKODU = TIP.KOSTIPKODU)");
    // The main condition is left out so that it isn't added to itself. A row without an end date
    // stays valid.
    text.addLine(sql("Where EK.KOSUL_KOD <> {0} And EK.BASLANGICTAR <= {1} "
                     "AND ((EK.BITISTAR Is Null) Or (EK.BITISTAR >= {1})) AND ({2})",
                     master.KOSUL_KOD, sqlDate(header.TARIH), matchingCodes(header, master)));
    if (byPriority) text.addLine(sql("ORDER BY {}(ONCELIK, 0)", SqlNullFuncName()));
    return text;
}

// Rows of another kind were already matched by their code and pass. For a filter row the database
// decides: the account must be found under the stored condition, or merely exist if that is blank.
bool admitsAccount(const TXKavSet& row, std::string_view account) {
    const auto relation = row.FindField("CARIILISKI");
    if (!relation || row["KODTURU"].AsInteger() != byAccountFilter) return true;

    auto text = sql("SELECT CARI_KOD FROM CASABITKOSILISKI WHERE CARI_KOD = {}", account);
    // The brackets keep an Or inside the stored condition from loosening the test on the account.
    if (const auto condition = relation->AsString(); !trim(condition).empty())
        text += sql(" AND ({})", storedSql(condition));
    // A query of its own, because the caller is still walking the rows of the other one.
    TXQuery query;
    return query.OpenSQL(text);
}

/// The table counts from 1 what the enumeration counts from 0.
template <typename Choice>
std::optional<Choice> choiceIn(const TField& field, Choice last) {
    // A stored 1 becomes 0, the first choice. A stored 0, or a number past the last choice, gives
    // nothing and makes the whole row unreadable.
    const auto ordinal = field.AsInteger() - 1;
    if (ordinal < 0 || ordinal > static_cast<int>(last)) return std::nullopt;
    return static_cast<Choice>(ordinal);
}

std::optional<TKosulIlaveRec> readEntry(const TXKavSet& row) {
    const auto mode = choiceIn(row["ILAVESEKLI"], TFatKosIlaveSekli::fkisNormalTopla);
    const auto summing = choiceIn(row["ISKTOPLAMSEKLI"], TFatIskToplamSekli::fitsNormal);
    if (!mode || !summing) return std::nullopt;

    using E = TKosulIlaveRec;
    static const RecordTable<E> table{
        {"KODTURU", &E::KODTURU},   {"KOD", &E::KOD},           {"BASLANGICTAR", &E::BASLANGICTAR},
        {"BITISTAR", &E::BITISTAR}, {"ACIKLAMA", &E::ACIKLAMA}, {"KOSUL_KOD", &E::KOSUL_KOD},
    };
    // Only a selection by priority brings it.
    static const RecordTable<E> priority{{"KOSONCELIK", &E::KOSONCELIK}};
    TKosulIlaveRec entry{.mode = *mode, .summing = *summing, .modeAsRead = *mode};
    table.load(row, entry);
    priority.load(row, entry, MissingColumns::skip);
    return entry;
}

// The first entry of a condition and kind of terms wins, and later ones are dropped silently. The
// master decides by mode: EKKOSULUSTEYAZ admits those that replace, EKKOSULTOPLA those that add.
void IlaveKosulEkle(std::vector<TKosulIlaveRec>& list, TKosulIlaveRec entry, Terms terms, const TKosulMasRec& master) {
    entry.terms = terms;
    const bool known = std::ranges::any_of(
        list, [&](const auto& other) { return other.KOSUL_KOD == entry.KOSUL_KOD && other.terms == terms; });
    if (!known && (replacesTerms(entry.mode) ? master.EKKOSULUSTEYAZ : master.EKKOSULTOPLA)) list.push_back(entry);
}

} // namespace

bool TKIlave::Oku(TXQuery& query, std::vector<TKosulIlaveRec>& list, const TGnlUst& header, const TKosulMasRec& master,
                  bool byPriority) {
    for (const auto& row : query.rows(additionalRows(header, master, byPriority))) {
        // Comes before decoding, so an unreadable row meant for other accounts doesn't fail this
        // document.
        if (!admitsAccount(row, header.Cari.CARI_KOD)) continue;
        const auto entry = readEntry(row);
        const auto brings = row["HANGIBILGILER"].AsInteger();
        if (!entry || brings < generalTermsOnly || brings > bothTerms) return false;
        if (brings != detailsOnly) IlaveKosulEkle(list, *entry, Terms::general, master);
        if (brings != generalTermsOnly) IlaveKosulEkle(list, *entry, Terms::detail, master);
    }
    return true;
}

} // namespace talvoren
