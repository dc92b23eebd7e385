#pragma once

#include "documents/model/document.hpp"
#include "documents/ports.hpp"

// What both conversions take from the conditions of the new date.

namespace talvoren {

/// The conditions of the engine's header; null where the company uses none.
std::unique_ptr<DocumentConditions> conditionsOf(TGnlFat& document);

/// The account's, and at least 1.
int priceListOf(const TGnlUst& header);
LineTerms termsOfLine(DocumentConditions& conditions, const TGnlUst& header, const TGnlKalem& line);

void setPrice(TGnlKalem& line, double price);
void setCurrencyPrice(TGnlKalem& line, std::int32_t currency, double price, DateTime rateDate);
/// A line that has a currency takes the condition's too.
void takePrice(TGnlKalem& line, const LineTerms& terms, DateTime rateDate);
/// As many as cascade, unless a count is given.
void takeLineDiscounts(TGnlKalem& line, const LineTerms& terms, const TFatuPrm& parameters,
                       std::optional<int> count = {});
void takeGeneralDiscounts(TGnlUst& header, DocumentConditions& conditions, const TFatuPrm& parameters);

/// In whole days.
std::int16_t daysBetween(DateTime from, DateTime to);
void setDueDate(TGnlKalem& line, DateTime documentDate, DateTime due);
/// Those of the condition, or else the account's.
std::int16_t dueDaysOf(const LineTerms& terms, const TGnlUst& header);

} // namespace talvoren
