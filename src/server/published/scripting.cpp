/*
 * Enters the script object classes in the library passed in, with one handedOut call for each
 * class. The template argument ties an entry to its C++ class, while the strings give the name,
 * the interface id in braces and a line of help. The calls run straight down without conditions
 * and keep nothing between them, so the whole effect lies in the library. Several help texts lean
 * on the entry before them, which makes the order matter to a reader.
 */
#include "printing/scripting/design_objects.hpp"
#include "scripting/barcode/data_matrix.hpp"
#include "scripting/components/spreadsheet.hpp"
#include "scripting/core.hpp"
#include "scripting/messaging.hpp"
#include "scripting/query/common_query.hpp"
#include "scripting/query/condition_query.hpp"
#include "scripting/query/connection_object.hpp"
#include "scripting/script_engine.hpp"
#include "scripting/utilities/registry.hpp"
#include "scripting/utilities/session_view.hpp"
#include "scripting/utilities/utilities.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

// Script objects are known by their interfaces alone: each by its interface's name without the I, and by its id. Both
// are written out rather than read from the tables, as that built every table in each process just to learn them.
void publishScripting(Library& library) {
    // Name and id are plain literals, so the compiler cannot tie them to the class. Whoever
    // changes either one in the class's own table has to change it here too.
    library.handedOut<KavrinCore>("KavrinCore", "{B54A7C73-32BD-4C63-B839-C4DF88C82513}",
                                  "The root of the script objects");
    library.handedOut<KavrinCoreWin32>("KavrinCoreWin32", "{20FAA668-825D-4470-A6B9-F7E0574C5C2C}",
                                       "Routines for text, numbers and windows");
    library.handedOut<KavrinCoreDB>("KavrinCoreDB", "{2A75B07E-60AB-46E9-B0D1-512131146D88}", "Routines for SQL text");
    library.handedOut<KavrinCoreDate>("KavrinCoreDate", "{F43474E5-19E2-49A4-B03F-F23ABD2B0466}", "Routines for dates");
    library.handedOut<KavrinCoreLocalizationConvert>(
        "KavrinCoreLocalizationConvert", "{1E665445-B268-4B63-87F5-BC22C319593C}", "Dates in the session's calendar");
    library.handedOut<KavrinCoreSession>("KavrinCoreSession", "{0B0173A0-CDB4-460A-80DB-3AE97DE1F9DA}",
                                         "The facts of a company session");
    // The published name is not the class name here: DataGlobalObject goes out as DataGlobal.
    // Renaming the C++ class therefore leaves the published name as it was, and the same holds for
    // the other entries.
    library.handedOut<DataGlobalObject>("DataGlobal", "{3D7A94C1-26B8-4E5F-9C03-E81F4B6A72D5}", "A session as a value");
    library.handedOut<KavrinCoreScript>("KavrinCoreScript", "{FF79A866-BA58-4804-85A4-4A2D52E45C05}",
                                        "A script engine");
    library.handedOut<KavrinCoreEMail>("KavrinCoreEMail", "{09930EC3-B2C7-4593-9EE4-0D037DE8F89D}", "Sends e-mail");
    library.handedOut<KavrinCoreSMS>("KavrinCoreSMS", "{30914B6E-0F5A-4014-9578-1DB374461AE1}",
                                     "A batch of text messages");
    library.handedOut<KavrinRegistry>("KavrinRegistry", "{3F3DCFA5-3D17-44D0-9903-2014EF3D12B4}",
                                      "Settings of scripts");
    // From here on most C++ names start with a T that the published name drops, as TKavStrings
    // becomes KavStrings.
    library.handedOut<TKavStrings>("KavStrings", "{72D68D7B-47F8-4F28-962C-189A92911227}", "A list of lines");
    library.handedOut<TKavComDispatcher>("KavComDispatcher", "{476CDBBC-F681-4F3F-BBD3-EA65F6AC5377}",
                                         "Makes query objects");
    library.handedOut<TKavComQuery>("KavComQuery", "{54C022BB-E022-443C-888F-155E12C78FDE}", "A query of a script");
    // "Its" means the query of the entry above, and the next help text and that of QueryConnection
    // point back to the same query. An entry put between them would make these texts misleading.
    library.handedOut<TKavComField>("KavComField", "{1272F0C0-4920-4414-A627-2A5AC9A370BB}", "One of its fields");
    // Dropping the T is not enough here, because the published name also gains "Com":
    // TKavFieldDefs becomes KavComFieldDefs.
    library.handedOut<TKavFieldDefs>("KavComFieldDefs", "{31FECBB6-33D2-4285-8AE6-C124A9AA0752}",
                                     "Describes its fields");
    library.handedOut<QueryConnection>("QueryConnection", "{8C1E6B52-7F0D-4A39-B6E4-52D9A7C30F18}", "Its connection");
    // The query of condition scripts has field and line classes of its own, published just below
    // under KavInt names. They are separate from the KavCom ones above, down to their ids.
    library.handedOut<TKavIntXQuery>("KavIntXQuery", "{7BDFF10E-D5C3-4484-A19D-160992E29623}",
                                     "The query of a condition script");
    library.handedOut<TKavIntField>("KavIntField", "{D274DF79-6ABC-4DFE-BC55-F902C6D8C570}", "One of its fields");
    library.handedOut<TKavIntStrings>("KavIntStrings", "{6108CC09-11E4-4FCD-9305-9E2C7BAF9BFD}",
                                      "The lines of its statement");
    library.handedOut<TDataMatrix>("DataMatrix", "{D34A3071-EFED-4FB1-88D8-237C30C88EFB}",
                                   "A scanned 2-D code, and the form that its script fills");
    // The layout classes lose both the leading T and the trailing COM, so TDizaynSabitCOM is
    // published as DizaynSabit.
    library.handedOut<TKavrinDizaynCoreCOM>("KavrinDizaynCore", "{3D79DDFC-1B9F-458A-8900-A6F04434CC5C}",
                                            "What a layout's script has as KAVRINDIZAYNCORE");
    library.handedOut<TDizaynSabitCOM>("DizaynSabit", "{81D30304-E119-4D96-9C90-1C37C3BA0026}",
                                       "A copy of the layout's name and kind");
    library.handedOut<TDizaynGenelCOM>("DizaynGenel", "{7D3691AB-AD95-4936-AA35-1179C05AB870}",
                                       "A copy of the layout's page");
    library.handedOut<TDizaynKalemlerCOM>("DizaynKalemler", "{EC9C698E-19B9-419C-BD10-48E34B3536D2}",
                                          "The fields of the layout");
    // "Its" refers to the layout, not to the DizaynKalemler entry just above.
    library.handedOut<TDizaynSahaCOM>("DizaynSaha", "{A60105F9-AEC5-4B4C-86D3-E01DA212CA92}",
                                      "A copy of one of its fields");
    library.handedOut<TF1Book>("F1Book", "{D4F385E3-2886-467A-A415-8B31190F9A69}",
                               "The spreadsheet of a report window, its RaporBook, as the window's script reaches it");
}

} // namespace talvoren
