#include "services/messaging/sms_service.hpp"

#include "platform/base/settings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace talvoren {
namespace {

constexpr std::string_view serviceName = "SMS";
constexpr std::string_view defaultNamespace = "http://sms.talvoren.local/doz50/service";
constexpr std::string_view servicePath = "/kavrinsms50/DOZ50service.asmx";

/// The host is the installation's; the path is the service's, unless the address names one of its own.
std::string withServicePath(std::string address) {
    const auto host = address.find("://");
    const auto path = address.find('/', host == std::string::npos ? 0 : host + 3);
    if (address.empty() || (path != std::string::npos && path + 1 < address.size())) return address;
    if (path != std::string::npos) address.erase(path);
    return address + std::string{servicePath};
}

} // namespace

TSMSBucket::TSMSBucket(int packageSize) : packageSize_{packageSize > 0 ? packageSize : defaultPackageSize} {}

std::vector<std::vector<const TSMSBucketElement*>> TSMSBucket::Paketle() const {
    std::vector<std::vector<const TSMSBucketElement*>> packages;
    for (std::size_t first = 0; first < elements_.size(); first += static_cast<std::size_t>(packageSize_)) {
        auto& package = packages.emplace_back();
        const auto end = std::min(elements_.size(), first + static_cast<std::size_t>(packageSize_));
        for (auto at = first; at < end; ++at) package.push_back(&elements_[at]);
    }
    return packages;
}

SoapEndpoint smsServiceEndpoint(const Settings& settings) {
    auto endpoint = SoapEndpoint::of(settings, smsServiceKey, defaultNamespace, SoapEndpoint::Action::slashed);
    endpoint.address = withServicePath(std::move(endpoint.address));
    return endpoint;
}

DOZ50Bridge::DOZ50Bridge(SoapEndpoint endpoint) : client_{std::string{serviceName}, std::move(endpoint)} {}

void DOZ50Bridge::Baglan(const std::string& customer, const std::string& userName, const std::string& vendorCode,
                         const std::string& password, std::int64_t package) {
    client_.keepSecret(password);
    connection_ = client_.callForText("OpenConnection", {{"SmsPackageID", std::to_string(package)},
                                                         {"SmsUserName", userName},
                                                         {"SmsPassword", password},
                                                         {"SmsVendorID", vendorCode},
                                                         {"KavCustomerID", customer}});
}

std::string DOZ50Bridge::Gonder(const std::string& clientTransaction, const TSMSBucket& bucket,
                                const std::string& sendDate, const std::string& originator) {
    const auto transaction = client_.callForText("BeginWrite", {{"connectionID", connection_},
                                                                {"clientTransactionID", clientTransaction},
                                                                {"originator", originator},
                                                                {"sendDate", sendDate}});
    const auto total = static_cast<int>(bucket.elements().size());
    int sent = 0;
    for (const auto& package : bucket.Paketle()) {
        sent += static_cast<int>(package.size());
        if (progress) progress(sent, total);
        pugi::xml_document messages;
        for (const auto* element : package) {
            auto message = messages.append_child("SMSObject");
            message.append_child("SmsContent").text() = element->Mesaj.c_str();
            message.append_child("CountryCode").text() = element->UlkeKodu.str().c_str();
            message.append_child("PhoneNumber").text() = element->TelNo.str().c_str();
        }
        client_.call("WriteMessage", {{"transactionID", transaction}, {"mesages", {}, &messages}});
    }
    client_.call("EndWrite", {{"transactionID", transaction}});
    return transaction;
}

void DOZ50Bridge::BaglantiKapat() {
    if (connection_.empty()) return;
    client_.call("CloseConnection", {{"connectionID", std::exchange(connection_, {})}});
}

std::string smsNumberOf(std::string_view phone) {
    std::string digits;
    std::ranges::copy_if(phone, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits.size() <= 10 ? digits : digits.substr(digits.size() - 10);
}

} // namespace talvoren
