/*
 * Exposes the period cost calculation to automation clients. The inputs are bound to the
 * parameters of the worker's run, so a value set by the client is in place when Calistir starts.
 * The base class makes the worker and runs it; this class adds the property table, the link
 * between the two yearly switches and the progress event. Each progress report enters the session
 * and tells the sink.
 */
#include "costing/objects/cost_accounting_object.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

using Self = TMaliyetMuhasebesi;
using Parameters = CostRunParameters;

void addInputs(ClassBuilder<Self>& table) {
    // The fields are written straight into the parameters, and the ranges in the help texts are
    // not checked here. The yearly switch goes through a setter because it changes a second
    // parameter.
    table.record(&Self::parameters)
        .field(401, "AyKodu", &Parameters::AyKodu, "The month of the period")
        .field(402, "YilKodu", &Parameters::YilKodu, "The year of the period")
        .property(
            403, "YillikIslemYapilacak", [](Self& self) { return self.parameters().YillikIslemYapilacak; },
            &Self::SetYillikIslemYapilacak, "The whole year; it sets FarkMahsupOlusturulacak alike")
        .field(404, "HazirlikYapilacak", &Parameters::HazirlikYapilacak, "Prepares and calculates the costs")
        .field(405, "MahsupOlusturulacak", &Parameters::MahsupOlusturulacak, "Makes the period's ledger entries")
        .field(406, "FarkMahsupOlusturulacak", &Parameters::FarkMahsupOlusturulacak, "Makes difference entries")
        .field(407, "FarkMahsupAyKodu", &Parameters::FarkMahsupAyKodu, "Their month; 1 to 12 when they are made")
        .field(408, "PaylastirmaHasTutar", &Parameters::PaylastirmaHasTutar,
               "The amount of the allocation step, as its absolute value")
        .field(409, "GenelSafhaSayisi", &Parameters::GenelSafhaSayisi, "The number of general phases, 1 to 10")
        .property(411, "Message", &Self::GetMessage, &Self::SetMessage, "The last progress text");
}

} // namespace

const Class& TMaliyetMuhasebesi::staticClass() {
    static const Class table =
        Class::of<Self>("IMaliyetMuhasebesi", "{053D0404-162C-4768-A21C-A01992CA2A33}")
            .inherits<TData>()
            .with(addInputs)
            .method(410, "Calistir", &Self::Calistir,
                    "Calculates the period's costs and makes its entries, as the switches ask; all or none")
            .event(201, "OnInfo", "", "A progress text, which Message holds")
            .build();
    return table;
}

TMaliyetMuhasebesi::TMaliyetMuhasebesi(TKernel& kernel, TSirket& sirket)
    : CostRunObject{kernel, sirket, {.ModulNo = 28, .ProgramNo = 4}} {
    // The worker exists by now, since the base constructor made it. The kind and the text are
    // ignored because the event carries no arguments and clients read Message.
    worker().run().onProgress = [this](ProgressKind, const std::string&) { OnInfoTetikle(); };
}

// The order of the client's calls counts. Setting FarkMahsupOlusturulacak to true and then this to
// false leaves both false; in the reverse order the difference entries stay on.
void TMaliyetMuhasebesi::SetYillikIslemYapilacak(bool yearly) {
    parameters().YillikIslemYapilacak = yearly;
    parameters().FarkMahsupOlusturulacak = yearly;
}

std::string TMaliyetMuhasebesi::GetMessage() {
    // Kept until the text has been copied into the return value.
    const auto bracket = enterSession();
    return worker().run().Message;
}

void TMaliyetMuhasebesi::SetMessage(std::string text) {
    const auto bracket = enterSession();
    worker().run().Message = std::move(text);
}

void TMaliyetMuhasebesi::OnInfoTetikle() {
    // A report during Calistir enters the session a second time, inside the scope that the run
    // already holds.
    const auto scope = sirket().enter();
    tellSink();
}

} // namespace talvoren
