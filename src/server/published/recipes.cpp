/*
 * Publishes the bill of materials, its lines, and the enums that steer how alternatives are used
 * and how an open-recipe analysis is ordered.
 */
#include "production/analysis/open_recipes.hpp"
#include "production/bom/bom_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishRecipes(Library& library) {
    library
        .handedOut<TIReceteAna>("IReceteAna", "{67DF3850-BA11-40A7-B536-74817DC2044F}",
                                "The bill of materials of a product")
        .creatable<TRecete>("Recete", "{3286F586-1545-4516-9473-26A687CE7060}",
                            "A line of a bill of materials; one made here belongs to no list");

    // Take a need of 50 and two alternatives, by priority, with ratios 40 and 60 and stocks 30 and
    // 80. apOranlar gives them 20 and 30, apOncelikler gives the first all 50,
    // aponcelikSirasiStokBakiyesi takes 30 and then 20, and apOncelikSirasiYuzdeYuz passes over
    // the first and takes 50 from the second.
    TALVOREN_PUBLISH_ENUM(library, TAlternatifPolitikalar, "How a line gives way to its alternatives",
                          {
                              TALVOREN_CONSTANT(apHicbiri, "It does not"),
                              TALVOREN_CONSTANT(apOranlar, "To each by its planning ratio"),
                              TALVOREN_CONSTANT(apOncelikler, "To the first by priority"),
                              TALVOREN_CONSTANT(aponcelikSirasiStokBakiyesi, "To their stocks, by priority"),
                              TALVOREN_CONSTANT(apOncelikSirasiYuzdeYuz, "To the first that covers the whole need"),
                          });
    // Planning has the shorter choice: of the policies above, only apHicbiri and apOranlar have a
    // counterpart here, and priorities and stocks have none.
    TALVOREN_PUBLISH_ENUM(library, TAltPolitikaMrp, "How planning shares a line among its alternatives",
                          {
                              TALVOREN_CONSTANT(apmHicbiri, "It does not"),
                              TALVOREN_CONSTANT(apmOranlar, "By their planning ratios"),
                          });
    // With component B at operation 10 and A at operation 20, arbsKodSirasi lists A first and
    // arbsGirisSirasi lists B first.
    TALVOREN_PUBLISH_ENUM(library, TAcikReceteBilesenSirasi, "The order of the components in an open-recipe analysis",
                          {
                              TALVOREN_CONSTANT(arbsKodSirasi, "By their code"),
                              TALVOREN_CONSTANT(arbsGirisSirasi, "By their operation number, as entered"),
                          });
}

} // namespace talvoren
