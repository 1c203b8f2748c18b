#pragma once

// A simulated modem on a pseudo-terminal and the tool's port opened on it.

#include "at_link.h"
#include "kvl_sim.h"
#include "serial_port.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

struct sim_link
{
    QTemporaryDir dir;
    std::unique_ptr<kvl_sim> sim;
    serial_port port;

    static kvl_sim_options quiet_options()
    {
        kvl_sim_options o;
        o.unsolicited_after_ms = -1;  // answers only, unless a test wants more
        return o;
    }

    bool start(kvl_sim_options o = quiet_options())
    {
        if (!dir.isValid())
            return false;
        o.dir = dir.path();
        sim.reset(new kvl_sim(o));
        if (!sim->plug())
            return false;
        port.set_port_name(sim->link_path());
        return port.open();
    }

    // Writes a command and collects its answer up to the result line.
    at_link::answer exchange(const QByteArray &command,
                             const at_link::answer_timing &timing = at_link::answer_timing())
    {
        at_link::write_command(port, command);
        return at_link::collect_answer(port, command, timing);
    }

    bool login(const QByteArray &password = "8163")
    {
        const at_link::answer a = exchange("at$kvl_pwd=" + password + '\r');
        return a.outcome == at_link::result::ok;
    }

    // Collects whatever arrives until `until` is in it or msecs pass.
    QByteArray read_until(const QByteArray &until, int msecs)
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (!got.contains(until) && t.elapsed() < msecs) {
            port.wait_for_data(20);
            got += port.read_all();
        }
        return got;
    }

    // One byte within msecs; -1 when none came.
    int read_byte(int msecs)
    {
        QElapsedTimer t;
        t.start();
        char c;
        while (!port.read_byte(&c)) {
            if (t.elapsed() >= msecs || !port.is_open())
                return -1;
            port.wait_for_data(10);
        }
        return quint8(c);
    }
};
