/*
 * Builds the conditions and keys that identify vouchers and their lines, and ties VoucherLine to
 * the columns of DEKOTRA. A line's key is its voucher's key followed by line number, side and
 * code, so it has to be renewed whenever one of these changes. One table of fields serves both
 * reading and writing, which keeps the two in step: a new column needs a member and an entry in
 * that table.
 */
#include "finance/vouchers/line/record.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

constexpr int seriesWidth = 2;
constexpr int numberWidth = 8;
constexpr int lineNumberWidth = 5;

} // namespace

// The branch is the session's at the moment of the call. Rows of another branch with the same
// series and number are not found.
SqlText VoucherNumber::condition() const {
    return sql("SUBE_KODU = {} AND SERI_NO = {} AND DEKONT_NO = {}", session().GetSubeKodu(), series, number);
}

std::string VoucherNumber::key() const {
    return ModulNoMetni() + "$" + branchDigits(session().GetSubeKodu()) + PadLeft(series, seriesWidth) +
           PadLeft(std::to_string(number), numberWidth, '0');
}

void VoucherLine::EntRefKeyYenile() {
    Entegrefkey = trim(voucher().key() + PadLeft(std::to_string(Sira_No), lineNumberWidth, '0') + C_M + Kod);
}

// Some columns have a member with a different name: Yedek3, Yedek4, Yedek5 and Yedek9 hold the VAT
// amount, the withholding, the levy and the entry branch. Inserts and updates run through the
// whole table except IncKeyNo, so an entry added here is also written to the database.
const RecordTable<VoucherLine>& voucherLineFields() {
    static const RecordTable<VoucherLine> table{
        {"Sube_Kodu", &VoucherLine::Sube_Kodu, 401, "Branch; a new line takes the session's"},
        {"IncKeyNo", &VoucherLine::IncKeyNo, 402, "Row number; after saving an account's line, that of its movement"},
        {"Seri_No", &VoucherLine::Seri_No, 403, "Series"},
        {"Dekont_No", &VoucherLine::Dekont_No, 404, "Voucher number; 0 asks for a new one"},
        {"Sira_No", &VoucherLine::Sira_No, 405, "Line number, given when the line is saved"},
        {"Fisno", &VoucherLine::Fisno, 406, "Receipt number"},
        {"Tarih", &VoucherLine::Tarih, 407, "Date"},
        {"ValorTrh", &VoucherLine::ValorTrh, 408, "Value date"},
        {"ValorGun", &VoucherLine::ValorGun, 409, "Days from the value date to the due date"},
        {"C_M", &VoucherLine::C_M},
        {"Kod", &VoucherLine::Kod, 411, "Code of the account, ledger account, bank account or item"},
        {"Referans", &VoucherLine::Referans, 412, "Reference code"},
        {"CRapKod", &VoucherLine::CRapKod, 413, "Report code"},
        {"Plasiyer", &VoucherLine::Plasiyer, 414, "Sales representative"},
        {"Aciklama1", &VoucherLine::Aciklama1, 415, "Description of the postings"},
        {"Aciklama2", &VoucherLine::Aciklama2, 416, "Description 2"},
        {"ACIKLAMA3", &VoucherLine::ACIKLAMA3, 417, "Description 3"},
        {"Aciklama4", &VoucherLine::Aciklama4, 418, "Description 4"},
        {"B_A", &VoucherLine::B_A, 419, "B debit, A credit"},
        {"Tutar", &VoucherLine::Tutar, 420, "Amount without VAT"},
        {"Kdv_Oran", &VoucherLine::Kdv_Oran, 421, "VAT rate"},
        {"Kdv_Dahil", &VoucherLine::Kdv_Dahil, 422, "Stored as it is"},
        {"Genel_KDV", &VoucherLine::Genel_KDV, 423, "Stored as it is"},
        {"Miktar", &VoucherLine::Miktar, 424, "Quantity"},
        {"DovTL", &VoucherLine::DovTL, 425, "D foreign currency, T local"},
        {"DOVTIP", &VoucherLine::DOVTIP, 426, "Currency"},
        {"DOVTUT", &VoucherLine::DOVTUT, 427, "Amount in that currency"},
        {"Entegrefkey", &VoucherLine::Entegrefkey},
        {"Yedek1", &VoucherLine::Yedek1, 429, "Spare"},
        {"Yedek2", &VoucherLine::Yedek2, 430, "Spare"},
        {"Yedek3", &VoucherLine::vatAmount, 431, "VAT amount"},
        {"Yedek4", &VoucherLine::withholding, 432, "Withholding"},
        {"Yedek5", &VoucherLine::ssdfLevy, 433, "SSDF levy"},
        {"Yedek6", &VoucherLine::Yedek6, 434, "Spare"},
        {"Yedek7", &VoucherLine::Yedek7, 435, "Spare"},
        {"Yedek8", &VoucherLine::Yedek8, 436, "Spare"},
        {"Yedek9", &VoucherLine::entryBranch, 437, "The branch of SubeGirilecek"},
        {"Yedek10", &VoucherLine::Yedek10, 438, "Spare"},
        {"Proje_Kodu", &VoucherLine::Proje_Kodu, 439, "Project"},
        {"EXPORTREFNO", &VoucherLine::EXPORTREFNO, 440, "Export reference"},
        {"EXEXPENSETYPE", &VoucherLine::EXEXPENSETYPE, 441, "Type of export expense"},
        {"CMISLENECEK", &VoucherLine::CMISLENECEK, 442, "Stored as it is"},
        {"SubeGirilecek", &VoucherLine::SubeGirilecek, 443, "E posts to the branch Yedek9"},
        {"KDVDOVIZ", &VoucherLine::KDVDOVIZ, 444, "VAT in the currency"},
        {"Rapor_Kodu2", &VoucherLine::Rapor_Kodu2, 447, "Second report code"},
        {"KayitYapanKul", &VoucherLine::KayitYapanKul, 450, "Who saved it"},
        {"KayitTarihi", &VoucherLine::KayitTarihi, 451, "When it was saved"},
        {"DuzeltmeYapanKul", &VoucherLine::DuzeltmeYapanKul, 452, "Who last changed it"},
        {"DuzeltmeTarihi", &VoucherLine::DuzeltmeTarihi, 453, "When it was last changed"},
        {"BFORMCARI_KODU", &VoucherLine::BFORMCARI_KODU, 456, "Account for the tax forms"},
        {"DEPO_KODU", &VoucherLine::DEPO_KODU, 457, "Warehouse of an item's line"},
        {"OnayTipi", &VoucherLine::OnayTipi, 458, "Approval type"},
        {"OnayNum", &VoucherLine::OnayNum, 459, "Approval number"},
    };
    return table;
}

// Loads without MissingColumns::skip, unlike the voucher switches, so the row should come from a
// SELECT *.
VoucherLine voucherLineOf(const TXKavSet& row) {
    VoucherLine line;
    voucherLineFields().load(row, line);
    return line;
}

VoucherLine newVoucherLine() {
    VoucherLine line;
    // The project is filled in only when the session works with projects. Everything else stays
    // empty or zero, including Dekont_No, where 0 asks for a new voucher number.
    if (session().Proje) line.Proje_Kodu = session().CustomPrm.ReadString("DEKONT", "VARSAYILANPROJEKODU");
    return line;
}

} // namespace talvoren
