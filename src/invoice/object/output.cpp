/*
 * Turns an invoice object into printed output or into HTML for a mail. Printing recalculates the
 * totals and then runs a design, whose result is returned as text when a stream is asked for. The
 * HTML is refused for a document whose EskiListe is empty. Failures in either are reported as
 * printingFailed.
 */
#include "invoice/object/output.hpp"

#include "documents/notices/printing.hpp"
#include "documents/totals/totals.hpp"
#include "invoice/object/invoice.hpp"

namespace talvoren {

std::string FaturaBasimYap(TFatura& invoice, int DizaynNo, bool StreamSupport) {
    const auto bracket = invoice.enterSession();
    auto& document = invoice.document();
    std::string output;
    try {
        ToplamlariHesapla(document, {.DegerleriYenile = true, .VadeOrtalamadan = invoice.BelgeTipiKontrol()});
        if (StreamSupport)
            DizaynlaAkisaBas(document, output, DizaynNo);
        else
            DizaynlaBas(document, {}, DizaynNo, PrintJob::noPrinter);
    } catch (const Exception& failure) {
        const std::string message = "Fatura basımı yapılırken hata oluştu.";
        invoice.HataVer(ErrorCode::printingFailed, message, message + crlf + failure.what());
    }
    // Still empty after a run without StreamSupport, which hands no buffer to the design.
    return output;
}

std::string FaturaBasimYapModulDizayn(TFatura& invoice, bool StreamSupport) {
    constexpr int modulesOwnDesign = -1;
    return FaturaBasimYap(invoice, modulesOwnDesign, StreamSupport);
}

std::string GetFaturaHTML(TFatura& invoice, const std::string& Konu) {
    const auto bracket = invoice.enterSession();
    auto& document = invoice.document();
    // This step must come before the test of EskiListe; a header that carries pendingUpdateCode
    // skips it and is judged by the list it already has.
    if (document.Ust.Update_Kodu != pendingUpdateCode) document.Kalemler.KalemleriYedekle();
    if (document.Kalemler.EskiListe.empty())
        invoice.refuse(ErrorCode::printingFailed,
                       "Toplam bilgileri oluşturulmamış faturanın eposta içeriği hazırlanamaz.");
    return invoice.reportingAs(ErrorCode::printingFailed, " Fatura html bilgisi hazırlanırken hata oluştu.",
                               [&] { return FaturaHTMLOlustur(document, Konu); });
}

} // namespace talvoren
