#pragma once

#include "documents/notices/ports.hpp"
#include "services/messaging/design_printing.hpp"

namespace talvoren {

/// The layout type (DIZAYNTIPI) with which a document of the engine prints.
int FaturaDizaynTipi(const TGnlFat& document);

/// Prints a commercial document with its layout: the one the job names, else the first of its layout type.
class TFaturaBasimObj final : public TDizaynBasimObj {
public:
    TFaturaBasimObj(TGnlFat& document, const PrintJob& job);

    const PrintResult& result() const { return result_; }

protected:
    int DizaynTuru() override;
    std::string KutuphaneAdi() override { return std::string{DocumentPrintingPort::library}; }
    void EPostaHazirla() override {}
    void DizaynAyarla() override;
    void DuzMetinHazirla() override {}
    void EPostaGovdesiOlustur() override {}
    void BelgeyiBas() override;

private:
    PrintJob job_;
    int layout_ = -1;
    int printer_ = PrintJob::noPrinter;
    PrintResult result_;
};

/// The design printing of commercial documents: it prints with layouts, and mails notices.
class DocumentPrinter final : public DocumentPrintingPort {
public:
    PrintResult BasimYap(TGnlFat& document, const PrintJob& job) override;
    void Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem* line, const MailList* list) override;
};

} // namespace talvoren
