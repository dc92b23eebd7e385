/*
 * Publishes the stock cost run to automation clients and passes its progress on to their event
 * sink. The table maps the inputs to two records, the run's worker and the item filter inside it,
 * so a client sees one flat object. Calistir starts the run; during it the worker calls
 * onProgress, which the constructor has tied to tellSink().
 */
#include "costing/objects/stock_cost_object.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using Self = TStokMaliyet;
using Worker = TKavXStokMaliyet;

void addInputs(ClassBuilder<Self>& table) {
    // A record() call sets the object that the following fields belong to: 412 to 415 lie in the
    // filter, and the second record() of the worker is needed before 417, whose members the filter
    // does not have. Number 416 is left out here because staticClass() gives it to Calistir.
    table.record(&Self::worker)
        .field(401, "YillikIslemYapilacak", &Worker::YillikIslemYapilacak,
               "The period is costed as a whole, not from the month of its end")
        .field(402, "SubelerDahil", &Worker::SubelerDahil, "All branches together")
        .field(403, "SubeBazMaliyetHesapla", &Worker::SubeBazMaliyetHesapla, "Costs for each branch")
        .field(404, "BasTarih", &Worker::BasTarih, "The first day of the period")
        .field(405, "BitTarih", &Worker::BitTarih, "The last day of the period")
        .field(406, "MaliyetMerkezSubeKodu", &Worker::MaliyetMerkezSubeKodu,
               "The branch that is costed first, whose transfers the others take; a number")
        .field(407, "DonguSayisi", &Worker::DonguSayisi, "How many cycles; none does nothing but the bookkeeping")
        .field(408, "SatIadeDonemORtFiyDegerlen", &Worker::SatIadeDonemORtFiyDegerlen,
               "Customers' returns come back at the period's average")
        .field(409, "TurKisitlamasi", &Worker::TurKisitlamasi, "Which kinds of item")
        .property(
            410, "MaliyetTipi", [](Self& self) { return static_cast<int>(self.worker().MaliyetTipi); },
            "The company's cost method: 0 weighted average, 1 FIFO, 2 LIFO")
        .field(411, "SQLWhereCaluse", &Worker::SQLWhereCaluse,
               "A condition on the items of STOKANA; ignored unless it holds WHERE")
        .record(&Self::filter)
        .field(412, "StokKodu", &StockCardFilter::StokKodu, "Only this item, or the items of a list")
        .field(413, "GrupKodu", &StockCardFilter::GrupKodu, "Only the items of this group code")
        .field(414, "Kod_1", &StockCardFilter::Kod_1, "Only those of this special code 1")
        .field(415, "Kod_2", &StockCardFilter::Kod_2, "Only those of this special code 2")
        .record(&Self::worker)
        .field(417, "Message", &Worker::Message, "The last progress text")
        .field(418, "ShowMessageAfterExecute", &Worker::ShowMessageAfterExecute, "The run ends with a message box");
}

} // namespace

const Class& TStokMaliyet::staticClass() {
    static const Class table = Class::of<Self>("IStokMaliyet", "{C88C1317-19C7-43F6-933A-19A9A271A096}")
                                   .inherits<TData>()
                                   .with(addInputs)
                                   .method(416, "Calistir", &Self::Calistir,
                                           "Costs the selected items and their movements of the period, all or none")
                                   .event(201, "OnInfo", "", "A progress text, which Message holds")
                                   .build();
    return table;
}

TStokMaliyet::TStokMaliyet(TKernel& kernel, TSirket& sirket)
    : CostRunObject{kernel, sirket, {.ModulNo = 4, .ProgramNo = 244}} {
    // The callback holds a bare pointer to this object, so the object must stay alive and at its
    // address for as long as the worker may report progress. The text itself is not passed: the
    // sink reads it from Message.
    worker().onProgress = [this] { tellSink(); };
}

} // namespace talvoren
