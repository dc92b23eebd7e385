/*
 * Registers the slip of cheques or notes, the single paper on it, and the enumerations for the
 * kind of paper and for what saving does. The slip is registered as handed out, the paper as
 * creatable.
 */
#include "finance/cheques/slip.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishCheques(Library& library) {
    library
        .handedOut<TCekSenetAna>("CekSenetAna", "{5832E96E-96E1-4450-A4C4-454D9E962C42}",
                                 "A slip of cheques or promissory notes")
        .creatable<TCekSenet>("CekSenet", "{9025E795-FF97-4855-AAB4-B88A804DC2F9}",
                              "One cheque or promissory note of a slip");
    // The kind combines who issued the paper with whether it is a cheque or a note. It also
    // decides printing: CekSenetBasim refuses csMCEK with a broken rule.
    TALVOREN_PUBLISH_ENUM(library, TCekSenType, "A kind of cheque or promissory note",
                          {
                              TALVOREN_CONSTANT(csMCEK, "A customer's cheque"),
                              TALVOREN_CONSTANT(csMSEN, "A customer's promissory note"),
                              TALVOREN_CONSTANT(csBCEK, "The company's own cheque"),
                              TALVOREN_CONSTANT(csBSEN, "The company's own promissory note"),
                          });
    // The same slip class serves all these operations, so this value tells a save whether papers
    // come in, go out or are collected.
    TALVOREN_PUBLISH_ENUM(library, TCekSenetEvrakKaydetmeTipi, "What saving a slip does with its papers",
                          {
                              TALVOREN_CONSTANT(ektCekSenAlma, "Takes them into the portfolio"),
                              TALVOREN_CONSTANT(ektCekSenVerme, "Gives them to a current account"),
                              TALVOREN_CONSTANT(ektCekSenTahsil, "Sends them to a bank for collection"),
                              TALVOREN_CONSTANT(ektCekSenTeminat, "Sends them as a guarantee"),
                              TALVOREN_CONSTANT(ektParcaliTahsilat, "Collects them in part"),
                          });
}

} // namespace talvoren
