/*
 * Keeps at most one translator installed, remembered in a guarded pointer that reads null once the
 * translator is deleted.
 */
#include "catalogues.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace {

QPointer<QTranslator> &current_translator()
{
    static QPointer<QTranslator> current;
    return current;
}

} // namespace

void install_translator(QTranslator *translator)
{
    QPointer<QTranslator> &current = current_translator();
    // Passing the same translator again does nothing, so it is not removed and reinstalled.
    if (current == translator)
        return;
    if (current)
        QCoreApplication::removeTranslator(current);
    current = translator;
    if (translator)
        QCoreApplication::installTranslator(translator);
}

QTranslator *installed_translator()
{
    return current_translator();
}
