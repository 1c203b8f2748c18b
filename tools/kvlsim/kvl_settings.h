#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>

// The settings the simulated modem keeps, with factory values, in the order
// in which the tool's read batch asks for them (224 keys).
QList<QPair<QByteArray, QByteArray>> kvl_factory_settings();

// The keys of kvl_factory_settings(), in that order.
QList<QByteArray> kvl_query_keys();

// Keys that are only ever set (never answered) and keys that are only read.
QSet<QByteArray> kvl_set_only_keys();
QSet<QByteArray> kvl_read_only_keys();
