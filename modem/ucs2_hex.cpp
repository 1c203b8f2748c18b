#include "ucs2_hex.h"

namespace {

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QString text_to_ucs2_hex(const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 4);
    for (const QChar unit : text) {
        const ushort u = unit.unicode();
        out += QLatin1Char(digits[(u >> 12) & 0xF]);
        out += QLatin1Char(digits[(u >> 8) & 0xF]);
        out += QLatin1Char(digits[(u >> 4) & 0xF]);
        out += QLatin1Char(digits[u & 0xF]);
    }
    return out;
}

QString ucs2_hex_to_text(const QString &hex)
{
    const QByteArray bytes = hex.toLatin1();
    QString out;
    out.reserve(bytes.size() / 4);
    // A trailing partial group is ignored.
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        uint value = 0;
        int used = 0;
        for (; used < 4; ++used) {
            const int d = hex_digit(bytes.at(i + used));
            if (d < 0)
                break;
            value = (value << 4) | uint(d);
        }
        // A group that starts with no hex digit at all carries nothing:
        // emitting U+0000 for it would cut the text short further on.
        if (used == 0)
            continue;
        out += QChar(ushort(value & 0xFFFF));
    }
    return out;
}
