#pragma once

#include "documents/notices/ports.hpp"
#include "services/messaging/design_printing.hpp"

namespace talvoren {

/// Our design library's part that needs no print designs: a document's notice as text, or with the standard e-mail
/// design as an HTML page of its lines. Printing with a design waits for the design library.
class DocumentMail final : public TDizaynBasimObj {
public:
    /// To `list` when one is given, else to the recipients of the document and operation.
    DocumentMail(TGnlFat& document, NoticeOperation operation, const MailList* list);

protected:
    int DizaynTuru() override;
    std::string KutuphaneAdi() override { return std::string{DocumentPrintingPort::library}; }
    void EPostaHazirla() override;
    void DizaynAyarla() override {}
    void DuzMetinHazirla() override;
    void EPostaGovdesiOlustur() override;
    void BelgeyiBas() override;

private:
    NoticeOperation operation_;
    const MailList* list_;
};

class DocumentPrinting : public DocumentPrintingPort {
public:
    PrintResult BasimYap(TGnlFat& document, const PrintJob& job) override;
    void Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem* line, const MailList* list) override;
};

} // namespace talvoren
