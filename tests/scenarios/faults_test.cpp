/*
 * Runs operations of a client through VBScript and fails their database statements, to prove that
 * an operation either goes through whole or leaves the books as they were. A table holds the
 * script texts of each operation; Story sets the stage, runs the texts and gives access to the
 * session's connections, and StatementFaults drives the rounds of the parameterised test. Three
 * further tests put a trace on the connections themselves, which throws at a chosen statement, and
 * compare table rows before and after. Set-up has to come before faults and traces, because the
 * session is found through a script expression.
 */
#include "core/parameters/company.hpp"
#include "root/session/sirket.hpp"
#include "server/library.hpp"
#include "stage.hpp"
#include "support/faults/statement_faults.hpp"
#include "support/script/script_runner.hpp"

namespace talvoren {
namespace {

/// An operation of a client, told in the script of an area's scenarios.
struct Operation {
    // Also the name of the generated test, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    /// Whose preludes set the stage, and the variable of its session.
    const char* area;
    // An expression rather than a bare name: the script evaluates it once setUp has run, so it may
    // be a variable that setUp assigns, such as s, or a call, such as Session(). It must yield the
    // session that attempt works on, because the faults are put on that session's connections and
    // would otherwise miss the statements under test.
    const char* session;
    /// Runs once.
    const char* setUp;
    /// Runs before each round; `n` counts the rounds.
    const char* prepare;
    /// Done unless it raises an error or answers False.
    const char* attempt;
    /// Assertions on what a done attempt left besides whole books, and on what a refused one did not.
    const char* whenDone = "";
    // Empty by default, as for whenDone, and an empty text means that there is nothing more to
    // assert. The test looks at the first character to tell, so neither may be null. Of the
    // operations below, loggedPrint alone sets them: a print raises the count in the log by one
    // when done and leaves it when refused.
    const char* whenRefused = "";
};

// GoogleTest finds this by the namespace of Operation; without it, a failing case would be printed
// as the bytes of the struct.
void PrintTo(const Operation& operation, std::ostream* stream) {
    *stream << operation.name;
}

// Handed to StatementFaults with the two lists below, for every operation whatever its area, so
// that a posting that strays into another area's tables is watched as well. An operation that
// writes to a table not listed needs it added, or the table is not among those handed over.
const char* const books[]{
    "TBLFATUIRS",      "TBLSTHAR",        "TBLSIPAMAS",       "TBLSIPATRA",   "TBLFATUEK",    "FATUVADE",
    "TBLSTOKPH",       "TBLCAHAR",        "TBLCASABIT",       "TBLKASA",      "TBLKASANUM",   "TBLBNKHESTRA",
    "TBLMUHFIS",       "TBLMUHMAS",       "TBLMUHAGEC",       "TBLMCEK",      "TBLMSEN",      "TBLBCEK",
    "TBLBSEN",         "TBLMCEKNO",       "TBLBORDROMAS",     "TBLCEKSENDEK", "TBLDEKOMAS",   "TBLDEKOTRA",
    "TBLDEKONO",       "TBLISEMRI",       "TBLISEMRIEK",      "TBLISEMRIREC", "TBLSTSABITEK", "TBLMALIYET",
    "TBLMALISARF",     "TBLDEPHAR",       "MGPMAS",           "MRP",          "MRP_DETAIL",   "TBLMRPSIP",
    "TBLMRPSIPEKRMAS", "TBLMRPSIPEKRTRA", "TBLMRPSIPBAGLANTI"};
// Those of producer receipts.
const char* const receiptBooks[]{"TBLMUSTAHSI", "TBLMUSTAHSITRA", "TBLMUSTAHSIPRM", "TBLSERITRA"};
// Those of complaints and surveys.
const char* const crmBooks[]{"TBLCRMSKYSABIT", "TBLCRMSIKAYETDELEGE", "CRMSKYSABITEK", "CRMANKCEVAPMAS",
                             "CRMANKCEVAPTRA"};

/// Survey A1 asks one question of one choice and one of free text.
constexpr const char* aSurvey =
    R"~(Db.Run "INSERT INTO CRMANKICERIK (ICERIKKODU, KATEGORITIPI, CEVAPTIPI, AGIRLIK) VALUES ('Q1', 1, 1, 5), )~"
    R"~(('Q2', 1, 3, 1)" : Db.Run "INSERT INTO CRMANKSECENEK (ICERIKKODU, SECENEKKODU, AGIRLIK) VALUES ('Q1', 'E', 40)" : )~"
    R"~(Db.Run "INSERT INTO CRMANK (ANKETKODU, ICERIKKODU, SIRANO) VALUES ('A1', 'Q1', 1), ('A1', 'Q2', 2)" : )~"
    R"~(Set s = Login())~";

// Shared by the saving and the cancelling of a producer receipt, both of which open a receipt for
// U001, the account entered here. Login ends the script and leaves the session in s, the name that
// both operations give as theirs.
constexpr const char* producerAndLogin =
    R"~(Db.AddSample : Db.Run "INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, M_KOD) VALUES ('U001', 'S', '320-01-001')" : )~"
    R"~(Db.Run "INSERT INTO TBLCASABITEK (CARI_KOD) VALUES ('U001')" : Set s = Login())~";

