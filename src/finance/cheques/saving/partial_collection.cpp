/*
 * Collects a part of a stored note: collectPart checks the cash box and the amount, then reduces
 * or closes the note in MSEN and enters the money in KASA. Here `note` is the stored row and
 * `part` is what the client sent. The caller must pass a freshly read note, since the remainder is
 * worked out here and not by the database.
 */
#include "finance/cheques/saving/partial_collection.hpp"

#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

SqlText changedAmounts(const Paper& note, double part) {
    constexpr int mostDecimals = 8;
    // Rounding removes binary remnants that would keep a settled note open: 1.1 - 1.0 gives
    // slightly more than 0.1, and taking 0.1 off that would not give 0.
    const double remaining = RoundDecimal(mostDecimals, note.Tutar - part);
    // The part that closes the note leaves TUTAR and YEDEK3 as they were.
    if (remaining <= 0) return sql("SC_SONDUR={},YEDEK5='H'", paperState::paid);
    const auto changes = sql("YEDEK3={},TUTAR={},YEDEK5='E'", part, remaining);
    // The whole amount is put aside with the first part only: 1000 less 400 leaves TUTAR 600 and
    // FIRMADOVTUT 1000, and a further part of 100 leaves 500 and still 1000. StoredSlip needs it
    // for the rate.
    return note.lastCollected > 0 ? changes : sql("{},FIRMADOVTUT={}", changes, note.Tutar);
}

SqlText ParcaliSenetTahsil(const Paper& note, const Paper& part) {
    return sql("UPDATE MSEN SET {},SC_CIKTRH={},SC_VERILENK={},SC_ODETRH={},DUZELTMEYAPANKUL={},DUZELTMETARIHI={} "
               "WHERE SC_NO={}",
               changedAmounts(note, part.Tutar), part.SC_CIKTRH, part.SC_VERILENK, today(), session().KullaniciAdi,
               today(), note.SC_NO);
}

SqlText ParcaliTahsilKasaKaydi(const Paper& note, const Paper& part, const std::string& payerName) {
    const ShortText<50> description = payerName + ". KOD:" + note.SC_VERENK + "SEN.NO:" + note.SC_NO;
    return sql("INSERT INTO KASA (KSMAS_KOD,TARIH,FISNO,IO,TIP,ACIKLAMA,TUTAR,KULL_ID,SUBE_KODU,KAYITYAPANKUL,"
               "KAYITTARIHI,PLASIYER_KODU) VALUES ({},{},{},'G','S',{},{},{},{},{},{},{})",
               part.KasaKodu, sqlDate(part.SC_CIKTRH), note.SC_NO, description, part.Tutar, session().KullaniciNo,
               session().GetSubeKodu(), note.KayitYapanKul, today(), SQLDegerVeyaNull(note.Plasiyer_Kodu));
}

} // namespace

void collectPart(const SlipSave& save, TCekSenet& document, const Paper& note, const std::string& payerName) {
    constexpr std::string_view noCashBox =
        "Parçalı tahsilat işleminde her senet için kasakodu bilgisi doldurulmalıdır.";
    const auto& part = document.paper;
    if (isBlank(part.KasaKodu)) document.HataVer(ErrorCode::ruleBroken, noCashBox, noCashBox);
    if (part.Tutar <= 0)
        save.slip.HataVer(ErrorCode::ruleBroken, "Parçalı senet tahsilinde hata",
                          "Parcali Senet tahsili işleminde girilen tutar 0'dan büyük olmalıdır");

    TXQuery query;
    query.SetLog(save.slip.sirket().Log());
    // The ledger finds its other side only by a cash box of this branch.
    if (!query.OpenSQL(sql("SELECT KSMAS_KOD FROM KASAMAS WHERE KSMAS_KOD = {}", part.KasaKodu)))
        document.HataVer(ErrorCode::notDefined, "Kasa kodu tanımsız.");
    query.ExecSQL(ParcaliSenetTahsil(note, part));
    query.ExecSQL(ParcaliTahsilKasaKaydi(note, part, payerName));
}

} // namespace talvoren
