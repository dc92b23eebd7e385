#include "core/session/bridge.hpp"
#include "root/arguments/export_closing.hpp"
#include "root/arguments/label_filter.hpp"
#include "root/arguments/password_request.hpp"
#include "root/arguments/production_posting.hpp"
#include "root/arguments/requirements_plan.hpp"
#include "root/arguments/row_security.hpp"
#include "root/objects/data2.hpp"
#include "root/records/pictures.hpp"
#include "root/records/record_set.hpp"
#include "root/session/company_list.hpp"
#include "root/session/session_parameters.hpp"
#include "root/workflow/approval_object.hpp"
#include "server/kernel.hpp"
#include "server/published/areas.hpp"
#include "server/sirket.hpp"

namespace talvoren {

void publishRoot(Library& library) {
    library.creatable<Kernel>("Kernel", "{65EB3876-89FF-459F-BF24-02E8DD7F2DB2}", "The root: makes every other object")
        .handedOut<Sirket>("Sirket", "{06620582-A09A-4A53-A64A-D19A4A58FAE8}", "A company session")
        .creatable<TKavrinHata>("KavrinHata", "{BF83371B-B845-444D-99E3-13175CB9E743}", "The last error")
        .handedOut<TMerkez>("Merkez", "{468A9900-22D4-425F-BEC6-A2B1E07DB661}", "What all of a kernel's objects have")
        .handedOut<TData>("Data", "{D4367994-2C38-4CBA-BAF7-3CCA0A4C05ED}", "What all business objects have")
        .handedOut<TData2>("Data2", "{D90481CA-F1D2-48E0-9A8C-1B73D70C3AAD}", "One that writes only assigned fields")
        .handedOut<TSirketParametreler>("SirketParametreler", "{5C9CD8E6-B66D-4A96-A6DC-A5E5FD7E25AB}",
                                        "A company's optional applications")
        .handedOut<TKavRS>("KavRS", "{F5E9F410-EF12-4F99-8E62-876771DA5ECA}", "A record set for free SQL")
        .handedOut<TKavField>("KavField", "{4BB66270-AA5E-4587-BA86-32FD48018842}", "A field of a record set")
        .creatable<TSirketList>("SirketList", "{19FADF2C-3F2D-478A-BFF5-3D74D9140906}", "The companies on the server")
        .creatable<TSirketInfo>("SirketInfo", "{B6F26AF0-8D6C-441E-8EEC-3D1C3ADDF833}", "One of them")
        .creatable<TSubeInfo>("SubeInfo", "{45DE3BBF-42FD-46A9-9AAF-E154B4C97977}", "One of its branches")
        .creatable<TYeniSifreBilgi>("YeniSifreBilgi", "{97AB75D2-7ED2-4F48-8AAB-3FDE017CFEE6}",
                                    "The arguments of a password change")
        .handedOut<TWFTObject>("WFTObject", "{4EACBCD3-7076-4ADC-B3AD-534BCC3BC319}", "An approval")
        .handedOut<TKavResim>("KavResim", "{59B895E9-5EDF-45D2-B61C-4BE8C66C928F}", "The pictures of a master record")
        .creatable<TVTGuvenlik>("VTGuvenlik", "{A480683D-BBBB-4B8B-906D-C4EB4E0B6096}", "A rule of row security")
        .creatable<TUretSonEnteg>("UretSonEnteg", "{32E0D9D6-5DA8-4596-838F-F6210B2DFDE8}",
                                  "A range of production slips")
        .creatable<TBarkodBilgi>("BarkodBilgi", "{E8583E7C-8B99-4027-97C0-0617FB20F087}", "A choice of labels")
        .creatable<TMrpGereksinimPlanOlusturPrm>("MrpGereksinimPlanOlusturPrm",
                                                 "{5E2B4DE6-D080-4FD1-9FE4-5827BB2A050F}",
                                                 "The arguments of a requirements plan")
        .creatable<TIhracatKapatmaBilgi>("IhracatKapatmaBilgi", "{7F2D71AD-9FCC-4032-A427-8AD30CB7929B}",
                                         "The arguments of an export closing")
        .handedOut<SessionBridge>("HLVLGlobal", "", "A session's values, as the suite's programs see them")
        .handedOut<CustomParameters>("CustomPrm", "", "Its custom program parameters")
        .handedOut<AccountLevels>("AccountLevels", "", "How its account codes are divided into levels");

    TALVOREN_PUBLISH_ENUM(library, TVTTipi, vtMSSQL, vtReserved, vtOracle, vtAS400);
    TALVOREN_PUBLISH_ENUM(library, TOkumaTipi, otIlk, otSonraki, otOnceki, otSon, otAc);
    TALVOREN_PUBLISH_ENUM(library, TTransactionTipi, ttBaslat, ttBitir, ttGeriAl);
    TALVOREN_PUBLISH_ENUM(library, TQVHakTipi, htKayit, htDuzelt, htIptal, htIzle, htHakVarMi, htHepsi);
    TALVOREN_PUBLISH_ENUM(library, TNDSTip, ndsNone, ndsMiktar, ndsOran, ndsTutar, ndsDovtutar, ndsFirmaDovTut,
                          ndsFiyat, ndsKur, ndsDovFiyat);
    TALVOREN_PUBLISH_ENUM(library, TQVNDSOndalikTipi, notTamGoster, notSifirlariGosterme);
    TALVOREN_PUBLISH_ENUM(library, TQVLoginResult, lrOK, lrDBFailed, lrInvalidUser, lrInvalidPassword, lrLoginExpire,
                          lrBlocked, lrBlocking, lrChangePassword, lrNullPassword, lrBlockedOfChange, lrInvalidPINCode,
                          lrPINCodeRequired);
    TALVOREN_PUBLISH_ENUM(library, TSifreDegisimSonuc, sdOK, sdEskiSifre, sdBirOncekiSifre, sdMinUzunluk,
                          sdYanlisOnaySifre, sdYanlisEskiSifre, sdBoslukVar, sdIsimVar, sdSoyadVar, sdKullaniciAdiVar,
                          sdTekrarlayan, sdBaslangicIsaret, sdTekrarlayanKul, sdRakamHarfYok, sdOzelKarakterYok,
                          sdBuyukKucukHarfYok);
    TALVOREN_PUBLISH_ENUM(library, TIsAkisDurum, wfdBeklemede, wfdOnaylanmis, wfdRed, wfdGecikmis, wfdSilindi, wfdNone);
    TALVOREN_PUBLISH_ENUM(library, TIsAkisDBOpType, wfopInsert, wfopUpdate, wfopNone);
    TALVOREN_PUBLISH_ENUM(library, TIsAkisIslemType, wfproInsert, wfproOnay, wfproRed, wfproNone);
    TALVOREN_PUBLISH_ENUM(library, TFiyatListesi, flAlis, flSatis, flYok);
    TALVOREN_PUBLISH_ENUM(library, TUpdateKodu, ukHepsi, ukDegisenler);
    TALVOREN_PUBLISH_ENUM(library, TMrpPlanlamaTipi, mptGunluk, mptBazTarihi);
    TALVOREN_PUBLISH_ENUM(library, TMrpUrunTipi, mutTumMamuller, mutSiparisBakiye);
    TALVOREN_PUBLISH_ENUM(library, TMrpSiparis, msPlanlanan, msKesinlesen, msHepsi);
    TALVOREN_PUBLISH_ENUM(library, TMrpRevizyonTutSaha, mrtsHicbiri, mrtsEkAlan1, mrtsEkAlan2, mrtsSatirAcik1,
                          mrtsSatirAcik2, mrtsSatirAcik3, mrtsSatirAcik4, mrtsSatirAcik5, mrtsSatirAcik6,
                          mrtsSatirAcik7, mrtsSatirAcik8, mrtsSatirAcik9, mrtsSatirAcik10);
    TALVOREN_PUBLISH_ENUM(library, TKisitKapsami, kkTumKullanicilar, kkGrup, kkKullanici);
}

} // namespace talvoren
