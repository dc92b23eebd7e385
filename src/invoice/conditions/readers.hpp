#pragma once

#include "documents/model/document.hpp"
#include "invoice/conditions/records.hpp"

// The condition tables as records. A reader gives nothing where there is no row, or only a closed one.

namespace talvoren {

struct TKMas {
    static std::optional<TKosulMasRec> Oku(TXQuery& query, std::string_view code);
    /// That of a document without a condition.
    static TKosulMasRec ParametredenOlustur(const TFatuPrm& parameters);
};

struct TKGenel {
    /// Of the periods that cover the date, the one that began last.
    static std::optional<TKosulGenelRec> Oku(TXQuery& query, std::string_view code, DateTime date);
    static TKosulGenelRec Bos();
};

struct TKDetay {
    /// Opens the rows that may apply to an item, the best first. `reportCode` is the item's code of that mode.
    static bool open(TXQuery& query, std::string_view code, ReportCodeMode mode, std::string_view stockCode,
                     std::string_view reportCode, DateTime date);
    /// The same for a condition whose rows name the groups of the item's price lists.
    static bool openByPriceGroups(TXQuery& query, std::string_view code, std::string_view stockCode, DateTime date);
    static std::optional<TKosulDetay> Oku(const TXKavSet& row);
};

struct TKIlave {
    /// Adds those that match the header and that the master admits. It stops at a malformed row, and answers false.
    static bool Oku(TXQuery& query, std::vector<TKosulIlaveRec>& list, const TGnlUst& header,
                    const TKosulMasRec& master, bool byPriority);
};

/// `relation` is a stored SQL condition on the item's card.
bool StokIliskiUygunMu(std::string_view stockCode, const std::string& relation);

// The code by which the detail rows of a mode know an item.
std::string reportCodeOf(const TGnlKalem& line, ReportCodeMode mode);
std::string reportCodeOnCard(TXQuery& query, std::string_view stockCode, ReportCodeMode mode);

} // namespace talvoren
