#include "costing/postings/posting_sources.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// The branch whose detail rows give the accounts: the current row's, else the costed one, else the head office.
std::int16_t detailBranch(CostEntryWriter& entries) {
    if (!entries.row.headOffice) return entries.row.branch;
    return entries.run().settings().fixedBranch.value_or(company().MerkezSubeKodu);
}

/// A detail account chosen by a digit: '1' is SATIS_DIGER_1 and so on; any other letter none.
std::string otherAccount(const DetailAccounts& detail, char digit, int count) {
    const int at = digit - '1';
    return at >= 0 && at < count ? detail.other[static_cast<std::size_t>(at)] : std::string{};
}

/// An account of the production line: the fixed one, or the detail account that the letter names.
std::string lineAccount(CostRun& run, const DetailAccounts& detail, std::string_view account) {
    const auto column = [&](std::string_view suffix) { return fmt::format("X{}{}", account, suffix); };
    if (run.costSwitch(column("Detay")) == 'H') return trim(run.costParameters()[column("Kod")].AsString());
    return otherAccount(detail, run.costSwitch(column("DKod"), ' '), 3);
}

} // namespace

std::string creditPlaceholder(std::string_view group) {
    return "B.A:" + std::string{group};
}

std::string debitPlaceholder(std::string_view group) {
    return "B.B:" + std::string{group};
}

std::string reflectionPlaceholder(std::string_view group) {
    return "B.M:" + std::string{group};
}

WorkingRows::Sums& WorkingRows::operator[](Key key) {
    key.mainGroup = upperTurkish(key.mainGroup);
    key.account = upperTurkish(key.account);
    key.reference = upperTurkish(key.reference);
    return rows_[std::move(key)];
}

std::optional<DetailAccounts> MuhDetayBul(CostEntryWriter& entries, int detailCode) {
    TXQuery detail;
    if (!detail.OpenSQL(sql("select * from stmuhdetay where muh_detaykod = {}\r\nAND SUBE_KODU = {}", detailCode,
                            detailBranch(entries))))
        return std::nullopt;
    using D = DetailAccounts;
    static const RecordTable<D> table{
        {"Alis_Hesabi", &D::purchase},
        {"SATIS_DIGER_1", [](auto& accounts) -> auto& { return accounts.other[0]; }},
        {"SATIS_DIGER_2", [](auto& accounts) -> auto& { return accounts.other[1]; }},
        {"SATIS_DIGER_3", [](auto& accounts) -> auto& { return accounts.other[2]; }},
        {"SATIS_DIGER_4", [](auto& accounts) -> auto& { return accounts.other[3]; }},
        {"SATIS_DIGER_5", [](auto& accounts) -> auto& { return accounts.other[4]; }},
        {"SATIS_DIGER_6", [](auto& accounts) -> auto& { return accounts.other[5]; }},
        {"SATIS_DIGER_7", [](auto& accounts) -> auto& { return accounts.other[6]; }},
        {"SATIS_DIGER_8", [](auto& accounts) -> auto& { return accounts.other[7]; }},
    };
    DetailAccounts accounts;
    table.load(detail, accounts);
    accounts.purchase = trim(accounts.purchase);
    for (auto& other : accounts.other) other = trim(other);
    return accounts;
}

std::optional<DetailAccounts> itemDetailAccounts(CostEntryWriter& entries, std::string_view stockCode) {
    TXQuery card;
    if (!card.OpenSQL(sql("select muh_detaykodu from stsabit\r\nwhere stok_kodu={}", stockCode))) return std::nullopt;
    return MuhDetayBul(entries, card["Muh_detaykodu"].AsInteger());
}

std::vector<ItemCostKind> itemCostKinds(CostEntryWriter& entries, std::string_view stockCode) {
    struct CostCode {
        std::string group;
        std::string type;
    };
    static const RecordTable<CostCode> columns{{"MGRUP", &CostCode::group}, {"TUR", &CostCode::type}};
    std::vector<ItemCostKind> kinds;
    CostCode code;
    TXQuery query;
    for (const auto& row : query.rows(sql(
             "SELECT STOK_KODU, MALIYETKODLARI.MGRUP, STSABITEK.TUR FROM STSABITEK left outer join MALIYETKODLARI on "
             "(STSABITEK.STOK_KODU = MALIYETKODLARI.STOKKODU AND (MALIYETKODLARI.SUBENO = 0 OR "
             "MALIYETKODLARI.SUBENO = {}))\r\nWhere STOK_KODU = {}",
             entries.row.branch, stockCode))) {
        columns.load(row, code);
        kinds.push_back({.group = trim(code.group), .kind = firstLetter(upperAscii(code.type))});
    }
    return kinds;
}

std::string MamulHesabi(const TXKavSet& group, std::string_view prefix) {
    const auto transfer = trim(group[std::string{prefix} + "MAMULTRANSHESAP"].AsString());
    return transfer.empty() ? trim(group[std::string{prefix} + "MamulHesKod"].AsString()) : transfer;
}

std::string MamulHesabiAl(const TXKavSet& group) {
    return MamulHesabi(group, "");
}

ProductionLineAccounts productionLineAccounts(CostRun& run, const DetailAccounts& detail) {
    ProductionLineAccounts accounts{.semiFinished = lineAccount(run, detail, "151"),
                                    .material = lineAccount(run, detail, "710")};
    if (run.switches().account711Like710) {
        accounts.reflection = accounts.material;
        if (accounts.reflection.size() >= 3) accounts.reflection[2] = '1';
    } else {
        accounts.reflection = lineAccount(run, detail, "711");
    }
    return accounts;
}

char firstLetter(std::string_view text, char otherwise) {
    const auto trimmed = trim(text);
    return trimmed.empty() ? otherwise : trimmed[0];
}

SqlText standardCostKey() {
    return SqlQuote(DateToDbStr(DateTime::of(2078, 12, 30)));
}

double amountIn(const TXKavSet& row, std::string_view column) {
    return row[column].AsFloat();
}

ConsumedAmounts consumedOf(const TXKavSet& row) {
    return {amountIn(row, "SARFMIK"), amountIn(row, "SARFTUT"), amountIn(row, "CURSARFTUT")};
}

std::optional<std::string> knownMainGroup(std::string_view mainGroup, CostMessage missing, std::string_view separator) {
    TXQuery query;
    if (query.OpenSQL(sql("select anakod,refkod from malianag where anakod={}", mainGroup)))
        return query["refkod"].AsString();
    ShowMessageBox(std::string{mainGroup} + std::string{separator} + MaliyetMesaji(missing), MessageKind::information);
    return std::nullopt;
}

SqlText periodKey(const CostRun& run) {
    return SqlQuote(DateToDbStr(run.period().key));
}

std::string failureText(CostMessage message, std::string_view code) {
    return MaliyetMesaji(message) + std::string{code} + crlf;
}

} // namespace talvoren
