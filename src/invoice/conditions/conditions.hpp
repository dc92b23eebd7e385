#pragma once

#include "documents/model/document.hpp"
#include "invoice/conditions/records.hpp"

namespace talvoren {

class KosulException : public Exception {
public:
    using Exception::Exception;
};

/// Works out the terms of one engine's document. It writes nothing into the document: its callers copy the results.
/// A database error is never taken for "no condition", but raised.
class TKosul {
public:
    /// The engine must outlive it.
    explicit TKosul(TGnlFat& document);

    /// Loads the condition, and those that are added to it, for the header as it is now. False for a turnover condition
    /// that admits additional ones, or when one of those is malformed.
    bool KosullariHazirla(const std::string& KosulKodu);
    void Temizle();

    const TKosulMasRec& master() const { return master_; }
    const TKosulGenelRec& general() const { return general_; }
    const TKosulDetay& lastResult() const { return lastResult_; }
    const TKosulIlaveRec& IlaveKosul(int index) const;

    /// The terms and gross price of a line. The price date and list number stand in where no row has its own.
    TKosulDetay KalemKosullariniBul(const TGnlKalem& line, std::int16_t VadeGunu, DateTime KosulTarihi,
                                    DateTime FiyatTarihi, int VarsayilanListeFiyati);
    /// The discounts, with those by thresholds, of the line that was resolved last.
    DiscountRates KalemRangeIskontolari(const TGnlKalem& line) const;
    /// The first three are the general discounts, for the engine's header and lines as they are now.
    DiscountRates BaslikKosullariniUygula() const;

private:
    void mergeGeneralTerms();
    TKosulDetay findDetail(const TGnlKalem& line, DateTime date, std::uint8_t defaultList);
    bool hasOwnCondition(const TGnlKalem& line) const;
    std::optional<TKosulDetay> additionalDetail(const TKosulIlaveRec& entry, const TGnlKalem& line, DateTime date);
    bool TabloFiyatiGirilenMi(const TGnlKalem& line);
    void price(TKosulDetay& result, const TGnlKalem& line, std::int16_t dueDays);

    TGnlFat& document_;
    TXQuery query_;
    std::optional<std::string> KosulScript; ///< Nothing in a database without its table.
    TFatuPrm parameters_;
    TGnlUst header_;
    TKosulMasRec master_;
    TKosulGenelRec general_;
    std::vector<TKosulIlaveRec> additional_;
    TKosulDetay lastResult_;
};

} // namespace talvoren
