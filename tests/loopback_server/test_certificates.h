#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace loopback {

// A certificate with its key, for a server to present.
struct Identity {
    std::shared_ptr<X509> certificate;
    std::shared_ptr<EVP_PKEY> key;
};

// Made once per process, at first use: a test authority whose certificate is written to a
// temporary file for clients to trust, and the server identities the tests need. Nothing of it
// outlives the process.
class TestCertificates {
public:
    static const TestCertificates& Get();

    // The trusted authority's certificate, as a PEM file.
    const std::string& CaFile() const { return _caFile; }
    // For 127.0.0.1, from the trusted authority.
    const Identity& Trusted() const { return _trusted; }
    // For 127.0.0.1, from an authority no client trusts.
    const Identity& UntrustedAuthority() const { return _untrusted; }
    // From the trusted authority, for a name other than the server's address.
    const Identity& WrongName() const { return _wrongName; }

    ~TestCertificates();

private:
    TestCertificates();

    std::string _directory;
    std::string _caFile;
    Identity _trusted;
    Identity _untrusted;
    Identity _wrongName;
};

}  // namespace loopback
