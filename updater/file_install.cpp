/*
 * Replaces an installed file with a downloaded one only if the download's SHA-256 hex digest
 * equals the expected one, and gives each result a short text for the log. The source is read into
 * memory once, and those same bytes are hashed and then written through QSaveFile, so the target
 * changes only when commit succeeds.
 */
#include "file_install.h"

#include "signed_list.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const char* install_result_name(install_result r)
{
    switch (r) {
    case install_result::installed: return "installed";
    case install_result::missing: return "missing";
    case install_result::rejected: return "does not match the signed list";
    case install_result::write_failed: return "cannot be put in place";
    }
    return "?";
}

install_result install_verified_file(const QString& source, const QString& target,
                                     const QByteArray& sha256_hex_expected, qint64 max_bytes,
                                     bool executable)
{
    QFile in(source);
    if (!in.exists())
        return install_result::missing;
    if (!in.open(QIODevice::ReadOnly))
        return install_result::write_failed;
    // The size is checked before reading, so an oversized source is never loaded; being too large
    // counts as rejected, not as a write failure.
    if (in.size() > max_bytes)
        return install_result::rejected;
    const QByteArray bytes = in.readAll();
    in.close();
    // An empty expected digest rejects every file instead of accepting any.
    if (sha256_hex_expected.isEmpty() || sha256_hex(bytes) != sha256_hex_expected)
        return install_result::rejected;

    const bool existed = QFileInfo::exists(target);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return install_result::write_failed;
    if (!existed && executable) {
        out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return install_result::write_failed;
    }
    return out.commit() ? install_result::installed : install_result::write_failed;
}
