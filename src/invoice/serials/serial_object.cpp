/*
 * Describes a serial entry to automation clients by binding names to the fields of the copy that
 * the object holds. Changing a field therefore leaves the invoice's list alone.
 */
#include "invoice/serials/serial_object.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren {

const Class& TKalemSeri::staticClass() {
    // Built at the first call and shared by all objects of the class.
    static const Class table =
        Class::of<TKalemSeri>("IKalemSeri")
            .record(&TKalemSeri::entry_)
            .field("Seri1", &TSeriObj::Seri1, "The serial number")
            .field("Seri2", &TSeriObj::Seri2, "A second one")
            .field("Aciklama1", &TSeriObj::Aciklama1, "A note")
            .field("Aciklama2", &TSeriObj::Aciklama2, "A second one")
            .field("Miktar", &TSeriObj::Miktar, "The quantity that carries it")
            .field("HareketTip", &TSeriObj::HareketTip, "Kept by 1 the receiving warehouse, 2 the line's own, 3 both")
            .build();
    return table;
}

} // namespace talvoren