/// K002 is tracked by serial numbers, which warehouse 1 takes with its cells.
constexpr const char* serialsInCells =
    R"~(Db.Run "UPDATE TBLPARAM SET YEDEK12 = 'E' UPDATE TBLDEPPARAM SET SERIFATURADAMI = 'E', HUCREMALGRUBUKONT = 'E'" : )~"
    R"~(Db.Run "UPDATE TBLSTSABIT SET GIRIS_SERI = 'E' WHERE STOK_KODU = 'K002'")~";

/// March's slip W1 takes two of K001 into general expenses; branch 0 sends ten to branch 1 on T1.
constexpr const char* slipsAndTransfers =
    R"~(Db.AddSample : Db.Run "INSERT INTO MASRAF (MKOD, ACIKLAMA) VALUES ('M1', 'Kırtasiye')" : )~"
    R"~(Db.Run "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, ALIS_HESABI) VALUES (1, 1, '153-01-001')" : )~"
    R"~(Db.Run "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_FTIRSIP, )~"
    R"~(FISNO, STHAR_SIP_TURU, STHAR_GCMIK, STHAR_IAF, STHAR_NF, MUH_KODU, EKALAN, C_YEDEK6) VALUES )~"
    R"~((0, 'K001', '2026-03-12', 'C', 'C', 'A', 'W1', 'M', 2, 30, 30, '770-01-001', 'M1', 'X'), )~"
    R"~((0, 'K001', '2026-03-12', 'B', 'C', '8', 'T1', '', 10, 5, 5, '', '', ''), )~"
    R"~((1, 'K001', '2026-03-12', 'B', 'G', '9', 'T1', '', 10, 6, 6, '', '', '')" : Set s = Login())~";

/// March: MAMUL of cost group MG1 made of 40 of HAM1 and 10 of AMB1, 6 sold and 1 returned, with labour of 50 on
/// account 770 and the accounts that the postings take. The run is done when it has posted the month.
constexpr const char* aMonthOfProduction =
    R"~(Db.Run "INSERT INTO MALIANAG (ANAKOD, ANAISMI, ISCI1KOD, ISCIDAGITANAH) VALUES ('ANA1', 'Üretim', '770', 'U')" : )~"
    R"~(Db.Run "INSERT INTO MALISIRA (ANAKOD, SUBENO, SIRANO, SAFHAADEDI) VALUES ('ANA1', 0, 1, 1)" : )~"
    R"~(Db.Run "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HANGIOLCUBIRIMI, YARIMAMULHESKOD, MAMULHESKOD, )~"
    R"~(SATMALMALIYET, HAMMADSARFHES, AMBALAJHES, ILKMADMALZYANS, AMBALAJYANS, ISCIYANS1) VALUES ('MG1', 'ANA1', 'M', )~"
    R"~(1, '151-01', '152-01', '620-01', '710-01', '710-02', '711-01', '711-02', '721-01')" : )~"
    R"~(Db.Run "INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('M', '151-01', 'Yarı mamul'), )~"
    R"~(('M', '152-01', 'Mamul'), ('M', '620-01', 'SMM'), ('M', '710-01', 'İlk madde'), ('M', '710-02', 'Ambalaj'), )~"
    R"~(('M', '711-01', 'İlk madde yansıtma'), ('M', '711-02', 'Ambalaj yansıtma'), ('M', '721-01', 'İşçilik')" : )~"
    R"~(Db.Run "INSERT INTO TBLMUPLANEK (KOD) SELECT HESAP_KODU FROM TBLMUPLAN WHERE HESAP_KODU NOT IN )~"
    R"~((SELECT KOD FROM TBLMUPLANEK)" : )~"
    R"~(Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, PAY_1, PAYDA_1, MUH_DETAYKODU) VALUES )~"
    R"~(('MAMUL', 'Mamul', 'AD', 1, 1, 1), ('HAM1', 'Ham', 'AD', 1, 1, 1), ('AMB1', 'Ambalaj', 'AD', 1, 1, 1)" : )~"
    R"~(Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('MAMUL', 'M', 'MG1'), ('HAM1', 'I', NULL), )~"
    R"~(('AMB1', 'B', NULL)" : )~"
    R"~(Db.Run "INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU) VALUES (3, '000000000000001', 0)" : )~"
    R"~(Db.Run "INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES )~"
    R"~((3, '000000000000001', 1, '770-01-001', '2026-03-27', '1', 'Gider', 50), )~"
    R"~((3, '000000000000001', 2, '100-01-001', '2026-03-27', '2', 'Gider', 50)" : )~"
    R"~(Db.Run "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, )~"
    R"~(STHAR_BF, STHAR_TARIH, STHAR_ACIKLAMA, DEPO_KODU) VALUES (0, 'HAM1', 'G', 'J', 100, 2, 2, '2026-03-02', NULL, 1), )~"
    R"~((0, 'AMB1', 'G', 'J', 50, 1, 1, '2026-03-02', NULL, 1), (0, 'HAM1', 'C', 'C', 40, 2, 2, '2026-03-10', 'MAMUL', 1), )~"
    R"~((0, 'AMB1', 'C', 'C', 10, 1, 1, '2026-03-10', 'MAMUL', 1), (0, 'MAMUL', 'G', 'C', 10, 0, 0, '2026-03-10', NULL, 1), )~"
    R"~((0, 'MAMUL', 'C', 'J', 6, 30, 30, '2026-03-20', NULL, 1), (0, 'MAMUL', 'G', 'L', 1, 30, 30, '2026-03-25', NULL, 1)" : )~"
    R"~(Set s = Login())~"
    "\nFunction PostsTheMonth(run) : run.Calistir : "
    R"~(PostsTheMonth = CInt(Db.Row("SELECT COUNT(*) FROM TBLMUHFIS WHERE ENTEGREFKEY LIKE '%202603$%'")) > 0 : )~"
    "End Function";

