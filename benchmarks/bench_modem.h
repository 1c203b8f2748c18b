#ifndef BENCH_MODEM_H
#define BENCH_MODEM_H

#include "bench_common.h"

namespace bench {

// False when TERVAN_BENCH_LOGIN_FAULT names no fault the bench knows.
bool login_fault_known();

// Detection, read batch, write batch and the CPU share during the read,
// each the median of `rounds` rounds.
QVector<figure> modem_figures(int rounds);
// The firmware upload's goodput: image bytes over the transfer's time at the
// modem, as a fraction of 960 bytes/s.
figure firmware_figure(int rounds);
// The tool left alone, logged in to a modem and then searching for one: its
// CPU time over 30 s of wall time.
QVector<figure> idle_figures();
// The bytes of live heap a read+write cycle adds once the log view is full:
// the least-squares slope over `cycles` cycles.
figure memory_figure(int cycles = 50);

} // namespace bench

#endif
