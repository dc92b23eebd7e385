/*
 * Checks the tables that declare the web services, their types and the bank operations, then makes
 * calls through them. The table tests compare names, order and positions, because callers pass
 * values by position. The call tests store each service's address and namespace as company
 * settings, open a session and look at what a local SOAP server recorded. The last test hands a
 * fault straight to the client and checks the text of the error.
 */
#include "services/web/declared_clients.hpp"
#include "services/web/soap.hpp"
#include "support/company/test_session.hpp"
#include "support/servers/test_server.hpp"

#include <gmock/gmock.h>

#include <map>

namespace talvoren::test {
namespace {

using namespace testing;

// Keeps the declared order, which is the order in which callDeclaredService expects its values.
std::vector<std::string> namesOf(const ServiceOperation& operation) {
    std::vector<std::string> names;
    for (const auto& parameter : operation.parameters) names.emplace_back(parameter.name);
    return names;
}

TEST(DeclaredClients, TheInterfacesHaveTheOperationsOfTheirServices) {
    // A service that is not declared yields an empty list here, so its check fails on the missing
    // names. ElementsAre also fails on an extra operation or a changed order.
    std::map<std::string, std::vector<std::string>> operations;
    for (const auto& service : declaredServices())
        for (const auto& operation : service.operations)
            operations[std::string{service.name}].emplace_back(operation.name);
    EXPECT_THAT(operations["AkbankAffliateWS_KavrinSoap"],
                ElementsAre("TOSAkibetSorgulama", "TOSOdemeDosyasi", "MaasOdemeDosyasi", "CekDosyaYukleme",
                            "CekAkibetSorgulama", "CekEnvanterSorgulama"));
    EXPECT_THAT(operations["NakitYonetimi"], ElementsAre("islem"));
    EXPECT_THAT(operations["DenizbankCashManagementSoap"],
                ElementsAre("Login", "SendRequest", "SendRequestStr", "ChangePassword"));
    EXPECT_THAT(operations["ESBGenericPort"], ElementsAre("dispatchOnlineProcess"));
    EXPECT_THAT(operations["TKavGeoCodeSoap"],
                ElementsAre("Connect", "GetUlkeler", "GetTRIller", "GetIlceler", "GetMahalle", "GetYol",
                            "GetYolPosition", "GetLastKavrinError", "GetNormMap", "GetSatMap", "GetDetailAdrByFreeText",
                            "GetAdrNodesIdByYolId", "GetAdrNodesDescByYolId", "GetDigitalMap", "Do_Kontor_Insert",
                            "Disconnect"));

    EXPECT_THAT(operations["SMSServiceSoap"],
                ElementsAre("Ping", "GetPackages", "GetOriginators", "GetCredit", "GetReport", "GetReportEx",
                            "OpenConnection", "CloseConnection", "BeginWrite", "WriteMessage", "EndWrite"));
    // Operations are picked by their place in the lists above: 5 is GetReportEx. Inserting an
    // operation ahead of it shifts the index.
    EXPECT_THAT(namesOf(declaredService("SMSServiceSoap").operations[5]),
                ElementsAre("kavCustomerID", "smsUserName", "password", "vendorCode", "uniqueID"));

    const auto& geocoding = declaredService("TKavGeoCodeSoap").operations;
    // Counted from zero, 8 is GetNormMap and 13, further down, is GetDigitalMap.
    EXPECT_THAT(namesOf(geocoding[8]),
                ElementsAre("KavSessionId", "YolId", "KapiId", "Ext", "MapWidth", "MapHeight", "Options"));
    EXPECT_THAT(namesOf(geocoding[13]), ElementsAre("KavSessionId", "Input_Columns", "Input_Rows", "Options",
                                                    "EkrOptions", "DataMap", "Ekr_Click_X", "Ekr_Click_Y"));
    EXPECT_EQ(geocoding[15].result, "");
    EXPECT_THAT(namesOf(declaredService("DenizbankCashManagementSoap").operations[3]),
                ElementsAre("userName", "oldPassword", "newPassword"));
    EXPECT_THAT(namesOf(declaredService("NakitYonetimi").operations[0]), ElementsAre("isim", "sifre", "veri"));
    EXPECT_EQ(declaredService("ESBGenericPort").operations[0].result, "IslemResponse");
}

TEST(DeclaredClients, TypesAreRegisteredUnderTheServicesNames) {
    // The map holds pointers to the declared types, not copies, so the list behind them has to
    // stay in place while the map is used.
    std::map<std::string_view, const ServiceType*> types;
    for (const auto& type : declaredTypes()) types[type.name] = &type;
    EXPECT_EQ(types.at("DataUlke")->registeredAs, "rarodovi_platform_webservices_DataUlke");
    // The array's name puts ArrayOf before the registered name and raises its first letter:
    // rarodovi becomes Rarodovi.
    EXPECT_EQ(arrayRegistrationOf(*types.at("DataUlke")), "ArrayOfRarodovi_platform_webservices_DataUlke");
    EXPECT_EQ(types.at("DataAnalysisRow")->registeredAs,
              "rarodovi_platform_webservices_analysisdatamodel_DataAnalysisRow");
    EXPECT_EQ(types.at("DataAddressParsed")->members.size(), 25U);
    // Members are checked by position, so one added ahead of them breaks these lines even if the
    // names are right.
    EXPECT_EQ(types.at("DataPoint")->members[3].serialisedAs, "type");
    EXPECT_EQ(types.at("DataIl")->members[1].serialisedAs, "name");
    EXPECT_EQ(types.at("SMGException")->members[1].serialisedAs, "message");
    EXPECT_EQ(types.at("ReportResult")->members[4].type, "int16");
}

TEST(DeclaredClients, TheBankOnlineTablesHoldEveryBankAndOperation) {
    EXPECT_EQ(onlineBanks().size(), 7U);
    // The code is text, which keeps its leading zero.
    EXPECT_EQ(onlineBanks()[5].eftCode, "0134");
    EXPECT_EQ(bankOperations().back().onlineName, "OnlineKurumBilgileriSorgulama");
    EXPECT_EQ(bankFormatError(), R"(<?xml version="1.0" encoding="windows-1254"?><KAVBANKPACKET>)"
                                 "<errType>errFormat</errType></KAVBANKPACKET>");
}

struct DeclaredCalls : testing::Test {
    TestCompany demo;
};

TEST_F(DeclaredCalls, AServiceWithoutAnAddressIsAClearError) {
    const TestSession session{demo};
    EXPECT_THAT([] { callDeclaredService("NakitYonetimi", "islem", {"a", "b", "c"}); },
                ThrowsMessage<Exception>(HasSubstr("NakitYonetimi servisinin adresi tanımlı değil")));
    // No address is set here either, yet the complaint is about the number of values: islem takes
    // isim, sifre and veri, and only one was given.
    EXPECT_THAT([] { callDeclaredService("NakitYonetimi", "islem", {"a"}); },
                ThrowsMessage<Exception>(HasSubstr("3 değer alır, 1 verildi")));
    EXPECT_THROW(callDeclaredService("Yok", "islem", {}), Exception);
}

TEST_F(DeclaredCalls, EachServiceFormsItsSoapActionItsOwnWay) {
    const TestServer server{"soap_server.py", {}};
    // All three services get the same address and namespace, so differences in the recorded action
    // come from the services' own declarations.
    for (const auto* service : {"AkbankAffliateWS_KavrinSoap", "DenizbankCashManagementSoap", "NakitYonetimi"}) {
        const auto key = std::string{webServicesKey} + service;
        demo.setSetting(key, "Adres", server.address("/ws"));
        demo.setSetting(key, "Namespace", "http://bank.test/ws");
    }
    const TestSession session{demo};
    callDeclaredService("AkbankAffliateWS_KavrinSoap", "CekAkibetSorgulama", {"<sorgu/>"});
    callDeclaredService("DenizbankCashManagementSoap", "Login", {"kullanici", "parola"});
    callDeclaredService("NakitYonetimi", "islem", {"ad", "sifre", "veri"});
    // The server records one line per call, in call order. Akbank's action joins namespace and
    // operation with a slash, Denizbank's joins them directly, giving wsLogin, and NakitYonetimi
    // sends just a pair of quotes. The backslashes are JSON's escapes for the quotes that belong
    // to the action.
    EXPECT_THAT(server.lines("calls.jsonl"),
                ElementsAre(AllOf(HasSubstr(R"("action": "\"http://bank.test/ws/CekAkibetSorgulama\"")"),
                                  HasSubstr(R"("inputString": "<sorgu/>")")),
                            HasSubstr(R"("action": "\"http://bank.test/wsLogin\"")"),
                            AllOf(HasSubstr(R"("action": "\"\"")"), HasSubstr(R"("veri": "veri")"))));
}

TEST(SoapAnswers, AFaultCannotForgeALineOfTheError) {
    SoapClient client{"Banka", SoapEndpoint{.address = "http://127.0.0.1:9/", .nameSpace = "urn:bank"}};
    // The secret holds a line break on purpose. It has to be masked even though control characters
    // are escaped in the message: a search for the raw secret in text already escaped would miss
    // it.
    client.keepSecret("gizli\nparola");
    // These are a real line break, tab and escape character. Left raw, the text after the break
    // would pass for a separate line of the error.
    constexpr std::string_view fault =
        "<Envelope><Body><Fault><faultstring>red\nHata Kodu : 0\t\x1B[2Jgizli\nparola</faultstring></Fault>"
        "</Body></Envelope>";
    // The message stays on one line: control characters appear as visible escapes and the secret
    // as three asterisks.
    EXPECT_THAT([&] { client.answer("Sorgu", fault, 500); },
                ThrowsMessage<Exception>(StrEq("Banka servisinin Sorgu işlemi başarısız: "
                                               "red\\nHata Kodu : 0\\t\\x1B[2J***")));
}

} // namespace
} // namespace talvoren::test