// The texts use n to keep rounds apart. It numbers documents: round 3 of invoiceCopy copies number
// 3 to No(503), so copies and sources stay distinct for the first 500 rounds. It also changes
// input, so that a run repeated over the same month finds something new: stockCostRun enters the
// price 11 in round 1 and 12 in round 2. The line break in surveyAnswerMerge ends a one-line If;
// with a colon there, the rest of the preparation would belong to the If and run in round 1 only.
const Operation operations[]{
    {"invoiceSave", "invoice", "Session()", "",
     R"(Set f = NewDocument(ftSFat, "M001", n) : AddLine f, "K001", 2, 100 : AddLine f, "K002", 1, 50)", "f.kayitYeni"},
    {"cashSaleSave", "invoice", "Session()", "",
     R"(Set f = NewDocument(ftSFat, "M001", n) : f.Ust.TIPI = ft_Kapali : AddLine f, "K001", 2, 100)", "f.kayitYeni"},
    {"invoiceDelete", "invoice", "Session()", "",
     R"(SaveDocument ftSFat, "M001", n, "K001", 2, 100 : Set f = NewDocument(ftSFat, "M001", n))", "f.kayitSil"},
    {"cashSaleDelete", "invoice", "Session()", "",
     R"(Set f = NewDocument(ftSFat, "M001", n) : f.Ust.TIPI = ft_Kapali : AddLine f, "K001", 2, 100 : )"
     R"(f.kayitYeni : Set f = NewDocument(ftSFat, "M001", n))",
     "f.kayitSil"},
    {"dispatchToInvoice", "invoice", "Session()", R"(SetParameters "IRS_CARI = 'E'")",
     R"(SaveDocument ftSIrs, "M001", n, "K001", 2, 100 : Set note = Loaded(ftSIrs, "M001", n) : )"
     R"(Set f = NewDocument(ftSFat, "M001", n))",
     "note.Irsaliye2Fatura(f)"},
    {"keptDispatchToInvoice", "invoice", "Session()", R"(SetParameters "IRSSAKLANSIN = 'E'")",
     R"(SaveDocument ftSIrs, "M001", n, "K001", 2, 100 : Set note = Loaded(ftSIrs, "M001", n) : )"
     R"(Set f = NewDocument(ftSFat, "M001", n))",
     "note.Irsaliye2Fatura(f)"},
    {"invoiceCopy", "invoice", "Session()", "",
     R"(SaveDocument ftSFat, "M001", n, "K001", 2, 100 : Set f = Loaded(ftSFat, "M001", n))",
     "f.Kopyala(No(500 + n), False, False, False, True)"},
    {"invoiceNumberChange", "invoice", "Session()", "",
     R"(SaveDocument ftSFat, "M001", n, "K001", 2, 100 : Set f = Loaded(ftSFat, "M001", n))",
     R"(f.NumaraDegistir(No(500 + n), "", False))"},
    {"orderToInvoice", "invoice", "Session()", R"(SetParameters "FAT_SIPARIS_TAKIBI = 'E'")",
     R"(SaveDocument ftSSip, "M001", n, "K001", 10, 100 : Set order = Loaded(ftSSip, "M001", n) : )"
     R"(Set f = NewDocument(ftSFat, "M001", n))",
     "order.Siparis2IrsFat(f)"},

    {"cashAccountPayment", "cash", "s", "Set s = Login()", R"(Set kasa = Movement("C", "G", "M001", 100))",
     "kasa.KasaIslem(tkCariOdeme)"},
    {"cashInvoice", "cash", "s", "Set s = Login()",
     R"(Set kasa = Movement("F", "G", "600-01-001", 120) : kasa.Kdv_Oran = 20 : kasa.Kdv_Dahil = "E")",
     "kasa.KasaIslem(tkFaturaKayit)"},
    {"cashMiscellaneous", "cash", "s", "Set s = Login()", R"(Set kasa = Movement("M", "C", "770-01-001", 118))",
     "kasa.KasaIslem(tkMuhtelif)"},
    {"cashTransfer", "cash", "s", "Set s = Login()", R"(Set kasa = Movement("T", "C", "", 75) : kasa.Yedek1 = "01")",
     "kasa.KasaIslem(tkKasaTransfer)"},
    {"cashBankMovement", "cash", "s",
     R"~(Db.Run "INSERT INTO TBLKASANUM (KSMAS_KOD, IO, TIP) VALUES ('00', 'C', 'B')" : Set s = Login())~",
     R"(Set kasa = Movement("B", "C", "BNK01", 500) : kasa.Fisno = "B" & n)", "kasa.KasaIslem(tkBankaHareket)"},
    {"cashPaymentCancel", "cash", "s", "Set s = Login()",
     R"(Assert.IsTrue Movement("C", "G", "M001", 100).KasaIslem(tkCariOdeme) : )"
     R"(Set kasa = Stored("SIRA = " & Db.Row("SELECT MAX(SIRA) FROM TBLKASA")))",
     "kasa.KasaIslem(tkKasaIptal)"},
    {"cashTransferCancel", "cash", "s", "Set s = Login()",
     R"(Set kasa = Movement("T", "C", "", 75) : kasa.Yedek1 = "01" : )"
     "Assert.IsTrue kasa.KasaIslem(tkKasaTransfer) : "
     R"(Set kasa = Stored("SIRA = " & Db.Row("SELECT MAX(SIRA) FROM TBLKASA WHERE IO = 'C'")))",
     "kasa.KasaIslem(tkKasaIptal)"},
    {"cashChequeCashing", "cash", "s", "Set s = Login()",
     R"(Db.Run "INSERT INTO TBLMCEK (SC_NO, SUBE_KODU, SC_YERI, SC_SONDUR, TUTAR) VALUES ('C" & n & "', 0, 'P', )"
     R"~('B', 100)" : Set kasa = Movement("E", "G", "M001", 100) : kasa.Cari_Muh = "C" : kasa.Fisno = "C" & n)~",
     "kasa.CSKOdeme(csMCEK)"},

    {"requirementsRun", "planning", "Session()",
     R"~(MakeProducts : Db.Run "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES )~"
     R"~(('2026-07-03', '000000000000000', 'M100', 20)")~",
     R"(Set run = Planner() : Db.Run "UPDATE TBLMRPPLAN SET MIKTAR = MIKTAR + 1")", "run.MGPCalistir"},
    {"orderDetailRun", "planning", "Session()",
     R"~(MakeProducts : k.yeniKavrinCore(Session()).Session.DataGlobal.Session.CustomPrm.Add "MRP", )~"
     R"~("MUSSIPDETAYTAKIP", "" : Db.Run "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, SIPKONT, MAMUL_KODU, MIKTAR) )~"
     R"~(VALUES ('2026-07-03', '000000000000001', 1, 'M100', 20)")~",
     R"(Set run = Planner() : Db.Run "UPDATE TBLMRPPLAN SET MIKTAR = MIKTAR + 1")", "run.MGPCalistir"},

    {"slipSave", "cheques", "sirket", "Set sirket = Login()",
     R"(NewSlip csMCEK : Take "M001", 1000, 10 : Take "M001", 300, 31)", "slip.EvraklariKaydet(ektCekSenAlma)"},
    {"slipDelete", "cheques", "sirket", "Set sirket = Login()",
     R"(NewSlip csMCEK : Take "M001", 1000, 10 : Assert.IsTrue slip.EvraklariKaydet(ektCekSenAlma) : )"
     "number = paper.SC_ALB_NO : NewSlip csMCEK : slip.ProgNo = Receiving : slip.BordroNo = number",
     "slip.kayitSil"},
    {"givingSlipSave", "cheques", "sirket", "Set sirket = Login()",
     R"(NewSlip csMCEK : Take "M001", 1000, 10 : Assert.IsTrue slip.EvraklariKaydet(ektCekSenAlma) : )"
     R"(NewSlip csMCEK : Give paper.SC_NO, "S001")",
     "slip.EvraklariKaydet(ektCekSenVerme)"},
    {"givingSlipDelete", "cheques", "sirket", "Set sirket = Login()",
     R"(NewSlip csMCEK : Take "M001", 1000, 10 : Assert.IsTrue slip.EvraklariKaydet(ektCekSenAlma) : )"
     R"(number = paper.SC_NO : NewSlip csMCEK : Give number, "S001" : )"
     "Assert.IsTrue slip.EvraklariKaydet(ektCekSenVerme) : "
     R"(given = Db.Row("SELECT SC_VERB_NO FROM TBLMCEK WHERE SC_NO = '" & number & "'") : )"
     "NewSlip csMCEK : slip.ProgNo = Giving : slip.BordroNo = given",
     "slip.kayitSil"},

    {"voucherLineSave", "vouchers", "s", "Set s = Login()", R"(Set d = NewLine("C", "M002", "B", 100))",
     "d.CDekont(doEkle)"},
    {"voucherLineDelete", "vouchers", "s", "Set s = Login()",
     R"(Set d = NewLine("C", "M002", "B", 100) : Assert.IsTrue d.CDekont(doEkle) : )"
     R"(Set d = LineOf("A", d.Dekont_No, d.Sira_No))",
     "d.kayitSil"},
    {"voucherSave", "vouchers", "s", "Set s = Login()",
     R"(Set d = k.yeniDekomas(s) : Add d, dekCari, "M002", "A", 1000 : Add d, dekBanka, "BNK01", "B", 700 : )"
     R"(Add d, dekMuhasebe, "770-01-001", "B", 100 : Add(d, dekStok, "K001", "B", 200).Miktar = 5 : )"
     R"(d.Seri_No = "B")",
     "d.Tamamla()"},
    {"voucherDelete", "vouchers", "s", "Set s = Login()",
     R"(Set d = k.yeniDekomas(s) : Add d, dekCari, "M002", "A", 1000 : Add d, dekBanka, "BNK01", "B", 700 : )"
     R"(Add d, dekMuhasebe, "770-01-001", "B", 100 : Add(d, dekStok, "K001", "B", 200).Miktar = 5 : )"
     R"(d.Seri_No = "B" : Assert.IsTrue d.Tamamla() : number = d.Dekont_No : Set d = k.yeniDekomas(s) : )"
     R"(Assert.IsTrue d.BelgeGetir("B", number) : Assert.IsTrue d.TumKalemleriSil())",
     "d.Tamamla()"},

    {"producerReceiptSave", "production", "s", producerAndLogin,
     R"(Set m = k.yeniMustahsil(s, "U001") : Set l = m.KalemEkle("K004") : l.STra_GCMIK = 10 : l.STra_BF = 3 : )"
     R"(l.SeriEkle "S" & n, "", "", "", 10 : m.Ust.Stopaj = 0.6)",
     "m.Sakla"},
    {"producerReceiptCancel", "production", "s", producerAndLogin,
     R"(Set m = k.yeniMustahsil(s, "U001") : Set l = m.KalemEkle("K004") : l.STra_GCMIK = 10 : l.STra_BF = 3 : )"
     R"(l.SeriEkle "S" & n, "", "", "", 10 : m.Ust.Stopaj = 0.6 : m.Sakla)",
     "m.MakbuzIptal"},
    {"productionSave", "production", "s", R"(AddProduct : Bought "H1", "2026-01-05", 100, 2 : Set s = Login())",
     R"(Set record = Produced(s, "F" & n, #2026-03-01#, 10))", "record.kayitUretimSonu(usdAktif, False, False)"},
    {"productionRepost", "production", "s", R"(AddProduct : Bought "H1", "2026-01-05", 100, 2 : Set s = Login())",
     R"(Set record = Produced(s, "R" & n, #2026-03-01#, 10) : record.kayitUretimSonu usdAktif, False, False)",
     "record.kayitUretimSonu(usdAktif, False, False)"},
    {"workOrderSave", "production", "s", "MakeTables : Set s = Login()",
     R"(Set order = NewWorkOrder(s, "MASA", n) : order.IsEmriNo = "IE")", "order.kayitYeni"},
    {"workOrderDelete", "production", "s", "MakeTables : Set s = Login()",
     R"(Set order = NewWorkOrder(s, "MASA", n) : order.IsEmriNo = "IE" : order.kayitYeni)", "order.kayitSil"},
    {"recipeMovementSave", "production", "s", R"(AddProduct : Bought "H1", "2026-01-05", 100, 2 : Set s = Login())",
     R"(Set m = k.yeniStokHareket(s) : m.Stok_Kodu = "P" : m.Sthar_Gcmik = 10 : m.DEPO_KODU = 2 : )"
     R"(m.GirisDepoKodu = 1 : m.Sthar_Tarih = #2026-03-01#)",
     "m.ReceteliKayit(usdAktif, False, False)"},
    {"stockConversion", "production", "s",
     R"(Db.Run "UPDATE TBLPARAM SET FIRMA_DOV_TIPI = 1" : )"
     R"~(Db.Run "INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS) VALUES (1, '2026-01-01', 40)" : AddProduct : )~"
     R"(Bought "H1", "2026-01-05", 100, 2 : )"
     R"(Bought "H1", "2026-01-06", 50, 3 : Set s = Login())",
     R"(Db.Run "UPDATE TBLSTHAR SET FIRMA_DOVTIP = 0, FIRMA_DOVTUT = 0" : )"
     R"(Set c = k.yeniMaliyet(s, mtStokDovEnfCevir) : c.Tarih1 = #2026-01-01# : c.Tarih2 = #2026-01-31#)",
     "c.Calistir"},
    {"stockCostRun", "stock", "s",
     R"~(Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU) VALUES ('S1')" : )~"
     R"~(Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR) VALUES ('S1', 'T')" : )~"
     R"~(Db.Run "INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF) )~"
     R"~(VALUES ('S1', '2026-03-02', 'J', 'G', 100, 10), ('S1', '2026-03-10', 'J', 'C', 40, 20)" : Set s = Login())~",
     R"(Db.Run "UPDATE TBLSTHAR SET STHAR_NF = " & (10 + n) & " WHERE STHAR_GCKOD = 'G'" : )"
     R"(Set c = k.yeniMaliyet(s, mtStokMaliyet) : c.BasTarih = #2026-03-01# : c.BitTarih = #2026-03-31# : )"
     "c.DonguSayisi = 1",
     "c.Calistir"},
    {"costAccountingRun", "stock", "s", aMonthOfProduction,
     R"(Db.Run "UPDATE TBLSTHAR SET STHAR_NF = " & (2 + n) & " WHERE STOK_KODU = 'HAM1' AND STHAR_GCKOD = 'G'" : )"
     R"(Set c = k.yeniMaliyet(s, mtMaliyetMuhasebesi) : c.YilKodu = 2026 : c.AyKodu = 3 : c.GenelSafhaSayisi = 1 : )"
     "c.HazirlikYapilacak = True : c.MahsupOlusturulacak = True",
     "PostsTheMonth(c)"},
    {"warehouseSlipPosting", "stock", "s", slipsAndTransfers,
     R"(Set c = k.yeniMaliyet(s, mtAmbFisMuhasebelestir) : c.Ay = "3" : c.Yil = "2026" : )"
     "c.AmbFisNoKirilimliAktar = (n Mod 2 = 0)",
     "c.Calistir"},
    {"warehouseTransferPosting", "stock", "s", slipsAndTransfers,
     R"(Set c = k.yeniMaliyet(s, mtDepTransMuhasebelestir) : c.FarkTransferMuhKodu = "770-01-001" : )"
     R"(c.YilKodu = "2026" : c.AyKodu = "3")",
     "c.Calistir"},
    {"cellPlacing", "cells", "Session()", serialsInCells,
     R"~(Db.Run "INSERT INTO TBLDEPMAS (HUCREKODU, SUBE_KODU, DEPO_KODU, HUCREGRKOD) VALUES ('C" & n & "', 0, 1, 'G1')" : )~"
     R"(SaveNote ftAIrs, "S001", "A" & Right("0000000000000" & n, 14), "K002", 3, 0 : )"
     R"(Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A" & Right("0000000000000" & n, 14), "S001") : )"
     R"(Set movement = placing.Hareket(0).YeniHucreHareketKalem("C" & n) : movement.ZodMiktar = 3 : )"
     R"(movement.SeriEkle "S" & n, "", "", "", 3)",
     "placing.HareketleriIsle"},
    {"cellPicking", "cells", "Session()", "",
     R"~(Db.Run "INSERT INTO TBLDEPMAS (HUCREKODU, SUBE_KODU, DEPO_KODU, HUCREGRKOD) VALUES ('C" & n & "', 0, 1, 'G1')" : )~"
     R"(SaveNote ftAIrs, "S001", "A" & Right("0000000000000" & n, 14), "K001", 3, 0 : )"
     R"(Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A" & Right("0000000000000" & n, 14), "S001") : )"
     R"(placing.Hareket(0).YeniHucreHareketKalem("C" & n).ZodMiktar = 3 : placing.HareketleriIsle : )"
     R"(SaveNote ftSIrs, "M001", "A" & Right("0000000000000" & n, 14), "K001", 2, 0 : )"
     R"(Set picking = Cells(ditToplama, dbtSatisIrsaliyesi, "A" & Right("0000000000000" & n, 14), "M001") : )"
     R"(picking.Hareket(0).YeniHucreHareketKalem("C" & n).ZodMiktar = 2)",
     "picking.HareketleriIsle"},
    {"loggedPrint", "printing", "s", "SellGlasses 3 : Dim printedBefore", "printedBefore = PrintedInLog()",
     R"(b.FaturaBasim(ftSFat, "A00000000000001", "M001"))", "Assert.Equal PrintedInLog(), printedBefore + 1",
     "Assert.Equal PrintedInLog(), printedBefore"},
    {"complaintSave", "crm", "s", "Set s = Login()",
     R"(Set c = Complaint(s, False, "M001", "") : c.EkSahaData("ADET") = n)", "c.kayitYeni"},
    {"surveyAnswerSave", "crm", "s", aSurvey,
     R"(Set w = k.yeniCRMAnketCevap(s, False) : w.AnketKodu = "A1" : w.MusteriMi = True : w.MusteriKodu = "M001" : )"
     R"(w.AnketHazirla False, False : w.AnketCevapEkle 0, "" : w.AnketCevapEkle 1, "Cevap " & n)",
     "w.kayitYeni"},
    {"surveyAnswerMerge", "crm", "s", aSurvey,
     R"~(If n = 1 Then Db.Run "INSERT INTO CRMANKCEVAPMAS (ANKETKODU, KATILIMCITIPI, KATCARIKODU) VALUES )~"
     R"~(('A1', 'M', 'M001')" : Db.Run "INSERT INTO CRMANKCEVAPTRA (ANKCEVMASINCKEYNO, ICERIKKODU, SECENEKKODU, )~"
     R"~(CEVAP) VALUES (1, 'Q1', 'E', NULL), (1, 'Q2', NULL, 'Eski')")~"
     "\n"
     R"(Set w = k.yeniCRMAnketCevap(s, True) : w.kayitOku otAc, "INCKEYNO = 1" : w.kayitOku otIlk, "" : )"
     R"(w.AnketCevapEkle 1, "Yeni " & n)",
     "w.kayitYeni"},
};

