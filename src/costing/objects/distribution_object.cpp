/*
 * Exposes the making of the monthly distribution voucher to automation clients. Most inputs go
 * straight into the worker's fields, while voucher and slip numbers pass through setters that
 * bring them to a fixed width. Calistir comes from the base class, which also makes the worker
 * within the session, so the setters can rely on it.
 */
#include "costing/objects/distribution_object.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

using Self = TDagFisOlus;
using Worker = TKavXDagFis;

// At equal width, texts sort in the order of their numbers: padded, 9 comes before 10, which it
// would not as plain text.
constexpr int numberWidth = 15;

// "123" becomes "000000000000123", and an empty number becomes fifteen zeros.
std::string filled(const std::string& number) {
    return PadLeft(number, numberWidth, '0');
}

// An empty number leaves the bound as it was, so a client cannot clear a bound by setting it to an
// empty text.
void keepUnlessEmpty(std::string& bound, const std::string& number) {
    if (!number.empty()) bound = filled(number);
}

void addInputs(ClassBuilder<Self>& table) {
    // Reading a number back gives the padded form, not the text the client set.
    table.record(&Self::worker)
        .field(401, "FisTarih", &Worker::FisTarih, "The voucher's date; its month is shared out")
        .property(
            402, "Fisno", [](Self& self) { return self.worker().Fisno; }, &Self::SetFisno, "The voucher's number")
        .field(403, "BasIslemSiraNo", &Worker::BasIslemSiraNo, "The lowest definition number")
        .field(404, "BitIslemSiraNo", &Worker::BitIslemSiraNo, "The highest definition number")
        .property(
            405, "BasDagFisNo", [](Self& self) { return self.worker().BasDagFisNo; }, &Self::SetBasDagFisNo,
            "The lowest distribution slip")
        .property(
            406, "BitDagFisNo", [](Self& self) { return self.worker().BitDagFisNo; }, &Self::SetBitDagFisNo,
            "The highest distribution slip")
        .field(407, "FisAciklama", &Worker::FisAciklama, "The lines' description")
        .field(408, "DagitimTuru", &Worker::DagitimTuru, "By percentage or by quantity")
        .field(409, "ProjeKoduKontYapilsin", &Worker::ProjeKoduKontYapilsin, "Balances and lines by project");
}

} // namespace

const Class& TDagFisOlus::staticClass() {
    static const Class table =
        Class::of<Self>("IDagFisOlus", "{4280F406-C49B-4C91-864B-F9DD262744FF}")
            .inherits<TData>()
            .with(addInputs)
            .method(410, "Calistir", &Self::Calistir, "Writes the month's distribution voucher, all or none")
            .build();
    return table;
}

TDagFisOlus::TDagFisOlus(TKernel& kernel, TSirket& sirket)
    : CostRunObject{kernel, sirket, {.ModulNo = 12, .ProgramNo = 23}} {}

// Unlike the slip bounds, an empty number is not passed over here: it sets the voucher number to
// fifteen zeros.
void TDagFisOlus::SetFisno(const std::string& number) {
    worker().Fisno = filled(number);
}

void TDagFisOlus::SetBasDagFisNo(const std::string& number) {
    keepUnlessEmpty(worker().BasDagFisNo, number);
}

void TDagFisOlus::SetBitDagFisNo(const std::string& number) {
    keepUnlessEmpty(worker().BitDagFisNo, number);
}

} // namespace talvoren
