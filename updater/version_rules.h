#pragma once

#include <QString>
#include <QVariant>

// Numbers of the version files: decimal text, anything else (or nothing) is 0.
int version_number(const QVariant& value);

// Firmware versions compare as the number their digits make once the "." and
// "-" between two word characters are dropped ("1.2.3-45" -> 12345). A leading
// "-" stays and makes it negative; anything that is no 32-bit integer is 0.
int firmware_number(const QString& text);

// A firmware version from the server becomes part of an address and a file
// name, so only digits, "." and "-" are accepted.
bool firmware_text_usable(const QString& text);

// Catalogue versions are six digits; anything else is never taken as newer.
bool catalogue_version_usable(int version);

// "tervan_en_" + version + ".tmp" (or "tervan_ru_"): the name on the server and in temp.
QString new_catalogue_name(const QString& language, int version);

// The installed name of a downloaded catalogue: its final "tmp" becomes "qm".
QString installed_catalogue_name(const QString& temp_name);
