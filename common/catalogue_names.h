// Names of the installed translation catalogues, as both programs read them:
// the tool to load one, the updater to replace it.
#pragma once

#include <QString>

struct catalogue_scan
{
    QString en_name, ru_name;    // bare file names, empty when none found
    int en_version = 0, ru_version = 0;
};

// The files (not folders) of `folder` named exactly "tervan_en_NNNNNN.qm" or
// "tervan_ru_NNNNNN.qm" with six decimal digits; of several of a language
// the highest version. Leftovers (".qm.bak", other digit counts, other
// letter cases) are not taken, so the updater never touches them.
catalogue_scan scan_catalogues(const QString &folder);
