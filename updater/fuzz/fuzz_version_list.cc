// libFuzzer entry for the server's version list as both programs read it
// once its signature held (config/versions_new.ini): the updater's version
// numbers, digests and file names, and the tool's firmware image path. Any
// broken promise aborts.
#include "monitor_text.h"
#include "signed_list.h"
#include "version_rules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Any broken property aborts, which libFuzzer reports as a crash together with the input that
// caused it.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Accepts only a single path component: not empty, no slash or backslash, not . or ..
bool plain_file_name(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// A digest taken from the list must come back either empty or as 64 lowercase hex characters.
void check_digest(const QString &text)
{
    const QByteArray d = sha256_from_list(text);
    require(d.isEmpty() || d.size() == 64);
    for (const char c : d)
        require((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The temporary folder is created once and reused; each input overwrites the same file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("versions_new.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QSettings list(path, QSettings::IniFormat);

    // For any catalogue version that passes the range check, both the .tmp download name and the
    // installed name derived from it must be plain file names.
    for (const char *key : {"tervan", "tervan_en", "tervan_ru"}) {
        const int version = version_number(list.value(QLatin1String(key)));
        if (catalogue_version_usable(version)) {
            const QString temp = new_catalogue_name(QStringLiteral("en"), version);
            require(plain_file_name(temp) && temp.endsWith(QLatin1String(".tmp")));
            require(plain_file_name(installed_catalogue_name(temp)));
        }
    }
    for (const char *key : {"tervan_sha256", "tervan_en_sha256", "tervan_ru_sha256", "firmware_sha256"})
        check_digest(list.value(QLatin1String(key)).toString());

    const QString firmware = list.value(QStringLiteral("firmware")).toString();
    (void)firmware_number(firmware);
    // Firmware text accepted as usable may hold only digits, dots and dashes.
    if (firmware_text_usable(firmware)) {
        for (const QChar c : firmware)
            require(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-'));
    }
    // The tool takes the image only from its temp folder.
    const QString temp_dir = QStringLiteral("/app/temp/");
    const QString image = monitor_text::waiting_image_path(temp_dir, firmware);
    // A non-empty image path must be the temp folder, then the firmware text, then .bin and
    // nothing else, and the text must be a plain name.
    if (!image.isEmpty()) {
        require(image == temp_dir + firmware + QStringLiteral(".bin"));
        require(plain_file_name(firmware));
    }

    // A list whose signature is made up is never trusted.
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // The first list_signature_size bytes act as a signature over the rest and are checked against
    // a fixed public key; a random input must never verify.
    if (bytes.size() > list_signature_size) {
        const QByteArray key = QByteArray::fromHex("35bf9345dca2e00ecb035c1a5d518d3b34b2015521a17dd2b9b367c32d61fc52");
        require(!list_signature_valid(bytes.mid(list_signature_size), bytes.left(list_signature_size), key));
    }
    return 0;
}