/// The stage of an area's scenarios, set by its preludes.
class Story {
public:
    // The area is a relative folder name, so the tests have to start in the folder that holds
    // prelude.vbs and the areas. Each test builds its own Story and so starts with a new stage.
    explicit Story(const std::filesystem::path& area) {
        script_.add("Db", stage_);
        const auto areaPrelude = area / "shared/prelude.vbs";
        // The common prelude runs first and the area's only after it has succeeded; an area
        // without one is fine. A constructor cannot hold an ASSERT, which returns from its
        // function, so a failure is recorded here and the test goes on to its own first script.
        EXPECT_TRUE(script_.run("prelude.vbs") && (!std::filesystem::exists(areaPrelude) || script_.run(areaPrelude)));
    }

    bool run(std::string_view code) { return script_.runCode(code); }
    /// Done unless it raises an error or answers False.
    bool done(std::string_view expression) {
        // An error raised by the script leaves here as an exception and is not turned into false,
        // which is how the tests below can expect an Exception from done.
        const auto answer = script_.engine().evaluate(expression);
        // Empty is asked for first: a call that returns nothing has no value to judge, and has
        // done its work if it raised no error.
        return answer.isEmpty() || answer.toBool();
    }
    /// Of the session that the variable holds.
    SessionConnections& connections(std::string_view session) {
        // The answer is a temporary that is gone after this line, so the pointer holds only
        // because the script itself goes on holding the session. The cast gives null for a null
        // pointer as well as for an object of another kind, and both end in the exception below.
        auto* sirket = dynamic_cast<TSirket*>(script_.engine().evaluate(session).object());
        if (!sirket) throw std::runtime_error{std::string{session} + " holds no session"};
        return sirket->environment().connections();
    }
    test::TestCompany& company() { return stage_->company(); }

private:
    // Declared before script_, which is therefore destroyed first: the objects that the script
    // holds go while Story still holds the stage.
    Ref<Stage> stage_ = makeObject<Stage>();
    ScriptRunner script_{serverLibrary()};
};

