/*
 * Declares the object through which a client runs bulk invoicing: it sets the criteria, calls
 * IrsaliyeleriFaturalastir and then reads Faturalasanlar.
 */
#pragma once

#include "invoice/bulk/criteria.hpp"
#include "invoice/bulk/string_list.hpp"
#include "root/objects/data2.hpp"

namespace talvoren {

/// Invoices all dispatch notes of one side that meet its criteria.
class TTopluFatura : public TData2 {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TTopluFatura(TKernel& kernel, TSirket& sirket, DocumentKind dispatchKind);

    void IrsaliyeleriFaturalastir();
    // Makes a new list object at each call; before the first run it is made from an empty list.
    Ref<TKavStrList> Faturalasanlar() const { return makeObject<TKavStrList>(criteria_->Faturalasanlar); }
    void HaricTutulacakBelgeNoEkle(const std::string& Irsaliyeno) { criteria_->leftOut.push_back(Irsaliyeno); }

    std::string EkAciklamalar(int index) { return extraText(index); }
    void SetEkAciklamalar(int index, const std::string& text) { extraText(index) = text; }
    TKisitObj& criteria() { return *criteria_; }

private:
    std::string& extraText(int index);
    bool run();

    // Built in the constructor's body, after the session is entered.
    std::unique_ptr<TKisitObj> criteria_;
};

} // namespace talvoren
