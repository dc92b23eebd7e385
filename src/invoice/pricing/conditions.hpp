#pragma once

#include "documents/model/header.hpp"
#include "documents/ports.hpp"

namespace talvoren {

class TFatKalem;
class TFatUst;
class TFatura;

/// The conditions of an invoice object's document, made when they are first needed.
class InvoiceConditions {
public:
    /// Loads the condition that the header names.
    void prepare(TGnlFat& document);
    bool isPrepared() const { return preparedFor_.has_value(); }
    /// They were prepared, and the header has not named another condition, account or date since.
    bool suit(const TGnlUst& header) const { return preparedFor_ == subjectOf(header); }
    void forget() { preparedFor_.reset(); }

    DocumentConditions* operator->() const { return engine_.get(); }

private:
    using Subject = std::tuple<std::string, std::string, DateTime, DateTime>;

    static Subject subjectOf(const TGnlUst& header) {
        return {header.KOSULKODU, header.CARI_KODU, header.TARIH, header.KOSULTARIHI};
    }

    std::unique_ptr<DocumentConditions> engine_;
    std::optional<Subject> preparedFor_;
};

/// The client, the parameters and the header all ask for them.
bool pricesByConditions(const TFatura& invoice);

void KosullariHazirla(TFatura& invoice);
Ref<Object> getirKosulDetay(TFatura& invoice, int KalemSiraNo);

// A Getir shows a copy, which lasts until the next one; a Hesapla changes the document.
Ref<TFatUst> KosulUstGetir(TFatura& invoice);
void KosulUstHesapla(TFatura& invoice);
Ref<TFatKalem> KosulKalemGetir(TFatura& invoice, int KalemSiraNo);
void KosulKalemHesapla(TFatura& invoice, int KalemSiraNo);

} // namespace talvoren