class EveryStatement : public testing::TestWithParam<Operation> {};

INSTANTIATE_TEST_SUITE_P(Operations, EveryStatement, testing::ValuesIn(operations),
                         [](const auto& operation) { return operation.param.name; });

TEST_P(EveryStatement, FailsAndLeavesTheBooksOrIsDoneWhole) {
    const auto& operation = GetParam();
    Story story{operation.area};
    // n is 0 here and raised at the head of each preparation, so the first round sees 1. setUp
    // comes before the faults are built, as the session may be one that it opens.
    ASSERT_TRUE(story.run(operation.setUp) && story.run("Dim n : n = 0"));
    std::vector<std::string> tables{std::begin(books), std::end(books)};
    tables.insert(tables.end(), std::begin(receiptBooks), std::end(receiptBooks));
    tables.insert(tables.end(), std::begin(crmBooks), std::end(crmBooks));
    // The connections are looked up here, once; the session must therefore stay the same through
    // all rounds, and no preparation may log in anew.
    test::StatementFaults faults{story.company(), story.connections(operation.session), std::move(tables)};
    if (*operation.whenDone) faults.whenDone = [&] { EXPECT_TRUE(story.run(operation.whenDone)); };
    if (*operation.whenRefused) faults.whenRefused = [&] { EXPECT_TRUE(story.run(operation.whenRefused)); };
    // Each round comes in two parts: the outer function prepares it and returns the attempt. That
    // keeps the statements of the preparation, such as saving the invoice that is about to be
    // deleted, apart from those that are to fail.
    faults.eachRound([&] {
        // The counter is raised in the same script as the preparation, so each round has its
        // number even when the one before was refused. The error is thrown because ASSERT works
        // only in functions that return void; GoogleTest reports it as a failure of this
        // operation.
        if (!story.run(std::string{"n = n + 1 : "} + operation.prepare))
            throw std::runtime_error{"The round cannot be set up"};
        // Refers to story and operation, which belong to the test and not to the outer function,
        // so the attempt stays valid after that function has returned.
        return [&] { return story.done(operation.attempt); };
    });
}

