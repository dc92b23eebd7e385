/*
 * Adds the bill of materials factory to Kernel; the object needs only its session.
 */
#include "server/factories/recipes.hpp"

#include "production/bom/bom_object.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addRecipeFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniReceteAna", make<TIReceteAna>, "Sirket", "The bill of materials of a product");
}

} // namespace talvoren
