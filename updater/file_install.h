#pragma once

#include <QByteArray>
#include <QString>

enum class install_result {
    installed,    // the target now holds the verified bytes
    missing,      // no source file
    rejected,     // the source does not match its digest (or is too large to be it)
    write_failed  // the target could not be replaced; it is as it was
};

// Puts a downloaded file in place of the target only when it still matches
// its digest. The bytes checked are the bytes written, and the old target
// stays until the new one is complete. An existing target keeps its
// permissions; a new executable gets the run bit.
install_result install_verified_file(const QString& source, const QString& target,
                                     const QByteArray& sha256_hex, qint64 max_bytes,
                                     bool executable);

const char* install_result_name(install_result r);
