// The installed translation catalogues: finding them in the application
// folder and the one translator the application asks.
#ifndef CATALOGUES_H
#define CATALOGUES_H

#include <QString>

class QTranslator;

struct catalogue_scan
{
    QString en_name, ru_name;    // bare file names, empty when none found
    int en_version = 0, ru_version = 0;
};

// The files (not folders) of `folder` named exactly "tervan_en_NNNNNN.qm" or
// "tervan_ru_NNNNNN.qm" with six decimal digits; of several of a language
// the highest version. Leftovers (".qm.bak", other digit counts, other
// letter cases) are not taken.
catalogue_scan scan_catalogues(const QString &folder);

// Makes `translator` the one translator of the application: the one
// installed before through here is removed first, so a text missing from
// the new catalogue shows its source instead of the previous language.
void install_translator(QTranslator *translator);
// The translator installed last through install_translator, or null.
QTranslator *installed_translator();

#endif
