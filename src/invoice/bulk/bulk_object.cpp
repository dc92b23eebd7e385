/*
 * Lets automation clients set the criteria of bulk invoicing, start a run and read its results.
 * The class table ties most names straight to members of the one TKisitObj that the object owns,
 * so what a client writes is what the run finds there. The constructor and the run each enter the
 * session first, since both work with the company's data. A run that returns false ends as an
 * error whose text is made from the collected messages.
 */
#include "invoice/bulk/bulk_object.hpp"

#include "documents/storage/parameter_loading.hpp"
#include "invoice/bulk/ports.hpp"
#include "invoice/bulk/run.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

const Class& TTopluFatura::staticClass() {
    using Self = TTopluFatura;
    using Kisit = TKisitObj;
    // Built at the first call and then shared by all objects of the class. The record entry names
    // the function that leads from an object to its criteria, to which the field entries point.
    // Those fields are written without a check here; the extra texts go through methods because
    // their index must be tested. The numbers run from 201 to 234 without a gap or a repeat, so a
    // new entry can take 235.
    static const Class table =
        Class::of<Self>("ITopluFatura")
            .inherits<TData2>()
            .record(&Self::criteria)
            .field(201, "AltCariKodu", &Kisit::AltCariKodu, "The lowest account; a blank text is no limit")
            .field(202, "UstCariKodu", &Kisit::UstCariKodu, "The highest account")
            .field(203, "AltIrsaliyeTarihi", &Kisit::AltIrsaliyeTarihi, "The earliest date of a note")
            .field(204, "UstIrsaliyeTarihi", &Kisit::UstIrsaliyeTarihi, "The latest")
            .field(205, "AltIrsaliyeNumarasi", &Kisit::AltIrsaliyeNumarasi, "The lowest number of a note")
            .field(206, "UstIrsaliyeNumarasi", &Kisit::UstIrsaliyeNumarasi, "The highest")
            .field(207, "FaturaTarihi", &Kisit::FaturaTarihi, "The date of the invoices")
            .field(208, "EntegreTarihi", &Kisit::EntegreTarihi, "The date of their postings")
            .field(209, "FaturaNumarasi", &Kisit::FaturaNumarasi, "The number of the next invoice")
            .field(210, "PlasiyerKodu", &Kisit::PlasiyerKodu, "Only the notes of this salesman")
            .field(211, "AltIrsaliyeTipi", &Kisit::AltIrsaliyeTipi, "One less than the lowest TIPI")
            .field(212, "UstIrsaliyeTipi", &Kisit::UstIrsaliyeTipi, "One less than the highest TIPI")
            .field(213, "AltKosulkodu", &Kisit::AltKosulkodu, "The lowest condition code")
            .field(214, "UstKosulKodu", &Kisit::UstKosulKodu, "The highest")
            .field(215, "FaturalastirmaKirilim", &Kisit::FaturalastirmaKirilim, "The order of the notes")
            .field(216, "OzelKod1", &Kisit::OzelKod1, "Only the notes with this KOD1")
            .field(217, "OzelKod2", &Kisit::OzelKod2, "Only those with this KOD2")
            .field(218, "Aciklama", &Kisit::Aciklama, "Only those with this description")
            .field(219, "MallarBirlessin", &Kisit::MallarBirlessin, "Equal lines become one")
            .field(220, "IrsaliyelerBirlessin", &Kisit::IrsaliyelerBirlessin, "Neighbouring notes share an invoice")
            .field(221, "KapaliIrsaliyeIcinKasa", &Kisit::KapaliIrsaliyeIcinKasa, "The cash box of cash invoices")
            .field(222, "BasimYapilsin", &Kisit::BasimYapilsin, "Prints each invoice")
            .field(223, "DovizFiyatlariGuncellensin", &Kisit::DovizFiyatlariGuncellensin,
                   "Prices in a currency take the rate of the invoice's date")
            .field(224, "TesCariFarkliIrsBirlessin", &Kisit::TesCariFarkliIrsBirlessin,
                   "Notes with different delivery accounts may share an invoice")
            .field(225, "KosKodFarkliIrsBirlessin", &Kisit::KosKodFarkliIrsBirlessin, "So may those of two conditions")
            .property(226, "EkAciklamalar(Index)", &Self::EkAciklamalar, &Self::SetEkAciklamalar,
                      "Only the notes with these extra texts; 0 to 7")
            .field(227, "KamyonPlakaNo", &Kisit::KamyonPlakaNo, "The notes of a vehicle, whatever the other limits")
            .field(228, "SqlKisit", &Kisit::SqlKisit, "An SQL condition over the view FATANA")
            .method(229, "IrsaliyeleriFaturalastir", &Self::IrsaliyeleriFaturalastir,
                    "Makes the invoices, each in a transaction of its own")
            .field(230, "DovizKuru", &Kisit::DovizKuru, "Which of a day's rates new prices take")
            .property(231, "Faturalasanlar", &Self::Faturalasanlar,
                      "The invoices of the last run: number, Chr(27) and account")
            .method(232, "HaricTutulacakBelgeNoEkle", &Self::HaricTutulacakBelgeNoEkle, "Irsaliyeno",
                    "Leaves a note out")
            .field(233, "PlaKodFarkliIrsBirlessin", &Kisit::PlaKodFarkliIrsBirlessin,
                   "Notes of different salesmen may share an invoice")
            .field(234, "ProjeKodFarkliIrsBirlessin", &Kisit::ProjeKodFarkliIrsBirlessin,
                   "So may those of two projects")
            .build();
    return table;
}

