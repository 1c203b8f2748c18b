// Opening the maker's web resources from the help page.
#ifndef HELP_LINKS_H
#define HELP_LINKS_H

#include <QString>

// Hands the address to the desktop's browser when it is an https URL;
// returns whether it did.
bool open_help_link(const QString &address);

#endif