// Where a look-up stands between a paper and an account of another currency, failing it must not let the paper by.
TEST(FailedLookUps, StopASlipThatWouldGiveAPaperInAnotherCurrency) {
    Story story{"cheques"};
    // The account S001 keeps currency 1 and the paper is in currency 2, for 25, so giving it must
    // be refused. The account is changed before Login, and the script stops short of saving the
    // giving slip, which is what the test attempts.
    ASSERT_TRUE(story.run(R"(Db.Run "UPDATE TBLCASABIT SET DOVIZLIMI = 'E', DOVIZ_TIPI = 1 WHERE CARI_KOD = 'S001'" : )"
                          R"(Db.Run "UPDATE MCEKPAR SET SC_CARIDETAY = 'E'" : )"
                          R"(Set sirket = Login() : NewSlip csMCEK : Take "M001", 1000, 10 : paper.DOVTIP = 2 : )"
                          R"(paper.DOVTUT = 25 : Save ektCekSenAlma : NewSlip csMCEK : Give paper.SC_NO, "S001")"));
    // The papers and the account movements are read as a pair, for a slip that got half way could
    // have changed either.
    const auto papersAndMovements = [&] {
        return std::pair{story.company().rows("SELECT * FROM TBLMCEK"), story.company().rows("SELECT * FROM TBLCAHAR")};
    };
    // Taken after the receiving slip has been saved, so the paper itself and its movement belong
    // to the state that must remain.
    const auto before = papersAndMovements();
    // First with the look-up working: the differing currencies alone stop the slip.
    EXPECT_THROW(story.done("slip.EvraklariKaydet(ektCekSenVerme)"), Exception);

    // Both attempts end in an exception, so the exception alone would not show that the look-up
    // was reached; this flag does. It also limits the fault to one statement: whatever follows, a
    // rollback included, runs as usual.
    bool failed = false;
    story.connections("sirket").setTrace([&](std::string_view statement) {
        // Matches the beginning of the text as it is sent. If the look-up gets other columns or
        // another order of them, this prefix has to follow, or failed stays false and the test
        // says so.
        if (failed || !statement.starts_with("SELECT CARI_TIP, DOVIZ_TIPI FROM CASABIT")) return;
        failed = true;
        throw db::Error{db::Diagnostic{.text = test::StatementFaults::failure}};
    });
    EXPECT_THROW(story.done("slip.EvraklariKaydet(ektCekSenVerme)"), Exception);
    // The trace refers to failed, a local that is gone before story is, so it must not stay on a
    // session that outlives it.
    story.connections("sirket").setTrace({});
    EXPECT_TRUE(failed);
    EXPECT_EQ(papersAndMovements(), before);
}

