#ifndef BENCH_SHOTS_H
#define BENCH_SHOTS_H

#include <QString>

namespace bench {

// Every page of a started window, the dialogs as the user opens them and
// every list opened, as PNG files in `folder`; in the language of the
// application folder's catalogue, loaded before.
bool save_page_shots(const QString &folder);

} // namespace bench

#endif
