/*
 * Builds the table through which scripts call the company session, and holds the thin wrappers
 * behind many of its methods. A wrapper enters the session, sets a module or an error code where
 * the work needs one, and passes the arguments on to the routine that does the work. Services such
 * as StokKoduDegistir are entered in the table directly, because they enter the session
 * themselves. State lies in the session and not here, apart from the table, which is built once.
 */
#include "server/sirket.hpp"

#include "core/parameters/company.hpp"
#include "core/ports.hpp"
#include "core/services/lookups.hpp"
#include "core/services/record_documents.hpp"
#include "core/services/table_lookup.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/files.hpp"
#include "production/recipes/recipe_routines.hpp"
#include "reports/objects/relational_hosts.hpp"
#include "reports/wizard/report_object.hpp"
#include "server/factories/integration.hpp"
#include "server/factories/scripting.hpp"
#include "server/services/chart_portlet.hpp"
#include "server/services/code_change.hpp"
#include "server/services/open_recipes.hpp"
#include "server/services/stock_check.hpp"
#include "services/messaging/senders.hpp"
#include "services/scale/weighbridge.hpp"
#include "stock/balances/snapshot.hpp"

namespace talvoren {
namespace {

std::string F2Rehber(TSirket& self) {
    // The bracket has to be a named variable: it lives to the end of the function, whereas an
    // unnamed one would end with its own statement. The other wrappers do the same.
    const auto bracket = self.enter();
    return F2RehberGoster({});
}

std::string OzelRehber(TSirket& self, int TusNumarasi) {
    const auto bracket = self.enter();
    // Keys 0 to 9 pass, while -1 and 10 are refused before any look-up is opened.
    if (TusNumarasi < 0 || TusNumarasi > 9)
        self.HataVer(ErrorCode::valueOutOfRange, "Özel Rehber", "TusNumarasi değeri 0 - 9 arasında olmalıdır");
    // When askLibrary brings no answer, the script gets an empty text rather than an error.
    return askLibrary(&MasterDataPort::OzelRehberCagir, TusNumarasi).value_or("");
}

// The long list is five triples of column name, heading and type, followed by the caption,
// restriction and return column. KeySaha is accepted so that a call may pass it, but it has no
// effect.
std::string GenelRehber(TSirket& self, std::string TabloAdi, std::string SahaAdi1, std::string SahaAcik1, int SahaTipi1,
                        std::string SahaAdi2, std::string SahaAcik2, int SahaTipi2, std::string SahaAdi3,
                        std::string SahaAcik3, int SahaTipi3, std::string SahaAdi4, std::string SahaAcik4,
                        int SahaTipi4, std::string SahaAdi5, std::string SahaAcik5, int SahaTipi5,
                        std::string RehberBaslik, std::string WhereSQL, int GeriDonus, const std::string& /*KeySaha*/) {
    const auto bracket = self.enter();
    TableLookupSheet sheet{
        .table = std::move(TabloAdi), .restriction = std::move(WhereSQL), .caption = std::move(RehberBaslik)};
    // The triples must stay in the order of the parameters, as GeriDonus is handed over next to
    // them to pick the result. The strings are moved, so they must not be read afterwards.
    setLookupColumns(sheet,
                     {{{std::move(SahaAdi1), std::move(SahaAcik1), SahaTipi1},
                       {std::move(SahaAdi2), std::move(SahaAcik2), SahaTipi2},
                       {std::move(SahaAdi3), std::move(SahaAcik3), SahaTipi3},
                       {std::move(SahaAdi4), std::move(SahaAcik4), SahaTipi4},
                       {std::move(SahaAdi5), std::move(SahaAcik5), SahaTipi5}}},
                     GeriDonus);
    return ShowRehber(sheet);
}

Bytes PortletCiz(TSirket& self, const std::string& GrafikText, double ProgresVal) {
    // GrafikPortletCiz does not enter the session itself, so it is done here.
    const auto bracket = self.enter();
    return GrafikPortletCiz(self, GrafikText, ProgresVal);
}

std::string KantardanSayiOku(TSirket& self, bool GUIDestek, const std::string& KantarKodu, bool TestAmacli,
                             int BeklemeSuresi) {
    constexpr int weighbridgeModule = 31;
    const auto bracket = self.enter();
    // Puts module 31 in place for the reading and keeps the session's program number. Declared
    // after the bracket, it is destroyed before it, so the module is given back while the session
    // is still entered.
    const NPSScope module{weighbridgeModule, session().GetProgramNo()};
    return KantarOku(GUIDestek, KantarKodu, TestAmacli, BeklemeSuresi);
}

// Scripts know this as EPostaGonder, which is also the name of the function it calls with two
// fixed switches at the end.
bool mailAsUser(TSirket& self, const std::string& EMailTO, const std::string& EMailCC, const std::string& EMailKonu,
                const std::string& DosyaListesi, std::string EMailBody) {
    const auto bracket = self.enter();
    return EPostaGonder(EMailTO, EMailCC, EMailKonu, DosyaListesi, std::move(EMailBody), false, true);
}

std::optional<Bytes> ResimGetir(TSirket& self, int TabloTipi, const std::string& Kod) {
    const auto bracket = self.enter();
    try {
        // An empty optional is an ordinary answer and no error; the script then sees Empty.
        return recordPicture(TabloTipi, Kod);
    } catch (const Exception& failure) {
        self.HataVer(ErrorCode::ruleBroken, "Resim Getir", failure.what());
    }
}

Ref<TQLPData> QLPRaporGetir(TSirket& self, std::string QLPFileName, std::string CariKod) {
    constexpr int reportModule = 14;
    const auto bracket = self.enter();
    const NPSScope module{reportModule, session().GetProgramNo()};
    // reportingAs hands back what the lambda returns, so the report data goes straight to the
    // caller, while a failure is reported under "Serbest Rapor".
    return self.reportingAs(ErrorCode::ruleBroken, "Serbest Rapor",
                            [&] { return QLPRaporCalistir(QLPFileName, CariKod); });
}

void QLRRaporCalistir(TSirket& self, std::string DosyaAdi) {
    const auto bracket = self.enter();
    // The call comes back once the grid is closed, so the lambda's references to DosyaAdi stay
    // valid throughout.
    self.reportingAs(ErrorCode::reportFailed, "QLRRuntTime",
                     [&] { IliskiselRaporGridGoster(DosyaAdi, true, {}, {}, {}, false); });
}

void QLRSihirbaziniAc(TSirket& self) {
    const auto bracket = self.enter();
    // Shares its error code and heading with QLROnSorgu, so a script cannot tell the two apart by
    // these.
    self.reportingAs(ErrorCode::reportWizardFailed, "QLRWizard", [&] { IliskiselRaporSihirbaziGoster(nullptr, true); });
}

void QLROnSorgu(TSirket& self, std::string FormBaslik, std::string SabitFiltreler, std::string SahaDilleri,
                std::string RaporDosyasi, std::string FiltreDegerleri) {
    constexpr int noModule = -1;
    const auto bracket = self.enter();
    self.reportingAs(ErrorCode::reportWizardFailed, "QLRWizard", [&] {
        // The file must be a report before its text is handed over as the content.
        const auto content = readFile(RaporDosyasi);
        // Called for its check alone, as the result is not used. Reading and checking lie inside
        // reportingAs, so a file that cannot be read is reported with the same code as a failing
        // wizard.
        readRelationalContent(content, RaporDosyasi);
        IliskiselRaporCalistir(nullptr, noModule, true, true, FormBaslik, SabitFiltreler, SahaDilleri, content,
                               FiltreDegerleri);
    });
}

void ReceteStokBaglantiOlustur(TSirket& self) {
    // No reportingAs here: a failure keeps the form in which ReceteStokBaglantisiKur raises it.
    const auto bracket = self.enter();
    ReceteStokBaglantisiKur();
}

} // namespace

const Class& Sirket::staticClass() {
    // Built on the first call and kept for the life of the process, so later calls return the same
    // table. C++ makes the first build happen once even when threads meet here.
    static const Class table =
        Class::of<Sirket>("ISirket", TSirket::staticClass().interfaceId())
            .inherits<TSirket>()
            .method("StokKoduDegistir", StokKoduDegistir,
                    "EskiKod, YeniKod, VirmanYapilsin, VirmanSonrasiEskiKodSilinsin, YapKodGuncelle",
                    "Gives an item another code, or merges it into another")
            .method("CariKoduDegistir", CariKoduDegistir,
                    "EskiKod, YeniKod, VirmanYapilsin, VirmanSonrasiEskiKodSilinsin", "The same for a current account")
            .method("F2Rehber", F2Rehber, "The value chosen in the general look-up; empty without a window")
            .method("OzelRehber", OzelRehber, "TusNumarasi",
                    "The value chosen in the look-up of a key; empty without a window")

            .method(
                "GenelRehber", GenelRehber,
                "TabloAdi, SahaAdi1, SahaAcik1, SahaTipi1, SahaAdi2, SahaAcik2, SahaTipi2, SahaAdi3, SahaAcik3, "
                "SahaTipi3, SahaAdi4, SahaAcik4, SahaTipi4, SahaAdi5, SahaAcik5, SahaTipi5, RehberBaslik, WhereSQL, "
                "GeriDonus, KeySaha",
                "The value chosen in the lookup window over a table; empty when cancelled or without a window")

            .method("PortletCiz", PortletCiz, "GrafikText, ProgresVal",
                    "A progress gauge of a dashboard portlet, as the bytes of a bitmap; GrafikText describes the gauge")

            .method("Bakiye_Getir", Bakiye_Getir, "Yapi, Sonuc", "Fills a StokPH for its item, branch and warehouse")

            .with(addIntegrationServices)

            .method("StokHareketKontrol", StokHareketKontrol, "BaslangicStokKodu, BitisStokKodu",
                    "Adds the balances and delivered quantities of a range of items up anew")
            .method("ReceteStokBaglantiOlustur", ReceteStokBaglantiOlustur,
                    "Sets the product and component marks of the items from the recipes")

            .with(addScriptingServices)

            .method("AcikReceteAnaliziCalistir", AcikReceteAnaliziCalistir,
                    "BaslangicStokKodu, BitisStokKodu, RevizyonNumarasi, Sira",
                    "Writes the recipes of a range of products, exploded over every level, into ACIKREC")

            .method("KantardanSayiOku", KantardanSayiOku, "GUIDestek, KantarKodu, TestAmacli, BeklemeSuresi",
                    "The weight that the weighbridge of KANTPRM reads; \"0\" when the user gives up")
            .method("EPostaGonder", mailAsUser, "EMailTO, EMailCC, EMailKonu, DosyaListesi, EMailBody",
                    "Mails as the session's user; false with e-mail off or no recipient")

            .method("ResimGetir", ResimGetir, "TabloTipi, Kod",
                    "The bytes of the record's first document when it is a picture; else Empty")

            .method("QLPRaporGetir", QLPRaporGetir, "QLPFileName, CariKod",
                    "Runs a report definition file: its settings and cells; \"{$CARI_KOD$}\" in a restriction takes "
                    "CariKod")

            .method("QLRRaporCalistir", QLRRaporCalistir, "DosyaAdi",
                    "Runs a relational report file in its grid, until the person closes it; fails with 801")
            .method("QLRSihirbaziniAc", QLRSihirbaziniAc,
                    "Opens the relational report wizard, until the person closes it; fails with 800")
            .method("QLROnSorgu", QLROnSorgu, "FormBaslik, SabitFiltreler, SahaDilleri, RaporDosyasi, FiltreDegerleri",
                    "Opens a relational report file in its pre-query with fixed filter fields and their values; fails "
                    "with 800")
            .build();
    return table;
}

} // namespace talvoren
