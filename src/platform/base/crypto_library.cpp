/*
 * Loads libcrypto while the program runs and hands out one table of pointers to its functions. The
 * first call of crypto() opens the library and looks up each function by its name; later calls
 * return the same table without another lookup.
 */
#include "platform/base/crypto_library.hpp"

#include "platform/base/system_library.hpp"

namespace talvoren {

const CryptoLibrary& crypto() {
    // The language runs this initialiser once, even when several threads arrive together. If it
    // throws, the static stays unset and the next call tries again.
    static const CryptoLibrary functions = [] {
        const SystemLibrary library{TALVOREN_CRYPTO_LIBRARY, "The cryptography library (libcrypto)"};
        // Designated initialisers must stand in the order of the struct's members. decltype only
        // reads the type from the OpenSSL header and never uses the function, so it creates no
        // link to libcrypto. The string must name the same function as the type beside it, because
        // the compiler doesn't compare the two.
        return CryptoLibrary{
            .ASN1_INTEGER_to_BN = library.function<decltype(&::ASN1_INTEGER_to_BN)>("ASN1_INTEGER_to_BN"),
            .BIO_ctrl = library.function<decltype(&::BIO_ctrl)>("BIO_ctrl"),
            .BIO_free_all = library.function<decltype(&::BIO_free_all)>("BIO_free_all"),
            .BIO_new_file = library.function<decltype(&::BIO_new_file)>("BIO_new_file"),
            .BN_bn2hex = library.function<decltype(&::BN_bn2hex)>("BN_bn2hex"),
            .BN_free = library.function<decltype(&::BN_free)>("BN_free"),
            .CMS_ContentInfo_free = library.function<decltype(&::CMS_ContentInfo_free)>("CMS_ContentInfo_free"),
            .CMS_sign = library.function<decltype(&::CMS_sign)>("CMS_sign"),
            .CRYPTO_free = library.function<decltype(&::CRYPTO_free)>("CRYPTO_free"),
            .ERR_clear_error = library.function<decltype(&::ERR_clear_error)>("ERR_clear_error"),
            .ERR_error_string_n = library.function<decltype(&::ERR_error_string_n)>("ERR_error_string_n"),
            .ERR_get_error = library.function<decltype(&::ERR_get_error)>("ERR_get_error"),
            .EVP_Digest = library.function<decltype(&::EVP_Digest)>("EVP_Digest"),
            .EVP_PKEY_free = library.function<decltype(&::EVP_PKEY_free)>("EVP_PKEY_free"),
            .EVP_sha256 = library.function<decltype(&::EVP_sha256)>("EVP_sha256"),
            .OPENSSL_cleanse = library.function<decltype(&::OPENSSL_cleanse)>("OPENSSL_cleanse"),
            .PEM_read_bio_PrivateKey =
                library.function<decltype(&::PEM_read_bio_PrivateKey)>("PEM_read_bio_PrivateKey"),
            .PEM_read_bio_X509 = library.function<decltype(&::PEM_read_bio_X509)>("PEM_read_bio_X509"),
            .X509_check_private_key = library.function<decltype(&::X509_check_private_key)>("X509_check_private_key"),
            .X509_free = library.function<decltype(&::X509_free)>("X509_free"),
            .X509_get0_serialNumber = library.function<decltype(&::X509_get0_serialNumber)>("X509_get0_serialNumber"),
            .i2d_CMS_bio = library.function<decltype(&::i2d_CMS_bio)>("i2d_CMS_bio"),
        };
    }();
    return functions;
}

} // namespace talvoren
