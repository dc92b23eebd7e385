#pragma once

#include "documents/notices/ports.hpp"

namespace talvoren {

PrintResult DizaynBasimCalistir(TGnlFat& document, const PrintJob& job);
bool DizaynlaBas(TGnlFat& document, std::string text, int design, int printer);
/// Prints into `output`, in place of a printer.
bool DizaynlaAkisaBas(TGnlFat& document, std::string& output, int design);
/// The document as the HTML body of a mail.
std::string FaturaHTMLOlustur(TGnlFat& document, std::string subject);

} // namespace talvoren
