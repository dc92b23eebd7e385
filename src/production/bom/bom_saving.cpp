/*
 * Writes the unsaved lines of a bill of materials to STOKURM in one transaction and marks the
 * items concerned as product and component. kayitYeni checks the product once, then saveLine
 * checks, completes and inserts a copy of each line through one shared writer. The copies, with
 * their new keys, reach the client's lines only after the commit.
 */
#include "core/data/record_table.hpp"
#include "core/session/session_values.hpp"
#include "platform/base/clock.hpp"
#include "production/bom/bom_object.hpp"

namespace talvoren {
namespace {

/// What every line writes of its own fields; an empty text is written as NULL.
const RecordTable<TInternalRecete>& commonColumns() {
    using L = TInternalRecete;
    static const RecordTable<L> table{
        {"HAM_KODU", &L::Ham_Kodu},
        {"OPR_BIL", &L::Opr_Bil},
        {"OPNO", &L::OpNo},
        {"OPMIK", &L::SimTezMiktari},
        {"ISTKODU", &L::IstasyonKodu},
        {"ACIKLAMA", &L::Aciklama},
        {"ONCELIK", &L::Oncelik},
        {"PLANLAMA_ORANI", &L::Planlama_Orani},
        {"C_YEDEK1", &L::OncelikDegissin},
    };
    return table;
}

/// What a component line writes besides; its fixed scrap and its scrap have spare columns of STOKURM.
const RecordTable<TInternalRecete>& componentColumns() {
    using L = TInternalRecete;
    // MIKTAR and the other columns here are kept out of commonColumns, because OperasyonKaydet
    // gives several of them fixed values.
    static const RecordTable<L> table{
        {"MIKTAR", &L::Miktar},    {"STOK_MALIYET", &L::Stok_Maliyet}, {"MIKTARSABITLE", &L::MiktarSabitle},
        {"OPKODU", &L::OpKodu},    {"HAMYAPKOD", &L::HamYapKod},       {"F_YEDEK2", &L::SabitFireMik},
        {"F_YEDEK1", &L::FireMik},
    };
    return table;
}

} // namespace

// Lines are checked and completed as copies, which replace them only once all are saved: a save that fails leaves
// them as the client gave them, to be mended and saved again.
void TIReceteAna::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    TXQuery writer;
    writer.TableName = "STOKURM";
    // The key of each new row is wanted back, for saveLine to put into IncKeyNo.
    writer.GetIdentity = true;
    writer.SequenceName = "TBLSTOKURM_SEQ";
    UretimParametreleriOku();

    // Each entry pairs the client's line with its working copy. The plain pointers stay valid
    // because lines_ keeps the lines alive and is not changed during the save.
    std::vector<std::pair<TInternalRecete*, TInternalRecete>> saved;
    Transaction transaction{connection(), TransactSupport()};
    reportingAs(ErrorCode::statementFailed, "Recete kaydı yapılırken hata oluştu", [&] {
        // Has to come before the lines: it sets FiktifMam, which decides what components are
        // accepted and whether SARFEDILEN_MAMUL is written.
        MamulKontrol();
        // The condition is never true, so this fetches no rows and only gives the writer the
        // table's columns to insert into.
        writer.OpenSQL("SELECT * FROM STOKURM WHERE 1 = 2");
        for (const auto& line : lines_)
            if (!line->saved()) saveLine(writer, saved.emplace_back(line.get(), *line).second);
    });
    transaction.commit();
    // Were this done before the commit, a failed save would leave keys on lines that have no row,
    // and the next save would skip them. Quantities already converted to the first unit would be
    // converted again: 24 to 2, then 2 to 0.17 at twelve to one.
    for (auto& [line, completed] : saved) *line = std::move(completed);
}

void TIReceteAna::saveLine(TXQuery& writer, TInternalRecete& line) {
    // The check also completes the line, so it must precede the insert.
    SatirKontrol(line);
    if (line.isComponent())
        BilesenKaydet(writer, line);
    else
        OperasyonKaydet(writer, line);
    line.IncKeyNo = writer.IdentityValue;
}

