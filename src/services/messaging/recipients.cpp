/*
 * Finds who is to be told of a notice and reads their addresses and phones from the database. A
 * kind of notice becomes a letter, the letter selects rows, and a RecordTable copies the columns
 * into a TMailList. Account rows hold the addresses themselves, while the rows for users' notices
 * hold user numbers, so KulEMailOku goes on through KullaniciListesiCoz to a lookup of each user.
 */
#include "services/messaging/recipients.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"

#include <array>
#include <charconv>

namespace talvoren {
namespace {

// The position is the kind, so an entry must not move; an empty text holds the place of a kind
// without a letter. Kind 10 is "J" because 9 is such a gap.
constexpr std::array<std::string_view, 17> CariMailIslemKodlari{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                                "",  "J", "K", "L", "M", "N", "O", ""};
// Letters repeat here: kinds 17 to 23 share "A" to "G" with kinds 0 to 6, so a letter does not
// lead back to one kind.
constexpr std::array<std::string_view, 29> KulMailIslemKodlari{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                                               "K", "L", "M", "N", "P", "Q", "R", "A", "B", "C",
                                                               "D", "E", "F", "G", "S", "",  "T", "U", "V"};

std::string_view letterOf(std::span<const std::string_view> letters, int kind) {
    return kind >= 0 && kind < std::ssize(letters) ? letters[static_cast<std::size_t>(kind)] : std::string_view{};
}

// Blanks around the number are allowed, but all the rest must belong to it: " 12 " gives 12, while
// "12a", an empty text and a number too large for an int raise.
int userNumberOf(std::string_view text) {
    int number = 0;
    const auto digits = trim(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
        throw EConvertError{"'" + digits + "' is not a valid integer value"};
    return number;
}

std::string userValue(std::string_view number, bool phone) {
    const auto user = KullaniciMailOku(userNumberOf(number));
    return phone ? user.CepTel : user.EMail;
}

/// Only the two columns of letters can be named.
SqlText letterColumn(std::string_view name) {
    if (name == "IslemTipi") return "IslemTipi";
    if (name == "SMSIslemTipi") return "SMSIslemTipi";
    throw Exception{"CariEmail has no column of notice letters named " + std::string{name}};
}

// A row matches when its column holds the letter anywhere, when the column is just "Z", which fits
// every kind, or, for e-mail only, when its design document has a TIP element with the letter.
// Kind 2 has the letter "C", so a column with "ACF" matches through "%C%".
SqlText accountStatement(const std::string& account, int kind, std::string_view column) {
    const std::string letter{CariMailIslemKodu(kind)};
    const auto field = letterColumn(column);
    auto text = sql("Select * From CariEmail Where CARI_KOD = {}\r\n", account);
    // The outer bracket keeps the Or lines under the account's condition; without it, rows of
    // other accounts would match too.
    text += sql("And (({} like {})\r\n", field, "%" + letter + "%");
    text += sql("Or ({} = {})\r\n", field, "Z");
    if (column == "IslemTipi") text += sql("Or (DizaynBilgileri like {})\r\n", "%<TIP>" + letter + "</TIP>%");
    text += SqlText{")"};
    return text;
}

TMailList accountRow(const TXKavSet& query) {
    using M = TMailList;
    static const RecordTable<M> table{
        {"EMail", &M::EMail},
        {"CCMail", &M::CCMail},
        {"CepTel", &M::CepTel},
        {"YetkiliKisi", &M::YetkiliKisi},
        {"DizaynBilgileri", &M::DizaynBilgileri},
    };
    TMailList list;
    table.load(query, list);
    return list;
}

TMailList userRow(const TXKavSet& query) {
    using M = TMailList;
    static const RecordTable<M> table{
        {"EMAIL", &M::EMail},
        {"CEPTEL", &M::CepTel},
        {"ISIM_SOYAD", &M::IsimSoyad},
    };
    TMailList list;
    table.load(query, list);
    return list;
}

/// KulEMail names users by their numbers; the addresses and phones are theirs.
TMailList noticeUsersRow(const TXKavSet& query) {
    using M = TMailList;
    static const RecordTable<M> table{
        {"EMailKulID", &M::EMail},
        {"CCMailKulID", &M::CCMail},
        {"SMSKulID", &M::CepTel},
    };
    TMailList numbers;
    // At this point the three fields hold lists of user numbers, not yet addresses or phones.
    table.load(query, numbers);
    return {.EMail = KullaniciListesiCoz(numbers.EMail, false),
            .CCMail = KullaniciListesiCoz(numbers.CCMail, false),
            .CepTel = KullaniciListesiCoz(numbers.CepTel, true),
            .YetkiliKisi = {},
            .IsimSoyad = {},
            .DizaynBilgileri = {}};
}

} // namespace

std::string_view CariMailIslemKodu(int kind) {
    return letterOf(CariMailIslemKodlari, kind);
}

std::string_view KulMailIslemKodu(int kind) {
    return letterOf(KulMailIslemKodlari, kind);
}

TMailList KullaniciMailOku(int KullaniciNo) {
    TXQuery query;
    if (!query.OpenSQL(sql("Select * From KullanP {} Where {}\r\nAnd Kullanici_No = {}", NoLockHint(),
                           session().KapsamKosulu(), KullaniciNo)))
        return {};
    return userRow(query);
}

std::string KullaniciListesiCoz(std::string_view Liste, bool Telefon) {
    std::string result;
    auto rest = Liste;
    // "3;;7" gives the values of users 3 and 7 with one ";" between them, as a doubled separator
    // counts once. A user without the value still leaves an empty entry, which addressesOf drops
    // when a mail is made.
    for (auto separator = rest.find(';'); separator != std::string_view::npos; separator = rest.find(';')) {
        result += userValue(rest.substr(0, separator), Telefon) + ";";
        rest.remove_prefix(separator + 1);
        if (rest.starts_with(';')) rest.remove_prefix(1);
    }
    // Nothing is left here when the list ends in ";", and the result then ends in ";" too.
    if (!rest.empty()) result += userValue(rest, Telefon);
    return result;
}

TMailList KulEMailOku(int Tur) {
    TXQuery query;
    if (!query.OpenSQL(sql("Select EMailKulID, CCMailKulID, SMSKulID From KulEMail Where IslemTipi = \r\n{}",
                           std::string{KulMailIslemKodu(Tur)})))
        return {};
    return noticeUsersRow(query);
}

TMailList CariEmailOku(const std::string& CariKod, int Tur, std::string_view AlanAdi) {
    TXQuery query;
    if (!query.OpenSQL(accountStatement(CariKod, Tur, AlanAdi))) return {};
    return accountRow(query);
}

std::optional<std::vector<TMailList>> CariEmailListesi(const std::string& CariKod, int Tur, std::string_view AlanAdi) {
    // An absent list is not the same as an empty one, which means that no row matched.
    if (!session().EPostaVar) return std::nullopt;
    std::vector<TMailList> list;
    TXQuery query;
    for (const auto& row : query.rows(accountStatement(CariKod, Tur, AlanAdi))) list.push_back(accountRow(row));
    return list;
}

} // namespace talvoren
