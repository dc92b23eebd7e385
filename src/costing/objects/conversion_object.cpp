/*
 * Exposes the stock movement conversion to automation clients. Properties read and write the
 * worker's filter, dates and message directly, and Calistir runs the worker with those inputs
 * inside the company's session. Progress travels the other way: the worker's callback fires
 * OnInfo, and the client then reads the text from Message.
 */
#include "costing/objects/conversion_object.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using Self = TStDovEnfCevir;

/// A text filter of the worker, as a property.
template <std::string StockFilter::* filter>
void addFilter(ClassBuilder<Self>& table, MemberId id, std::string_view name, std::string_view help) {
    // The member pointer is a template argument, so the lambdas need no capture and one template
    // serves every text filter.
    table.property(
        id, name, [](Self& self) { return self.worker().filter.*filter; },
        [](Self& self, std::string value) { self.worker().filter.*filter = std::move(value); }, help);
}

void addInputs(ClassBuilder<Self>& table) {
    addFilter<&StockFilter::StokKodu>(table, 401, "StokKodu", "Only the movements of this stock code");
    addFilter<&StockFilter::GrupKodu>(table, 402, "GrupKodu", "Only those of items of this group code");
    addFilter<&StockFilter::KOD1>(table, 403, "KOD1", "Only those of items of this special code 1");
    addFilter<&StockFilter::KOD2>(table, 404, "KOD2", "Only those of items of this special code 2");
    // Both dates go to the worker as they come; their order is not checked here.
    table
        .property(
            405, "Tarih1", [](Self& self) { return self.worker().Tarih1; },
            [](Self& self, DateTime date) { self.worker().Tarih1 = date; }, "The first day of the movements")
        .property(
            406, "Tarih2", [](Self& self) { return self.worker().Tarih2; },
            [](Self& self, DateTime date) { self.worker().Tarih2 = date; }, "The last day of the movements")
        .property(
            407, "Message", [](Self& self) { return self.worker().Message; },
            [](Self& self, std::string text) { self.worker().Message = std::move(text); }, "The last progress text");
}

} // namespace

const Class& TStDovEnfCevir::staticClass() {
    // Built on the first call and shared by all objects of the class. Clients may bind to the
    // numeric ids, so an id must keep its member.
    static const Class table =
        Class::of<Self>("IStDovEnfCevir", "{62AC46EC-63D7-42F0-ACDA-76F0B611F7E6}")
            .inherits<TData>()
            .with(addInputs)
            .method(408, "Calistir", &Self::Calistir,
                    "Fills the company-currency price and cost of each movement of the range, all or none")
            .event(201, "OnInfo", "", "A progress text, which Message holds")
            .build();
    return table;
}

TStDovEnfCevir::TStDovEnfCevir(TKernel& kernel, TSirket& sirket)
    : TData{kernel, sirket, {.ModulNo = 4, .ProgramNo = 24}, "MALIYET"} {
    // The callback holds this object's address. The worker is a member and ends with the object,
    // but a copied or moved worker would still call the old address.
    worker_.onProgress = [this] { OnInfoTetikle(); };
}

bool TStDovEnfCevir::kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) {
    // Held until the base class has finished reading, so the read takes place within the session.
    const auto bracket = enterSession();
    return TData::kayitOku(OkumaTipi, Kisit);
}

void TStDovEnfCevir::Calistir() {
    // The scope is also left when the worker throws, and the exception goes on to the caller.
    const auto scope = sirket().enter();
    worker_.Calistir();
}

void TStDovEnfCevir::OnInfoTetikle() const {
    fire("OnInfo");
}

} // namespace talvoren
