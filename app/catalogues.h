// The installed translation catalogues: the one translator the application
// asks.
#ifndef CATALOGUES_H
#define CATALOGUES_H

#include "catalogue_names.h" // finding them: the rule the updater shares

class QTranslator;

// Makes `translator` the one translator of the application: the one
// installed before through here is removed first, so a text missing from
// the new catalogue shows its source instead of the previous language.
void install_translator(QTranslator *translator);
// The translator installed last through install_translator, or null.
QTranslator *installed_translator();

#endif