void TIReceteAna::BilesenKaydet(TXQuery& writer, const TInternalRecete& line) {
    reportingAs(ErrorCode::statementFailed, "Kayıt işlemi gerçekleştirilemedi", [&] {
        // Comes first, since it begins the new row that the assignments below fill.
        storeCommonColumns(writer, line);
        componentColumns().store(line, writer);
        writer["ALTERNATIF_POLITIKASI_DAT"] = policyLetter(line.DATransferFisi);
        writer["ALTERNATIF_POLITIKASI_ACF"] = policyLetter(line.AmbarCikisFisi);
        writer["ALTERNATIF_POLITIKASI_USK"] = policyLetter(line.UretimSonuKaydi);
        writer["ALTERNATIF_POLITIKASI_MRP"] = policyLetter(line.Mrp);
        // A fictitious product's lines are all consumed for itself.
        if (!FiktifMam) writer["SARFEDILEN_MAMUL"] = line.SarfMamul_Kodu;
        writer.Post();
        // Repeated for every line saved, which does no harm as it sets the same letter again.
        MamulIsaretle();
        markComponent(line);
    });
}

void TIReceteAna::OperasyonKaydet(TXQuery& writer, const TInternalRecete& line) {
    storeCommonColumns(writer, line);
    // An operation has no quantity or alternatives of its own, so these columns get fixed values
    // and the line's Miktar, Stok_Maliyet and policies are not used.
    writer["MIKTAR"] = 1.0;
    writer["STOK_MALIYET"] = 'S';
    writer["MIKTARSABITLE"] = 'H';
    writer["SETUPSURE"] = line.HazirlikSuresi;
    writer["URETSURE"] = line.UretimSuresi;
    writer["GECISSURE"] = line.TransferSuresi;
    writer["OVERLAPMIK"] = line.GecisMiktari;
    for (const auto* column : {"ALTERNATIF_POLITIKASI_DAT", "ALTERNATIF_POLITIKASI_ACF", "ALTERNATIF_POLITIKASI_USK",
                               "ALTERNATIF_POLITIKASI_MRP"})
        writer[column] = 'H';
    writer["ISCILIKMAL"] = line.IscilikMaliyeti;
    writer["DIGERMAL"] = line.DigerMaliyetler;
    writer["SON_OPERASYON"] = switchLetter(line.SonOperasyon);
    writer["OPERASYON_UAK"] = switchLetter(line.UEDahilEdilsin);
    writer.Post();
    MamulIsaretle();
}

// Who saved the line and when, the dataset writes itself.
void TIReceteAna::storeCommonColumns(TXQuery& writer, const TInternalRecete& line) {
    writer.InsertRecord();
    writer["MAMUL_KODU"] = PrmMamulKodu;
    // The product and its configuration come from the object, not from the line, so all lines of
    // one save belong to the same product.
    writer["MAMYAPKOD"] = MamulYapKod;
    writer["BASLANGIC_TARIHI"] = today();
    commonColumns().store(line, writer);
}

void TIReceteAna::MamulIsaretle() {
    TXQuery{}.ExecSQL(sql("UPDATE TBLESNSTMAS SET MAMULMU = 'E' WHERE STOKKODU = {} AND {}", PrmMamulKodu,
                          variantCondition("YAPKOD", MamulYapKod)));
}

// The configuration is the component's own, so only that variant is marked; without one, the row
// with no configuration is.
void TIReceteAna::markComponent(const TInternalRecete& line) {
    TXQuery{}.ExecSQL(sql("UPDATE TBLESNSTMAS SET BILESENMI = 'E' WHERE STOKKODU = {} AND {}", line.Ham_Kodu,
                          variantCondition("YAPKOD", line.HamYapKod)));
}

} // namespace talvoren
