#pragma once

#include "integration/providers/provider.hpp"
#include "root/session/sirket.hpp"

namespace talvoren {

/// A client's view of a record in a provider's list. Once that was written, every use fails.
class TAccountRecord : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TAccountRecord(std::weak_ptr<TMuhKayit> record) : record_{std::move(record)} {}

private:
    TMuhKayit& record() const;

    std::weak_ptr<TMuhKayit> record_;
};

/// A provider for clients, which works as one program of the suite.
class TAccountIntegration : public TMerkez {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TAccountIntegration(TKernel& kernel, TSirket& sirket, ProviderSwitches switches, ModuleProgram program);

    void ProcessOldRecord(const std::string& IntegrationReferenceKey);
    void ProcessNewRecord(const std::string& BranchCode);
    Ref<TAccountRecord> NewAccountRecord();
    std::string LastError() const { return provider_->GetLastError(); }
    bool IsOldRecordFound() const { return provider_->IsOldRecordFound(); }

private:
    Ref<TSirket> sirket_;
    ModuleProgram program_;
    std::unique_ptr<TBaseARProvider> provider_;
};

/// Which way the postings of a program take, for the session's user.
class TIntegrationParameters : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TIntegrationParameters(std::int16_t ModulNo, std::int16_t ProgNo);

private:
    bool poolSystem_;
    bool directTransfer_;
    bool reverseRecords_;
    bool documentManagement_;
};

} // namespace talvoren
