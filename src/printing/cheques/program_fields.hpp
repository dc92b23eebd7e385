#pragma once

#include "printing/engine/design_engine.hpp"

#include <span>
#include <string>
#include <string_view>

// The program fields that the cheque and note printer and the voucher printer share: the counterparty account's, the
// general ones of the company and its branch, and amounts in words.

namespace talvoren {

class TXQuery;

/// How a program field's column is turned into its text.
enum class SahaTuru : std::uint8_t { text, number, wholeNumber, date };

/// A program field that shows one column of a row.
struct SutunSahasi {
    std::int16_t number;
    std::string_view column;
    SahaTuru kind;
};

/// The column of the row in the field's form; none when the number is not in the list.
std::optional<std::string> SutunSahaDegeri(TBasim& engine, const TDizaynSaha& field, const TXQuery& row,
                                           std::span<const SutunSahasi> fields);

/// Account field 5000 to 5040 of the account query: empty without a row; an unlisted number is told of and empty.
std::string CariSahaDegeri(TBasim& engine, const TDizaynSaha& field, const TXQuery& account);

/// Tells that the printer has no such field, and gives its empty value.
std::string TanimsizSaha(const TDizaynSaha& field);

/// General field 7000 to 7045: the company, the session and the branch row of `branch`.
std::string GenelSahaDegeri(TBasim& engine, const TDizaynSaha& field, const TXQuery& branch);

/// Opens the branch row of the company's plant.
void SubeOku(TXQuery& branch);

/// Opens the output channel of the layout, as the cheque and voucher printers do.
std::unique_ptr<TKavPrinter> KanalAc(const TBasim& engine);

/// Prints the field at that index as one item of the row, from `column` on.
bool SahaYaz(TBasim& engine, TKavPrinter& channel, int index, int& column);

/// The amount in words as the company keeps its currency: in a new-currency company the whole part, the currency's
/// name, and the fraction in its minor unit (unplaced); elsewhere the words with the field's decimals, placed.
std::string TutarYazisi(TBasim& engine, const TDizaynSaha& field, double amount);
/// Always in the new-currency form, with a blank after the minor unit's name.
std::string YeniParaYazisi(double amount);
/// The hundredths of the amount's fraction, halves to even.
double KurusKismi(double amount);

} // namespace talvoren
