#include "help_links.h"

#include <QDesktopServices>
#include <QUrl>

bool open_help_link(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    // Anything but a web page (a file, a program) is not opened.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    QDesktopServices::openUrl(url);
    return true;
}
