#include "services/web/soap.hpp"

#include "platform/base/curl_library.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <array>
#include <memory>
#include <sstream>

namespace talvoren {
namespace {

constexpr std::string_view envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::size_t mostReplyBytes = std::size_t{16} * 1024 * 1024;

std::string_view localName(std::string_view name) {
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::size_t appendReply(char* bytes, std::size_t, std::size_t count, void* target) noexcept {
    auto& reply = *static_cast<std::string*>(target);
    if (reply.size() + count > mostReplyBytes) return 0;
    reply.append(bytes, count);
    return count;
}

} // namespace

pugi::xml_node childNamed(const pugi::xml_node& node, std::string_view name) {
    for (const auto child : node.children())
        if (localName(child.name()) == name) return child;
    return {};
}

SoapEndpoint SoapEndpoint::of(const Settings& settings, std::string_view key, std::string_view nameSpace,
                              Action action) {
    return {.address = settings.text(key, "Adres"),
            .nameSpace = settings.text(key, "Namespace", nameSpace),
            .action = action,
            .userName = settings.text(key, "Kullanici"),
            .password = settings.text(key, "Sifre"),
            .timeoutSeconds = static_cast<int>(settings.integer(key, "ZamanAsimi", 60))};
}

SoapClient::SoapClient(std::string service, SoapEndpoint endpoint)
    : service_{std::move(service)}, endpoint_{std::move(endpoint)} {
    keepSecret(endpoint_.password);
}

void SoapClient::keepSecret(SecretText secret) {
    if (!secret.empty()) secrets_.push_back(std::move(secret));
}

std::string SoapClient::envelope(std::string_view operation, const std::vector<SoapArgument>& arguments) const {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = document.append_child("soap:Envelope");
    root.append_attribute("xmlns:soap") = std::string{envelopeNamespace}.c_str();
    auto call = root.append_child("soap:Body").append_child(std::string{operation}.c_str());
    call.append_attribute("xmlns") = endpoint_.nameSpace.c_str();
    for (const auto& argument : arguments) {
        auto element = call.append_child(argument.name.c_str());
        if (argument.tree)
            for (const auto child : argument.tree->children()) element.append_copy(child);
        else
            element.text() = argument.text.c_str();
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::string SoapClient::post(std::string_view operation, const std::string& body, long& status) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl().easy_init(), curl().easy_cleanup};
    if (!request) throw Exception{curl().easy_strerror(CURLE_FAILED_INIT)};
    const auto set = [&](CURLoption option, auto value) { curl().easy_setopt(request.get(), option, value); };

    std::string action = endpoint_.nameSpace;
    if (endpoint_.action == SoapEndpoint::Action::slashed) action += "/";
    action = endpoint_.action == SoapEndpoint::Action::none ? "" : action + std::string{operation};
    const std::string actionHeader = fmt::format("SOAPAction: \"{}\"", action);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl().slist_free_all};
    for (const auto* header : {"Content-Type: text/xml; charset=utf-8", actionHeader.c_str()})
        headers.reset(curl().slist_append(headers.release(), header));

    set(CURLOPT_URL, endpoint_.address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDS, body.c_str());
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    if (!endpoint_.userName.empty()) {
        set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        set(CURLOPT_USERNAME, endpoint_.userName.c_str());
        set(CURLOPT_PASSWORD, endpoint_.password.c_str());
    }
    set(CURLOPT_TIMEOUT, static_cast<long>(std::max(endpoint_.timeoutSeconds, 1)));
    set(CURLOPT_NOSIGNAL, 1L);
    std::string reply;
    set(CURLOPT_WRITEFUNCTION, appendReply);
    set(CURLOPT_WRITEDATA, &reply);
    std::array<char, CURL_ERROR_SIZE> reason{};
    set(CURLOPT_ERRORBUFFER, reason.data());

    if (const auto result = curl().easy_perform(request.get()); result != CURLE_OK)
        fail(operation, reason[0] ? reason.data() : curl().easy_strerror(result));
    curl().easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    return reply;
}

void SoapClient::fail(std::string_view operation, std::string_view reason) const {
    // A service may echo what it was sent; the password never goes further.
    auto text = peerText(reason);
    for (const auto& secret : secrets_) text = replaceAll(text, WipedText{peerText(secret)}.text(), "***");
    throw Exception{fmt::format("{} servisinin {} işlemi başarısız: {}", service_, operation, text)};
}

pugi::xml_node SoapClient::call(std::string_view operation, const std::vector<SoapArgument>& arguments) {
    if (endpoint_.address.empty())
        throw Exception{fmt::format("{} servisinin adresi tanımlı değil; {} işlemi çağrılamaz.", service_, operation)};
    long status = 0;
    // The status is known only once the post is done, and arguments are evaluated in no set order.
    const auto reply = post(operation, envelope(operation, arguments), status);
    return answer(operation, reply, status);
}

pugi::xml_node SoapClient::answer(std::string_view operation, std::string_view reply, long status) {
    if (!reply_.load_buffer(reply.data(), reply.size()))
        fail(operation, status >= 300 ? fmt::format("HTTP {}", status) : std::string{"yanıt XML değil"});
    const auto body = childNamed(childNamed(reply_, "Envelope"), "Body");
    if (const auto fault = childNamed(body, "Fault"))
        fail(operation, trim(childNamed(fault, "faultstring").text().get()));
    if (status >= 300) fail(operation, fmt::format("HTTP {}", status));
    const auto response = childNamed(body, std::string{operation} + "Response");
    if (!response) fail(operation, "yanıtta " + std::string{operation} + "Response yok");
    return response;
}

std::string SoapClient::callForText(std::string_view operation, const std::vector<SoapArgument>& arguments) {
    return childNamed(call(operation, arguments), std::string{operation} + "Result").text().get();
}

} // namespace talvoren
