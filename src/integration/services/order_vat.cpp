/*
 * Works out how much of an amount the balance of an order's account lets through, takes the
 * order's VAT out of it, and picks the discount and VAT accounts for a posting. CariBakiyeKdvHaric
 * combines the two database reads: the balance from a database function and the rate from a line
 * of the order. The account routines read only the company's parameters, and those ending in Ters
 * call their counterparts with the direction turned.
 */
#include "integration/services/order_vat.hpp"

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

double accountFigure(BalanceFunction function, std::string_view account, std::string_view orderNumber,
                     std::string_view key, DateTime date) {
    // Indexed by BalanceFunction, so the names must keep the order of that enum.
    constexpr std::array names{"KVF_UKR_CARIALACAK", "KVF_UKR_CARIBORC", "KVF_UKR_CARIBAKIYE"};
    auto statement =
        sql("SELECT {}{}({}, {}, {}, {})", SqlDboPrefix(), sqlName(names.at(static_cast<std::size_t>(function))),
            account, orderNumber, key, sqlDate(date));
    // DUAL has a single row, so Oracle too answers one figure.
    if (onOracle()) statement.addLine("FROM DUAL");
    TXQuery query;
    return query.OpenSQL(std::move(statement)) ? query.Fields(0).AsFloat() : 0;
}

// Whatever is not "G", an empty text included, becomes "G".
std::string_view opposite(std::string_view direction) {
    return direction == "G" ? "C" : "G";
}

} // namespace

double CariBakiyeKdvHaric(const OrderSettlement& settlement, std::string_view key, int kind, DateTime date,
                          double amount) {
    constexpr int negatedKind = 6;
    double balance = accountFigure(BalanceFunction::balance, settlement.account, settlement.orderNumber, key, date);
    if (kind == negatedKind) balance = -balance;
    // For an amount of 100, a limited settlement with a balance of 60 gives 60, and with -20 gives
    // 0. An unlimited one gives 100 for a balance of 60, 70 for -30, and 0 for -150.
    const double usable =
        settlement.limited ? std::min(amount, std::max(balance, 0.0)) : std::max(amount + std::min(balance, 0.0), 0.0);
    // The usable part includes VAT: 60 at 20 percent gives 60 / 1.2 = 50.
    return divide(usable, 1 + SiparisKdvOrani(settlement) / 100);
}

double SiparisKdvOrani(const OrderSettlement& settlement) {
    const bool incoming = settlement.side == 'A' || settlement.side == 'G';
    // '7' is thus a purchase order and '6' a sales order: side 'A' gives '7' when limited and '6'
    // when not, and a side such as 'B' gives '6' and '7'.
    const char orderKind = incoming == settlement.limited ? '7' : '6';
    TXQuery line;
    line.OpenSQL(sql("SELECT {}STHAR_KDV FROM SIPATRA WHERE {} AND STHAR_FTIRSIP = {} AND FISNO= {} "
                     "AND STHAR_ACIKLAMA = {} {}ORDER BY SUBE_KODU,STHAR_FTIRSIP,FISNO,STHAR_ACIKLAMA,SIRA",
                     onSqlServer() ? SqlText{"TOP 1 "} : "", session().KapsamKosulu(), orderKind,
                     settlement.orderNumber, settlement.account, onOracle() ? SqlText{"AND ROWNUM<2 "} : ""));
    return line.Found() ? line.Fields(0).AsFloat() : 0;
}

// The amount is taken as net, which is what CariBakiyeKdvHaric returns: 50 at 20 percent gives 10.
// An order without lines gives 0.
double KdvTutari(const OrderSettlement& settlement, double amount) {
    return SiparisKdvOrani(settlement) / 100 * amount;
}

double CariBakiyeFonksiyonu(BalanceFunction function, std::string_view account, std::string_view orderNumber,
                            std::string_view key, DateTime date) {
    // The sign is lost here, so balances of 40 and -40 look alike; CariBakiyeKdvHaric needs the
    // sign and calls accountFigure itself.
    return std::abs(accountFigure(function, account, orderNumber, key, date));
}

std::string IskontoHesapKodu45(bool swapped, bool fifth, std::string_view direction) {
    const auto& accounts = company().FaturaEntegrasyon;
    const bool ofSales = direction == (swapped ? "G" : "C");
    return (ofSales ? accounts.VeriskHesKod : accounts.AlisHesKodIsk)[fifth ? 5 : 4];
}

std::string IskontoHesapKodu45Ters(bool swapped, bool fifth, std::string_view direction) {
    // For "G" and "C" this equals the result with the other value of `swapped`.
    return IskontoHesapKodu45(swapped, fifth, opposite(direction));
}

std::string KdvHesapKoduAl(bool ofReturns, bool secondRate, std::string_view direction) {
    const auto& accounts = company().FaturaEntegrasyon;
    const auto& deductible = ofReturns ? accounts.IadeKdvInd : accounts.IndKdvHesKod;
    const auto& payable = ofReturns ? accounts.IadeKdvOde : accounts.TahedKdvHesKod;
    return (direction == "C" ? deductible : payable)[secondRate ? 2 : 1];
}

std::string KdvHesapKoduTers(bool ofReturns, bool secondRate, std::string_view direction) {
    return KdvHesapKoduAl(ofReturns, secondRate, opposite(direction));
}

} // namespace talvoren
