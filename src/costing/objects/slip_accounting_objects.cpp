/*
 * Publishes two accounting runs to automation clients. The first call of a staticClass() builds
 * that class's table, which ties a number and a name to each input of the run's worker and to
 * Calistir. Most inputs are plain worker fields that a client's assignment reaches directly; the
 * difference account alone goes through a setter, which looks it up in the chart first. The
 * constructors do no more than give the base their module and program numbers.
 */
#include "costing/objects/slip_accounting_objects.hpp"

#include "core/sql/dialect.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

// The numbers are what a client may have bound to, so they have to stay with their names. 401 to
// 409 are taken here and staticClass() gives 410 to Calistir; a new input needs a number beyond
// these.
void addSlipInputs(ClassBuilder<TAmbarFisMuh>& table) {
    using Worker = TKavXAmbMuhFis;
    table.record(&TAmbarFisMuh::worker)
        .field(401, "Ay", &Worker::Ay, "The month, a number as text")
        .field(402, "Yil", &Worker::Yil, "The year")
        .field(403, "Gun", &Worker::Gun, "0 for the whole month, else one day of it")
        .field(404, "Aciklama", &Worker::Aciklama, "The description of the summed lines")
        .field(405, "GrupKod1", &Worker::GrupKod1, "The lowest stock group code")
        .field(406, "GrupKod2", &Worker::GrupKod2, "The highest stock group code")
        .field(407, "AmbFisNoKirilimliAktar", &Worker::AmbFisNoKirilimliAktar, "A pair of lines for each slip")
        .field(408, "SubelerDahil", &Worker::SubelerDahil, "Every active branch of the plant too")
        .field(409, "HesapTipi", &Worker::HesapTipi, "Which column of the item's accounting details is its account");
}

void addTransferInputs(ClassBuilder<TDepTransMuh>& table) {
    using Worker = TKavXDepTransMuh;
    // The getter and setter of 405 are called in place of a field access, so that no unchecked
    // account gets into the worker from a client.
    table.record(&TDepTransMuh::worker)
        .field(401, "YilKodu", &Worker::YilKodu, "The year of the month")
        .field(402, "AyKodu", &Worker::AyKodu, "The month")
        .field(403, "MuhtelifTipHarDahEt", &Worker::MuhtelifTipHarDahEt, "Movements of the miscellaneous kind too")
        .field(404, "EntBilMerkezdeOlus", &Worker::EntBilMerkezdeOlus, "Every line at the head office")
        .property(
            405, "FarkTransferMuhKodu", [](TDepTransMuh& self) { return self.worker().FarkTransferMuhKodu; },
            &TDepTransMuh::SetFarkTransferMuhKodu, "The account of the transfer differences; it must take postings")
        .field(406, "CikisHesapTipi", &Worker::CikisHesapTipi,
               "Which column of the item's accounting details is its exit account")
        .field(407, "MuhTipi", &Worker::MuhTipi, "By slip, or summed over the slips");
}

} // namespace

const Class& TAmbarFisMuh::staticClass() {
    static const Class table = Class::of<TAmbarFisMuh>("IAmbarFisMuh", "{9A8B9092-27FC-4FAF-B81E-E16EA054889D}")
                                   .inherits<TData>()
                                   .with(addSlipInputs)
                                   .method(410, "Calistir", &TAmbarFisMuh::Calistir,
                                           "Posts the period's warehouse slips, each branch whole or not at all")
                                   .build();
    return table;
}

TAmbarFisMuh::TAmbarFisMuh(TKernel& kernel, TSirket& sirket)
    : CostRunObject{kernel, sirket, {.ModulNo = 1, .ProgramNo = 21}} {}

const Class& TDepTransMuh::staticClass() {
    static const Class table =
        Class::of<TDepTransMuh>("IDepTransMuh", "{B03C1F39-2345-4E5B-BF6D-916EAF20A21D}")
            .inherits<TData>()
            .with(addTransferInputs)
            .method(408, "Calistir", &TDepTransMuh::Calistir, "Posts the month's warehouse transfers, all or none")
            .build();
    return table;
}

TDepTransMuh::TDepTransMuh(TKernel& kernel, TSirket& sirket)
    : CostRunObject{kernel, sirket, {.ModulNo = 1, .ProgramNo = 54}} {}

// HataVer has to leave by an exception: the assignment at the end has no condition of its own, and
// it is reached only past the lookup.
void TDepTransMuh::SetFarkTransferMuhKodu(std::string code) {
    // Declared before the query, so it is destroyed after it: the query lives wholly inside the
    // session.
    const auto bracket = enterSession();
    TXQuery chart;
    if (!chart.OpenSQL(AddNoLockHint(sql("Select * From Muplan\r\nWhere Agm = {}\r\nand Hesap_Kodu = {}", 'M', code))))
        HataVer(ErrorCode::invalidAccount, "Geçersiz muhasebe kodu",
                "Girilen muhasebe kodu \"" + code + "\" MuPlan tablosunda bulunamadı");
    // The move comes last because the query and the error text above still read the code.
    worker().FarkTransferMuhKodu = std::move(code);
}

} // namespace talvoren
