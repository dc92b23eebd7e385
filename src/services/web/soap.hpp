#pragma once

#include "platform/base/secrets.hpp"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

class Settings;

/// How a service is bound: its address, the namespace of its operations and how its SOAP action is formed.
struct SoapEndpoint {
    enum class Action {
        slashed,  ///< namespace + "/" + operation
        appended, ///< namespace + operation
        none      ///< an empty SOAPAction header
    };

    std::string address;
    std::string nameSpace;
    Action action = Action::slashed;
    std::string userName; ///< For HTTP authentication; empty for none.
    SecretText password;  ///< Never logged nor shown.
    int timeoutSeconds = 60;

    /// Address, Namespace, Kullanici, Sifre and ZamanAsimi under the key; `service` names it in errors.
    static SoapEndpoint of(const Settings& settings, std::string_view key, std::string_view nameSpace, Action action);
};

/// One child element of an operation: a text, or a tree built by the caller.
struct SoapArgument {
    std::string name;
    std::string text;
    const pugi::xml_node* tree = nullptr; ///< Its children are copied in place of the text.
};

/// SOAP 1.1 document/literal over HTTP(S): the operation's element with its arguments in the body, in UTF-8.
class SoapClient {
public:
    /// `service` names it in errors.
    SoapClient(std::string service, SoapEndpoint endpoint);

    /// The operation's response element. A fault, an HTTP failure or a reply that is no SOAP raises, with the fault's
    /// text; a client without an address raises before anything is sent.
    pugi::xml_node call(std::string_view operation, const std::vector<SoapArgument>& arguments);
    /// The response element of the reply that a call of the operation got with that HTTP status; raises as `call`.
    /// It lives until the next call.
    pugi::xml_node answer(std::string_view operation, std::string_view reply, long status);
    /// The text of the operation's result element, operation + "Result".
    std::string callForText(std::string_view operation, const std::vector<SoapArgument>& arguments);

    /// A value that the service is given and errors never repeat, such as a password among the arguments.
    void keepSecret(SecretText secret);

    const SoapEndpoint& endpoint() const { return endpoint_; }

private:
    std::string envelope(std::string_view operation, const std::vector<SoapArgument>& arguments) const;
    std::string post(std::string_view operation, const std::string& body, long& status) const;
    [[noreturn]] void fail(std::string_view operation, std::string_view reason) const;

    std::string service_;
    SoapEndpoint endpoint_;
    std::vector<SecretText> secrets_;
    pugi::xml_document reply_;
};

/// The child of a node whose local name is `name`, whatever its prefix.
pugi::xml_node childNamed(const pugi::xml_node& node, std::string_view name);

} // namespace talvoren
