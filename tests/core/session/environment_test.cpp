#include "core/parameters/company.hpp"
#include "core/ports.hpp"
#include "core/services/messages.hpp"
#include "core/session/installation.hpp"
#include "core/session/modules.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/files.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::string_view commercialKey = R"(Software\Kavrin\5.0\Ticari)";

class ReadableHash : public HashPort {
    std::optional<std::string> DoKavrinHash(int mode, std::string_view text) override {
        return fmt::format("{}:{}", mode, text);
    }
};

class Environment : public ::testing::Test {
protected:
    Environment() {
        ports->plug<HashPort>(std::make_shared<ReadableHash>());
        installation.ports = ports;
        installation.home = folder.path();
    }

    std::shared_ptr<TG_VClass> load(TKavrinProgram package = npVesk) const {
        return std::make_shared<TG_VClass>(std::make_shared<Installation>(installation), package);
    }

    void store(std::string_view name, Settings::Value value) {
        installation.settings.set(commercialKey, name, std::move(value));
    }

    /// With an entry for package 0 and one for the system login.
    void writeKeyFile(char entryLength = 4) const {
        std::string bytes(390, '\0');
        bytes.replace(0, 5, entryLength + std::string{"abc "});
        bytes.replace(351, 4, "\3sys");
        std::filesystem::create_directory(folder.path() / "VTGuvenlik");
        replacePrivateFile(folder.path() / "VTGuvenlik/DBSecur.Key", bytes);
    }

    test::TemporaryFolder folder;
    std::shared_ptr<Ports> ports = std::make_shared<Ports>();
    Installation installation;
};

TEST_F(Environment, StandsOnTheDataFolderWithoutSettings) {
    const auto environment = load();
    EXPECT_EQ(environment->OrtakDizini(), folder.path().string() + "/Ortak/");
    EXPECT_EQ(environment->VeriTabaniTipi, dtMsSQL);
    EXPECT_EQ(environment->VeriTabaniTarihFormati, "mm/dd/yyyy");
    EXPECT_EQ(environment->SistemTablolari.size(), 24u);
    EXPECT_EQ(environment->GetFormBilgiAnahtari(), R"(Software\Kavrin\5.0\Ticari\FormInfo)");
    EXPECT_EQ(load(npPersonel)->GetPaketProgramNo(), 5002);
}

TEST_F(Environment, ReadsTheDatabaseTypeByItsName) {
    const std::tuple<std::string, TDataBaseType, std::string> cases[]{
        {"oracle", dtOracle, "dd/mm/yyyy"}, {"", dtReserved, ""}, {"AS400", dtAS400, ""}, {"x", dtMsSQL, "mm/dd/yyyy"}};
    for (const auto& [name, type, dateFormat] : cases) {
        store("VeriTabaniTipi", name);
        EXPECT_EQ(load()->VeriTabaniTipi, type) << name;
        EXPECT_EQ(load()->VeriTabaniTarihFormati, dateFormat) << name;
    }
}

TEST_F(Environment, ChecksTheLanguageAndForcesItRightToLeft) {
    store("DilNumarasi", 1);
    EXPECT_EQ(load()->DilNumarasi, 1);
    installation.settings.set(suiteKey, "RightToLeft", true);
    EXPECT_EQ(load()->DilNumarasi, 2);
    store("DilNumarasi", 256);
    EXPECT_THROW(load(), ERangeError);
}

TEST_F(Environment, TheCommandLineWinsAndKeepsTheSlashesOfItsValues) {
    store("VeriTabaniAdi", "STORED");
    installation.arguments = {"/KokDizin=/srv/kavrin", " veritabaniadi=GIVEN ", "VeriTabaniSifresi=a/b=c", "-debug"};
    auto environment = load();
    EXPECT_EQ(environment->KokDizin, "/srv/kavrin/");
    EXPECT_EQ(environment->VeriTabaniAdi, "GIVEN");
    EXPECT_EQ(environment->VeriTabaniSifresi, "a/b=c");
    EXPECT_TRUE(environment->DebugModu);

    installation.arguments.push_back("Paket=3");
    environment = load();
    EXPECT_EQ(environment->KokDizin, "/srv/kavrin/");
    EXPECT_EQ(environment->VeriTabaniAdi, "STORED");

    installation.arguments.back() = "Paket=x";
    EXPECT_THROW(load(), EConvertError);
}

TEST_F(Environment, PasswordsStandAsGivenWithoutAKeyFile) {
    installation.settings.set(suiteKey, "SistemSifresi", "secret");
    writeKeyFile(39); // Longer than its field, so the file does not count.
    const auto environment = load();
    EXPECT_EQ(environment->VeriTabaniSifresiHesapla("sa", "given"), "given");
    EXPECT_EQ(environment->VeriTabaniSifresiHesapla("kavrin", "given"), "secret");

    environment->VeriTabaniTipi = dtOracle;
    environment->SetVeriTabaniAdi("ACME");
    EXPECT_EQ(environment->VeriTabaniKullanicisi, "ACME");
    EXPECT_EQ(environment->VeriTabaniSifresi, "ACME");
    EXPECT_EQ(environment->VeriTabaniAdi, "");
}

