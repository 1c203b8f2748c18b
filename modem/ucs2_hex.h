#pragma once

#include <QString>

// Free texts travel to the modem as four upper-case hex digits per UTF-16
// code unit ("abc" -> "006100620063"); characters outside the BMP take two
// units. These keep any character the user types off the AT line itself.
QString text_to_ucs2_hex(const QString &text);
QString ucs2_hex_to_text(const QString &hex);
