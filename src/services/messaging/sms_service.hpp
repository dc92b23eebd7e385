#pragma once

#include "platform/base/short_text.hpp"
#include "services/web/soap.hpp"

#include <functional>
#include <string>
#include <vector>

namespace talvoren {

class Settings;

struct TSMSBucketElement {
    int SiraNo = 0;
    ShortText<50> Kod;
    ShortText<50> Isim;
    std::string Mesaj;
    ShortText<15> UlkeKodu;
    ShortText<20> TelNo;
};

/// What a bulk send hands to the service, in packages of at most `packageSize`.
class TSMSBucket {
public:
    static constexpr int defaultPackageSize = 1000;

    /// A size that is not positive is the default.
    explicit TSMSBucket(int packageSize);

    void Add(TSMSBucketElement element) { elements_.push_back(std::move(element)); }
    const std::vector<TSMSBucketElement>& elements() const { return elements_; }
    void clear() { elements_.clear(); }
    int packageSize() const { return packageSize_; }
    /// ceil(N / size) packages, in order; none for an empty bucket.
    std::vector<std::vector<const TSMSBucketElement*>> Paketle() const;

private:
    std::vector<TSMSBucketElement> elements_;
    int packageSize_;
};

/// Where the SMS web service is, and how it is logged into at HTTP level.
SoapEndpoint smsServiceEndpoint(const Settings& settings);
inline constexpr std::string_view smsServiceKey = R"(Software\Kavrin\5.0\SMS)";

/// The client of the SMS web service: a connection, a transaction of packages, and the connection closed.
class DOZ50Bridge {
public:
    /// Messages handed over so far, and their total.
    using Progress = std::function<void(int sent, int total)>;

    explicit DOZ50Bridge(SoapEndpoint endpoint);

    void Baglan(const std::string& customer, const std::string& userName, const std::string& vendorCode,
                const std::string& password, std::int64_t package);
    /// BeginWrite, a WriteMessage for each package, EndWrite: the transaction identifier of the service.
    std::string Gonder(const std::string& clientTransaction, const TSMSBucket& bucket, const std::string& sendDate,
                       const std::string& originator);
    void BaglantiKapat();

    Progress progress;

private:
    SoapClient client_;
    std::string connection_;
};

/// The ten digits of a number that the service takes after the country code: its digits, and of them the last ten.
std::string smsNumberOf(std::string_view phone);

} // namespace talvoren
