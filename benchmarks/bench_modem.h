#ifndef BENCH_MODEM_H
#define BENCH_MODEM_H

#include "bench_common.h"

namespace bench {

// Detection, read batch, write batch and the CPU share during the read,
// each the median of `rounds` rounds.
QVector<figure> modem_figures(int rounds);

} // namespace bench

#endif
