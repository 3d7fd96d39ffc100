/*
 * Makes the certificates for the TLS tests in memory and writes the one clients should trust to a
 * temporary file. The constructor issues two self-signed authorities, then three server
 * certificates signed by them: one good, one from the authority that is not written out, one for
 * another name. Issue does the building and signing with NewKey and AddExtension. Get creates the
 * single shared set on first use, and its directory is removed when the process exits normally.
 */
#include "tests/loopback_server/test_certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace loopback {
namespace {

std::shared_ptr<EVP_PKEY> NewKey() {
    std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) throw std::runtime_error("test certificates: no key made");
    return key;
}

void AddExtension(X509* certificate, X509V3_CTX& context, int nid, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // X509_add_ext stores a copy, so the extension made here still has to be freed. The -1 appends
    // it at the end.
    if (!extension || !X509_add_ext(certificate, extension, -1))
        throw std::runtime_error(std::string("test certificates: extension refused: ") + value);
    X509_EXTENSION_free(extension);
}

// Signed by the issuer, or by itself when there is none.
Identity Issue(const std::string& commonName, const char* altNames, const Identity* issuer) {
    // Gives each certificate its own serial number, as those from one issuer must differ.
    static long serial = 1;
    Identity made{std::shared_ptr<X509>(X509_new(), X509_free), NewKey()};
    X509* x = made.certificate.get();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
    // Starting an hour back tolerates a clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 7L * 24 * 3600);
    X509_set_pubkey(x, made.key.get());
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    X509* issuerCertificate = issuer ? issuer->certificate.get() : x;
    X509_set_issuer_name(x, X509_get_subject_name(issuerCertificate));

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The extensions below are worked out from these two certificates: "hash" from the subject's
    // public key, which must already be set, and "keyid" from the issuer's own key identifier.
    X509V3_set_ctx(&context, issuerCertificate, x, nullptr, nullptr, 0);
    AddExtension(x, context, NID_subject_key_identifier, "hash");
    if (issuer) {
        AddExtension(x, context, NID_authority_key_identifier, "keyid:always");
        AddExtension(x, context, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(x, context, NID_key_usage, "critical,digitalSignature");
        AddExtension(x, context, NID_ext_key_usage, "serverAuth");
        // Read for server certificates only, which is why the authorities can pass null. Clients
        // match the address or host name against this entry.
        AddExtension(x, context, NID_subject_alt_name, altNames);
    } else {
        // Without the CA mark and the right to sign certificates, a client would reject the chain
        // below this authority.
        AddExtension(x, context, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(x, context, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    EVP_PKEY* signer = issuer ? issuer->key.get() : made.key.get();
    // The signature covers everything set above, so it comes last; a later change would invalidate
    // it.
    if (!X509_sign(x, signer, EVP_sha256()))
        throw std::runtime_error("test certificates: signing failed");
    return made;
}

}  // namespace

const TestCertificates& TestCertificates::Get() {
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates() {
    // Both authorities' keys are dropped when the constructor ends, so nothing more can be issued
    // under them.
    const Identity authority = Issue("Loopback Test Authority", nullptr, nullptr);
    const Identity stranger = Issue("Unknown Test Authority", nullptr, nullptr);
    _trusted = Issue("127.0.0.1", "IP:127.0.0.1", &authority);
    _untrusted = Issue("127.0.0.1", "IP:127.0.0.1", &stranger);
    _wrongName = Issue("elsewhere.test", "DNS:elsewhere.test", &authority);

    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("loopback-ca-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    _directory = directory.string();
    _caFile = (directory / "ca.pem").string();
    FILE* file = std::fopen(_caFile.c_str(), "w");
    // A failed open skips the write and leaves written false. The file is closed before the throw
    // in either case.
    const bool written = file && PEM_write_X509(file, authority.certificate.get());
    if (file) std::fclose(file);
    if (!written) throw std::runtime_error("test certificates: cannot write " + _caFile);
}

TestCertificates::~TestCertificates() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
}

}  // namespace loopback
