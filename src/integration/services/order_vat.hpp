#pragma once

#include "platform/base/date_time.hpp"

#include <string>
#include <string_view>

// For postings that settle the movements of a current account against an order.

namespace talvoren {

struct OrderSettlement {
    std::string account;
    std::string orderNumber;
    char side = 0; ///< 'A' and 'G' mean a purchase order when `limited` and a sales order when not; others the reverse.
    bool limited = false; ///< Only what the balance covers is usable, not what exceeds it.
};

/// The usable part of the amount, net of the order's VAT. The balance leaves out the movements of the key, and changes
/// its sign for kind 6.
double CariBakiyeKdvHaric(const OrderSettlement& settlement, std::string_view key, int kind, DateTime date,
                          double amount);
/// That of the order's first line, in percent; 0 without one.
double SiparisKdvOrani(const OrderSettlement& settlement);
double KdvTutari(const OrderSettlement& settlement, double amount);

enum class BalanceFunction { credit, debit, balance };
/// The magnitude of an account's figure for an order, up to the date.
double CariBakiyeFonksiyonu(BalanceFunction function, std::string_view account, std::string_view orderNumber,
                            std::string_view key, DateTime date);

// A direction is "G" (in) or "C" (out). The routines that end in Ters take the opposite one.

/// The account of discount 4 or 5: that of sales for "C", or with `swapped` for "G"; else that of purchases.
std::string IskontoHesapKodu45(bool swapped, bool fifth, std::string_view direction);
std::string IskontoHesapKodu45Ters(bool swapped, bool fifth, std::string_view direction);
/// The account of VAT rate 1 or 2: the deductible one for "C", else the payable one.
std::string KdvHesapKoduAl(bool ofReturns, bool secondRate, std::string_view direction);
std::string KdvHesapKoduTers(bool ofReturns, bool secondRate, std::string_view direction);

} // namespace talvoren
