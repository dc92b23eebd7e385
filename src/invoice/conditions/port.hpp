#pragma once

#include "documents/ports.hpp"
#include "invoice/conditions/conditions.hpp"

namespace talvoren {

/// TKosul as the document engine knows it. The document's date stands in for a condition or price date that is not set.
class EngineConditions final : public DocumentConditions {
public:
    explicit EngineConditions(TGnlFat& document) : document_{document}, conditions_{document} {}

    bool KosullariHazirla(const std::string& KosulKodu) override { return conditions_.KosullariHazirla(KosulKodu); }
    LineTerms KalemKosullariniBul(const TGnlKalem& line, std::int16_t VadeGunu, DateTime KosulTarihi,
                                  DateTime FiyatTarihi, int VarsayilanListeFiyati) override;
    DiscountRates KalemRangeIskontolari(const TGnlKalem& line) override {
        return conditions_.KalemRangeIskontolari(line);
    }
    Ref<Object> lastTermsObject() const override;
    HeaderTerms generalTerms() const override;
    Numbered<double, 3> BaslikKosullariniUygula() override;

private:
    const TGnlFat& document_;
    TKosul conditions_;
};

class ConditionsLibrary final : public ConditionsPort {
public:
    std::unique_ptr<DocumentConditions> create(TGnlFat& document) override {
        return std::make_unique<EngineConditions>(document);
    }
};

} // namespace talvoren
