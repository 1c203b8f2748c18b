// Simulated modems on pseudo-terminals, listed to the device search as
// extra ports (in the order they were added).
#ifndef MODEM_FIXTURE_H
#define MODEM_FIXTURE_H

#include "kvl_sim.h"
#include "session_fixture.h"

#include <QStringList>
#include <vector>

struct sim_modems
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<kvl_sim>> sims;

    static kvl_sim_options options(const QString &port = QStringLiteral("COM7"))
    {
        kvl_sim_options o;
        o.port_name = port;
        o.unsolicited_after_ms = -1;
        return o;
    }

    kvl_sim *add(kvl_sim_options o = options())
    {
        o.dir = dir.path();
        sims.push_back(std::make_unique<kvl_sim>(o));
        kvl_sim *sim = sims.back().get();
        if (!sim->plug())
            return nullptr;
        list();
        return sim;
    }

    void list() const
    {
        QStringList entries;
        for (const auto &s : sims)
            entries << s->extra_ports_entry();
        qputenv("TERVAN_EXTRA_PORTS", entries.join(QLatin1Char(';')).toUtf8());
    }

    ~sim_modems() { qunsetenv("TERVAN_EXTRA_PORTS"); }
};

// The commands a modem received, as text lines.
inline QStringList received(const kvl_sim &sim)
{
    QStringList out;
    for (const QByteArray &c : sim.commands())
        out << QString::fromUtf8(c);
    return out;
}

#endif
