/*
 * Ties the fields of a line, its notes and its details to the column names of their tables. Three
 * constant lists hold the pairs and three functions hand them out, so that the readers in
 * line_rows.cpp walk a list instead of naming each column. A value that needs arithmetic, a
 * parameter or another field before it can be used stays out of the lists and is read by code of
 * its own. A field added here must therefore hold the stored value unchanged.
 */
#include "documents/storage/line_rows.hpp"

namespace talvoren {
namespace {

// KalemiVeriKumesindenOku reads this list before anything else, because later steps depend on it:
// STHAR_FTIRSIP tells whether the quantities are parked, L_YEDEK9 gives the parcel link, and
// C_YEDEK6 decides whether a warehouse name is taken. The discounts start at element 2 with
// STHAR_SATISK2 and run to element 6; element 1 comes from STHAR_SATISK, which readFirstDiscount
// has to decode. FIRMA_DOVTUT and FIRMA_DOVMAL are plain here, but for an order or offer the
// loader copies them on into TesMik and TesMFMik. I_YEDEK8 is the number that the movement query
// joins to STOKDP for the warehouse's name.
constexpr RecordColumn<TGnlKalem> lineColumns[] = {
    column<&TGnlKalem::rest, &LineRest::StHar_FtIrSip>("STHAR_FTIRSIP"),
    column<&TGnlKalem::rest, &LineRest::FisNo>("FISNO"),
    column<&TGnlKalem::rest, &LineRest::StHar_Aciklama>("STHAR_ACIKLAMA"),
    column<&TGnlKalem::rest, &LineRest::StHar_CariKod>("STHAR_CARIKOD"),
    column<&TGnlKalem::rest, &LineRest::documentLetter>("C_YEDEK6").orElse(' '),
    column<&TGnlKalem::rest, &LineRest::StHar_BgTip>("STHAR_BGTIP"),
    column<&TGnlKalem::rest, &LineRest::StHar_GCKod>("STHAR_GCKOD"),
    column<&TGnlKalem::rest, &LineRest::StHar_HTur>("STHAR_HTUR"),
    column<&TGnlKalem::Sube_Kodu>("SUBE_KODU"),
    column<&TGnlKalem::Sira>("SIRA"),
    column<&TGnlKalem::rest, &LineRest::Stok_Kodu>("STOK_KODU"),
    column<&TGnlKalem::rest, &LineRest::EXPORTMIK>("EXPORTMIK"),
    column<&TGnlKalem::rest, &LineRest::OLCUBR>("OLCUBR"),
    column<&TGnlKalem::rest, &LineRest::Cevrim>("CEVRIM"),
    column<&TGnlKalem::rest, &LineRest::Depo_Kodu>("DEPO_KODU"),
    column<&TGnlKalem::rest, &LineRest::receivingWarehouse>("I_YEDEK8"),
    column<&TGnlKalem::parcelLink>("L_YEDEK9"),
    column<&TGnlKalem::StHar_BF>("STHAR_BF"),
    column<&TGnlKalem::StHar_NF>("STHAR_NF"),
    column<&TGnlKalem::StHar_IAF>("STHAR_IAF"),
    column<&TGnlKalem::rest, &LineRest::Liste_Fiat>("LISTE_FIAT"),
    column<&TGnlKalem::rest, &LineRest::LISTE_NO>("LISTE_NO"),
    column<&TGnlKalem::rest, &LineRest::StHar_DovTip>("STHAR_DOVTIP"),
    column<&TGnlKalem::StHar_DovFiat>("STHAR_DOVFIAT"),
    column<&TGnlKalem::rest, &LineRest::FIRMA_DOVTIP>("FIRMA_DOVTIP"),
    column<&TGnlKalem::rest, &LineRest::FIRMA_DOVTUT>("FIRMA_DOVTUT"),
    column<&TGnlKalem::rest, &LineRest::FIRMA_DOVMAL>("FIRMA_DOVMAL"),
    column<&TGnlKalem::StHar_KDV>("STHAR_KDV"),
    column<&TGnlKalem::REDMIK>("REDMIK"),
    column<&TGnlKalem::rest, &LineRest::OTVFIYAT>("OTVFIYAT").optional(),
    column<&TGnlKalem::SatIsk>("STHAR_SATISK2", 2),
    column<&TGnlKalem::SatIsk>("STRA_SATISK3", 3),
    column<&TGnlKalem::SatIsk>("STRA_SATISK4", 4),
    column<&TGnlKalem::SatIsk>("STRA_SATISK5", 5),
    column<&TGnlKalem::SatIsk>("STRA_SATISK6", 6),
    column<&TGnlKalem::rest, &LineRest::SatIskTipi>("SATISK#TIP"),
    column<&TGnlKalem::rest, &LineRest::Promasyon_Kodu>("PROMASYON_KODU"),
    column<&TGnlKalem::rest, &LineRest::KOSULKODU>("KOSULKODU"),
    column<&TGnlKalem::rest, &LineRest::StHar_Tarih>("STHAR_TARIH"),
    column<&TGnlKalem::rest, &LineRest::STHAR_TESTAR>("STHAR_TESTAR"),
    column<&TGnlKalem::rest, &LineRest::actualDate>("D_YEDEK10"),
    column<&TGnlKalem::rest, &LineRest::KOSULTARIHI>("KOSULTARIHI"),
    column<&TGnlKalem::rest, &LineRest::FIYATTARIHI>("FIYATTARIHI"),
    column<&TGnlKalem::StHar_OdeGun>("STHAR_ODEGUN"),
    column<&TGnlKalem::rest, &LineRest::StHar_SipNum>("STHAR_SIPNUM"),
    column<&TGnlKalem::Stra_SipKont>("STRA_SIPKONT"),
    column<&TGnlKalem::rest, &LineRest::StHar_Sip_Turu>("STHAR_SIP_TURU"),
    column<&TGnlKalem::rest, &LineRest::IRSALIYE_NO>("IRSALIYE_NO"),
    column<&TGnlKalem::rest, &LineRest::IRSALIYE_TARIH>("IRSALIYE_TARIH"),
    column<&TGnlKalem::rest, &LineRest::Stra_IrsKont>("STRA_IRSKONT"),
    column<&TGnlKalem::rest, &LineRest::AMBAR_KABULNO>("AMBAR_KABULNO"),
    column<&TGnlKalem::rest, &LineRest::BAGLANTI_NO>("BAGLANTI_NO"),
    column<&TGnlKalem::rest, &LineRest::StHar_Kod1>("STHAR_KOD1"),
    column<&TGnlKalem::rest, &LineRest::StHar_Kod2>("STHAR_KOD2"),
    column<&TGnlKalem::rest, &LineRest::Plasiyer_Kodu>("PLASIYER_KODU"),
    column<&TGnlKalem::rest, &LineRest::Proje_Kodu>("PROJE_KODU"),
    column<&TGnlKalem::rest, &LineRest::Muh_Kodu>("MUH_KODU"),
    column<&TGnlKalem::rest, &LineRest::referenceCode>("S_YEDEK1"),
    column<&TGnlKalem::rest, &LineRest::extraText>("S_YEDEK2"),
    column<&TGnlKalem::rest, &LineRest::EKALAN_NEDEN>("EKALAN_NEDEN"),
    column<&TGnlKalem::rest, &LineRest::EKALAN>("EKALAN"),
    column<&TGnlKalem::rest, &LineRest::EKALAN1>("EKALAN1"),
    column<&TGnlKalem::rest, &LineRest::REDNEDEN>("REDNEDEN"),
    column<&TGnlKalem::rest, &LineRest::ECZA_FAT_TIP>("ECZA_FAT_TIP"),
    column<&TGnlKalem::rest, &LineRest::EXPORTTYPE>("EXPORTTYPE"),
    column<&TGnlKalem::rest, &LineRest::UPDATE_KODU>("UPDATE_KODU"),
    column<&TGnlKalem::rest, &LineRest::OnayTipi>("ONAYTIPI"),
    column<&TGnlKalem::rest, &LineRest::OnayNum>("ONAYNUM"),
};

// The keys Sube_Kodu, BgTip, FatNo, CKod and SiraNo are left out because the line itself has their
// values; SatirAciklamaOku puts them in its condition instead. A record filled from this list
// holds just the content, so a row with keys but no content leaves it empty and it can be dropped.
constexpr RecordColumn<SatirAciklamaKaydi> noteColumns[] = {
    column<&SatirAciklamaKaydi::ACIKLAMA>("ACIKLAMA#"),  column<&SatirAciklamaKaydi::S_YEDEK>("S_YEDEK#"),
    column<&SatirAciklamaKaydi::F_YEDEK5>("F_YEDEK5"),   column<&SatirAciklamaKaydi::F_YEDEK6>("F_YEDEK6"),
    column<&SatirAciklamaKaydi::F_YEDEK7>("F_YEDEK7"),   column<&SatirAciklamaKaydi::F_YEDEK8>("F_YEDEK8"),
    column<&SatirAciklamaKaydi::I_YEDEK9>("I_YEDEK9"),   column<&SatirAciklamaKaydi::I_YEDEK10>("I_YEDEK10"),
    column<&SatirAciklamaKaydi::G_YEDEK11>("G_YEDEK11"),
};

// TABLOTIPI, INCKEYNO and REFINCKEYNO are left out because KalemDetayOku sets them itself: the
// first and the last from the line, the middle one from the row. S_YEDEK# is a column name of the
// notes as well, and it is the record type of the list that keeps the two apart.
constexpr RecordColumn<KalemDetayKaydi> detailColumns[] = {
    column<&KalemDetayKaydi::STHAR_STISIM>("STHAR_STISIM"),
    column<&KalemDetayKaydi::STHAR_GTIP>("STHAR_GTIP"),
    column<&KalemDetayKaydi::DIIBNO>("DIIBNO"),
    column<&KalemDetayKaydi::STHAR_DOVNF>("STHAR_DOVNF"),
    column<&KalemDetayKaydi::STHAR_TEVKIFAT>("STHAR_TEVKIFAT"),
    column<&KalemDetayKaydi::STHAR_FOB>("STHAR_FOB"),
    column<&KalemDetayKaydi::STHAR_CIF>("STHAR_CIF"),
    column<&KalemDetayKaydi::STHAR_HESFIYAT1>("STHAR_HESFIYAT1"),
    column<&KalemDetayKaydi::STHAR_HESFIYAT2>("STHAR_HESFIYAT2"),
    column<&KalemDetayKaydi::BRUTKG>("BRUTKG"),
    column<&KalemDetayKaydi::NETKG>("NETKG"),
    column<&KalemDetayKaydi::EKBILGI1>("EKBILGI1"),
    column<&KalemDetayKaydi::EKBILGI2>("EKBILGI2"),
    column<&KalemDetayKaydi::C_YEDEK>("C_YEDEK#"),
    column<&KalemDetayKaydi::B_YEDEK>("B_YEDEK#"),
    column<&KalemDetayKaydi::S_YEDEK>("S_YEDEK#"),
    column<&KalemDetayKaydi::I_YEDEK>("I_YEDEK#"),
    column<&KalemDetayKaydi::F_YEDEK>("F_YEDEK#"),
    column<&KalemDetayKaydi::D_YEDEK>("D_YEDEK#"),
    column<&KalemDetayKaydi::MENSEI>("MENSEI").optional(),
    column<&KalemDetayKaydi::GUMRUKVERGIORAN>("GUMRUKVERGIORAN").optional(),
    column<&KalemDetayKaydi::REJIMKODU>("REJIMKODU").optional(),
};

} // namespace

// The array behind the result is constant and lives as long as the program, so a caller may hold
// on to it.
RecordColumns<TGnlKalem> plainLineColumns() {
    return lineColumns;
}

// These columns do not identify a row; openLineNotes names the five keys that go with them.
RecordColumns<SatirAciklamaKaydi> lineNoteColumns() {
    return noteColumns;
}

// A details row is identified by branch, TabloTipi and REFINCKEYNO, which openLineDetails names as
// its keys.
RecordColumns<KalemDetayKaydi> lineDetailColumns() {
    return detailColumns;
}

} // namespace talvoren
