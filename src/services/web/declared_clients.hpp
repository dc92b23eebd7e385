#pragma once

#include "services/web/soap.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The clients of outside services that other parts of the suite call through this library: banks' cash management and
// the address and map service.

namespace talvoren {

struct ServiceParameter {
    std::string_view name;
    std::string_view type = "string";
};

struct ServiceOperation {
    std::string_view name;
    std::vector<ServiceParameter> parameters;
    std::string_view result = "string"; ///< Empty for none.
};

struct ServiceInterface {
    std::string_view name;
    std::string_view unit;
    std::string_view encoding;
    SoapEndpoint::Action action;
    std::vector<ServiceOperation> operations;
};

struct TypeMember {
    std::string_view name;
    std::string_view type = "string";
    std::string_view serialisedAs = {}; ///< Empty: as it is named.
};

/// A data type of a service, and the name it is registered under.
struct ServiceType {
    std::string_view name;
    std::string registeredAs;
    std::vector<TypeMember> members;
};

const std::vector<ServiceInterface>& declaredServices();
/// Raises for a name that is not declared.
const ServiceInterface& declaredService(std::string_view name);
const std::vector<ServiceType>& declaredTypes();
/// The name that an array of the type is registered under.
std::string arrayRegistrationOf(const ServiceType& type);

/// Where a declared service is: Adres and Namespace under this key followed by the interface's name.
inline constexpr std::string_view webServicesKey = R"(Software\Kavrin\5.0\WebServis\)";

/// Calls an operation of a declared service with its arguments in order, and gives the text of its result. A service
/// without an address, an operation that it lacks or a wrong number of arguments raises before anything is sent.
std::string callDeclaredService(std::string_view service, std::string_view operation,
                                const std::vector<std::string>& arguments);

struct Bank {
    std::string_view name;
    std::string_view eftCode;
    std::string_view component; ///< "WS" for a web service.
};
const std::vector<Bank>& onlineBanks();

struct BankOperation {
    int number;
    std::string_view caption;
    std::string_view onlineName;
};
const std::vector<BankOperation>& bankOperations();

/// The answer of the bank-online feature to a text of the wrong format.
std::string bankFormatError();
/// How a bank account is written.
inline constexpr std::string_view bankAccountFormatRule =
    "Geçerli format: \"5 adet rakam + 3 adet boşluk + 4 adet rakam + 3 adet döviz kodu\" şeklinde olmalıdır";

enum class TRaroDoviWebServisOprType {
    otNone,
    otGetUlkeler,
    otGetTRIller,
    otGetIlceler,
    otGetMahalle,
    otGetYol,
    otGetYolPosition,
    otGetNormMap,
    otGetSatMap,
    otGetDetailAdrByFreeText,
    otGetAdrNodesIdByYolId,
    otGetAdrNodesDescByYolId,
    otGetDigitalMap
};

} // namespace talvoren
