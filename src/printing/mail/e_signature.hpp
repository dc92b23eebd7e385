#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace talvoren {

class Settings;

/// The e-signature object: signs files with the certificate and private key that the settings name, and tells the
/// certificate's serial number. The key's pass phrase is a secret of the settings; nothing repeats it.
class TKavImza {
public:
    static constexpr std::string_view settingsKey = R"(Software\Kavrin\5.0\EImza)";
    static constexpr std::string_view kernelId = "KavImza.Kernel";
    static constexpr std::string_view readOnlyKernelId = "KavImza.ReadOnlyKernel";

    struct Keys;

    /// By its program identifier. Raises when the settings name no certificate, or for `kernelId` no key, or when
    /// either cannot be read or they do not belong together.
    static std::unique_ptr<TKavImza> Create(std::string_view programId, const Settings& settings);
    ~TKavImza();
    TKavImza(const TKavImza&) = delete;
    TKavImza& operator=(const TKavImza&) = delete;

    /// Writes a detached CMS signature (DER) of the file's bytes to `signedFile`, or to the file's name followed by
    /// ".NED" when that is empty. The third text is the caller's and is not used. Raises with the reason.
    void SignFile(const std::string& file, const std::string& signedFile, const std::string& third);
    /// The certificate's serial number, in hexadecimal digits.
    std::string GetCardId(const std::string& text) const;

private:
    explicit TKavImza(std::unique_ptr<Keys> keys);
    std::unique_ptr<Keys> keys_;
};

/// Creates the object, read-only or able to sign; a failure leaves `object` empty and raises a warning with its reason.
void EImzaNesnesiOlustur(bool readOnly, std::unique_ptr<TKavImza>& object);
/// Signs `file` into `signedFile`; nothing without an object. A failure raises a warning that names the title and file.
void EImzaDosyaImzala(TKavImza* object, const std::string& title, const std::string& file,
                      const std::string& signedFile, const std::string& third);
/// The certificate number; nothing without an object.
void EImzaKartIdAl(const TKavImza* object, const std::string& text, std::string& cardId);

} // namespace talvoren
