#include "invoice/object/invoice.hpp"

#include "invoice/serials/serial_object.hpp"
#include "invoice/views/header.hpp"
#include "invoice/views/line.hpp"
#include "invoice/views/line_details.hpp"
#include "invoice/views/parameters.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishInvoice(Library& library) {
    library.handedOut<TFatura>("Fatura", "", "A commercial document of any kind")
        .creatable<TFatUst>("FatUst", "{A6CF725C-8E98-4CF1-BBE0-9B9F69A2EC70}", "Its header")
        .creatable<TFatKalem>("FatKalem", "{572EDF3B-8638-40BD-BEB5-03C712C82643}", "One of its lines")
        .handedOut<TKalemDetay>("KalemDetay", "", "The customs details of a line")
        .creatable<TKalemSeri>("KalemSeri", "", "A serial number of a line")
        .creatable<TFatParametre>("FatParametre", "", "The features that a company uses with a kind of document");

    TALVOREN_PUBLISH_ENUM(library, TFaturaTip, ftSFat, ftAFat, ftSIrs, ftAIrs, ftDepo, ftLokalDepo, ftASip, ftSSip,
                          ftAmbarG, ftAmbarC, ftSSIrs, ftSAIrs, ftAlTalep, ftAlTeklif, ftSatTalep, ftSatTeklif,
                          ftSPSIrs, ftSPAIrs);
    TALVOREN_PUBLISH_ENUM(library, TFaturaTipi, ft_Bos, ft_Kapali, ft_Acik, ft_Muhtelif, ft_Iade, ft_ZIade, ft_Ihracat,
                          ft_YurtIci, ft_YurtDisi);
    TALVOREN_PUBLISH_ENUM(library, TAmbarHarTur, htDevir, htDepolar, htUretim, htMuhtelif, htKonsinye);
    TALVOREN_PUBLISH_ENUM(library, TCikisYeri, cyMasrafMer, cyStokKod, cyAnaMalGrp, cyMalGrp, cySerbest);
    TALVOREN_PUBLISH_ENUM(library, TFatUstDegissin, fudDovizFiyati, fudKur, fudFiyat);
    TALVOREN_PUBLISH_ENUM(library, TFatKalemIskTipi, fkitOran, fkitTutar);
}

} // namespace talvoren
