/*
 * Finds the line by its id at each use, so a reference survives sorting and notices removal.
 */
#include "invoice/views/line_reference.hpp"

#include "invoice/object/invoice.hpp"

namespace talvoren {

LineReference::LineReference(TFatura& invoice, TGnlFat& document, LineSequence& lines, LineId id)
    : invoice_{&invoice}, document_{&document}, lines_{&lines}, id_{id} {}

TGnlKalem& LineReference::line() const {
    // Checked first, as a reference of no line has no list to search either.
    if (!invoice_) throw Exception{"Fatura objesi yaratılmamış."};
    auto* line = lines_->find(id_);
    if (!line) invoice_->HataVer(ErrorCode::notDefined, "Geçersiz kalem bilgisi", "Bu kalem artık belgede değil.");
    return *line;
}

TFatura& LineReference::invoice() const {
    // Called for its check alone: it raises if the line is gone.
    line();
    return *invoice_;
}

TGnlFat& LineReference::document() const {
    line();
    return *document_;
}

} // namespace talvoren
