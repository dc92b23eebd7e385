#include "services/web/declared_clients.hpp"

#include "core/parameters/company.hpp"
#include "core/session/installation.hpp"
#include "platform/base/errors.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace talvoren {
namespace {

using enum SoapEndpoint::Action;

ServiceOperation textIn(std::string_view name) {
    return {name, {{"inputString"}}};
}

/// The SMS service's whole contract; bulk sending uses its last five operations.
std::vector<ServiceOperation> smsOperations() {
    const std::vector<ServiceParameter> account{{"kavCustomerID"}, {"smsUserName"}, {"password"}, {"vendorCode"}};
    auto withAccount = [&](std::vector<ServiceParameter> more) {
        auto all = account;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    return {
        {"Ping", {}, "string"},
        {"GetPackages", {{"kavCustomerID"}}, "ArrayOfSMSPackageInfo"},
        {"GetOriginators", account, "ArrayOfString"},
        {"GetCredit", account, "int"},
        {"GetReport", withAccount({{"req", "ReportRequest"}}), "ReportResponse"},
        {"GetReportEx", withAccount({{"uniqueID"}}), "ReportResponseEx"},
        {"OpenConnection",
         {{"SmsPackageID", "int64"}, {"SmsUserName"}, {"SmsPassword"}, {"SmsVendorID"}, {"KavCustomerID"}},
         "string"},
        {"CloseConnection", {{"connectionID"}}, ""},
        {"BeginWrite", {{"connectionID"}, {"clientTransactionID"}, {"originator"}, {"sendDate"}}, "string"},
        {"WriteMessage", {{"transactionID"}, {"mesages", "ArrayOfSMSObject"}}, "int"},
        {"EndWrite", {{"transactionID"}}, "int"},
    };
}

std::vector<ServiceType> smsTypes() {
    const TypeMember extension{"ExtensionData", "ExtensionDataObject"};
    const auto named = [](std::string_view name, std::vector<TypeMember> members) {
        return ServiceType{name, std::string{name}, std::move(members)};
    };
    return {
        named("SMSObject", {{"SmsContent"}, {"CountryCode"}, {"PhoneNumber"}}),
        named("SMSPackageInfo", {{"PackageID", "int64"}, {"UserName"}, {"VendorCode"}, {"PackageType", "PackageType"}}),
        named("PackageType", {{"Postpaid", "enumeration"}, {"Prepaid", "enumeration"}}),
        named("ExtensionDataObject", {}),
        named("ReportRequest", {extension, {"Packages", "ArrayOfReportPackageReq"}}),
        named("ReportPackageReq", {extension, {"PhoneNumbers", "ArrayOfPhone"}, {"TransactionID"}}),
        named("Phone", {extension, {"CountryCode"}, {"Number"}}),
        named("ReportResponse", {extension, {"Packages", "ArrayOfReportPackageRes"}}),
        named("ReportPackageRes", {extension, {"Results", "ArrayOfReportResult"}, {"TransactionID"}}),
        named("ReportResult", {extension, {"DeliveryDate"}, {"Error"}, {"PhoneNumber", "Phone"}, {"Status", "int16"}}),
        named("ReportResponseEx", {extension, {"Results", "ArrayOfReportResult"}, {"TimerID"}, {"UniqueID"}}),
    };
}

std::vector<ServiceOperation> geocodingOperations() {
    const ServiceParameter session{"KavSessionId"};
    const ServiceParameter road{"YolId", "int64"};
    const ServiceParameter door{"KapiId", "int64"};
    const std::vector<ServiceParameter> map{session,
                                            road,
                                            door,
                                            {"Ext", "Extent"},
                                            {"MapWidth", "int"},
                                            {"MapHeight", "int"},
                                            {"Options", "ArrayOfDataNameValue"}};
    return {
        {"Connect", {{"CustomerCode"}}, "string"},
        {"GetUlkeler", {session}, "ArrayOfDataUlke"},
        {"GetTRIller", {session}, "ArrayOfDataIl"},
        {"GetIlceler", {session, {"IlKodu", "int64"}}, "ArrayOfDataIlce"},
        {"GetMahalle", {session, {"IlKodu", "int64"}, {"IlceKodu", "int64"}}, "ArrayOfDataMahalle"},
        {"GetYol", {session, {"IlceKodu", "int64"}, {"MahalleAdi"}}, "ArrayOfDataAddress"},
        {"GetYolPosition", {session, road, door}, "DataPoint"},
        {"GetLastKavrinError", {}, "string"},
        {"GetNormMap", map, "DataMap"},
        {"GetSatMap", map, "DataMap"},
        {"GetDetailAdrByFreeText", {session, {"FreeAddressText"}}, "DataAddressParsed"},
        {"GetAdrNodesIdByYolId", {session, road, door}, "string"},
        {"GetAdrNodesDescByYolId", {session, road, door}, "string"},
        {"GetDigitalMap",
         {session,
          {"Input_Columns", "ArrayOfDataAnalysisColumnDefinition"},
          {"Input_Rows", "ArrayOfDataAnalysisRow"},
          {"Options", "ArrayOfDataNameValue"},
          {"EkrOptions", "DataAnalysisRecipe"},
          {"DataMap", "DataMap"},
          {"Ekr_Click_X", "int"},
          {"Ekr_Click_Y", "int"}},
         "DataMap"},
        {"Do_Kontor_Insert", {session, {"OprType", "TRaroDoviWebServisOprType"}}, ""},
        {"Disconnect", {}, ""},
    };
}

std::string geocodingName(std::string_view shortName) {
    constexpr std::array analysis{"DataAnalysisColumnDefinition", "DataAnalysisRow", "DataAnalysisRecipe",
                                  "DataAnalysisRange", "DataAnalysisColorScheme"};
    const bool isAnalysis = std::ranges::find(analysis, shortName) != analysis.end();
    return fmt::format("rarodovi_platform_webservices_{}{}", isAnalysis ? "analysisdatamodel_" : "", shortName);
}

ServiceType geocodingType(std::string_view name, std::vector<TypeMember> members) {
    for (auto& member : members)
        if (member.name == "name_" || member.name == "type_") member.serialisedAs = member.name.substr(0, 4);
    return {name, geocodingName(name), std::move(members)};
}

std::vector<ServiceType> buildTypes() {
    const TypeMember id{"id", "int64"};
    const TypeMember name{"name_"};
    const TypeMember extent{"extent", "Extent"};
    const TypeMember latitude{"latitude", "double"};
    const TypeMember longitude{"longitude", "double"};
    std::vector<ServiceType> types = smsTypes();
    const std::vector<ServiceType> others{
        {"BasicWebRequest", "BasicWebRequest", {{"password"}, {"serviceName"}, {"userName"}}},
        {"IslemRequest", "IslemRequest", {{"data"}, {"firmaKullaniciKodu"}, {"parola"}}},
        {"IslemResponse", "IslemResponse", {{"islemSonuc"}}},
        {"SMGException", "SMGException", {{"id", "int"}, {"message_", "string", "message"}}},
        geocodingType("Extent", {{"minLatitude", "double"},
                                 {"minLongitude", "double"},
                                 {"maxLatitude", "double"},
                                 {"maxLongitude", "double"}}),
        geocodingType("DataUlke", {id, name, {"code"}, extent}),
        geocodingType("DataIl", {id, name, latitude, longitude, extent}),
        geocodingType("DataIlce", {id, name, {"ilId", "int64"}, latitude, longitude, extent}),
        geocodingType("DataMahalle", {id, name, {"ilId", "int64"}, {"ilceId", "int64"}, {"beldeId", "int64"}, extent}),
        geocodingType("DataAddress", {{"ulkeAdi"},
                                      {"ilAdi"},
                                      {"ilceAdi"},
                                      {"mahalleAdi"},
                                      {"yolId", "int64"},
                                      {"yolAdi"},
                                      {"kapiId", "int64"},
                                      {"kapiNo"},
                                      {"kapiAdi"},
                                      {"postaKodu"}}),
        geocodingType("DataAddressParsed", {{"ulkeAdi"},   {"ilAdi"},      {"ilceAdi"},         {"beldeAdi"},
                                            {"kademeAdi"}, {"mahalleAdi"}, {"koyAdi"},          {"semtAdi"},
                                            {"caddeAdi"},  {"sokakAdi"},   {"yolAdi"},          {"yolId", "int64"},
                                            {"site"},      {"blokNo"},     {"kapiNo"},          {"kapiAdi"},
                                            {"daireNo"},   {"katNo"},      {"kapiId", "int64"}, {"aciklama"},
                                            {"postaKodu"}, {"mapUrl"},     {"satUrl"},          {"geocodeId", "int64"},
                                            extent}),
        geocodingType("DataPoint", {{"no"},
                                    {"pointId", "int64"},
                                    name,
                                    {"type_", "int"},
                                    {"address"},
                                    {"tel"},
                                    {"fax"},
                                    latitude,
                                    longitude,
                                    {"zoomLevel", "int"},
                                    {"tolerance", "double"}}),
        geocodingType("DataNameValue", {name, {"value"}}),
        geocodingType("DataMap", {{"overviewUrl"},
                                  {"url"},
                                  extent,
                                  {"width", "int"},
                                  {"height", "int"},
                                  {"scale", "double"},
                                  {"resultCode", "int"},
                                  {"resultDesc"}}),
        geocodingType("DataAnalysisColumnDefinition", {name, {"type_"}, {"desc"}}),
        geocodingType("DataAnalysisRow", {{"cols", "ArrayOfString"}}),
        geocodingType("DataAnalysisRecipe", {{"rendererType", "ArrayOfString"},
                                             {"locType", "ArrayOfString"},
                                             {"keyColumnNames", "ArrayOfString"},
                                             {"valueColumnNames", "ArrayOfString"},
                                             {"ranges", "ArrayOfDataAnalysisRange"},
                                             {"colorScheme", "DataAnalysisColorScheme"}}),
        geocodingType("DataAnalysisRange",
                      {{"description", "double"}, {"color", "double"}, {"minValue", "double"}, {"maxValue", "double"}}),
        geocodingType("DataAnalysisColorScheme", {{"baseColor", "double"},
                                                  {"strokeColor", "double"},
                                                  {"minValue", "double"},
                                                  {"maxValue", "double"},
                                                  {"colorCount", "int"}}),
    };
    types.insert(types.end(), others.begin(), others.end());
    return types;
}

} // namespace

const std::vector<ServiceInterface>& declaredServices() {
    static const std::vector<ServiceInterface> services{
        {"AkbankAffliateWS_KavrinSoap",
         "BankOnline.Akbank.Webservice",
         "utf-8",
         slashed,
         {textIn("TOSAkibetSorgulama"), textIn("TOSOdemeDosyasi"), textIn("MaasOdemeDosyasi"),
          textIn("CekDosyaYukleme"), textIn("CekAkibetSorgulama"), textIn("CekEnvanterSorgulama")}},
        {"NakitYonetimi",
         "BankOnline.Tekstilbank.Webservice",
         "UTF-8",
         none,
         {{"islem", {{"isim"}, {"sifre"}, {"veri"}}}}},
        {"DenizbankCashManagementSoap",
         "BankOnline.Denizbank.Webservice",
         "utf-8",
         appended,
         {{"Login", {{"userName"}, {"password"}}, "LoginResult"},
          {"SendRequest", {{"requestXML"}}, "SendRequestResult"},
          {"SendRequestStr", {{"str"}}, "SendRequestStrResult"},
          {"ChangePassword", {{"userName"}, {"oldPassword"}, {"newPassword"}}, "ChangePasswordResult"}}},
        {"ESBGenericPort",
         "BankOnline.Finansbank.Webservice",
         "UTF-8",
         none,
         {{"dispatchOnlineProcess", {{"in0", "BasicWebRequest"}, {"in1", "IslemRequest"}}, "IslemResponse"}}},
        {"TKavGeoCodeSoap", "Kavrin.GEOCode.Webservice", "utf-8", appended, geocodingOperations()},
        {"SMSServiceSoap", "DOZ50Service", "utf-8", slashed, smsOperations()},
    };
    return services;
}

const ServiceInterface& declaredService(std::string_view name) {
    const auto& services = declaredServices();
    const auto found = std::ranges::find(services, name, &ServiceInterface::name);
    if (found == services.end()) throw Exception{fmt::format("{} adında bir web servisi tanımlı değil.", name)};
    return *found;
}

const std::vector<ServiceType>& declaredTypes() {
    static const auto types = buildTypes();
    return types;
}

std::string arrayRegistrationOf(const ServiceType& type) {
    auto name = type.registeredAs;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "ArrayOf" + name;
}

std::string callDeclaredService(std::string_view service, std::string_view operation,
                                const std::vector<std::string>& arguments) {
    const auto& declared = declaredService(service);
    const auto found = std::ranges::find(declared.operations, operation, &ServiceOperation::name);
    if (found == declared.operations.end())
        throw Exception{fmt::format("{} servisinin {} işlemi yok.", service, operation)};
    if (found->parameters.size() != arguments.size())
        throw Exception{
            fmt::format("{} işlemi {} değer alır, {} verildi.", operation, found->parameters.size(), arguments.size())};
    const auto key = std::string{webServicesKey} + std::string{service};
    SoapClient client{std::string{service},
                      SoapEndpoint::of(session().installation()->settings, key, {}, declared.action)};
    std::vector<SoapArgument> values;
    values.reserve(arguments.size());
    for (std::size_t at = 0; at < arguments.size(); ++at)
        values.push_back({std::string{found->parameters[at].name}, arguments[at]});
    const auto response = client.call(operation, values);
    const auto result = childNamed(response, std::string{operation} + "Result");
    return (result ? result : response.first_child()).text().get();
}

const std::vector<Bank>& onlineBanks() {
    static const std::vector<Bank> banks{
        {"TEB", "0032", "TEBAllXMLs_d.TEBCls_d"},
        {"Dış Bank", "0071", "disbankToKavrin.Kavrin"},
        {"Akbank", "0046", "WS"},
        {"HSBC", "0123", "DBVB_XCHG_ONLINE.UPLD"},
        {"Tekstil Bankası", "0109", "WS"},
        {"Denizbank", "0134", "WS"},
        {"Finansbank", "0111", "WS"},
    };
    return banks;
}

const std::vector<BankOperation>& bankOperations() {
    static const std::vector<BankOperation> operations{
        {1, "Çek Akibetleri", "OnlineCekAkibeti"},
        {2, "Tahsilat Çekleri", "OnlineTahsilatCekleri"},
        {3, "Maaş Ödemeleri", "OnlineMaasOdemeleri"},
        {4, "Ödeme Emirleri", "OnlineOdemeEmirleri"},
        {5, "Extre Bilgisi", "OnlineExtreBilgisi"},
        {6, "EFT Banka Sorgulamaları", "OnlineEFTBankaSorgulamalari"},
        {7, "Cari Bilgileri Güncelleme", "OnlineCariBilgileriniGuncelleme"},
        {8, "Firma Çekleri", "OnlineFirmaCekleri"},
        {9, "Ödeme Akibetleri", "OnlineOdemeAkibetleri"},
        {10, "Otomatik Ödeme Talimatları", "OnlineOtomatikOdemeTalimatlari"},
        {11, "Kurum Bilgileri Sorgulama", "OnlineKurumBilgileriSorgulama"},
    };
    return operations;
}

std::string bankFormatError() {
    return R"(<?xml version="1.0" encoding="windows-1254"?><KAVBANKPACKET><errType>errFormat</errType></KAVBANKPACKET>)";
}

} // namespace talvoren
