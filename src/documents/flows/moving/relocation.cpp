/*
 * Checks the right to insert or update on the target's date, then copies or moves the rows in one
 * transaction. False means that nothing was written.
 */
#include "documents/flows/moving/relocation.hpp"

#include "documents/checks/operation_checks.hpp"
#include "documents/flows/moving/row_copy.hpp"
#include "documents/flows/moving/row_move.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/save/header_save.hpp"

namespace talvoren {

bool BelgeTasiKopyala(TGnlFat& source, TGnlUst& target, const Relocation& relocation) {
    const bool copies = relocation.mode == Relocation::Mode::copy;
    if (!IslemYetkisiVeTarihDenetle(copies ? RightOperation::insert : RightOperation::update, target.TARIH,
                                    &source.HataForm))
        return false;
    auto transaction = beginFlow(source, relocation.transaction);
    // No message is added here; callers have to tell the reason themselves.
    if (lacksOwn(transaction, relocation.transaction)) return false;

    // The save that follows looks for the rows under the full number.
    target.FATIRS_NO = paddedNumber(target.FATIRS_NO);
    // Both ways write under the padded number, which the caller gets back through target.
    copies ? copyRows(source, target, relocation) : moveRows(source, target, relocation.parts);
    transaction.commit();
    return true;
}

} // namespace talvoren
