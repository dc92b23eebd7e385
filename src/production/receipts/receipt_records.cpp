/*
 * Ties the members of the receipt header and line records to their columns in MUSTAHSI and
 * MUSTAHSITRA, and gives most of them a help text. The storage code builds its INSERT statements
 * from a table's column list and value list and fills a record from a fetched row with load, so
 * one entry serves both directions. A new column is neither written nor loaded through these
 * tables until it has an entry here. The fallbacks that some help texts speak of, such as the one
 * for a net price of 0, are not applied by the tables.
 */
#include "production/receipts/receipt_records.hpp"

#include "core/data/record_table.hpp"

namespace talvoren {

// IPTAL has no help text, yet it needs its entry: markReceiptCancelled sets the column to 'E' in
// the database, and the record learns of the cancellation when load carries it over. Bagkur is
// mapped as text although it holds an amount, while BagkurNo, the number, is mapped as a double.
const RecordTable<MustahsilUstBilgi>& receiptHeaderColumns() {
    using R = MustahsilUstBilgi;
    using F = RecordField<R>;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. An entry with named() also carries the member's spelling where it differs from
    // the column's, as for VERGI_NO and Cari_Vergi_No.
    static const RecordTable<R> table{
        F{"SUBE_KODU", &R::Sube_Kodu, "Branch"}.named("Sube_Kodu"),
        {"FATIRS_NO", &R::FATIRS_NO, "Receipt number; blank takes the next one on saving"},
        {"TIPI", &R::TIPI, "Receipt type"},
        {"CARI_ISIM", &R::CARI_ISIM, "Producer's name"},
        {"CARI_ADRES", &R::CARI_ADRES, "Producer's address"},
        {"CARI_IL", &R::CARI_IL, "Province"},
        {"CARI_ILCE", &R::CARI_ILCE, "District"},
        F{"VERGI_DAIRESI", &R::Cari_Vergi_Daire, "Tax office"}.named("Cari_Vergi_Daire"),
        F{"VERGI_NO", &R::Cari_Vergi_No, "Tax number"}.named("Cari_Vergi_No"),
        F{"TARIH", &R::Tarih, "Receipt date"}.named("Tarih"),
        F{"CARI_KODU", &R::Cari_Kodu, "Producer's current account"}.named("Cari_Kodu"),
        {"BRUTTUTAR", &R::BRUTTUTAR, "Gross amount: the lines' quantities at their prices, worked out on saving"},
        F{"FON", &R::Fon, "Fund deduction"}.named("Fon"),
        F{"STOPAJ", &R::Stopaj, "Withholding tax"}.named("Stopaj"),
        F{"BORSA", &R::Borsa, "Commodity exchange deduction"}.named("Borsa"),
        F{"AVANS", &R::Avans, "Advance"}.named("Avans"),
        F{"CEK_NO", &R::Cek_No, "Cheque number"}.named("Cek_No"),
        F{"BANKA", &R::Banka, "Bank"}.named("Banka"),
        F{"CEK_TARIHI", &R::Cek_Tarih, "Cheque date"}.named("Cek_Tarih"),
        F{"CEK_TUTARI", &R::Cek_Tutar, "Cheque amount"}.named("Cek_Tutar"),
        F{"BAGKUR_NO", &R::BagkurNo, "Social security (Bag-Kur) number"}.named("BagkurNo"),
        F{"MERA", &R::Mera, "Pasture fund deduction"}.named("Mera"),
        {"ODEMEGUNU", &R::ODEMEGUNU, "Days until payment"},
        F{"SON_ISLEM_TARIHI", &R::Son_Islem_Tar, "Last transaction date"}.named("Son_Islem_Tar"),
        F{"BAGKUR", &R::Bagkur, "Social security (Bag-Kur) deduction, an amount"}.named("Bagkur"),
        F{"BABA_ADI", &R::Baba_Adi, "Father's name"}.named("Baba_Adi"),
        F{"DOGUM_YERI_TARIHI", &R::DogumYT, "Place and date of birth"}.named("DogumYT"),
        F{"MIKTAR", &R::Miktar, "Quantity"}.named("Miktar"),
        F{"URUN_KODU", &R::Urun_Kodu, "Product code"}.named("Urun_Kodu"),
        F{"URUN_ISMI", &R::Urun_Ismi, "Product name"}.named("Urun_Ismi"),
        F{"URUN_FIATI", &R::Urun_Fiati, "Product price"}.named("Urun_Fiati"),
        F{"TESMNO", &R::TesmNo, "Delivery number"}.named("TesmNo"),
        F{"KASA_KODU", &R::Kasa_Kodu, "Cash box"}.named("Kasa_Kodu"),
        F{"UPDATE_KODU", &R::Update_Kodu, "Update code"}.named("Update_Kodu"),
        F{"GENEL_TOPLAM", &R::Genel_Toplam, "Owed to the producer: gross less the deductions, worked out on saving"}
            .named("Genel_Toplam"),
        F{"PESINAT", &R::Pesinat, "Down payment"}.named("Pesinat"),
        F{"MURFIAT", &R::MurFiat, "Price MURFIAT"}.named("MurFiat"),
        F{"GIRDEPO", &R::GirDepo, "Receiving warehouse, that of new lines"}.named("GirDepo"),
        F{"CIKDEPO", &R::CikDepo, "Issuing warehouse"}.named("CikDepo"),
        F{"PESIN_SATIS", &R::Pesin_Satis, "Paid in cash"}.named("Pesin_Satis"),
        F{"PROJE_KODU", &R::Proje_Kodu, "Project, that of new lines"}.named("Proje_Kodu"),
        {"I_YEDEK8", &R::I_Yedek8, "Spare integer 8"},
        {"IPTAL", &R::IPTAL},
    };
    return table;
}

// STHAR_INC links a line to its stock entry and must stay mapped. writeReceipt sets it just before
// the line's row is inserted, readSerials looks up the serial numbers by it after load, and
// deleteStockEntries finds the rows to delete by the values kept in MUSTAHSITRA.
const RecordTable<MustahsilKalemBilgi>& receiptLineColumns() {
    using R = MustahsilKalemBilgi;
    using F = RecordField<R>;
    // insertStockEntry has its own column list for STHAR and does not use this table, so a new
    // line column that also belongs in the stock entry must be added there as well.
    static const RecordTable<R> table{
        F{"STOK_KODU", &R::Stra_Kod, "Item"}.named("Stra_Kod"),
        F{"FATIRS_NO", &R::STra_FATIRSNO, "Receipt number"}.named("STra_FATIRSNO"),
        F{"STHAR_GCMIK", &R::STra_GCMIK, "Quantity"}.named("STra_GCMIK"),
        F{"STHAR_GCMIK2", &R::STra_GCMIK2, "Quantity in the second unit"}.named("STra_GCMIK2"),
        {"CEVRIM", &R::CEVRIM, "Unit conversion factor"},
        F{"STHAR_GCKOD", &R::STra_GC, "G: a receipt only takes goods in"}.named("STra_GC"),
        F{"STHAR_TARIH", &R::STra_TAR, "Date; the receipt's when blank"}.named("STra_TAR"),
        F{"STHAR_NF", &R::STra_NF, "Net price; the unit price when 0"}.named("STra_NF"),
        F{"STHAR_BF", &R::STra_BF, "Unit price"}.named("STra_BF"),
        F{"STHAR_IAF", &R::STra_IAF, "Cost price"}.named("STra_IAF"),
        F{"STHAR_KDV", &R::STra_KDV, "VAT rate"}.named("STra_KDV"),
        {"DEPO_KODU", &R::DEPO_KODU, "Warehouse"},
        F{"STHAR_ACIKLAMA", &R::STra_ACIK, "Description"}.named("STra_ACIK"),
        F{"STHAR_MALFISK", &R::STra_MALFISK, "Free goods"}.named("STra_MALFISK"),
        F{"PROJE_KODU", &R::ProjeKodu, "Project"}.named("ProjeKodu"),
        F{"EKALAN_NEDEN", &R::Ekalanneden, "Extra field: reason"}.named("Ekalanneden"),
        F{"EKALAN", &R::Ekalan, "Extra field"}.named("Ekalan"),
        F{"EKALAN1", &R::Ekalan1, "Extra field 1"}.named("Ekalan1"),
        {"SUBE_KODU", &R::SUBE_KODU},
        {"SIRA", &R::SIRA},
        {"STHAR_INC", &R::STHAR_INC},
    };
    return table;
}

} // namespace talvoren
