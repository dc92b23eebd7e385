#include "printing/mail/e_signature.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "platform/base/crypto_library.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/settings.hpp"

#include <fmt/core.h>

#include <filesystem>

namespace talvoren {
namespace {

/// Frees through the library's function of that member.
template <typename T, auto Free>
struct Freed {
    void operator()(T* pointer) const { (crypto().*Free)(pointer); }
};
using Bio = std::unique_ptr<BIO, Freed<BIO, &CryptoLibrary::BIO_free_all>>;
using Certificate = std::unique_ptr<X509, Freed<X509, &CryptoLibrary::X509_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freed<EVP_PKEY, &CryptoLibrary::EVP_PKEY_free>>;
using Cms = std::unique_ptr<CMS_ContentInfo, Freed<CMS_ContentInfo, &CryptoLibrary::CMS_ContentInfo_free>>;
using Number = std::unique_ptr<BIGNUM, Freed<BIGNUM, &CryptoLibrary::BN_free>>;

struct FreedText {
    void operator()(char* text) const { crypto().CRYPTO_free(text, OPENSSL_FILE, OPENSSL_LINE); }
};
using Text = std::unique_ptr<char, FreedText>;

/// The library's reason for the last failure, its queue emptied.
std::string reason() {
    std::string text;
    for (auto code = crypto().ERR_get_error(); code != 0; code = crypto().ERR_get_error()) {
        char line[256];
        crypto().ERR_error_string_n(code, line, sizeof line);
        text += (text.empty() ? "" : "; ") + std::string{line};
    }
    return text.empty() ? "bilinmeyen hata" : text;
}

[[noreturn]] void fail(const std::string& what) {
    throw Exception{what + ": " + reason()};
}

Bio openFile(const std::string& name, const char* mode) {
    Bio file{crypto().BIO_new_file(name.c_str(), mode)};
    if (!file) fail(name + " açılamadı");
    return file;
}

/// Relative names are of the installation's folder.
std::string pathOf(const std::string& name) {
    if (name.empty() || std::filesystem::path{name}.is_absolute() || !sessionOrNull()) return name;
    return (session().installation()->home / name).string();
}

std::string setting(const Settings& settings, std::string_view name) {
    return settings.text(TKavImza::settingsKey, name);
}

} // namespace

struct TKavImza::Keys {
    Certificate certificate;
    Key key; ///< None for a read-only object.
};

std::unique_ptr<TKavImza> TKavImza::Create(std::string_view programId, const Settings& settings) {
    const bool readOnly = programId == readOnlyKernelId;
    if (!readOnly && programId != kernelId) throw Exception{std::string{programId} + " adlı nesne yok."};
    const auto certificateFile = pathOf(setting(settings, "Sertifika"));
    const auto keyFile = pathOf(setting(settings, "Anahtar"));
    if (certificateFile.empty() || (!readOnly && keyFile.empty()))
        throw Exception{
            fmt::format("E-imza sertifikası ve anahtarı ayarlanmamış ({} Sertifika, Anahtar).", settingsKey)};
    crypto().ERR_clear_error();
    auto keys = std::make_unique<Keys>();
    keys->certificate.reset(
        crypto().PEM_read_bio_X509(openFile(certificateFile, "r").get(), nullptr, nullptr, nullptr));
    if (!keys->certificate) fail(certificateFile + " sertifikası okunamadı");
    if (!readOnly) {
        auto phrase = setting(settings, "Parola");
        keys->key.reset(
            crypto().PEM_read_bio_PrivateKey(openFile(keyFile, "r").get(), nullptr, nullptr, phrase.data()));
        crypto().OPENSSL_cleanse(phrase.data(), phrase.size());
        if (!keys->key) fail(keyFile + " anahtarı okunamadı");
        if (crypto().X509_check_private_key(keys->certificate.get(), keys->key.get()) != 1)
            fail(keyFile + " anahtarı sertifikaya ait değil");
    }
    return std::unique_ptr<TKavImza>{new TKavImza{std::move(keys)}};
}

TKavImza::TKavImza(std::unique_ptr<Keys> keys) : keys_{std::move(keys)} {}
TKavImza::~TKavImza() = default;

void TKavImza::SignFile(const std::string& file, const std::string& signedFile, const std::string&) {
    if (!keys_->key) throw Exception{"Salt okunur e-imza nesnesi dosya imzalayamaz."};
    crypto().ERR_clear_error();
    const auto content = openFile(file, "rb");
    const Cms signature{crypto().CMS_sign(keys_->certificate.get(), keys_->key.get(), nullptr, content.get(),
                                          CMS_DETACHED | CMS_BINARY)};
    if (!signature) fail(file + " imzalanamadı");
    const auto target = signedFile.empty() ? file + ".NED" : signedFile;
    const auto output = openFile(target, "wb");
    if (crypto().i2d_CMS_bio(output.get(), signature.get()) != 1 ||
        static_cast<int>(crypto().BIO_ctrl(output.get(), BIO_CTRL_FLUSH, 0, nullptr)) != 1)
        fail(target + " yazılamadı");
}

std::string TKavImza::GetCardId(const std::string&) const {
    const Number serial{
        crypto().ASN1_INTEGER_to_BN(crypto().X509_get0_serialNumber(keys_->certificate.get()), nullptr)};
    const Text digits{serial ? crypto().BN_bn2hex(serial.get()) : nullptr};
    if (!digits) fail("Sertifika numarası okunamadı");
    return digits.get();
}

void EImzaNesnesiOlustur(bool readOnly, std::unique_ptr<TKavImza>& object) {
    try {
        object = TKavImza::Create(readOnly ? TKavImza::readOnlyKernelId : TKavImza::kernelId,
                                  session().installation()->settings);
    } catch (const Exception& failure) {
        object.reset();
        RaiseWarning(std::string{"Kavrin e-imza nesnesi oluşturulamadı\r\n"} + failure.what());
    }
}

void EImzaDosyaImzala(TKavImza* object, const std::string& title, const std::string& file,
                      const std::string& signedFile, const std::string& third) {
    if (!object) return;
    try {
        object->SignFile(file, signedFile, third);
    } catch (const Exception& failure) {
        RaiseWarning(title + "\r\n" + file + " dosyası imzalanamadı \r\n" + failure.what());
    }
}

void EImzaKartIdAl(const TKavImza* object, const std::string& text, std::string& cardId) {
    if (!object) return;
    try {
        cardId = object->GetCardId(text);
    } catch (const Exception& failure) {
        RaiseWarning(std::string{"Kart sertifika numarası alınamadı\r\n"} + failure.what());
    }
}

} // namespace talvoren
