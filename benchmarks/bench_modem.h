#ifndef BENCH_MODEM_H
#define BENCH_MODEM_H

#include "bench_common.h"

namespace bench {

// Detection, read batch, write batch and the CPU share during the read,
// each the median of `rounds` rounds.
QVector<figure> modem_figures(int rounds);
// The firmware upload's goodput: image bytes over the transfer's time at the
// modem, as a fraction of 960 bytes/s.
figure firmware_figure(int rounds);

} // namespace bench

#endif
