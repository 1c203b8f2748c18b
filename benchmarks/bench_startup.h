#ifndef BENCH_STARTUP_H
#define BENCH_STARTUP_H

#include "bench_common.h"

#include <QJsonArray>

class QWidget;

namespace bench {

// The form's widgets below `root` as plain nodes: kind, parent, geometry,
// page of a stack, text, list items, style sheet.
QJsonArray dump_form(QWidget *root);
// A window of plain widgets made from such nodes, with their style sheets
// when `styled`.
QWidget *build_plain_form(const QJsonArray &nodes, bool styled = false);

// The child processes: "--child tool" and "--child plain|styled <form.json>".
int child_main(int argc, char **argv);

// Start-up CPU, wall time and peak memory of the tool against the plain
// form, medians of `runs` pairs of starts.
QVector<figure> startup_figures(int runs, const QString &self, const QString &form_file);

} // namespace bench

#endif
