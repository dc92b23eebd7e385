/*
 * Publishes the commercial document and its parts, then the enums that go with them. The document,
 * Fatura, is handedOut, and so is a line's KalemDetay; the header, line, serial number and
 * parameter objects are creatable, so a client can make them itself. One document class serves
 * invoices, dispatch notes, orders, requests, offers, transfers and warehouse slips, and
 * TFaturaTip tells them apart.
 */
#include "invoice/object/invoice.hpp"

#include "invoice/serials/serial_object.hpp"
#include "invoice/views/header.hpp"
#include "invoice/views/line.hpp"
#include "invoice/views/line_details.hpp"
#include "invoice/views/parameters.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishInvoice(Library& library) {
    // Help texts such as "Its header" lean on the entry before them. A class put between Fatura
    // and FatUst would change what they seem to speak of, so new entries go after the group.
    library.handedOut<TFatura>("Fatura", "", "A commercial document of any kind")
        .creatable<TFatUst>("FatUst", "{A6CF725C-8E98-4CF1-BBE0-9B9F69A2EC70}", "Its header")
        .creatable<TFatKalem>("FatKalem", "{572EDF3B-8638-40BD-BEB5-03C712C82643}", "One of its lines")
        .handedOut<TKalemDetay>("KalemDetay", "", "The customs details of a line")
        .creatable<TKalemSeri>("KalemSeri", "", "A serial number of a line")
        .creatable<TFatParametre>("FatParametre", "", "The features that a company uses with a kind of document");

    // This is the kind of a document; TFaturaTipi below, one letter longer, is its type, and a
    // document has both. A sales invoice on account is ftSFat with ft_Acik, and one paid in cash
    // is still ftSFat, but with ft_Kapali. The dispatch notes with a code letter are kinds of
    // their own, so code that looks for dispatch notes by ftSIrs and ftAIrs alone passes over four
    // more.
    TALVOREN_PUBLISH_ENUM(library, TFaturaTip, "The kind of a commercial document",
                          {
                              TALVOREN_CONSTANT(ftSFat, "Sales invoice"),
                              TALVOREN_CONSTANT(ftAFat, "Purchase invoice"),
                              TALVOREN_CONSTANT(ftSIrs, "Sales dispatch note"),
                              TALVOREN_CONSTANT(ftAIrs, "Purchase dispatch note"),
                              TALVOREN_CONSTANT(ftDepo, "Warehouse transfer"),
                              TALVOREN_CONSTANT(ftLokalDepo, "Transfer between local warehouses"),
                              TALVOREN_CONSTANT(ftASip, "Purchase order"),
                              TALVOREN_CONSTANT(ftSSip, "Sales order"),
                              TALVOREN_CONSTANT(ftAmbarG, "Warehouse receipt"),
                              TALVOREN_CONSTANT(ftAmbarC, "Warehouse issue"),
                              TALVOREN_CONSTANT(ftSSIrs, "Outgoing dispatch note of code A"),
                              TALVOREN_CONSTANT(ftSAIrs, "Incoming dispatch note of code B"),
                              TALVOREN_CONSTANT(ftAlTalep, "Purchase request"),
                              TALVOREN_CONSTANT(ftAlTeklif, "Purchase offer"),
                              TALVOREN_CONSTANT(ftSatTalep, "Sales request"),
                              TALVOREN_CONSTANT(ftSatTeklif, "Sales offer"),
                              TALVOREN_CONSTANT(ftSPSIrs, "Outgoing dispatch note of code E"),
                              TALVOREN_CONSTANT(ftSPAIrs, "Incoming dispatch note of code F"),
                          });
    // Nine names stand for seven types that can be told apart, since the last two are kept as
    // others. A document given ft_YurtDisi reads ft_Ihracat afterwards, so comparing it with the
    // value just set fails. Returns also have two constants, and a test for a return has to look
    // for both ft_Iade and ft_ZIade.
    TALVOREN_PUBLISH_ENUM(library, TFaturaTipi, "The type of a document, its TIPI",
                          {
                              TALVOREN_CONSTANT(ft_Bos, "None"),
                              TALVOREN_CONSTANT(ft_Kapali, "Closed: paid in cash"),
                              TALVOREN_CONSTANT(ft_Acik, "Open: on account"),
                              TALVOREN_CONSTANT(ft_Muhtelif, "Of a sundry customer"),
                              TALVOREN_CONSTANT(ft_Iade, "A return"),
                              TALVOREN_CONSTANT(ft_ZIade, "A return of the second kind"),
                              TALVOREN_CONSTANT(ft_Ihracat, "An export"),
                              TALVOREN_CONSTANT(ft_YurtIci, "Domestic; kept and read as ft_Acik"),
                              TALVOREN_CONSTANT(ft_YurtDisi, "Abroad; kept and read as ft_Ihracat"),
                          });
    // The prefix ht does not identify this enum: the rights in TQVHakTipi, published by
    // publishRoot, begin with it too.
    TALVOREN_PUBLISH_ENUM(library, TAmbarHarTur, "The kind of a warehouse movement",
                          {
                              TALVOREN_CONSTANT(htDevir, "Carried over"),
                              TALVOREN_CONSTANT(htDepolar, "Between warehouses"),
                              TALVOREN_CONSTANT(htUretim, "Production"),
                              TALVOREN_CONSTANT(htMuhtelif, "Sundry"),
                              TALVOREN_CONSTANT(htKonsinye, "Consignment"),
                          });
    // One enum serves both directions. For an issue it says what kind of place the goods go to,
    // and for a receipt what kind they come from.
    TALVOREN_PUBLISH_ENUM(library, TCikisYeri, "Where a warehouse slip issues to or receives from",
                          {
                              TALVOREN_CONSTANT(cyMasrafMer, "A cost centre"),
                              TALVOREN_CONSTANT(cyStokKod, "A stock item"),
                              TALVOREN_CONSTANT(cyAnaMalGrp, "A main group of goods"),
                              TALVOREN_CONSTANT(cyMalGrp, "A group of goods"),
                              TALVOREN_CONSTANT(cySerbest, "Anywhere"),
                          });
    // The three values hang together: a foreign price of 10 at a rate of 30 is a price of 300. The
    // constant names the one of them that changes.
    TALVOREN_PUBLISH_ENUM(library, TFatUstDegissin, "What changes when a document is recomputed",
                          {
                              TALVOREN_CONSTANT(fudDovizFiyati, "The price in the foreign currency"),
                              TALVOREN_CONSTANT(fudKur, "The exchange rate"),
                              TALVOREN_CONSTANT(fudFiyat, "The price"),
                          });
    // The same number means different things under the two. On a line of 200, a discount of 10
    // takes off 20 as a percentage rate and 10 as an amount.
    TALVOREN_PUBLISH_ENUM(library, TFatKalemIskTipi, "How a line's first discount is given",
                          {
                              TALVOREN_CONSTANT(fkitOran, "As a rate"),
                              TALVOREN_CONSTANT(fkitTutar, "As an amount"),
                          });
}

} // namespace talvoren
