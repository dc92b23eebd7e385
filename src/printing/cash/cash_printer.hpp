#pragma once

#include "finance/cash/printing.hpp"
#include "printing/engine/design_engine.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace talvoren {

/// The kind of value that a program field of a cash receipt gives.
enum class KasaAlanTuru : std::uint8_t { text, number, wholeNumber, date };

/// One program field of a cash receipt; FATALAN describes it to the layout designer.
struct KasaAlani {
    std::int16_t number;
    KasaAlanTuru kind;
};

/// Every program field that a cash receipt's layout may use, 3000 to 3032.
std::span<const KasaAlani> KasaAlanKatalogu();

/// The layout type (DIZAYNTIPI) of cash receipts, and the design type that their prints log with.
inline constexpr std::int32_t kasaFisiDizaynTipi = 18;

/// Prints the receipt of one cash movement from a text layout, once per copy: the header fields at their rows, the
/// movement's (area 2) from KALBASSAT on, and the footer's at their rows. As HTML it writes the rows of one copy as
/// text instead, whatever channel the layout names.
class TKasaDizaynBas final : public TBasim {
public:
    enum class Cikti : std::uint8_t { layout, html };

    TKasaDizaynBas(std::int32_t layoutNumber, const TKasaBasim& line, CashBookLayout book,
                   Cikti output = Cikti::layout);
    ~TKasaDizaynBas() override;

    bool Yazdir() override;
    std::string ProgramSahaDegeri(const TDizaynSaha& field) override;
    ResimKaynagi ResimKaynagiAl(const TDizaynSaha&) override { return {}; }
    std::string BasimAnahtari() override;
    std::string BelgeTanimi() override;
    /// Remembers a cancel, which is no failure of the print.
    bool AciklamalariSor() override;
    bool WordIleBas() override;
    void BasimHazirla() override;
    void BasimBitir() override;
    void BasimSonrasi() override;

    bool cancelled() const { return cancelled_; }
    /// What a graphic print drew.
    const page::Document& pages() const { return pages_; }
    /// The rows of an HTML print, without their trailing blanks.
    const std::vector<std::string>& rows() const { return rows_; }

private:
    /// A field's index and the row of the page it prints on.
    struct Yer {
        int row;
        int index;
    };
    std::vector<Yer> placements();
    bool printCopy(const std::vector<Yer>& fields);
    bool printRows(const std::vector<Yer>& fields);
    void writeRows(const std::vector<Yer>& fields);

    TKasaBasim line_;
    CashBookLayout book_;
    Cikti output_;
    std::unique_ptr<TKavPrinter> channel_;
    std::vector<std::string> rows_;
    page::Document pages_;
    bool cancelled_ = false;
};

/// Prints the receipt with the layout and logs it with the kind as its design type. Raises when the output failed;
/// a cancel prints nothing and succeeds.
void KasaMakbuzBasimDizaynID(std::int32_t kind, const TKasaBasim& line, CashBookLayout book, std::int32_t design);

/// The receipt as the lines of an HTML page; empty when the user cancelled.
std::string KasaFisiHTML(const TKasaBasim& line, CashBookLayout book, std::int32_t design);

/// The cash movement's receipt for mails, as the cash object asks for it.
class CashReceiptPrinter final : public CashPrintPort {
public:
    std::string TalvorenXEPostaBasim(int module, const TKasaBasim& line, CashBookLayout layout,
                                     std::int32_t design) override;
};

} // namespace talvoren
