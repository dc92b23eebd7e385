/*
 * Wraps each way of printing a document as a PrintJob for the printing port; fields a wrapper does
 * not set keep their defaults, such as noPrinter for a stream.
 */
#include "documents/notices/printing.hpp"

namespace talvoren {

PrintResult DizaynBasimCalistir(TGnlFat& document, const PrintJob& job) {
    return port<DocumentPrintingPort>().BasimYap(document, job);
}

bool DizaynlaBas(TGnlFat& document, std::string text, int design, int printer) {
    return DizaynBasimCalistir(document, {.text = std::move(text), .design = design, .printer = printer}).printed;
}

bool DizaynlaAkisaBas(TGnlFat& document, std::string& output, int design) {
    auto result = DizaynBasimCalistir(document, {.mode = PrintMode::stream, .design = design});
    // Replaces the caller's text even when the result says nothing was printed.
    output = std::move(result.output);
    return result.printed;
}

std::string FaturaHTMLOlustur(TGnlFat& document, std::string subject) {
    return DizaynBasimCalistir(document, {.mode = PrintMode::mailBody, .text = std::move(subject)}).output;
}

} // namespace talvoren
