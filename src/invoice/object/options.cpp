/*
 * Reads and sets options of an invoice object. The cash posting option belongs to documents of
 * type ft_Kapali or ft_Muhtelif, so reading it or turning it on passes the same check first.
 */
#include "core/sql/value_text.hpp"
#include "invoice/object/invoice.hpp"

namespace talvoren {
namespace {

bool isPaidInCash(const TGnlUst& header) {
    return header.TIPI == ft_Kapali || header.TIPI == ft_Muhtelif;
}

void requirePaidInCash(TFatura& invoice) {
    if (!isPaidInCash(invoice.header()))
        invoice.HataVer(ErrorCode::valueOutOfRange, "Ek özellikler",
                        "Bu özellik sadece kapalı ve muhtelif belgelerde kullanılır");
}

} // namespace

bool TFatura::KasayaIslenmesin() {
    requirePaidInCash(*this);
    return document_->KasayaIslenmesinMi();
}

void TFatura::SetKasayaIslenmesin(bool on) {
    if (on) requirePaidInCash(*this);
    // Turning it off on another type of document raises no error and leaves the option as it was.
    if (isPaidInCash(header())) document_->Secenekler.set(DocumentOption::noCashPosting, on);
}

void TFatura::SetSiralama(std::string_view letter) {
    if (textLength(letter) == 1) switches.Siralama = FirstCharOf(letter, '\0');
}

} // namespace talvoren
