/*
 * Runs the cost accounting and checks what stops it, what it logs and what it leaves in the
 * session. The fixture prepares an automation run for March 2026; cases adjust its parameters or
 * the session, then mostly compare the text from failureOfRun. Two cases make further runs of
 * their own.
 */
#include "core/data/query.hpp"
#include "core/rights/rights.hpp"
#include "cost_run_fixture.hpp"
#include "costing/run/cost_accounting_run.hpp"
#include "platform/base/errors.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::HasSubstr;

class CostAccountingRun : public CostRunTest {
protected:
    CostAccountingRun() {
        auto& parameters = run.run().parameters;
        parameters.YilKodu = 2026;
        parameters.AyKodu = 3;
        parameters.GenelSafhaSayisi = 1;
    }

    // Gives the message of an Exception, or a fixed text when the run returns, so refusal and
    // success are compared alike.
    std::string failureOfRun() {
        try {
            run.Calistir();
        } catch (const Exception& failure) {
            return failure.what();
        }
        return "no failure";
    }

    // OBJECT_ID gives NULL when the session has no temporary table of that name.
    bool sessionMarked() {
        TXQuery query;
        query.OpenSQL("SELECT CASE WHEN OBJECT_ID('tempdb..#OMITZDV') IS NULL THEN 0 ELSE 1 END");
        return query.Fields(0).AsInteger() == 1;
    }

    TKavXMalMuh run{CallerMode::automation};
};

TEST_F(CostAccountingRun, TheOwnersParametersAreCheckedFirst) {
    auto& parameters = run.run().parameters;
    for (const int phases : {0, 11}) {
        parameters.GenelSafhaSayisi = phases;
        EXPECT_EQ(failureOfRun(), "Genel safha sayısı 1 ile 10 arasında olmalı.");
    }
    // 10 passes the phase check, which lets the refusal of month 13 show.
    parameters.GenelSafhaSayisi = 10;
    parameters.FarkMahsupOlusturulacak = true;
    parameters.FarkMahsupAyKodu = 13;
    EXPECT_EQ(failureOfRun(), "Fark mahsubu ayı 1 ile 12 arasında olmalı.");

    parameters.FarkMahsupAyKodu = 12;
    EXPECT_EQ(failureOfRun(), "no failure");

    parameters.YillikIslemYapilacak = true;
    current->CalismaKulturu = 2;
    current->RightToLeft = true;
    EXPECT_EQ(failureOfRun(), "İran kültüründe yıllık işlem desteklenmemektedir!");
}

TEST_F(CostAccountingRun, TheUserMustBeAllowedThePeriodsKeyDate) {
    // Deletes the old row first so that one end date applies, then loads the rights again.
    const auto allowUntil = [&](std::string_view last) {
        demo.execute(
            fmt::format("DELETE FROM TBLKULLANPROGP INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, "
                        "MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME, YEDEK5, YEDEK6) VALUES (0, 1, {}, "
                        "{}, 'E', 'E', 'E', 'E', '20260101', '{}')",
                        current->GetModulNo(), current->GetProgramNo(), last));
        ASSERT_TRUE(KullaniciHaklariniYukle(1));
    };
    current->AdminMi = false;
    // The period's key date is March 30: a right ending on the 29th is a day short, one ending on
    // the 30th is enough.
    allowUntil("20260329");
    EXPECT_EQ(failureOfRun(), "Bu dönemde işlem yapma yetkiniz yok.");
    allowUntil("20260330");
    EXPECT_EQ(failureOfRun(), "no failure");
}

TEST_F(CostAccountingRun, TheRunLogsItsStartAndItsEnd) {
    current->LogTutulsun = true;
    // A return to be priced at a cost that February does not have stops the preparation.
    demo.execute("UPDATE MALIPRM SET YEDEK13 = 'E'\n"
                 "INSERT INTO MALIANAG (ANAKOD) VALUES ('A')\nINSERT INTO MALISIRA (ANAKOD) VALUES ('A')\n"
                 "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD) VALUES ('G', 'A')\n"
                 "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('P', 'M', 'G')\n"
                 "INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_TARIH) VALUES ('P', "
                 "'G', 'L', 1, '2026-03-05')");
    // Made after the UPDATE, because a run reads the cost parameters when it is made; the
    // fixture's run was made before it.
    TKavXMalMuh failing{CallerMode::automation};
    failing.run().parameters = run.run().parameters;
    // Set on this copy alone, so the fixture's run skips the preparation and succeeds on the same
    // data.
    failing.run().parameters.HazirlikYapilacak = true;
    EXPECT_THROW(failing.Calistir(), EAbort);
    EXPECT_EQ(failureOfRun(), "no failure");
    EXPECT_TRUE(current->LogTutulsun);
    EXPECT_THAT(demo.rows("SELECT NESNE_ADI FROM TBLINTERNALLOG"), testing::Each("Maliyet"));
    const auto entries = demo.rows("SELECT CAST(KAYIT AS NVARCHAR(400)) FROM TBLINTERNALLOG ORDER BY INCKEYNO");
    // Two runs write a start and an end each. A wrong count ends the test here, before the entries
    // are indexed.
    ASSERT_EQ(entries.size(), 4U);
    EXPECT_THAT(entries[0], HasSubstr("Maliyet muhasebesi başladı. Hazırlık:E Mahsup:H Dönem:30"));
    EXPECT_THAT(entries[1], HasSubstr("Maliyet muhasebesi işlemi başarısız."));
    EXPECT_THAT(entries[2], HasSubstr("Hazırlık:H Mahsup:H"));
    EXPECT_THAT(entries[3], HasSubstr("[Tamam]Maliyet muhasebesi işlemi tamamlandı."));
}

// No phase count is given here, yet the run is accepted. The key date is the 30th although March
// has 31 days.
TEST_F(CostAccountingRun, AScreenHasSetThePhaseCountItself) {
    TKavXMalMuh fromScreen{CallerMode::screen};
    fromScreen.run().parameters.YilKodu = 2026;
    fromScreen.run().parameters.AyKodu = 3;
    EXPECT_NO_THROW(fromScreen.Calistir());
    EXPECT_EQ(fromScreen.run().period().key, DateTime::of(2026, 3, 30));
}

TEST_F(CostAccountingRun, AMissingStepStopsTheRunAndLeavesTheSessionUnmarked) {
    run.run().parameters.HazirlikYapilacak = true;
    // The second pass shows that the same run object can be used again and still leaves no table
    // behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(failureOfRun(), "no failure");
        EXPECT_FALSE(sessionMarked());
    }
}

} // namespace
} // namespace talvoren::test
