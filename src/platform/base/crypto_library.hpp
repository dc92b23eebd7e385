/*
 * Gathers pointers to libcrypto functions in one struct, so that callers reach them through
 * crypto() instead of linking to them. The types come from OpenSSL's own headers, so the compiler
 * checks the arguments as in a direct call.
 */
#pragma once

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace talvoren {

/// The functions of libcrypto that the e-signatures and the login hash use, opened with their first call.
struct CryptoLibrary {
    decltype(&::ASN1_INTEGER_to_BN) ASN1_INTEGER_to_BN;
    // Several BIO operations of OpenSSL, such as BIO_get_mem_data, are macros over this function.
    decltype(&::BIO_ctrl) BIO_ctrl;
    decltype(&::BIO_free_all) BIO_free_all;
    decltype(&::BIO_new_file) BIO_new_file;
    decltype(&::BN_bn2hex) BN_bn2hex;
    decltype(&::BN_free) BN_free;
    decltype(&::CMS_ContentInfo_free) CMS_ContentInfo_free;
    decltype(&::CMS_sign) CMS_sign;
    // OPENSSL_free is a macro over this function; it releases strings such as the one from
    // BN_bn2hex.
    decltype(&::CRYPTO_free) CRYPTO_free;
    decltype(&::ERR_clear_error) ERR_clear_error;
    decltype(&::ERR_error_string_n) ERR_error_string_n;
    decltype(&::ERR_get_error) ERR_get_error;
    decltype(&::EVP_Digest) EVP_Digest;
    decltype(&::EVP_PKEY_free) EVP_PKEY_free;
    decltype(&::EVP_sha256) EVP_sha256;
    decltype(&::OPENSSL_cleanse) OPENSSL_cleanse;
    decltype(&::PEM_read_bio_PrivateKey) PEM_read_bio_PrivateKey;
    decltype(&::PEM_read_bio_X509) PEM_read_bio_X509;
    decltype(&::X509_check_private_key) X509_check_private_key;
    decltype(&::X509_free) X509_free;
    // The serial number still belongs to the certificate and must not be freed.
    decltype(&::X509_get0_serialNumber) X509_get0_serialNumber;
    decltype(&::i2d_CMS_bio) i2d_CMS_bio;
};

/// Throws when the library cannot be loaded.
const CryptoLibrary& crypto();

} // namespace talvoren