TTopluFatura::TTopluFatura(TKernel& kernel, TSirket& sirket, DocumentKind dispatchKind)
    : TData2{kernel, sirket, bulkInvoicingProgram(dispatchKind), {.table = "FATUIRS"}} {
    // The session must be entered before the parameters are read and the criteria are built, as
    // these look up dates and perhaps the next invoice number. That is why criteria_ is a pointer
    // filled here: a plain member would be built before this body runs. The bracket needs a name
    // to last until the end of the constructor.
    const auto bracket = enterSession();
    TXQuery query;
    criteria_ = std::make_unique<TKisitObj>(dispatchKind, FaturaParametreleriniAl(query, dispatchKind));
}

std::string& TTopluFatura::extraText(int index) {
    auto& texts = criteria_->EkAciklamalar;
    // Valid are 0 to 7; both -1 and 8 throw. The comparison by std::cmp_greater_equal is correct
    // for a signed index against an unsigned size. The getter and the setter share this test, and
    // the setter writes through the returned reference.
    if (index < 0 || std::cmp_greater_equal(index, texts.size())) throw ERangeError{};
    return itemAt(texts, index);
}

void TTopluFatura::IrsaliyeleriFaturalastir() {
    const auto bracket = enterSession();
    // When the user refuses the question about cash sales, run can return false although
    // beginHeader has added no message, so the text may say nothing of the cause.
    if (!reportingAs(ErrorCode::ruleBroken, "Faturalaştırma işleminde hata Oluştu", [&] { return run(); }))
        HataVer(ErrorCode::ruleBroken, "Fatura - Hata", HataMetniOlustur(criteria_->HataForm));
}

bool TTopluFatura::run() {
    // The port is looked up only when printing is wanted, and it is told before the first invoice
    // is made. Without a port the run goes on.
    if (auto* printing = criteria_->BasimYapilsin ? findPort<BulkPrintingPort>() : nullptr)
        printing->TopluBasimYapiliyor();
    // The list then names only invoices of this run. The limits and the notes left out are not
    // reset here, so they also apply to the next run.
    criteria_->Faturalasanlar.clear();
    // Asked anew for each run, so a change made between two runs counts.
    criteria_->ownTransactions = TransactSupport();
    return TIrsTopluFat{*criteria_}.Calistir();
}

} // namespace talvoren