// A slip stopped without a word is still a failure: the client hears of it, and the old movements stand.
TEST(SilentAborts, OfAProductionSlipAreReportedAndUndone) {
    Story story{"production"};
    // The record is saved once, undisturbed, so that the attempt below is a repost with old
    // movements to lose.
    ASSERT_TRUE(story.run(R"(AddProduct : Bought "H1", "2026-01-05", 100, 2 : Set s = Login() : )"
                          R"(Set record = Produced(s, "A1", #2026-03-01#, 10) : )"
                          "record.kayitUretimSonu usdAktif, False, False"));
    // Ordered by key, so that equal contents compare equal whatever order the database would
    // return the rows in.
    const auto movements = [&] { return story.company().rows("SELECT * FROM TBLSTHAR ORDER BY INCKEYNO"); };
    const auto before = movements();
    // No flag here: every insert of a movement aborts, so a second try within the same call would
    // not get through. EAbort is thrown bare, without a message, which is the silent stop that the
    // call has to report.
    story.connections("s").setTrace([](std::string_view statement) {
        if (statement.starts_with("INSERT INTO TBLSTHAR")) throw EAbort{};
    });
    EXPECT_THROW(story.done("record.kayitUretimSonu(usdAktif, False, False)"), Exception);
    story.connections("s").setTrace({});
    // The exception reaches the caller in C++, while a script can ask the kernel for its last
    // error; both have to tell of the abort.
    EXPECT_TRUE(story.run("Assert.Equal k.SonKavrinHata.Kod, 700"));
    EXPECT_EQ(movements(), before);
}

