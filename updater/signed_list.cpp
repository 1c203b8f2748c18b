/*
 * Verifies the version list's detached Ed25519 signature with libsodium and produces lower-case
 * hex SHA-256 digests. A file is then accepted by comparing its digest with the one the list
 * carries.
 */
#include "signed_list.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

#include <sodium.h>

bool list_signature_valid(const QByteArray& list, const QByteArray& signature,
                          const QByteArray& public_key)
{
    // The static initialiser runs sodium_init once per process; if it failed, every later
    // verification returns false.
    static const bool ready = sodium_init() >= 0;
    // The sizes are checked first because libsodium reads a fixed number of bytes from both
    // buffers.
    if (!ready || signature.size() != list_signature_size
        || public_key.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(list.constData()),
               static_cast<unsigned long long>(list.size()),
               reinterpret_cast<const unsigned char*>(public_key.constData()))
        == 0;
}

QByteArray sha256_from_list(const QString& text)
{
    // Trimming and lower-casing let a list entry written in upper case with surrounding spaces
    // equal toHex output, which is lower case.
    const QByteArray t = text.trimmed().toLatin1().toLower();
    if (t.size() != 64)
        return {};
    for (const char c : t) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    }
    return t;
}

QByteArray sha256_hex(QIODevice* device)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashes from the device's current position to its end.
    if (!hash.addData(device))
        return {};
    return hash.result().toHex();
}

QByteArray sha256_hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool file_matches(const QString& path, const QByteArray& expected_hex)
{
    // An empty digest never matches, so a file with no digest in the list is never accepted.
    if (expected_hex.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return sha256_hex(&f) == expected_hex;
}
