/*
 * Makes the CRM side known to client programs by filling the Library passed in. Four classes go in
 * through one chain of handedOut calls, so a client works with complaints and surveys that other
 * objects give it and makes none itself. The three enums that follow name the kind of a
 * user-defined field's value, the editor of such a field and the kind of a control on a survey's
 * form.
 */
#include "server/published/areas.hpp"
#include "services/crm/complaint_object.hpp"
#include "services/crm/survey_object.hpp"

namespace talvoren {

void publishCrm(Library& library) {
    // The published name is a string of its own and need not follow the C++ class: TAutoCRMSikayet
    // goes out as CrmSkySabit. A search for one of the two does not find the other.
    library
        .handedOut<TAutoCRMSikayet>("CrmSkySabit", "{F26D1015-5B4D-4977-BEC1-0ED0D986B5B8}",
                                    "A customer's complaint, handed to a representative")
        .handedOut<TAutoCRMKulSaha>("CRMCustomFields", "{4EA8F4E1-BB88-43D8-834B-13BD91AFB51B}",
                                    "One user-defined field of a complaint")
        .handedOut<TCrmAnketCevapSabit>("CrmAnketCevapSabit", "{2F2E1CB9-36A4-421E-8855-9AD19DADC795}",
                                        "A participation in a survey, and its answer form")
        .handedOut<TCRMAnketCevaplar>("CRMAnketCevaplar", "{BB8C0BDB-C91D-4270-90C4-7A3B30583BAB}",
                                      "A control of a survey's form, and the answer reported for it");
    // Says what a value is, while TQVCRMCustomControl says how it is edited. The two are separate
    // enums, so neither can be worked out from the other.
    TALVOREN_PUBLISH_ENUM(library, TQVCRMCustomFields, "The kind of a user-defined field's value",
                          {
                              TALVOREN_CONSTANT(ccfChar, "A character"),
                              TALVOREN_CONSTANT(ccfString, "A text"),
                              TALVOREN_CONSTANT(ccfInteger, "An integer"),
                              TALVOREN_CONSTANT(ccfFloat, "A number"),
                              TALVOREN_CONSTANT(ccfByte, "A byte"),
                              TALVOREN_CONSTANT(ccfDate, "A date"),
                          });
    TALVOREN_PUBLISH_ENUM(library, TQVCRMCustomControl, "The editor of a user-defined field",
                          {
                              TALVOREN_CONSTANT(cccCombo, "A combo box"),
                              TALVOREN_CONSTANT(cccEdit, "An edit"),
                              TALVOREN_CONSTANT(cccCheckBox, "A check box"),
                              TALVOREN_CONSTANT(cccRadio, "Radio buttons"),
                              TALVOREN_CONSTANT(cccMemo, "A memo"),
                          });
    // actNone marks a control that takes no answer, so code that walks a form has to allow for
    // controls with nothing to report.
    TALVOREN_PUBLISH_ENUM(library, TQVCRMAnketControlType, "The kind of a control of a survey's form",
                          {
                              TALVOREN_CONSTANT(actMemo, "Free text"),
                              TALVOREN_CONSTANT(actRadio, "One choice"),
                              TALVOREN_CONSTANT(actChBox, "One of several choices"),
                              TALVOREN_CONSTANT(actNone, "No answer"),
                          });
}

} // namespace talvoren
