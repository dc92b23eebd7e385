#pragma once

#include "core/data/query.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/engine/design_engine.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace talvoren {

class TGnlFat;

/// The kind of value that a program field of a commercial document gives.
enum class DocumentFieldKind : std::uint8_t { text, number, wholeNumber, date };

/// One program field of the catalogue of commercial documents; FATALAN describes it to the layout designer.
struct DocumentField {
    std::int16_t number;
    DocumentFieldKind kind;
};

/// Every program field that a commercial document's layout may use: 4000-4094 the line's stock card, 5000-5114 the
/// document's account, 6000-6219 its header and totals, 7000-7045 the print, 8000-8059 the line.
std::span<const DocumentField> documentFieldCatalogue();

/// The invoice layout printer (Fat: invoice, Dizayn: layout, Bas: print).
/// Prints a commercial document with a text layout: the header once a page, the lines with page totals and a carried
/// total at each page break, the totals after the last line, and the footer moved down to follow the lines.
class TFatDizaynBas final : public TBasim {
public:
    /// A stream print gives its text as `output`, whatever channel the layout names; -1 takes the layout's printer.
    TFatDizaynBas(std::int32_t layoutNumber, TGnlFat& document, int printerIndex, bool stream = false);
    ~TFatDizaynBas() override;

    bool Yazdir() override;
    /// Before the print, so that a cancel prints nothing and is no failure.
    bool AciklamalariSor() override;
    std::string ProgramSahaDegeri(const TDizaynSaha& field) override;
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha& field) override;
    std::string BasimAnahtari() override;
    std::string BelgeTanimi() override;
    void BasimHazirla() override;
    void BasimBitir() override;
    void SatiraGit(int line) override;
    int SatirSayisi() override;
    /// The Word output leaves out no line of a document.
    bool SatirAtlansin(int line) override;
    void BasimSonrasi() override;
    /// For a graphic layout: the stored document's header (FATURA), its lines with their stock cards (KALEMLER) and
    /// its account (CARI).
    std::vector<VeriKumesi> VeriKumeleri() override;

    /// Prints on `channel`, whatever channel the layout names.
    void KanalZorla(PrintChannel channel) { forcedChannel_ = channel; }

    /// What channel 8 drew in the last print.
    const page::Document& pages() const { return pages_; }

private:
    void goToLine(int line);
    void readStock();

    std::string stockValue(const TDizaynSaha& field);

    TGnlFat& document_;
    int printerIndex_;
    bool stream_;
    std::optional<PrintChannel> forcedChannel_;
    std::unique_ptr<TKavPrinter> channel_;
    TXQuery stock_;
    bool stockFound_ = false;
    int lineIndex_ = 0; ///< Of the document's lines, from 0.
    page::Document pages_;
};

} // namespace talvoren
