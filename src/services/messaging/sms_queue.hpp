#pragma once

#include "core/port_bundle.hpp"
#include "core/session/context.hpp"
#include "scripting/ports.hpp"
#include "services/messaging/sms_service.hpp"

#include <memory>
#include <optional>

namespace talvoren {

/// The window that shows how far a bulk send has got.
class SmsProgressPort : public Port {
public:
    static constexpr std::string_view library = "SMS gönderim penceresi";

    virtual void open(int total) = 0;
    virtual void SMSGonderimDurumu(int sent, int total) = 0;
    virtual void close() noexcept = 0;
};

/// What the window's label says.
std::string SmsProgressText(int sent, int total);

/// A batch of SMS: queued in SMSMAS and SMSTRA, then handed to the SMS web service in packages.
class SMSKopru {
public:
    SMSKopru(ModuleProgram program, std::string RefKod);

    void Hazirla(DateTime BaslangicTarihi, DateTime BitisTarihi);
    /// Nothing for an empty text or phone.
    void MesajEkle(const std::string& Mesaj, const std::string& Telefon, int SiraNo, const std::string& Kod,
                   const std::string& Isim);
    /// With `IslemIcinde` the caller's transaction holds the queue rows. The bucket is empty after a whole send.
    void Gonder(bool IslemIcinde, bool KayitYaz, bool FormGoster);

    const std::string& Referans() const { return referans_; }
    const std::string& sendDate() const { return sendDate_; }
    const TSMSBucket& bucket() const { return *bucket_; }

private:
    struct Account;

    void writeQueue(bool inTransaction, std::string& step);
    std::int32_t writeBatch(std::string& step);
    void handOver(SmsProgressPort* window);

    ModuleProgram program_;
    std::string referans_;
    std::string clientTransaction_;
    int packageSize_;
    std::optional<TSMSBucket> bucket_;
    std::string sessionGuid_;
    std::string sendDate_;
    std::int32_t batchKey_ = -1;
    std::shared_ptr<const Account> account_;
};

/// Bulk SMS of scripts, through SMSKopru.
class SmsQueue : public SmsPort {
public:
    void Gonder(const SmsBatch& batch) override;
};

/// A GUID in registry form without braces.
std::string newGuidText();

} // namespace talvoren
