/*
 * Posts a collection voucher and keeps its row in CEKSENDEK. Kaydet derives a Collection from the
 * voucher's fields and passes it to the movement and ledger writers, while SatirYaz and SatirSil
 * add and remove the row. The two kinds report failure differently: Kaydet returns false, the row
 * methods throw, and both leave a text in HataMesaji.
 */
#include "finance/vouchers/payments/collection_voucher.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "finance/vouchers/payments/collection.hpp"

namespace talvoren {
namespace {

// Pairs columns with voucher fields and is built once, on the first call. A field without an
// entry, such as CariRaporKodu or giverCurrency, is not stored by it.
const RecordTable<TDekTahsil>& voucherColumns() {
    static const RecordTable<TDekTahsil> table{
        {"SERI_NO", &TDekTahsil::SERI_NO},
        {"DEKONT_NO", &TDekTahsil::DEKONT_NO},
        {"DEKONT_PRGNO", &TDekTahsil::DEKONT_PRGNO},
        {"FISNO", &TDekTahsil::FISNO},
        {"ISLEM_TARIHI", &TDekTahsil::ISLEM_TARIHI},
        {"DEKTUTAR", &TDekTahsil::DEKTUTAR},
        {"DEKDOVTIPI", &TDekTahsil::DEKDOVTIPI},
        {"DEKDOVKUR", &TDekTahsil::DEKDOVKUR},
        {"DEKKURFARKI", &TDekTahsil::DEKKURFARKI},
        {"TAHTEMHES_KOD", &TDekTahsil::TAHTEMHES_KOD},
        {"GIDERHES_KOD", &TDekTahsil::GIDERHES_KOD},
        {"VIRMANHES_KOD", &TDekTahsil::VIRMANHES_KOD},
        {"ALACAKCARI_KODU", &TDekTahsil::ALACAKCARI_KODU},
        {"BORCCARI_KODU", &TDekTahsil::BORCCARI_KODU},
        {"TAHSILMASRAFTUT", &TDekTahsil::TAHSILMASRAFTUT},
        {"BANKABORCBEDELI", &TDekTahsil::BANKABORCBEDELI},
        {"DEKONTACIK", &TDekTahsil::DEKONTACIK},
        {"DEKPLASKODU", &TDekTahsil::DEKPLASKODU},
        {"DEKREFKODU", &TDekTahsil::DEKREFKODU},
        {"DEKPROJEKODU", &TDekTahsil::DEKPROJEKODU},
        {"TERSISLEM", &TDekTahsil::TERSISLEM},
    };
    return table;
}

/// The row keeps these as the paper had them before the voucher.
constexpr std::array paperColumns{"SC_NO",   "SC_CIKTRH", "SC_ODETRH", "SC_VERILENK", "SC_BANKNO",  "SC_SONDUR",
                                  "SC_YERI", "TUTAR",     "KURFARKI",  "SC_ALB_NO",   "SC_VERB_NO", "YERI"};

// Fills HataMesaji with a general text and rethrows, so the caller still gets the cause and can
// end its transaction.
void changingRows(TDekTahsil& voucher, const std::function<void(TXQuery&)>& change) {
    try {
        TXQuery query;
        query.SetLog(true);
        change(query);
    } catch (const Exception&) {
        voucher.HataMesaji = postingMessage(PostingMessage::voucherRowFailed);
        throw;
    }
}

} // namespace

bool TDekTahsil::Kaydet() {
    try {
        // Built inside the try, so a failure while the amounts are derived also comes back as
        // false. Movements written before a ledger failure are not undone here; that is up to the
        // caller's transaction.
        const Collection collection{*this};
        writeMovements(collection);
        if (company().MuhHesEnt) writeLedgerRecords(collection);
        return true;
    } catch (const Exception& failure) {
        HataMesaji = failure.what();
        return false;
    }
}

void TDekTahsil::SatirYaz() {
    changingRows(*this, [this](TXQuery& row) {
        row.TableName = "CEKSENDEK";
        // The condition matches no row; the query is opened only to give the insert its columns.
        row.OpenSQL("SELECT * FROM CEKSENDEK WHERE 1=2");
        row.InsertRecord();
        // Older tables have no DEKPROJEKODU.
        voucherColumns().store(*this, row, MissingColumns::skip);
        for (const auto* column : paperColumns) row[column] = EvrakVerisi[column].value();
        row["SUBE_KODU"] = session().GetSubeKodu();
        row["CEKSENTIP"] = collectionVoucherType(DEKONT_PRGNO);
        // The foreign amount has another name in the paper's row, so it cannot go through
        // paperColumns.
        row["DEKDOVTUT"] = EvrakVerisi["DOVTUT"].AsFloat();
        row.Post();
    });
}

void TDekTahsil::SatirSil() {
    changingRows(*this, [this](TXQuery& query) {
        // Series and number alone do not pick the row: branch, paper number and type must match
        // too, so a cheque voucher and a note voucher with equal numbers stay apart.
        query.ExecSQL(sql("DELETE FROM CEKSENDEK WHERE SUBE_KODU ={} AND SERI_NO ={} AND DEKONT_NO ={} AND SC_NO ={}"
                          " AND CEKSENTIP = {}",
                          session().GetSubeKodu(), SERI_NO, DEKONT_NO, EvrakVerisi["SC_NO"].AsString(),
                          collectionVoucherType(DEKONT_PRGNO)));
    });
}

} // namespace talvoren
