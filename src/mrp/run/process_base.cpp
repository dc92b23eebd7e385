/*
 * Holds the steps that planning runs have in common: making the engines, emptying the result
 * tables, reading the master plan and writing the collected rows. Hazirla must come before the
 * plan is opened, since it makes the query and the engines and empties the trees; PlanSorgusuAc
 * then opens the query whose current row planLine returns. MRPYaz and DetayYaz bring the two trees
 * to their tables and leave them empty, so a second call would write nothing.
 */
#include "mrp/run/process_base.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

const std::string generalVariant(15, '9');

SqlText yesNo(bool on) {
    return SqlQuote(on ? "E" : "H");
}

// A returned row means that the column exists. USER_TAB_COLUMNS holds names created without quotes
// in upper case, so both arguments must be given that way.
bool hasColumn(const std::string& table, const std::string& column) {
    TXQuery query;
    if (onSqlServer())
        return query.OpenSQL(
            sql("SELECT NAME FROM SYS.COLUMNS WHERE NAME = {} AND OBJECT_ID = OBJECT_ID({})", column, table));
    return query.OpenSQL(
        sql("SELECT COLUMN_NAME FROM USER_TAB_COLUMNS WHERE TABLE_NAME = {} AND COLUMN_NAME={}", table, column));
}

} // namespace

// The column is looked up once, and PlanSorgusuAc and planLine both go by the answer, so that the
// load does not ask for a column the query left out. The setters reach through the engine, so it
// must not be null.
TMRPProcessBase::TMRPProcessBase(std::unique_ptr<TBakiyeBaseEngine> bakiyeMotoru)
    : BakiyeMotoru{std::move(bakiyeMotoru)}, BakiyeKontrolKolonuVar{hasColumn("TBLMRPPLAN", "BAKIYE_KONTROL")} {}

// Defined here because the header only declares TXQuery, and destroying the unique_ptr to it needs
// the full type.
TMRPProcessBase::~TMRPProcessBase() = default;

// The flag, the balance engine's copy and GenelYapKod change together here. Hazirla reads the flag
// through GenelYapKodHaric, so it has to be set before.
void TMRPProcessBase::SetGnlYapKodDestek(bool value) {
    GnlYapKodDestek = value;
    BakiyeMotoru->GnlYapKodDestek = value;
    GenelYapKod = value ? generalVariant : std::string{};
}

std::uint8_t TMRPProcessBase::GetDepTransOnayli() const {
    TXQuery query;
    const bool found = query.OpenSQL(sql("select DEP_TRANS_ONAYLI from SFatuPrm Where {}", session().KapsamKosulu()));
    return found && query["DEP_TRANS_ONAYLI"].AsChar() == 'E' ? 2 : 1;
}

void TMRPProcessBase::TablolariTemizle() {
    TXQuery query;
    for (const char* statement :
         {"delete from MGPMAS", "delete  from MRP", "delete from MRP_DETAIL", "delete from MRPSIP",
          "delete from TBLMRPSIPEKRMAS", "delete from TBLMRPBAGLANTIYENIBELGE"})
        query.ExecSQL(trustedSql(statement));
}

void TMRPProcessBase::Hazirla() {
    Sorgu = std::make_unique<TXQuery>();
    // The selector is made first because both item engines take its Yontem.
    SaticiSecici = SaticiSeciciOlustur();
    StokMotoru = std::make_unique<TStokCariEngine>(SaticiSecici->Yontem);
    // The second item engine lets a general record be looked up without moving StokMotoru's
    // Guncel, to which callers hold pointers.
    GenelStokMotoru = std::make_unique<TStokCariEngine>(SaticiSecici->Yontem);
    StokMotoru->GenelKodYok = GenelYapKodHaric();
    BakiyeMotoru->DepTransOnayli = GetDepTransOnayli();
    UrunAgaci = UrunAgaciMotoruOlustur();
    DetayAgaci.Clear();
    MRPAgaci.Clear();
}

void TMRPProcessBase::MGPMasYaz() {
    TablolariTemizle();
    const bool lastMovement = IsSwitchOn("MRP", "DENGELEMESIPBAKIYE");
    const auto& options = BakiyeMotoru->AcikBelgeler;
    auto statement = SqlText{"INSERT INTO MGPMAS (ISLETME_KODU,BASTARIH, BITTARIH, CALISMAZAMANI, BACKUPFLAG, "
                             "KAYITYAPANKUL, KAYITTARIHI,C_YEDEK1,C_YEDEK2,S_YEDEK1,S_YEDEK2"};
    // The column here and its value below are added under the same switch; otherwise the two lists
    // would differ in length.
    if (lastMovement) statement += ",SONSTHARINCKEYNO";
    statement +=
        sql(" ) VALUES ( {},{},{},{},0,{},{},{},{},{},{}", company().IsletmeKodu, sqlDate(BasTar()), sqlDate(BitTar),
            DateTimeToSqlLiteral(now()), session().KullaniciAdi, sqlDate(today()), yesNo(BakiyeMotoru->MamKont),
            yesNo(options.IsEmriKont), yesNo(options.SipKont), yesNo(options.TalepKontrol));
    if (lastMovement) {
        TXQuery last;
        last.OpenSQL("SELECT MAX(INCKEYNO) FROM STHAR");
        // MAX over an empty table is NULL, which is stored as 0.
        statement += sql(",{}", last.Fields(0).IsNull() ? 0 : last.Fields(0).AsInteger());
    }
    TXQuery{}.ExecSQL(statement + " )");
}