// A voucher numbered by hand with a letter is no count to go on from; and a cost run whose postings fail takes the
// month's new costs back with them.
TEST(CostRuns, PostAfterAHandNumberedVoucherOrLeaveTheMonthAsItWas) {
    Story story{"stock"};
    // The set-up brings voucher 000000000000001 for month 3. The one added next begins with G,
    // which sorts after every digit and would come out as the highest number if vouchers with
    // letters were not left out.
    ASSERT_TRUE(story.run(aMonthOfProduction));
    ASSERT_TRUE(story.run(
        R"~(Db.Run "INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU) VALUES (3, 'G00000000000001', 0)")~"));
    auto& company = story.company();
    // Rows of the cost, stock and voucher tables as one list, in a fixed order of tables, so that
    // one comparison covers the whole month.
    const auto month = [&] {
        std::vector<std::string> rows;
        for (const auto* table : {"TBLMALIYET", "TBLMALISARF", "TBLSTHAR", "TBLMUHMAS", "TBLMUHFIS"})
            std::ranges::move(company.rows(std::string{"SELECT * FROM "} + table), std::back_inserter(rows));
        return rows;
    };
    const auto before = month();
    // Only builds and configures the run; PostsTheMonth starts it. The text is used twice, so the
    // second attempt gets a cost object of its own instead of the one whose run broke off.
    const auto aRun = R"(Set c = k.yeniMaliyet(s, mtMaliyetMuhasebesi) : c.YilKodu = 2026 : c.AyKodu = 3 : )"
                      "c.GenelSafhaSayisi = 1 : c.HazirlikYapilacak = True : c.MahsupOlusturulacak = True";

    bool failed = false;
    story.connections("s").setTrace([&](std::string_view statement) {
        if (failed || !statement.starts_with("INSERT INTO MUHMAS")) return;
        failed = true;
        throw db::Error{db::Diagnostic{.text = test::StatementFaults::failure}};
    });
    ASSERT_TRUE(story.run(aRun));
    EXPECT_THROW(story.done("PostsTheMonth(c)"), Exception);
    story.connections("s").setTrace({});
    EXPECT_TRUE(failed);
    EXPECT_EQ(month(), before);

    ASSERT_TRUE(story.run(aRun));
    // PostsTheMonth answers False when the run raised no error but posted nothing either, so True
    // here means that entries for March 2026 exist.
    EXPECT_TRUE(story.done("PostsTheMonth(c)"));
    // The highest number made of digits alone was 1, so the run takes 2. DISTINCT gives a single
    // row because all its entries share one voucher, and the failed run used up no number.
    EXPECT_THAT(company.rows("SELECT DISTINCT FISNO FROM TBLMUHFIS WHERE ENTEGREFKEY LIKE '%202603$%'"),
                testing::ElementsAre("000000000000002"));
}

} // namespace
} // namespace talvoren
