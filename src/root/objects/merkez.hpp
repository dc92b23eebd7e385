#pragma once

#include "root/objects/error_object.hpp"

namespace talvoren {

class TKernel;
class TXKavSet;

/// The base of every object that a kernel makes: it has a name, and reports errors as its own.
class TMerkez : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TMerkez(TKernel& kernel);

    TKernel& kernel() const { return *kernel_; }
    std::string Name();
    /// Stores the name, and then fails with error 1.
    [[noreturn]] void SetName(std::string name);

    /// Records the error, also as the kernel's last one, and raises it. The report in full, under a header that names
    /// this object, goes to the message log alone, so that the client reads the message as it stands.
    [[noreturn]] void HataVer(ErrorCode Kod, std::string_view Hata, std::string_view Detay = {});
    /// With the query's last database error as the detail.
    [[noreturn]] void SorguHatasiVer(ErrorCode Kod, std::string_view Mesaj, const TXKavSet& query);
    [[noreturn]] void DesteklenmeyenYontem();
    /// Keeps a failure that no HataVer reported as the kernel's last error, with a code, for a client finds every
    /// failure there.
    void memberFailed(const std::exception& failure) noexcept override;

    /// Does the work, and reports any failure of it as this error, with the failure's text as the detail.
    template <typename Work>
    decltype(auto) reportingAs(ErrorCode Kod, std::string_view Hata, Work&& work) {
        try {
            return work();
        } catch (const Exception& failure) {
            HataVer(Kod, Hata, failure.what());
        }
    }

protected:
    /// For a class that clients may also create themselves. Such an object has no kernel to keep its errors.
    explicit TMerkez(TKernel* kernel);

    /// As errors and the default name show it: "TFatura" for the interface IFatura.
    virtual std::string className() const { return "T" + typeName(); }

private:
    void logReport(ErrorCode Kod, std::string_view Hata, std::string_view Detay);
    std::string errorHeader();
    /// The message under this object's header.
    std::string headed(std::string_view Hata);

    Ref<TKernel> kernel_;
    std::optional<std::string> name_;
};

} // namespace talvoren
