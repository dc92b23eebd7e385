#pragma once

#include "documents/notices/ports.hpp"
#include "printing/engine/job_folder.hpp"
#include "printing/layout/layout.hpp"
#include "printing/page/page_model.hpp"
#include "services/messaging/design_printing.hpp"

#include <optional>

namespace talvoren {

/// The layout type (DIZAYNTIPI) with which a document of the engine prints.
int FaturaDizaynTipi(const TGnlFat& document);
/// The layout of that type with the lowest number, or -1 for none.
int firstLayoutOf(int type);

/// The invoice print object (Fatura: invoice, Basim: printing, Obj: object).
/// Prints a commercial document with its layout: the one the job names, else the first of its layout type. In the
/// mail flow it mails the document to its recipients: its page as HTML, or, where they ask for the design, printed
/// with its layout as a PDF.
class TFaturaBasimObj final : public TDizaynBasimObj {
public:
    TFaturaBasimObj(TGnlFat& document, const PrintJob& job);
    /// A notice of the operation about the document, or only about `line`.
    TFaturaBasimObj(TGnlFat& document, NoticeOperation notice, const TGnlKalem* line);

    const PrintResult& result() const { return result_; }

protected:
    int DizaynTuru() override;
    std::string KutuphaneAdi() override { return std::string{DocumentPrintingPort::library}; }
    void EPostaHazirla() override;
    void DizaynAyarla() override;
    void DuzMetinHazirla() override;
    void EPostaGovdesiOlustur() override;
    void BelgeyiBas() override;

private:
    /// Prints with the layout; `channel` takes the place of the layout's.
    PrintResult printLayout(std::optional<PrintChannel> channel, page::Document* pages);

    PrintJob job_;
    NoticeOperation notice_ = NoticeOperation::saved;
    const TGnlKalem* line_ = nullptr;
    int layout_ = -1;
    int printer_ = PrintJob::noPrinter;
    PrintResult result_;
    std::optional<JobFolder> folder_; ///< Holds the mailed PDF until the mail is sent.
};

/// The design printing of commercial documents: it prints with layouts, and mails notices.
class DocumentPrinter final : public DocumentPrintingPort {
public:
    PrintResult BasimYap(TGnlFat& document, const PrintJob& job) override;
    void Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem* line, const MailList* list) override;
};

} // namespace talvoren
