#include "server/sirket.hpp"

#include "server/not_built.hpp"

namespace talvoren {

const Class& Sirket::staticClass() {
    static const Class table =
        Class::of<Sirket>("ISirket", TSirket::staticClass().interfaceId())
            .inherits<TSirket>()

            .with(notBuilt<Sirket>({"Bakiye_Getir"}))

            .with(notBuilt<Sirket>({"EntegrasyonEskiKayitlar", "EntegrasyonParametreleri"}))

            .with(notBuilt<Sirket>({"StokHareketKontrol"}))

            .with(notBuilt<Sirket>({"DurvekCommonQuery", "GetQueryConnection"}))

            .with(notBuilt<Sirket>({"StokKoduDegistir", "CariKoduDegistir", "F2Rehber", "OzelRehber", "GenelRehber",
                                    "ResimGetir", "KantardanSayiOku", "QLRSihirbaziniAc", "QLRRaporCalistir",
                                    "QLROnSorgu", "QLPRaporGetir", "EPostaGonder", "PortletCiz",
                                    "ReceteStokBaglantiOlustur", "AcikReceteAnaliziCalistir"}))
            .build();
    return table;
}

} // namespace talvoren
