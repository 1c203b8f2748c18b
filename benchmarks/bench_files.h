#ifndef BENCH_FILES_H
#define BENCH_FILES_H

#include "bench_common.h"

#include <QJsonArray>

namespace bench {

// Save, open and the hostile open, against the plain form as yardstick.
QVector<figure> file_figures(int runs, const QJsonArray &plain_nodes);

} // namespace bench

#endif
