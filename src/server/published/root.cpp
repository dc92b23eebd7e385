/*
 * Publishes the root object and what belongs to no single business area: sessions, shared base
 * objects, record sets, approvals, and the argument objects of several calls. A client's path
 * starts at Kernel, which it can make itself; what is handedOut, such as a company session, comes
 * to it from another object. Argument objects are creatable because the client fills them before a
 * call takes them. The enums after the chain name the choices in those arguments, and what the
 * session's calls are asked and what they answer.
 */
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
    // Order matters to the help texts here. SirketInfo is "One of them" after SirketList, SubeInfo
    // is "One of its branches" after SirketInfo, and CustomPrm and AccountLevels speak of the
    // session of HLVLGlobal above them. Some names also part from their classes: SessionBridge
    // goes out as HLVLGlobal and CustomParameters as CustomPrm. Data2 differs from Data in what it
    // writes: with 2 of 10 fields assigned, a Data2 object writes those 2 and leaves the other 8
    // out.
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

    // vtMSSQL covers both the full server and the embedded database, so this value alone does not
    // tell a client which of them it is on. vtReserved names no server, and a choice made by this
    // enum needs no branch for it.
    TALVOREN_PUBLISH_ENUM(library, TVTTipi, "The kind of a company's database server",
                          {
                              TALVOREN_CONSTANT(vtMSSQL, "SQL Server, and the embedded database"),
                              TALVOREN_CONSTANT(vtReserved, "Kept free"),
                              TALVOREN_CONSTANT(vtOracle, "Oracle"),
                              TALVOREN_CONSTANT(vtAS400, "AS/400"),
                          });
    // otAc differs in kind from the other four: it sets the condition and leaves no record read,
    // so one of the moves has to follow before there are values to look at. A loop over the
    // records opens with otAc, moves with otIlk and goes on with otSonraki.
    TALVOREN_PUBLISH_ENUM(library, TOkumaTipi, "How kayitOku opens or moves",
                          {
                              TALVOREN_CONSTANT(otIlk, "To the first record"),
                              TALVOREN_CONSTANT(otSonraki, "To the next record"),
                              TALVOREN_CONSTANT(otOnceki, "To the record before"),
                              TALVOREN_CONSTANT(otSon, "To the last record"),
                              TALVOREN_CONSTANT(otAc, "Opens the records that meet the condition, and reads none"),
                          });
    // The three belong to one sequence: a ttBaslat is closed by either ttBitir or ttGeriAl, not by
    // both. A path that leaves on an error has to reach ttGeriAl, or the transaction stays open.
    TALVOREN_PUBLISH_ENUM(library, TTransactionTipi, "What KavrinTransaction does",
                          {
                              TALVOREN_CONSTANT(ttBaslat, "Begins a transaction"),
                              TALVOREN_CONSTANT(ttBitir, "Commits it"),
                              TALVOREN_CONSTANT(ttGeriAl, "Rolls it back"),
                          });
    // The last two constants ask no question of their own, since both are asked as htIzle. For a
    // user who may look but not delete, htHepsi therefore gets the same answer as htIzle, and a
    // yes to it does not show that the user may delete. Code that is about to add, change or
    // delete has to ask with htKayit, htDuzelt or htIptal.
    TALVOREN_PUBLISH_ENUM(library, TQVHakTipi, "The right that HakKontrol asks for",
                          {
                              TALVOREN_CONSTANT(htKayit, "To add a record"),
                              TALVOREN_CONSTANT(htDuzelt, "To change one"),
                              TALVOREN_CONSTANT(htIptal, "To delete one"),
                              TALVOREN_CONSTANT(htIzle, "To look at the records"),
                              TALVOREN_CONSTANT(htHakVarMi, "Any right; asked as the right to look"),
                              TALVOREN_CONSTANT(htHepsi, "All rights; asked as the right to look"),
                          });
    // Picks which decimals setting applies to a number, so that a price can have more places than
    // an amount. ndsNone is not a lack of decimals but the general setting. Amounts have three
    // constants, for the plain amount, the foreign currency and the company's currency, and one
    // used for another formats the number by the wrong setting.
    TALVOREN_PUBLISH_ENUM(library, TNDSTip, "A kind of number, for its decimals",
                          {
                              TALVOREN_CONSTANT(ndsNone, "None in particular: the general setting"),
                              TALVOREN_CONSTANT(ndsMiktar, "A quantity"),
                              TALVOREN_CONSTANT(ndsOran, "A rate"),
                              TALVOREN_CONSTANT(ndsTutar, "An amount"),
                              TALVOREN_CONSTANT(ndsDovtutar, "An amount in a foreign currency"),
                              TALVOREN_CONSTANT(ndsFirmaDovTut, "An amount in the company's currency"),
                              TALVOREN_CONSTANT(ndsFiyat, "A price"),
                              TALVOREN_CONSTANT(ndsKur, "An exchange rate"),
                              TALVOREN_CONSTANT(ndsDovFiyat, "A price in a foreign currency"),
                          });
    // This works on top of the number of decimals that a TNDSTip has. At two places, 2.5 is shown
    // as 2.50 under notTamGoster and as 2.5 under notSifirlariGosterme, while 2.25 looks the same
    // under both.
    TALVOREN_PUBLISH_ENUM(library, TQVNDSOndalikTipi, "How a number's decimals are shown",
                          {
                              TALVOREN_CONSTANT(notTamGoster, "All of them"),
                              TALVOREN_CONSTANT(notSifirlariGosterme, "Without the zeros at the end"),
                          });
    // Only lrOK lets the user in without more ado. The check does more than read: by these results
    // it writes the user's row, can lock the user and can find the user removed. lrBlocking and
    // lrBlocked differ in time: the first comes from the failed login that sets the lock, the
    // second from finding it already set. lrDBFailed concerns that write and says nothing about
    // the password, so it should not be shown as a wrong one.
    TALVOREN_PUBLISH_ENUM(library, TQVLoginResult, "What KullaniciKontrol finds of a login",
                          {
                              TALVOREN_CONSTANT(lrOK, "The user may log in"),
                              TALVOREN_CONSTANT(lrDBFailed, "The user's row could not be written"),
                              TALVOREN_CONSTANT(lrInvalidUser, "No such user"),
                              TALVOREN_CONSTANT(lrInvalidPassword, "The password is wrong"),
                              TALVOREN_CONSTANT(lrLoginExpire, "The user was removed for staying away too long"),
                              TALVOREN_CONSTANT(lrBlocked, "The user is locked"),
                              TALVOREN_CONSTANT(lrBlocking, "This failed login locked the user"),
                              TALVOREN_CONSTANT(lrChangePassword, "The password must be changed, or has expired"),
                              TALVOREN_CONSTANT(lrNullPassword, "An empty password is refused"),
                              TALVOREN_CONSTANT(lrBlockedOfChange, "The password was not changed in time"),
                              TALVOREN_CONSTANT(lrInvalidPINCode, "A card login failed"),
                              TALVOREN_CONSTANT(lrPINCodeRequired, "The user must log in with a card and a PIN"),
                          });
    // One value names one cause, so a new password with two failings has only one of them
    // reported, and may be refused again once that is put right. Three results concern old
    // passwords and are easy to confuse: sdYanlisEskiSifre is about the old password typed in as
    // proof, while sdBirOncekiSifre and sdEskiSifre are about the new one repeating the old one or
    // one of the eight before. By sdTekrarlayan, aaa is refused, and aab is not.
    TALVOREN_PUBLISH_ENUM(library, TSifreDegisimSonuc, "What a password change finds",
                          {
                              TALVOREN_CONSTANT(sdOK, "The password is changed"),
                              TALVOREN_CONSTANT(sdEskiSifre, "It is one of the eight before"),
                              TALVOREN_CONSTANT(sdBirOncekiSifre, "It is the old one"),
                              TALVOREN_CONSTANT(sdMinUzunluk, "It is too short"),
                              TALVOREN_CONSTANT(sdYanlisOnaySifre, "The confirmation differs"),
                              TALVOREN_CONSTANT(sdYanlisEskiSifre, "The old password is wrong"),
                              TALVOREN_CONSTANT(sdBoslukVar, "It holds a blank"),
                              TALVOREN_CONSTANT(sdIsimVar, "It holds the user's given name"),
                              TALVOREN_CONSTANT(sdSoyadVar, "It holds the user's surname"),
                              TALVOREN_CONSTANT(sdKullaniciAdiVar, "It holds the user name"),
                              TALVOREN_CONSTANT(sdTekrarlayan, "A character comes three times in a row"),
                              TALVOREN_CONSTANT(sdBaslangicIsaret, "It begins with ! or ?"),
                              TALVOREN_CONSTANT(sdTekrarlayanKul, "It holds three letters of the user name"),
                              TALVOREN_CONSTANT(sdRakamHarfYok, "It lacks a capital or a small letter"),
                              TALVOREN_CONSTANT(sdOzelKarakterYok, "It lacks a digit or a letter"),
                              TALVOREN_CONSTANT(sdBuyukKucukHarfYok, "It lacks a special character"),
                          });
    // Two states mean approved: wfdOnaylanmis, and wfdGecikmis for an approval that came late. A
    // test for the first alone treats a late approval as if it were none. wfdNone is the absence
    // of a state and is not the same as wfdBeklemede, which is an approval still waiting.
    TALVOREN_PUBLISH_ENUM(library, TIsAkisDurum, "The state of an approval",
                          {
                              TALVOREN_CONSTANT(wfdBeklemede, "Waiting"),
                              TALVOREN_CONSTANT(wfdOnaylanmis, "Approved"),
                              TALVOREN_CONSTANT(wfdRed, "Rejected"),
                              TALVOREN_CONSTANT(wfdGecikmis, "Approved late"),
                              TALVOREN_CONSTANT(wfdSilindi, "Deleted"),
                              TALVOREN_CONSTANT(wfdNone, "None"),
                          });
    // Concerns the row that is written and not the decision: a step is told by TIsAkisIslemType
    // and its outcome by TIsAkisDurum. There is no constant for removing a row, although an
    // approval can have the state wfdSilindi.
    TALVOREN_PUBLISH_ENUM(library, TIsAkisDBOpType, "What an approval's record does to its table",
                          {
                              TALVOREN_CONSTANT(wfopInsert, "Adds a row"),
                              TALVOREN_CONSTANT(wfopUpdate, "Changes a row"),
                              TALVOREN_CONSTANT(wfopNone, "Nothing"),
                          });
    // These are the steps a user takes, and there are fewer of them than states. wfproOnay is the
    // one step for approving, whether the state it leads to is wfdOnaylanmis or wfdGecikmis, and
    // no step here stands for wfdSilindi.
    TALVOREN_PUBLISH_ENUM(library, TIsAkisIslemType, "A step of an approval",
                          {
                              TALVOREN_CONSTANT(wfproInsert, "Starts it"),
                              TALVOREN_CONSTANT(wfproOnay, "Approves"),
                              TALVOREN_CONSTANT(wfproRed, "Rejects"),
                              TALVOREN_CONSTANT(wfproNone, "Nothing"),
                          });
    // Goes with the label choice in BarkodBilgi. flYok leaves the price off the label, which is
    // not the same as a price of zero.
    TALVOREN_PUBLISH_ENUM(library, TFiyatListesi, "The prices that labels show",
                          {
                              TALVOREN_CONSTANT(flAlis, "Purchase prices"),
                              TALVOREN_CONSTANT(flSatis, "Sales prices"),
                              TALVOREN_CONSTANT(flYok, "None"),
                          });
    // Narrows the items and leaves the prices to TFiyatListesi; the two are chosen apart, so
    // labels of changed items can show purchase prices, sales prices or none.
    TALVOREN_PUBLISH_ENUM(library, TUpdateKodu, "The items that labels are printed for",
                          {
                              TALVOREN_CONSTANT(ukHepsi, "All of them"),
                              TALVOREN_CONSTANT(ukDegisenler, "Those that have changed"),
                          });
    // Belongs to the arguments in MrpGereksinimPlanOlusturPrm, as do the three enums after it.
    // mptBazTarihi counts from a date, so it has a meaning only together with one.
    TALVOREN_PUBLISH_ENUM(library, TMrpPlanlamaTipi, "How a requirements plan counts time",
                          {
                              TALVOREN_CONSTANT(mptGunluk, "Day by day"),
                              TALVOREN_CONSTANT(mptBazTarihi, "From a base date"),
                          });
    // The two start from different ends: mutTumMamuller from the list of finished products,
    // whether ordered or not, and mutSiparisBakiye from demand. An order for 100 with 60 delivered
    // still asks for 40.
    TALVOREN_PUBLISH_ENUM(library, TMrpUrunTipi, "The products that a requirements plan takes",
                          {
                              TALVOREN_CONSTANT(mutTumMamuller, "All finished products"),
                              TALVOREN_CONSTANT(mutSiparisBakiye, "What open orders ask for"),
                          });
    // Chooses orders by how firm they are. With 3 planned and 2 confirmed, msPlanlanan takes 3,
    // msKesinlesen 2 and msHepsi all 5.
    TALVOREN_PUBLISH_ENUM(library, TMrpSiparis, "The orders that a requirements plan takes",
                          {
                              TALVOREN_CONSTANT(msPlanlanan, "Those planned"),
                              TALVOREN_CONSTANT(msKesinlesen, "Those confirmed"),
                              TALVOREN_CONSTANT(msHepsi, "All of them"),
                          });
    // A revision is kept in a field that the order already has: one of two extra fields or one of
    // ten line notes. The field chosen should be one the company does not use for something else,
    // since a revision and a user's note cannot both be kept in it. Under mrtsHicbiri the revision
    // is not kept at all.
    TALVOREN_PUBLISH_ENUM(library, TMrpRevizyonTutSaha, "Where a requirements plan keeps an order's revision",
                          {
                              TALVOREN_CONSTANT(mrtsHicbiri, "Nowhere"),
                              TALVOREN_CONSTANT(mrtsEkAlan1, "In extra field 1"),
                              TALVOREN_CONSTANT(mrtsEkAlan2, "In extra field 2"),
                              TALVOREN_CONSTANT(mrtsSatirAcik1, "In line note 1"),
                              TALVOREN_CONSTANT(mrtsSatirAcik2, "In line note 2"),
                              TALVOREN_CONSTANT(mrtsSatirAcik3, "In line note 3"),
                              TALVOREN_CONSTANT(mrtsSatirAcik4, "In line note 4"),
                              TALVOREN_CONSTANT(mrtsSatirAcik5, "In line note 5"),
                              TALVOREN_CONSTANT(mrtsSatirAcik6, "In line note 6"),
                              TALVOREN_CONSTANT(mrtsSatirAcik7, "In line note 7"),
                              TALVOREN_CONSTANT(mrtsSatirAcik8, "In line note 8"),
                              TALVOREN_CONSTANT(mrtsSatirAcik9, "In line note 9"),
                              TALVOREN_CONSTANT(mrtsSatirAcik10, "In line note 10"),
                          });
    // Goes with VTGuvenlik, the rule itself. kkGrup and kkKullanici make sense only with the group
    // or user they mean, while kkTumKullanicilar needs no name beside it.
    TALVOREN_PUBLISH_ENUM(library, TKisitKapsami, "Whom a rule of row security binds",
                          {
                              TALVOREN_CONSTANT(kkTumKullanicilar, "All users"),
                              TALVOREN_CONSTANT(kkGrup, "A group"),
                              TALVOREN_CONSTANT(kkKullanici, "One user"),
                          });
}

} // namespace talvoren
