#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace talvoren::test {

// A sales invoice's graphic layout of two A4 pages. The body between the page header (15 + 30 mm) and the page footer
// (from 272 mm) holds the column header of 8 mm and 36 lines of 6 mm; the page header carries the running total, the
// footer has the totals, the amount in words and a barcode, and the page footer the page count.
inline constexpr std::string_view twoPageInvoiceTemplate =
    R"(<report name="Satış Faturası" left="15" top="15" right="15" bottom="15">
  <page-header height="30">
    <text width="180" size="16" bold="true">SATIŞ FATURASI</text>
    <text y="10" width="90">Belge No: [FATURA.FATIRS_NO]</text>
    <text y="10" x="90" width="90" align="right" format="dd.mm.yyyy">Tarih: [FATURA.TARIH]</text>
    <text y="17" width="120">[CARI.CARI_ISIM]</text>
    <text y="23" x="100" width="40">Devreden:</text>
    <total y="23" x="140" width="40" align="right" format="#,##0.00" dataset="KALEMLER" scope="running"
           of="KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF"/>
  </page-header>
  <data dataset="KALEMLER" height="6">
    <header height="8">
      <text width="30" bold="true">Stok Kodu</text>
      <text x="30" width="80" bold="true">Stok Adı</text>
      <text x="110" width="30" align="right" bold="true">Miktar</text>
      <text x="140" width="40" align="right" bold="true">Tutar</text>
      <line y="7" width="180"/>
    </header>
    <text width="30">[KALEMLER.STOK_KODU]</text>
    <text x="30" width="80">[KALEMLER.STOK_ADI]</text>
    <text x="110" width="30" align="right" format="#,##0.00">[KALEMLER.STHAR_GCMIK]</text>
    <text x="140" width="40" align="right" format="#,##0.00">[KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF]</text>
    <footer height="45">
      <text x="100" width="40">Brüt Tutar:</text>
      <total x="140" width="40" align="right" format="#,##0.00" of="KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF"/>
      <text y="6" x="100" width="40">Satır Sayısı:</text>
      <total y="6" x="140" width="40" align="right" function="count"/>
      <text y="12" x="100" width="40">Genel Toplam:</text>
      <text y="12" x="140" width="40" align="right" format="#,##0.00">[FATURA.GENELTOPLAM]</text>
      <text y="18" width="180">Yalnız: [Rakam2Yazi(FATURA.GENELTOPLAM, 2, 0)]</text>
      <barcode y="25" width="70" height="18" type="20">FATURA.FATIRS_NO</barcode>
    </footer>
  </data>
  <page-footer height="10">
    <text width="180" align="center">Sayfa [Page] / [Pages]</text>
  </page-footer>
</report>)";

/// Writes the two-page layout into `file` and makes it the company's graphic invoice layout 100, ahead of the
/// standard one of the same type, printing on port 1.
template <typename Company>
void useTwoPageInvoiceLayout(Company& company, const std::filesystem::path& file) {
    std::ofstream{file} << twoPageInvoiceTemplate;
    company.change(fmt::format("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, GRSDZN) "
                               "VALUES (100, 1, 'Fatura', 'E')\n"
                               "INSERT INTO DIZAYNGENEL (SABITID, PRINTERPORT) VALUES (100, 1)\n"
                               "INSERT INTO FASTREPORTDIZAYN VALUES (100, '{}')",
                               file.string()));
}

} // namespace talvoren::test
