/*
 * Lists the columns of a ledger account's two tables and publishes them as the interfaces behind
 * TMuPlan's basic and extra values. The code that checks accounts reaches these fields by name
 * through accessors such as text and integer, so a renamed column or changed kind here must be
 * matched there. There is no logic beyond the tables.
 */
#include "masterdata/chart/ledger_account.hpp"

namespace talvoren {
namespace {

using enum FieldKind;

// The names are more than labels: TMuPlan's checks look up Agm, Calis_Tip, Hs_Grkod and others by
// them. Some lookups are spelled in another case, such as YEDEK5 for Yedek5, and so rely on case
// being ignored. Yedek5 and Yedek6 are switches in use despite their names, and are taken from the
// main account when blank.
constexpr FieldSpec basicFields[] = {
    {301, "Sube_Kodu", smallInteger, "Branch; a new row takes the session's"},
    {302, "ISLETME_KODU", smallInteger, "Plant; a new row takes the session's"},
    {303, "Hesap_Kodu", text, "Account code"},
    {304, "Agm", text, "A main, G intermediate, M takes postings"},
    {305, "Hs_Adi", text, "Name"},
    {306, "Hs_Yd_Adi", text, "Name in a foreign language"},
    {307, "Hs_Grkod", text, "Group; by default the code's first two characters"},
    {308, "Olcu_Birim", text, "Unit of measure"},
    {309, "Hs_Blkz", text, "Statement class: A, P, G, I or N"},
    {310, "Calis_Tip", text, "Usual side: B debit, A credit"},
    {311, "Calis_Bag", text, "Link: E, H, F or none"},
    {312, "DOVIZLIMI", text, "E when kept in a foreign currency, else H"},
    {313, "DOVIZ_TIPI", smallInteger, "Currency number"},
    {314, "Hesaplamaturu", text, "Way of calculation: K, O or V"},
    {315, "Dovizkontrol", text, "Currency check"},
    {316, "Update_Kodu", text, "X marks a changed record"},
    {317, "RefKodlu_Calis", text, "Works with reference codes"},
    {318, "Yedek1", text, "Spare"},
    {319, "Yedek2", text, "Spare"},
    {320, "Yedek3", real, "Spare"},
    {321, "Yedek4", real, "Spare"},
    {322, "Yedek5", text, "E when the account is inflation-adjusted, else H"},
    {323, "Yedek6", text, "E for a monetary account, else H"},
    {324, "Yedek7", smallInteger, "Spare"},
    {325, "Yedek8", smallInteger, "Spare"},
    {326, "Yedek9", integer, "Spare"},
    {327, "KayitYapanKul", text, "User who created the row"},
    {328, "KayitTarihi", date, "Date of creation"},
    {329, "DuzeltmeYapanKul", text, "User who last changed the row"},
    {330, "DuzeltmeTarihi", date, "Date of the last change"},
    {331, "OnayTipi", text, "Approval type"},
    {332, "OnayNum", integer, "Approval number"},
    {333, "Enf_Fark_HesKod", text, "Account of inflation differences"},
};

// Several names occur in both tables with different meanings: Yedek5 and Yedek6 are plain spares
// here. Kod decides whether this row is written at all. Member numbers stay with their fields, as
// clients may bind by them.
constexpr FieldSpec extraFields[] = {
    {201, "Kod", text, "Account code"},
    {202, "KayitTarihi", date, "Date of creation"},
    {203, "KayitYapanKul", text, "User who created the row"},
    {204, "DuzeltmeTarihi", date, "Date of the last change"},
    {205, "Kull1N", real, "User-defined number 1"},
    {206, "Kull2N", real, "User-defined number 2"},
    {207, "Kull3N", real, "User-defined number 3"},
    {208, "Kull4N", real, "User-defined number 4"},
    {209, "Kull5N", real, "User-defined number 5"},
    {210, "Kull6N", real, "User-defined number 6"},
    {211, "Kull7N", real, "User-defined number 7"},
    {212, "Kull8N", real, "User-defined number 8"},
    {213, "Kull1S", text, "User-defined text 1"},
    {214, "Kull2S", text, "User-defined text 2"},
    {215, "Kull3S", text, "User-defined text 3"},
    {216, "Kull4S", text, "User-defined text 4"},
    {217, "Kull5S", text, "User-defined text 5"},
    {218, "Kull6S", text, "User-defined text 6"},
    {219, "Kull7S", text, "User-defined text 7"},
    {220, "Kull8S", text, "User-defined text 8"},
    {221, "Yedek1", text, "Spare"},
    {222, "Yedek2", text, "Spare"},
    {223, "Yedek3", real, "Spare"},
    {224, "Yedek4", real, "Spare"},
    {225, "Yedek5", text, "Spare"},
    {226, "Yedek6", text, "Spare"},
    {227, "Yedek7", smallInteger, "Spare"},
    {228, "Yedek8", smallInteger, "Spare"},
    {229, "Yedek9", integer, "Spare"},
    {230, "DuzeltmeYapanKul", text, "User who last changed the row"},
};

} // namespace

// The header's `extern` declaration gives this constant external linkage; without that include it
// would be private to this file and the alias there would not link. The GUID is the interface's
// identity for clients and must stay as it is.
const FieldInterface IMuplanTemelBilgi{"IMuplanTemelBilgi", "{25BA63EC-363F-4282-A533-13F7691ECA7F}", basicFields};
const FieldInterface IMuplanEkBilgi{"IMuplanEkBilgi", "{E8730C27-40DE-416E-B214-719FEEA38C6D}", extraFields,
                                    FieldInterface::Parent::none};

} // namespace talvoren
