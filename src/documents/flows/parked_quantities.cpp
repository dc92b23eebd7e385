/*
 * Builds the Set lists that move the quantity and free goods of a note's lines into spare columns,
 * and back again. ifParcelHead picks the columns, because a parcel head has its amounts in
 * Sthar_Gcmik2 and KKMalF instead of Sthar_Gcmik and Sthar_MalFisk. The two functions mirror each
 * other and must change together.
 */
#include "documents/flows/parked_quantities.hpp"

#include "core/sql/dialect.hpp"
#include "documents/model/line.hpp"

namespace talvoren {
namespace {

SqlText ifParcelHead(const SqlText& then, const SqlText& otherwise) {
    return sql("(Case When {} = {} Then {} Else {} End)", SqlIsNull("L_Yedek9", TFieldType::ftInteger), parcelHeadLink,
               then, otherwise);
}

} // namespace

SqlText parkingAssignments(DocumentKind billedKind, std::string_view invoiceNumber) {
    // Standard SQL computes the right-hand sides from the row before the update, so 5 in
    // Sthar_Gcmik reaches F_yedek3 although the same statement sets Sthar_Gcmik to 0.
    return sql("F_yedek3 = {}, F_yedek4 = {}, Sthar_Gcmik2 = {}, Sthar_Gcmik = 0, KKMalf = 0, Sthar_malfisk = 0, "
               "Sthar_Htur = {}, Irsaliye_No = {}, Sthar_Ftirsip = {}",
               ifParcelHead("Sthar_Gcmik2", "Sthar_Gcmik"), ifParcelHead("KKMalF", "Sthar_MalFisk"),
               ifParcelHead("0", "Sthar_Gcmik2"), propertiesOf(billedKind).movementType, invoiceNumber,
               codeOf(billedKind));
}

SqlText unparkingAssignments(DocumentKind noteKind, char movementType) {
    return sql("Sthar_Gcmik2 = {}, KKMAlF = {}, Sthar_Gcmik = {}, Sthar_MalFisk = {}, F_yedek3 = 0, F_yedek4 = 0, "
               "Sthar_Htur = (Case When C_Yedek6 = {} Then {} Else {} End), Irsaliye_No = FisNo, Sthar_Ftirsip = {}",
               ifParcelHead("F_Yedek3", "Sthar_Gcmik2"), ifParcelHead("F_Yedek4", "KKMAlF"),
               ifParcelHead("0", "F_Yedek3"), ifParcelHead("0", "F_Yedek4"), spareLetter::priceOnly, priceOnlyMovement,
               movementType, codeOf(noteKind));
}

} // namespace talvoren
