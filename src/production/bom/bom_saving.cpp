#include "core/session/session_values.hpp"
#include "platform/base/clock.hpp"
#include "production/bom/bom_object.hpp"

namespace talvoren {
// Lines are checked and completed as copies, which replace them only once all are saved: a save that fails leaves
// them as the client gave them, to be mended and saved again.
void TIReceteAna::kayitYeni() {
    TData::kayitYeni();
    const auto bracket = enterSession();
    TXQuery writer;
    writer.TableName = "STOKURM";
    writer.GetIdentity = true;
    writer.SequenceName = "TBLSTOKURM_SEQ";
    UretimParametreleriOku();

    std::vector<std::pair<TInternalRecete*, TInternalRecete>> saved;
    Transaction transaction{connection(), TransactSupport()};
    reportingAs(ErrorCode::statementFailed, "Recete kaydı yapılırken hata oluştu", [&] {
        MamulKontrol();
        writer.OpenSQL("SELECT * FROM STOKURM WHERE 1 = 2");
        for (const auto& line : lines_)
            if (!line->saved()) saveLine(writer, saved.emplace_back(line.get(), *line).second);
    });
    transaction.commit();
    for (auto& [line, completed] : saved) *line = std::move(completed);
}

void TIReceteAna::saveLine(TXQuery& writer, TInternalRecete& line) {
    SatirKontrol(line);
    if (line.isComponent())
        BilesenKaydet(writer, line);
    else
        OperasyonKaydet(writer, line);
    line.IncKeyNo = writer.IdentityValue;
}

void TIReceteAna::BilesenKaydet(TXQuery& writer, const TInternalRecete& line) {
    reportingAs(ErrorCode::statementFailed, "Kayıt işlemi gerçekleştirilemedi", [&] {
        storeCommonColumns(writer, line);
        writer["MIKTAR"] = line.Miktar;
        writer["STOK_MALIYET"] = line.Stok_Maliyet;
        writer["MIKTARSABITLE"] = switchLetter(line.MiktarSabitle);
        writer["ALTERNATIF_POLITIKASI_DAT"] = policyLetter(line.DATransferFisi);
        writer["ALTERNATIF_POLITIKASI_ACF"] = policyLetter(line.AmbarCikisFisi);
        writer["ALTERNATIF_POLITIKASI_USK"] = policyLetter(line.UretimSonuKaydi);
        writer["ALTERNATIF_POLITIKASI_MRP"] = policyLetter(line.Mrp);
        writer["OPKODU"] = line.OpKodu;
        writer["HAMYAPKOD"] = line.HamYapKod;
        // A fictitious product's lines are all consumed for itself.
        if (!FiktifMam) writer["SARFEDILEN_MAMUL"] = line.SarfMamul_Kodu;
        writer["F_YEDEK2"] = line.SabitFireMik;
        writer["F_YEDEK1"] = line.FireMik;
        writer.Post();
        MamulIsaretle();
        markComponent(line);
    });
}

void TIReceteAna::OperasyonKaydet(TXQuery& writer, const TInternalRecete& line) {
    storeCommonColumns(writer, line);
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
    writer["HAM_KODU"] = line.Ham_Kodu;
    writer["BASLANGIC_TARIHI"] = today();
    writer["OPR_BIL"] = line.Opr_Bil;
    writer["OPNO"] = line.OpNo;
    writer["OPMIK"] = line.SimTezMiktari;
    writer["ISTKODU"] = line.IstasyonKodu;
    writer["MAMYAPKOD"] = MamulYapKod;
    writer["ACIKLAMA"] = line.Aciklama;
    writer["ONCELIK"] = line.Oncelik;
    writer["PLANLAMA_ORANI"] = line.Planlama_Orani;
    writer["C_YEDEK1"] = switchLetter(line.OncelikDegissin);
}

void TIReceteAna::MamulIsaretle() {
    TXQuery{}.ExecSQL(sql("UPDATE TBLESNSTMAS SET MAMULMU = 'E' WHERE STOKKODU = {} AND {}", PrmMamulKodu,
                          variantCondition("YAPKOD", MamulYapKod)));
}

void TIReceteAna::markComponent(const TInternalRecete& line) {
    TXQuery{}.ExecSQL(sql("UPDATE TBLESNSTMAS SET BILESENMI = 'E' WHERE STOKKODU = {} AND {}", line.Ham_Kodu,
                          variantCondition("YAPKOD", line.HamYapKod)));
}

} // namespace talvoren
