/*
 * Builds and installs the SQL Server procedure that writes unit costs onto an item's card and
 * stock movements. The movement kinds are chosen first, then spliced with a shared row filter into
 * one procedure text, which replaces the installed one. Costs, item, dates and branch arrive as
 * parameters at each call, whereas the kinds are literals in the text. A change of the switch
 * therefore takes effect only when the procedure is made again.
 */
#include "costing/loop/movement_cost_procedure.hpp"

#include "core/session/environment.hpp"
#include "costing/run/cost_code_accumulator.hpp"

namespace talvoren {
namespace {

// Conditions on STHAR_HTUR, pasted after an AND in the procedure text.
struct KindRanges {
    SqlText receipts;
    SqlText issues;
};

// With the switch on, receipts cover C and D and issues B to D. Otherwise both reach up to F but
// pass over E.
KindRanges kindRanges() {
    if (IsSwitchOn("MALIYET", "REFERANS"))
        return {"(STHAR_HTUR BETWEEN 'C' AND 'D')", "(STHAR_HTUR BETWEEN 'B' AND 'D')"};
    return {"(STHAR_HTUR<>'E') AND (STHAR_HTUR BETWEEN 'C' AND 'F')",
            "(STHAR_HTUR<>'E') AND (STHAR_HTUR BETWEEN 'B' AND 'F')"};
}

// The item's movements of the range, in the one branch when a branch is asked for.
constexpr std::string_view movements = " WHERE STOK_KODU = @STOK_KODU AND STHAR_TARIH BETWEEN @AYBASITARIH AND "
                                       "@SINIRTARIH AND (@HASSUBE <> 'E' OR SUBE_KODU = @SUBE_KODU) ";

SqlText procedureText(const KindRanges& kinds) {
    const auto of = trustedSql(std::string{movements});
    // Every cost is multiplied by @KATS: with 2, an @ORTMAL of 10 and a @MALFIAT of 12, the card
    // gets 20 and the receipts 24. @SADECE710 = 'E' makes @TEMPTUT 24, otherwise it is 20. The
    // order of the updates matters, because later ones overwrite earlier ones: the @SADECE710
    // update of STHAR_IAF also reaches kind A, which the last update then sets from STHAR_NF.
    // Placeholder 0 brings the WHERE, so each condition after it starts with AND.
    return sql(
        "create PROCEDURE MALIYETLERI_HAREKETLERE_TASI (@INFORMATION CHAR, @KATS TDBFLOAT, @ORTMAL TDBFLOAT, "
        "@CURORTMAL TDBFLOAT, @MALFIAT TDBFLOAT, @CURMALFIAT TDBFLOAT, @STOK_KODU VARCHAR(35), @FIRMA_DOVTIP "
        "INTEGER, @AYBASITARIH TDBDATETIME, @SINIRTARIH TDBDATETIME, @HASSUBE CHAR, @SUBE_KODU INTEGER, "
        "@SUBE_SAYISI INTEGER, @FSTOKSUBELERDAHIL CHAR, @SADECE710 CHAR) AS BEGIN "
        "DECLARE @TEMPTUT TDBFLOAT, @TEMPDOVTUT TDBFLOAT "
        "IF @INFORMATION = 'E' BEGIN "
        "UPDATE TBLSTSABITEK SET BIRIM_MALIYET = @KATS*@ORTMAL, CURBIRIM_MALIYET = @KATS*@CURORTMAL WHERE "
        "STOK_KODU = @STOK_KODU "
        "UPDATE STHAR SET STHAR_NF = @KATS*@MALFIAT, STHAR_BF = @KATS*@MALFIAT, FIRMA_DOVTUT = @KATS*@CURMALFIAT, "
        "FIRMA_DOVTIP = @FIRMA_DOVTIP{0} AND STHAR_GCKOD = 'G' AND {1} END "
        "IF @SADECE710 <> 'E' SELECT @TEMPTUT = @KATS*@ORTMAL, @TEMPDOVTUT = @KATS*@CURORTMAL "
        "ELSE SELECT @TEMPTUT = @KATS*@MALFIAT, @TEMPDOVTUT = @KATS*@CURMALFIAT "
        "IF @INFORMATION = 'E' "
        "UPDATE STHAR SET STHAR_NF = @TEMPTUT, STHAR_BF = @TEMPTUT, FIRMA_DOVTUT = @TEMPDOVTUT, FIRMA_DOVTIP = "
        "@FIRMA_DOVTIP{0} AND STHAR_GCKOD = 'G' AND STHAR_HTUR = 'B' AND (NOT (@HASSUBE = 'E' OR "
        "(@FSTOKSUBELERDAHIL = 'H' AND @SUBE_SAYISI > 0)) OR ISNULL(C_YEDEK6, '_') = 'D') "
        "ELSE "
        "UPDATE STHAR SET STHAR_NF = @TEMPTUT, STHAR_BF = @TEMPTUT, FIRMA_DOVMAL = @KATS*@CURORTMAL, FIRMA_DOVTUT "
        "= @TEMPDOVTUT, FIRMA_DOVTIP = @FIRMA_DOVTIP{0} AND STHAR_GCKOD = 'C' AND {2} "
        "IF @INFORMATION = 'E' BEGIN "
        "UPDATE STHAR SET STHAR_IAF = @KATS*@ORTMAL, FIRMA_DOVMAL = @KATS*@CURORTMAL, FIRMA_DOVTIP = "
        "@FIRMA_DOVTIP{0} AND STHAR_GCKOD = 'C' AND STHAR_HTUR <> 'E' AND STHAR_HTUR <> 'A' "
        "IF @SADECE710 = 'E' "
        "UPDATE STHAR SET STHAR_IAF = @TEMPTUT, FIRMA_DOVMAL = @TEMPDOVTUT, FIRMA_DOVTIP = @FIRMA_DOVTIP{0} AND "
        "STHAR_GCKOD = 'C' AND STHAR_HTUR <> 'E' AND STHAR_HTUR <= 'F' "
        "UPDATE STHAR SET STHAR_IAF = STHAR_NF, FIRMA_DOVMAL = @KATS*@CURORTMAL, FIRMA_DOVTIP = @FIRMA_DOVTIP{0} "
        "AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'A' END END",
        of, kinds.receipts, kinds.issues);
}

} // namespace

void HareketeTasiProsedurOlustur(TXQuery& query) {
    // CREATE PROCEDURE fails while the name is taken, so the old procedure has to go first. It
    // must also be the first statement of its batch, hence a call of its own.
    ProsedurSil(query, "MALIYETLERI_HAREKETLERE_TASI");
    query.ExecSQL(procedureText(kindRanges()));
}

} // namespace talvoren
