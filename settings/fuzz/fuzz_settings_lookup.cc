// libFuzzer entry for the two value lookups: the settings file (records,
// end record, key at record start) and the collected modem replies. The
// first input byte picks the source; the rest is the file or the buffer.
// Any broken promise of the lookups aborts.
#include "settings_codec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace settings_codec;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

const QStringList &keys()
{
    static const QStringList k{QStringLiteral("at$csd_set="),   QStringLiteral("at$tel_nb1="),
                               QStringLiteral("at$tel_nb10="),  QStringLiteral("at$sim_apn1="),
                               QStringLiteral("at$rtc_event1="), QStringLiteral("at$wdt_intv="),
                               QStringLiteral("at$boot_end="),  QStringLiteral("at$sms_text=")};
    return k;
}

void check_file(const QByteArray &bytes)
{
    const QString text = decode_file_bytes(bytes);
    const file_index index(text);
    if (index.problem() == file_problem::none) {
        require(text.endsWith(end_record()));
    }
    for (const record &r : index.records()) {
        // A record's key stands where its record starts, right after the length.
        require(text.midRef(r.start + 4, r.key.size()) == r.key);
        require(!r.value.isNull());
        require(index.find(r.key) != nullptr);
    }
    for (const QString &key : keys()) {
        const record *r = index.find(key);
        require(!r || r->key == key);
    }

    // Framing whatever the input holds as a value gives it back whole.
    const QString value = text.left(900);
    const QString framed = frame_command(QStringLiteral("at$sms_text=") + value) + end_record();
    const file_index again(framed);
    require(again.problem() == file_problem::none);
    const record *r = again.find(QStringLiteral("at$sms_text="));
    require(r && r->value == value);
}

void check_replies(const QByteArray &buffer)
{
    for (const QString &key : keys()) {
        const reply_value v = find_reply_value(buffer, key);
        if (v.status == reply_status::found) {
            require(!v.value.isNull());
            require(!v.value.contains(QLatin1Char('\r')) && !v.value.contains(QLatin1Char('\n')));
            require(v.value.size() < buffer.size());
        } else {
            require(v.value.isNull());
        }
    }
    for (const QByteArray tag : {QByteArray("^KVL_CSQ:"), QByteArray("+COPS:"), QByteArray("at$tel_nb1")}) {
        const int end = find_key_end(buffer, tag);
        require(end == -1 || (end >= tag.size() && end <= buffer.size() && buffer.mid(end - tag.size(), tag.size()) == tag));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    if (data[0] & 1)
        check_replies(rest);
    else
        check_file(rest);
    return 0;
}