void TMRPProcessBase::PlanSorgusuAc() {
    // The constant is the eighth column: PlanSatiriniPatlat reads it by position as Fields(7), so
    // new columns belong after it.
    auto text = SqlText{"SELECT MRPPLAN.TARIH, MAMUL_KODU, MRPPLAN.MIKTAR,  MRPPLAN.SIPNO ,MRPPLAN.YEDEK, "
                        "MRPPLAN.YAPKOD ,MRPPLAN.SIPKONT,"} +
                SqlQuote("");
    if (BakiyeKontrolKolonuVar) text.addLine(",BAKIYE_KONTROL");
    text.addLine(SqlText{" FROM MRPPLAN"} + NoLockHint() + ", STSABIT" + NoLockHint());
    // With minimum stock in force a row of quantity 0 may still call for supply, so the filter is
    // dropped; PlanSatiriniPatlat then skips negative quantities and zero rows of items without a
    // minimum.
    text.addLine(BakiyeMotoru->MinStokBak ? SqlText{" WHERE 1=1 "} : SqlText{"WHERE (MRPPLAN.MIKTAR > 0) "});
    // A day number of 0 means that the bound is not set.
    if (BasTar().days() != 0) text.addLine(sql("and (MRPPLAN.TARIH >= {})", sqlDate(BasTar())));
    if (BitTar.days() != 0) text.addLine(sql("and (MRPPLAN.TARIH <= {})", sqlDate(BitTar)));
    text.addLine("AND STOK_KODU = MAMUL_KODU");
    if (GnlYapKodDestek && YapKodKontrolEdilmesin)
        text.addLine(sql("AND (MRPPLAN.YAPKOD = {})", generalVariant));
    else if (GenelYapKodHaric())
        text.addLine(sql("AND (MRPPLAN.YAPKOD Is Null Or MRPPLAN.YAPKOD <> {})", generalVariant));
    text.addLine("ORDER BY MRPPLAN.PLANLAMA_ONCELIK,MRPPLAN.TARIH,MRPPLAN.SIPNO,MRPPLAN.SIPKONT,MAMUL_KODU ");
    Sorgu->CloseIfActive();
    Sorgu->OpenSQL(text);
}

PlanLine TMRPProcessBase::planLine() const {
    using P = PlanLine;
    static const RecordTable<P> columns{{"MAMUL_KODU", &P::product}, {"YAPKOD", &P::variant}, {"MIKTAR", &P::quantity},
                                        {"TARIH", &P::day},          {"YEDEK", &P::revision}, {"SIPNO", &P::order},
                                        {"SIPKONT", &P::orderLine}};
    static const RecordTable<P> balanceColumn{{"BAKIYE_KONTROL", &P::balanceCheck}};
    PlanLine line;
    columns.load(*Sorgu, line);
    if (BakiyeKontrolKolonuVar) balanceColumn.load(*Sorgu, line);
    return line;
}

// The end comes before the start in the parameters. A bound whose day number is 0 or less is left
// out, and with neither the condition becomes 1=1 so that WHERE stays valid.
void TMRPProcessBase::GenelTakvimYukle(DateTime Bitis, DateTime Baslangic) {
    Takvim.Clear();
    SqlText bounds;
    if (Baslangic.days() > 0) bounds.add(" AND ", sql(" TARIH >= {}", sqlDate(Baslangic)));
    if (Bitis.days() > 0) bounds.add(" AND ", sql("TARIH <= {}", sqlDate(Bitis)));
    struct CalendarDay {
        DateTime day;
        std::int32_t shifts = 0;
    };
    static const RecordTable<CalendarDay> columns{{"TARIH", &CalendarDay::day}, {"VARDIYASAYI", &CalendarDay::shifts}};
    TXQuery query;
    CalendarDay day;
    for (const auto& row :
         query.rows(SqlText{" SELECT * FROM GENEL_TAKVIM WHERE "} + (bounds.empty() ? SqlText{"1=1"} : bounds))) {
        columns.load(row, day);
        Takvim.Ekle(day.day, narrow<std::uint8_t>(day.shifts));
    }
}

