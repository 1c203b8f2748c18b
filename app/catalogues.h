// Finding the installed translation catalogues in the application folder.
#ifndef CATALOGUES_H
#define CATALOGUES_H

#include <QString>

struct catalogue_scan
{
    QString en_name, ru_name;    // bare file names, empty when none found
    int en_version = 0, ru_version = 0;
};

// Every file (not folder) of `folder` whose name contains "tervan_en" or
// "tervan_ru" together with "qm" (case-sensitive, anywhere); in name order
// without regard to case, so the last match wins.
catalogue_scan scan_catalogues(const QString &folder);

// The decimal value of the six characters after "tervan_en_"/"tervan_ru_";
// 0 when they are not a number.
int catalogue_version(const QString &name, const QString &prefix);

#endif
