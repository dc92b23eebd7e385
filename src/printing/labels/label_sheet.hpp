#pragma once

#include "platform/base/date_time.hpp"
#include "printing/labels/barcode.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace talvoren {
class TGnlFat;
}

namespace talvoren::labels {

/// Where a print's labels go: `['Software\Kavrin\5.0\Yazici'] Etiket`, else ETIKET.PDF in the program folder.
std::filesystem::path EtiketDosyasi();

/// What the label members ask of the sheet for one item: the arguments of a `BarkodYaz` call.
struct BarkodIstegi {
    std::string StokKodu;
    char FiyatListesi = ' '; ///< 'A' purchase, 'S' sale, blank: no price.
    DateTime Tarih;
    std::string FIYATGRUBU;
    int UpdateKodu = 0; ///< 1: the price that begins on the date.
    int Adet = 1;
    std::string YapKod;
    std::string YapAcik;
};

/// A row of BARKODMAS.
struct EtiketDizayni {
    std::string DIZAYN_KODU;
    std::string PRINTER_TIPI;
    int ETIKET_SAYISI = 3;
    double ETIKET_EN = 63.5;
    double ETIKET_BOY = 38.1;
    Symbology BARKOD_TIPI = Symbology::byValue;
    std::string METIN;

    /// A label printer prints every copy of a label in one call.
    bool topluBasar() const;
};

/// Nothing when the design does not exist.
std::optional<EtiketDizayni> EtiketDizayniOku(std::string_view designCode);

/// The labels of one print, laid out on A4 sheets, and written as one PDF when the print ends.
class LabelSheet {
public:
    explicit LabelSheet(EtiketDizayni design, std::filesystem::path file = EtiketDosyasi());

    /// `Adet` labels of the item. Raises for an item that does not exist or a barcode that cannot be drawn.
    void BarkodYaz(const BarkodIstegi& request);

    /// The labels of one line of a document, or of all for -1: as many of each as its quantity in whole units, and at
    /// least one.
    void StokSatirBarkodYaz(const TGnlFat& document, int lineIndex);

    /// Writes the file, when there are labels; raises when it cannot be written.
    void Bitir();

    int EtiketSayisi() const { return placed_; }
    const std::filesystem::path& file() const { return file_; }
    const page::Document& document() const { return document_; }

private:
    struct Values;

    void place(const Values& values, const std::string& barcode);
    std::string text(const Values& values, std::string line) const;

    EtiketDizayni design_;
    std::filesystem::path file_;
    page::Document document_;
    int placed_ = 0;
};

} // namespace talvoren::labels
