/*
 * Registers the terms of an invoice line, with its free goods and threshold discounts, and the
 * enumerations for combining conditions and discounts.
 */
#include "invoice/conditions/detail_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishConditions(Library& library) {
    library.creatable<TFatKosulDetay>("FatKosulDetay", "{CC4D1557-4DDB-456F-8D56-EE5E54719456}", "The terms of a line")
        .creatable<TFatKosMalFazlasi>("FatKosMalFazlasi", "{091B154F-570A-4105-9527-F03F0B389F9C}", "Its free goods")
        .creatable<TFatKosulRangeIsk>("FatKosulRangeIsk", "{6F2AE047-9BA3-4B5E-8C90-67D66E9C568E}",
                                      "Its discount by thresholds");

    // With 10 before and 5 added, the replacing modes give 5 and the adding modes 15. With an
    // added 0, fkisSifirDahil gives 0 and fkisSifirHaric keeps 10. With -15, fkisEksiSifirla gives
    // 0 and fkisNormalTopla -5.
    TALVOREN_PUBLISH_ENUM(library, TFatKosIlaveSekli, "How an additional condition joins the one before",
                          {
                              TALVOREN_CONSTANT(fkisSifirDahil, "Replaces it"),
                              TALVOREN_CONSTANT(fkisSifirHaric, "Replaces it, but where it has 0"),
                              TALVOREN_CONSTANT(fkisEksiSifirla, "Adds to it, and a negative value gives 0"),
                              TALVOREN_CONSTANT(fkisNormalTopla, "Adds to it"),
                          });
    // Two discounts of 10% on 100 leave 81 with fitsKademeli (10, then 9) and 80 with fitsNormal
    // (10 twice).
    TALVOREN_PUBLISH_ENUM(library, TFatIskToplamSekli, "How a condition's discounts add up",
                          {
                              TALVOREN_CONSTANT(fitsKademeli, "Each on what the one before left"),
                              TALVOREN_CONSTANT(fitsNormal, "All on the same amount"),
                          });
}

} // namespace talvoren