DateTime TMRPProcessBase::UretimSuresiUygula(bool Ileri, double Miktar, double PartiMiktari, double Sure,
                                             DateTime Tarih) const {
    // The standard run fills Takvim only under the same parameter, so without it a null pointer is
    // passed instead of an empty calendar.
    return talvoren::UretimSuresiUygula(TakvimKontrol() ? &Takvim : nullptr, {BasTar(), BitTar}, Ileri, Miktar,
                                        PartiMiktari, Sure, Tarih);
}

SaticiCalismaGunu TMRPProcessBase::SaticiGunleri(const std::string& CariKodu) {
    // The supplier code is copied into the function, but the run itself is held by pointer: the
    // function must not outlive it.
    return [this, CariKodu](DateTime date, bool geri) { return SaticiTakvimi.Bul(CariKodu, geri, date); };
}

DateTime TMRPProcessBase::SaticiSuresiUygula(const std::string& CariKodu, bool Geri, double Miktar, double PartiMiktari,
                                             double Sure, DateTime Tarih) {
    return talvoren::SaticiSuresiUygula(SaticiGunleri(CariKodu), Geri, Miktar, PartiMiktari, Sure, Tarih);
}

void TMRPProcessBase::MRPYaz() {
    if (MRPAgaci.Count() == 0) return;
    TXQuery writer;
    writer.TableName = "MRP";
    writer.RightChecking = false;   // the run's right was checked when it began
    writer.AfterInsertOpr = aiNone; // an insert buffer: opening it again after each row would double the statements
    // The condition is false for every row, so the query brings the columns for inserting and no
    // data.
    writer.OpenSQL("SELECT * FROM MRP WHERE 1=2");
    MRPAgaci.Walk([&](const std::string&, TMRPRec& row) {
        writer.InsertRecord();
        writer["SIP_ISEMRI"] = "S";
        writer["TARIH"] = row.Tarih;
        writer["STOK_KODU"] = row.STOK_KODU.str();
        writer["YAPKOD"] = row.YAPKOD.str();
        writer["URET_MIK"] = row.URET_MIK;
        writer["BRUT_GEREK"] = row.BRUT_GEREK;
        writer["BUGUN_GIRIS"] = row.BUGUN_GIRIS;
        writer["DEVSTOK"] = row.DEVSTOK;
        writer["DEVSIP"] = row.DEVSIP;
        writer["DEVTALEP"] = row.DEVTALEP;
        writer["DEVISEM"] = row.DEVISEM;
        writer["DEVIR_BAKIYE"] = row.DEVIR_BAKIYE;
        writer["ZOD_GEREK"] = row.ZOD_GEREK;
        writer["BUGUN_BAKIYE"] = row.BUGUN_BAKIYE;
        writer["OFLAG"] = "E";
        writer["ACIKLAMA"] = row.ACIKLAMA.str();
        writer["BUGUNSIPGIRIS"] = row.BUGUNSIPGIRIS;
        writer["BUGUNISEMGIRIS"] = row.BUGUNISEMGIRIS;
        writer.Post();
        writer.ClearChangeFlags();
        // Frees the supplier lists row by row while the table is being written.
        row.SaticiPaylari.clear();
        row.FasonListesi.clear();
    });
    MRPAgaci.Clear();
}

void TMRPProcessBase::DetayYaz(bool Istenen) {
    if (DetayAgaci.Count() > 0 && (Detayli || Istenen)) {
        TXQuery writer;
        writer.TableName = "MRP_DETAIL";
        writer.RightChecking = false;
        writer.AfterInsertOpr = aiNone;
        writer.OpenSQL("SELECT * FROM MRP_DETAIL WHERE 1=2");
        DetayAgaci.Walk([&](const std::string&, const TMRPDetayRec& row) {
            writer.InsertRecord();
            writer["HAMKOD"] = row.HAMKOD.str();
            writer["HAMYAPKOD"] = row.HAMYAPKOD.str();
            writer["HAMTAR"] = row.HAMTAR;
            writer["MAMKOD"] = row.MAMKOD.str();
            writer["MAMYAPKOD"] = row.MAMYAPKOD.str();
            writer["MAMTAR"] = row.MAMTAR;
            writer["TEPEMAM"] = row.TEPEMAM.str();
            writer["TEPEMAMYAPKOD"] = row.TEPEMAMYAPKOD.str();
            writer["TEPETAR"] = row.TEPETAR;
            writer["TEPESIPNO"] = row.TEPESIPNO.str();
            writer["TEPESIPKONT"] = row.TEPESIPKONT;
            writer["HAMMIK"] = row.HAMMIK;
            writer["MAMMIK"] = row.MAMMIK;
            writer["ISEMMIK"] = row.ISEMMIK;
            // DetayEkle sets this when a requirement's day was moved; otherwise the column is not
            // assigned.
            if (row.HATA.isSet()) writer["HATA"] = row.HATA;
            writer.Post();
            writer.ClearChangeFlags();
        });
    }
    DetayAgaci.Clear();
}

} // namespace talvoren
