/*
 * Publishes the importer of a register's sales files and the enum that picks their format.
 */
#include "logistics/pos/pos_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishPos(Library& library) {
    library.handedOut<TPosAna>("PosAna", "{9B5C2E47-1D83-4F6A-A0B2-64E7C3F9D815}",
                               "Imports the sales files of one register type");
    // Two of the nine types borrow the format of another. A change to how ptNCR7400 files are read
    // therefore reaches ptSiemensTera as well, and one to ptInterpos reaches ptEscortPos, so both
    // types of a pair need a test.
    TALVOREN_PUBLISH_ENUM(library, TPosTipi, "The register type, which picks the format of its files",
                          {
                              TALVOREN_CONSTANT(ptIBMGenius, "IBM Genius"),
                              TALVOREN_CONSTANT(ptIBMSPS, "IBM SPS"),
                              TALVOREN_CONSTANT(ptInterpos, "Interpos"),
                              TALVOREN_CONSTANT(ptIBMPos, "IBM POS"),
                              TALVOREN_CONSTANT(ptNCR7400, "NCR 7400"),
                              TALVOREN_CONSTANT(ptSiemensMarket, "Siemens Market"),
                              TALVOREN_CONSTANT(ptSiemensTera, "Siemens Tera, read as NCR 7400"),
                              TALVOREN_CONSTANT(ptEscortPos, "Escort, read as Interpos"),
                              TALVOREN_CONSTANT(ptBBCPos, "BBC"),
                          });
}

} // namespace talvoren
