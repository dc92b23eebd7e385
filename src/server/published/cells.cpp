/*
 * Registers the objects for moving goods in warehouse cells, and the enumerations that describe
 * such a move. The three classes form levels: a document's cell work, its lines, and the movements
 * of a line in single cells.
 */
#include "logistics/cells/dynamic_warehouse.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCells(Library& library) {
    // All three are registered as handed out. One line can have several movements: 100 pieces
    // placed as 60 in one cell and 40 in another are one TDepoHareket with two THucreHareketKalem.
    library
        .handedOut<TDinamikDepo>("DinamikDepo", "{6004B06C-08EE-4744-A76F-F675F67A467F}",
                                 "The cells into which a document's goods are placed, or from which they are picked")
        .handedOut<TDepoHareket>("DepoHareket", "{0B1227DD-C005-4049-A5D0-2915A39A1376}",
                                 "A line of that document in a warehouse with cells")
        .handedOut<THucreHareketKalem>("HucreHareketKalem", "{348544B6-9037-4584-AB62-958CAD35BB30}",
                                       "A movement of a line's goods into or out of one cell");
    // Gives the direction of the goods, which is separate from the document's kind in
    // TDepoBelgeTipi.
    TALVOREN_PUBLISH_ENUM(library, TDepoIslemTipi, "Whether goods are placed into cells or picked from them",
                          {
                              TALVOREN_CONSTANT(ditYerlestirme, "Placing goods into cells"),
                              TALVOREN_CONSTANT(ditToplama, "Picking goods from cells"),
                          });
    // Invoices and dispatch notes have separate constants for sales and purchase, and warehouse
    // slips for receipt and issue. Transfers and production-end slips have one constant apiece.
    TALVOREN_PUBLISH_ENUM(library, TDepoBelgeTipi, "The document whose goods move in the cells",
                          {
                              TALVOREN_CONSTANT(dbtSatisFatura, "A sales invoice"),
                              TALVOREN_CONSTANT(dbtAlisFaturasi, "A purchase invoice"),
                              TALVOREN_CONSTANT(dbtSatisIrsaliyesi, "A sales dispatch note"),
                              TALVOREN_CONSTANT(dbtAlisIrsaliyesi, "A purchase dispatch note"),
                              TALVOREN_CONSTANT(dbtAmbarGirisFisi, "A warehouse receipt slip"),
                              TALVOREN_CONSTANT(dbtAmbarCikisFisi, "A warehouse issue slip"),
                              TALVOREN_CONSTANT(dbtDepolarArasiTransfer, "A transfer between warehouses"),
                              TALVOREN_CONSTANT(dbtUretim, "A production-end slip"),
                          });
    // Marks a correction apart from an ordinary movement, whichever direction the goods take.
    TALVOREN_PUBLISH_ENUM(library, TDepoHareketTipi, "The kind of a cell movement",
                          {
                              TALVOREN_CONSTANT(dhtNormal, "A normal movement"),
                              TALVOREN_CONSTANT(dhtDuzeltme, "A correction"),
                          });
}

} // namespace talvoren
