/*
 * Derives both kinds of row key by passing a row's fields to the builders that also take loose
 * values, so both ways give the same text.
 */
#include "mrp/records/result_rows.hpp"

#include "mrp/rules/keys.hpp"

namespace talvoren {

std::string MRPAnahtari(const TMRPRec& row) {
    return MRPAnahtari(row.STOK_KODU, row.YAPKOD, row.Tarih);
}

std::string DetayAnahtari(const TMRPDetayRec& row) {
    // HAMMIK, MAMMIK, ISEMMIK and HATA stay out: rows that differ only in those share a key.
    return DetayAnahtari({.HamKod = row.HAMKOD,
                          .HamTar = row.HAMTAR,
                          .MamKod = row.MAMKOD,
                          .MamTar = row.MAMTAR,
                          .TepeMam = row.TEPEMAM,
                          .TepeTar = row.TEPETAR,
                          .TepeSipNo = row.TEPESIPNO,
                          .TepeSipKont = row.TEPESIPKONT,
                          .HamYapKod = row.HAMYAPKOD,
                          .MamYapKod = row.MAMYAPKOD,
                          .TepeYapKod = row.TEPEMAMYAPKOD});
}

} // namespace talvoren
