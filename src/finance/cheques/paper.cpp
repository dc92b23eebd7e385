/*
 * Maps a paper between its database row, the Paper struct and the automation class TCekSenet. One
 * table of columns serves both sides: EvrakSatiriYukle loads a row with it, and staticClass
 * publishes the same members to automation. The IBAN alone is published separately, so that its
 * setter can check the value.
 */
#include "finance/cheques/paper.hpp"

#include "core/data/record_table.hpp"
#include "finance/cheques/iban.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

// Each entry pairs a column with a member, followed by the number and the description under which
// automation shows it. Clients may be bound to a number, so existing ones should neither change
// nor be reused. IBANNO has no number here: it is loaded like the others but published in
// staticClass. Column and member names can differ: Yedek3 fills lastCollected and Yedek5
// partialState, by which the slip deletion recognises a note collected in part.
const RecordTable<Paper>& paperFields() {
    static const RecordTable<Paper> table{
        {"Sube_Kodu", &Paper::Sube_Kodu, 401, "The branch; a save sets the session's"},
        {"SC_NO", &Paper::SC_NO, 402, "The paper's number"},
        {"SC_GIRTRH", &Paper::SC_GIRTRH, 403, "The day it entered the portfolio"},
        {"VADETRH", &Paper::VADETRH, 404, "The due date"},
        {"SC_CIKTRH", &Paper::SC_CIKTRH, 405, "The day it was given out"},
        {"SC_ODETRH", &Paper::SC_ODETRH, 406, "The day of payment"},
        {"SC_VERENK", &Paper::SC_VERENK, 407, "The giver's account; for our own cheques also a bank account"},
        {"SC_ABORCLU", &Paper::SC_ABORCLU, 408, "The principal debtor's name"},
        {"AS_C", &Paper::AS_C, 409, "A drawn by the giver, C endorsed by it"},
        {"SC_VERILENK", &Paper::SC_VERILENK, 410, "The receiver: a current, bank or ledger account"},
        {"SC_VERYCM", &Paper::SC_VERYCM, 411, "E given to a current or bank account, H to a ledger account"},
        {"SC_BANKNO", &Paper::SC_BANKNO, 412, "The bank's number"},
        {"SC_SONDUR", &Paper::SC_SONDUR, 413, "B waiting, O paid"},
        {"SC_YERI", &Paper::SC_YERI, 414, "P in the portfolio, C given to an account, T at collection, E collateral"},
        {"RAPOR_KODU", &Paper::RAPOR_KODU, 415, "Its first character is the report code of the account movement"},
        {"Tutar", &Paper::Tutar, 416, "The amount; in a partial collection, the collected part"},
        {"KURFARKI", &Paper::KURFARKI, 417, "The exchange differences so far"},
        {"SC_ALB_NO", &Paper::SC_ALB_NO, 418, "The slip that received it"},
        {"SC_VERB_NO", &Paper::SC_VERB_NO, 419, "The slip that gave it out"},
        {"YERI", &Paper::YERI, 420, "The place of payment"},
        {"C_NUMARA", &Paper::C_NUMARA, 421, "The number printed on it"},
        {"Update_Kodu", &Paper::Update_Kodu, 422, "X after a save"},
        {"DOVTIP", &Paper::DOVTIP, 423, "The currency; 0 is the local one"},
        {"DOVTUT", &Paper::DOVTUT, 424, "The amount in that currency"},
        {"GIRILDIGIYER", &Paper::GIRILDIGIYER, 425, "Where it was entered; 2 after a save"},
        {"Firmadovtut", &Paper::Firmadovtut, 426, "The amount before the first partial collection"},
        {"Firmadovtip", &Paper::Firmadovtip, 427, "The company's currency; 0 after a save"},
        {"CEKSERI", &Paper::CEKSERI, 428, "The cheque's series"},
        {"Plasiyer_Kodu", &Paper::Plasiyer_Kodu, 429, "The sales representative"},
        {"PLASIYER_TARIH", &Paper::PLASIYER_TARIH, 430, "The sales representative's date"},
        {"RAP_KOD", &Paper::RAP_KOD, 431, "The second report code of the account movement"},
        {"GIRIS_BORDRO", &Paper::GIRIS_BORDRO, 432, "E once the receiving slip is posted to the ledger"},
        {"CIKIS_BORDRO", &Paper::CIKIS_BORDRO, 433, "E once the giving slip is posted to the ledger"},
        {"Yedek1", &Paper::Yedek1, 434, "Spare"},
        {"Yedek2", &Paper::Yedek2, 435, "Spare"},
        {"Yedek3", &Paper::lastCollected, 436, "The part that was collected last"},
        {"Yedek4", &Paper::lastPaymentRate, 437, "The rate of the last payment"},
        {"Yedek5", &Paper::partialState, 438, "E collected in part, H closed by its parts"},
        {"Yedek6", &Paper::Yedek6, 439, "Spare"},
        {"Yedek8", &Paper::Yedek8, 440, "Spare"},
        {"Yedek7", &Paper::Yedek7, 441, "Spare"},
        {"Yedek9", &Paper::Yedek9, 442, "Spare"},
        {"Yedek10", &Paper::Yedek10, 443, "Spare"},
        {"Proje_Kodu", &Paper::Proje_Kodu, 444, "The project"},
        {"KayitYapanKul", &Paper::KayitYapanKul, 445, "Who created it"},
        {"KayitTarihi", &Paper::KayitTarihi, 446, "When it was created"},
        {"DuzeltmeYapanKul", &Paper::DuzeltmeYapanKul, 447, "Who changed it last"},
        {"DuzeltmeTarihi", &Paper::DuzeltmeTarihi, 448, "When it was changed last"},
        {"OnayTipi", &Paper::OnayTipi, 449, "The approval type of the receiving slip"},
        {"OnayNum", &Paper::OnayNum, 450, "Its approval number"},
        {"VONAYNUM", &Paper::VONAYNUM, 451, "The approval number of the giving slip"},
        {"VONAYTIPI", &Paper::VONAYTIPI, 452, "Its approval type"},
        {"KasaKodu", &Paper::KasaKodu, 301, "The cash box of a partial collection"},
        {"CEK_SUBE", &Paper::CEK_SUBE, 302, "The branch of the drawee bank"},
        {"CEK_IL", &Paper::CEK_IL, 303, "Its province"},
        {"CEK_ILCE", &Paper::CEK_ILCE, 304, "Its district"},
        {"IBANNO", &Paper::IBANNO},
        {"YEDEK11", &Paper::YEDEK11, 306, "Spare"},
        {"Aciklama1", &Paper::Aciklama1, 307, "A description"},
        {"Aciklama2", &Paper::Aciklama2, 308, "A description"},
        {"ACIKLAMA3", &Paper::ACIKLAMA3, 309, "A description"},
    };
    return table;
}

} // namespace

