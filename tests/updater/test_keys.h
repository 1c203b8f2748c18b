#pragma once

// Ed25519 keys made on the spot with libsodium, so no key lives in the tests.

#include <QByteArray>

#include <sodium.h>

struct test_signing_key
{
    QByteArray public_key;
    QByteArray secret_key;

    static test_signing_key make()
    {
        if (sodium_init() < 0)
            return {};
        test_signing_key k;
        k.public_key.resize(crypto_sign_PUBLICKEYBYTES);
        k.secret_key.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(k.public_key.data()),
                            reinterpret_cast<unsigned char*>(k.secret_key.data()));
        return k;
    }

    QByteArray sign(const QByteArray& message) const
    {
        QByteArray sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()),
                             static_cast<unsigned long long>(message.size()),
                             reinterpret_cast<const unsigned char*>(secret_key.constData()));
        return sig;
    }

    QString public_hex() const { return QString::fromLatin1(public_key.toHex()); }

    // The same key as an OpenSSL PKCS#8 PEM, for the release script.
    QByteArray private_pem() const
    {
        QByteArray seed(crypto_sign_SEEDBYTES, '\0');
        crypto_sign_ed25519_sk_to_seed(reinterpret_cast<unsigned char*>(seed.data()),
                                       reinterpret_cast<const unsigned char*>(secret_key.constData()));
        const QByteArray der = QByteArray::fromHex("302e020100300506032b657004220420") + seed;
        return "-----BEGIN PRIVATE KEY-----\n" + der.toBase64() + "\n-----END PRIVATE KEY-----\n";
    }
};