TEST_F(Environment, TheKeyFileDerivesPasswords) {
    writeKeyFile();
    store("VeriTabaniTipi", "MSSQL");
    store("VeriTabaniKullanicisi", "sa");
    const auto environment = load();
    EXPECT_EQ(environment->VeriTabaniSifresi, "1:sa_VyxPlumKor_abc");
    EXPECT_EQ(environment->VeriTabaniSifresiHesapla("Kavrin", "given"), "1:KAVRIN_VyxPlumKor_sys");
    EXPECT_EQ(environment->SifreTuret(npDemirbas, "sa", "given"), "given");
    EXPECT_EQ(environment->SifreTuret(npYedek4, "KAVRIN", "given"), "given");

    ports->plug<HashPort>(nullptr);
    EXPECT_THROW(load(), EMissingLibrary);
}

TEST_F(Environment, WritesTheBranchAndPlantConditions) {
    const auto company = load();
    EXPECT_EQ(company->KapsamKosulu().str(), " (SUBE_KODU = ) ");
    company->SetSubeKodu(3);
    EXPECT_EQ(company->KapsamKosulu().str(), " (SUBE_KODU = 3) ");
    EXPECT_EQ(company->sharedRowsFilter().str(), "");

    company->IsletmeKodu = 5;
    EXPECT_EQ(company->IsletmeKosulu().str(), " (ISLETME_KODU = 5 ) ");
    EXPECT_EQ(company->sharedRowsFilter().str(), "  WHERE ( ISLETME_KODU IN (-1,5) )  AND  (SUBE_KODU IN (-1,3) )");
    company->MerkezSubeMi = true;
    EXPECT_EQ(company->sharedRowsFilter().str(), "  WHERE ( ISLETME_KODU IN (-1,5) ) ");
}

TEST_F(Environment, TheQueryInfoStaysWellFormed) {
    const auto environment = load();
    environment->SetModulNo(4);
    environment->WindowsKullaniciAdi = "";
    environment->FormBasligi = " a]]>b ";
    const auto xml = environment->SorguBilgisiXml(true);
    EXPECT_THAT(xml, StartsWith(R"(<?xml version="1.0" encoding="iso-8859-9"?><KavQInfo><MNo><![CDATA[4]]></MNo>)"));
    EXPECT_THAT(xml, HasSubstr("<LName><![CDATA[ ]]></LName>"));
    EXPECT_THAT(xml, HasSubstr("<Log><![CDATA[E]]></Log><OldLogRec><![CDATA[H]]></OldLogRec>"));
    EXPECT_THAT(xml, HasSubstr("_tests]]></ExPrgName>"));
    EXPECT_THAT(xml, EndsWith("<FrmCap><![CDATA[a]]]]><![CDATA[>b]]></FrmCap></KavQInfo>\r\n"));
}

TEST_F(Environment, ConvertsTheSecurityLevelAndTheWorkingDate) {
    const auto environment = load();
    for (const auto& [given, read] : {std::pair{'h', 'H'}, {'\0', 'H'}, {'2', '2'}}) {
        environment->SetIleriGuvenlikSistemi(given);
        EXPECT_EQ(environment->GetIleriGuvenlikSistemi(), read);
    }
    EXPECT_THROW(environment->SetIleriGuvenlikSistemi('E'), EConvertError);

    const FixedClock clock{DateTime::of(2026, 3, 10, {15})};
    environment->SetCalismaTarihi(DateTime::of(2026, 3, 7));
    EXPECT_EQ(environment->CustomPrm.ReadRaw("{$INTERNALENTKEY}"), "3");
}

TEST_F(Environment, FindsModulesByNumberAndByPackage) {
    for (const auto& [number, index] :
         {std::pair{0, 0}, {100, 21}, {255, 23}, {204, 34}, {304, 47}, {37, 54}, {48, 92}})
        EXPECT_EQ(ModulIndeksi(number), index);
    EXPECT_THAT([] { ModulIndeksi(19); }, ::testing::ThrowsMessage<Exception>("19 numaralı modul bulunamadı"));

    const auto personnel = load(npPersonel);
    const SessionScope scope{*personnel};
    EXPECT_EQ(VarsayilanModulKodu(), 304);
}

TEST_F(Environment, KeepsCustomParameters) {
    const auto environment = load();
    const SessionScope scope{*environment};
    auto& store = environment->CustomPrm;
    store.Add("STOK", "ORAN", "1.5");
    store.Add("STOK", "ORAN", "2");
    store.Add("STOK", std::string(60, 'K'), "31.12.2026");
    store.WriteRaw("own", "first");
    store.WriteRaw("own", "second");

    EXPECT_EQ(store.Count(), 3);
    EXPECT_EQ(store.ValueOf(2), "second");
    EXPECT_EQ(store.GroupOf(2), "");
    EXPECT_EQ(store.ReadDate("STOK", std::string(49, 'K')), DateTime::of(2026, 12, 31));
    EXPECT_TRUE(IsSwitchOn("STOK", "ORAN"));
    EXPECT_FALSE(IsSwitchOn("stok", "ORAN"));
    EXPECT_THROW(store.ReadInteger("STOK", "MISSING"), EConvertError);
    environment->formats = FormatSettings::turkish();
    EXPECT_EQ(store.ReadFloat("STOK", "ORAN"), 1.5);
}

} // namespace
} // namespace talvoren