Paper EvrakSatiriYukle(const TXKavSet& row) {
    Paper paper;
    // Does not ask for MissingColumns::skip as the cards do; the slip code passes rows of a select
    // *, which bring the whole table.
    paperFields().load(row, paper);
    // Dates that are unset after the load all become the default DateTime, so later code meets a
    // single empty value. A new date member has to be added to this list by hand.
    for (auto* date : {&paper.SC_GIRTRH, &paper.VADETRH, &paper.SC_CIKTRH, &paper.SC_ODETRH, &paper.PLASIYER_TARIH,
                       &paper.Yedek10, &paper.KayitTarihi, &paper.DuzeltmeTarihi, &paper.YEDEK11})
        if (!date->isSet()) *date = {};
    return paper;
}

// The description is built once, at first use, and shared by all objects. The call to record names
// the member that holds the data, because the field table points into Paper and not into
// TCekSenet.
const Class& TCekSenet::staticClass() {
    // Property 305 takes the place that IBANNO leaves open in the field table: reading returns the
    // stored text, writing goes through SetIBANNO.
    static const Class table = Class::of<TCekSenet>("ICekSenet", "{F98A346E-9B8B-47C9-928F-6CC3121063BC}")
                                   .inherits<TMerkez>()
                                   .record(&TCekSenet::paper)
                                   .fields(paperFields())
                                   .property(
                                       305, "IBANNO", [](TCekSenet& self) { return self.paper.IBANNO; },
                                       &TCekSenet::SetIBANNO, "Empty, or a valid IBAN")
                                   .build();
    return table;
}

// A refused text raises an error before the assignment, so the old IBAN stays. A blank text passes
// the check and clears it. EvrakSatiriYukle fills the member directly, so the check runs on
// assignment through automation and not on loading.
void TCekSenet::SetIBANNO(const std::string& iban) {
    if (!IBANGecerliMi(iban))
        HataVer(ErrorCode::valueNotAllowed, "Geçersiz IBAN numarası", "Lütfen geçerli bir IBAN numarası giriniz.");
    // The check trims as well, so the text stored is exactly the one that was checked.
    paper.IBANNO = trim(iban);
}

} // namespace talvoren
