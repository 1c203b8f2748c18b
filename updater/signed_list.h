#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The server's version list is trusted only with a valid Ed25519 signature
// (versions.ini.sig, 64 bytes, over the exact bytes of versions.ini).
constexpr int list_signature_size = 64;

bool list_signature_valid(const QByteArray& list, const QByteArray& signature,
                          const QByteArray& public_key);

// Lower-case hex SHA-256 as the list carries it; empty when the text is no such digest.
QByteArray sha256_from_list(const QString& text);

// Lower-case hex SHA-256 of what the device still has to give; empty on a read error.
QByteArray sha256_hex(QIODevice* device);
QByteArray sha256_hex(const QByteArray& data);

// A downloaded file counts only while it still matches its digest.
bool file_matches(const QString& path, const QByteArray& expected_hex);
