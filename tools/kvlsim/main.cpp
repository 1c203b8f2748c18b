// kvl_sim: a simulated KVL modem on a pseudo-terminal.
//
// Prints one line, the value for TERVAN_EXTRA_PORTS, once the port exists,
// and runs until SIGTERM or SIGINT, when it removes its port and exits.

#include "kvl_sim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends of a socket pair: the signal handler writes a byte to index 1 and the event loop
// watches index 0, so a signal turns into an ordinary read event on the main thread.
int signal_fds[2] = {-1, -1};

// Does nothing but a one-byte write, which may run inside a signal handler; the quitting is left
// to the notifier in main. The (void)! discards write's result without a warning.
void on_signal(int)
{
    const char c = 1;
    (void)!::write(signal_fds[1], &c, 1);
}

// Splits "key=kind" at the first '=', e.g. "CSQ=vanish" gives key "csq" and kvl_fault::vanish. The
// key is lower-cased to match the lower-case keys of kvl_sim_options::faults, and it is written
// before the kind is checked, so on a false return *key may already be set.
bool parse_fault(const QString &text, QByteArray *key, kvl_fault *fault)
{
    const int eq = text.indexOf(QLatin1Char('='));
    // Rejects text with no '=' (eq is -1) and text with an empty key (eq is 0).
    if (eq <= 0)
        return false;
    *key = text.left(eq).toLatin1().toLower();
    const QString kind = text.mid(eq + 1);
    // The command-line spellings use hyphens where the enum uses underscores; any other kind,
    // including "none", returns false.
    if (kind == QLatin1String("silent"))
        *fault = kvl_fault::silent;
    else if (kind == QLatin1String("echo-only"))
        *fault = kvl_fault::echo_only;
    else if (kind == QLatin1String("no-echo"))
        *fault = kvl_fault::no_echo;
    else if (kind == QLatin1String("error"))
        *fault = kvl_fault::error;
    else if (kind == QLatin1String("vanish"))
        *fault = kvl_fault::vanish;
    else if (kind == QLatin1String("untagged"))
        *fault = kvl_fault::untagged;
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist before the parser's process() call and before any notifier
    // or timer is made.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kvl_sim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated KVL modem on a pseudo-terminal. Prints the value for TERVAN_EXTRA_PORTS."));
    p.addHelpOption();
    const QCommandLineOption dir_opt(QStringLiteral("dir"), QStringLiteral("Folder of the COM link (default: a new temporary folder)."), QStringLiteral("path"));
    const QCommandLineOption name_opt(QStringLiteral("port-name"), QStringLiteral("Name of the link (default COM7)."), QStringLiteral("name"), QStringLiteral("COM7"));
    const QCommandLineOption friendly_opt(QStringLiteral("friendly-name"), QStringLiteral("Friendly name listed for the port."), QStringLiteral("text"), QStringLiteral("KVL simulated modem"));
    const QCommandLineOption password_opt(QStringLiteral("password"), QStringLiteral("Access password (default 8163)."), QStringLiteral("digits"), QStringLiteral("8163"));
    const QCommandLineOption soft_opt(QStringLiteral("soft"), QStringLiteral("Software version."), QStringLiteral("version"), QStringLiteral("1.4.7"));
    const QCommandLineOption csq_opt(QStringLiteral("csq"), QStringLiteral("Signal value of ^KVL_CSQ (0-31, or a state code)."), QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption paced_opt(QStringLiteral("paced"), QStringLiteral("Send at 960 bytes/s, like a 9600 baud line."));
    const QCommandLineOption chunk_opt(QStringLiteral("chunk"), QStringLiteral("Split answers into chunks of n bytes."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption gap_opt(QStringLiteral("chunk-gap"), QStringLiteral("Pause between chunks, ms."), QStringLiteral("ms"), QStringLiteral("2"));
    const QCommandLineOption delay_opt(QStringLiteral("delay"), QStringLiteral("Pause between echo and answer, ms."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption command_delay_opt(QStringLiteral("delay-command"), QStringLiteral("Answer this command ms later: key?:ms (query), key=:ms (set) or key:ms (both); repeatable."), QStringLiteral("command:ms"));
    const QCommandLineOption garbage_opt(QStringLiteral("garbage"), QStringLiteral("Noise bytes before every answer."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption fault_opt(QStringLiteral("fault"), QStringLiteral("key=silent|echo-only|no-echo|error|vanish|untagged (repeatable)."), QStringLiteral("key=kind"));
    const QCommandLineOption quiet_opt(QStringLiteral("no-unsolicited"), QStringLiteral("No \"GSM: ON\" and operator report after plug-in."));
    const QCommandLineOption chatter_opt(QStringLiteral("chatter"), QStringLiteral("A debug line every ms while debug output is on."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption log_opt(QStringLiteral("flash-log"), QStringLiteral("File whose bytes are the modem's log memory."), QStringLiteral("file"));
    const QCommandLineOption checksum_opt(QStringLiteral("checksum"), QStringLiteral("Firmware loader asks for checksum mode."));
    const QCommandLineOption drop_opt(QStringLiteral("drop-ack"), QStringLiteral("Lose the first ACK of block n (repeatable)."), QStringLiteral("n"));
    const QCommandLineOption ack_delay_opt(QStringLiteral("ack-delay"), QStringLiteral("Send every ACK this late, ms."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption reboot_opt(QStringLiteral("reboot-ms"), QStringLiteral("Time unplugged after at$frm_apply=u."), QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption nak_opt(QStringLiteral("nak-block"), QStringLiteral("Refuse good copies of block n this many times (repeatable)."), QStringLiteral("n:count"));
    const QCommandLineOption cancel_opt(QStringLiteral("cancel-at-block"), QStringLiteral("The loader cancels instead of taking block n."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption vanish_opt(QStringLiteral("vanish-at-block"), QStringLiteral("The device disappears when block n arrives."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption stall_opt(QStringLiteral("flash-stall"), QStringLiteral("Send only this many bytes of the log memory, then nothing."), QStringLiteral("bytes"), QStringLiteral("-1"));
    p.addOptions({dir_opt, name_opt, friendly_opt, password_opt, soft_opt, csq_opt, paced_opt,
                  chunk_opt, gap_opt, delay_opt, command_delay_opt, garbage_opt, fault_opt, quiet_opt, chatter_opt,
                  log_opt, checksum_opt, drop_opt, ack_delay_opt, reboot_opt, nak_opt, cancel_opt,
                  vanish_opt, stall_opt});
    // Handles --help and unknown options itself and exits the process there, so nothing below runs
    // in those cases.
    p.process(app);

    QTextStream err(stderr);
    kvl_sim_options o;
    // Owns the folder only when no --dir was given; it is declared before sim, so it is destroyed
    // after sim and removes the folder after the port is gone.
    std::unique_ptr<QTemporaryDir> temp_dir;
    if (p.isSet(dir_opt)) {
        o.dir = p.value(dir_opt);
    } else {
        // QTemporaryDir swaps the XXXXXX for random characters, so several simulators can run side
        // by side.
        temp_dir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kvl_sim-XXXXXX")));
        if (!temp_dir->isValid()) {
            err << "kvl_sim: no temporary folder\n";
            return 1;
        }
        o.dir = temp_dir->path();
    }
    o.port_name = p.value(name_opt);
    o.friendly_name = p.value(friendly_opt);
    o.password = p.value(password_opt).toUtf8();
    o.soft = p.value(soft_opt).toUtf8();
    // QString::toInt gives 0 for text that is not a number, so a bad --csq silently becomes 0, as
    // do the other unchecked numeric options below.
    o.csq = p.value(csq_opt).toInt();
    o.paced = p.isSet(paced_opt);
    o.chunk_size = p.value(chunk_opt).toInt();
    o.chunk_gap_ms = p.value(gap_opt).toInt();
    o.answer_delay_ms = p.value(delay_opt).toInt();
    o.garbage_bytes = p.value(garbage_opt).toInt();
    o.debug_chatter_ms = p.value(chatter_opt).toInt();
    o.xmodem_checksum = p.isSet(checksum_opt);
    o.ack_delay_ms = p.value(ack_delay_opt).toInt();
    o.reboot_ms = p.value(reboot_opt).toInt();
    // A negative value tells the simulator never to send "GSM: ON" and the operator report.
    if (p.isSet(quiet_opt))
        o.unsolicited_after_ms = -1;
    for (const QString &f : p.values(fault_opt)) {
        QByteArray key;
        kvl_fault fault;
        if (!parse_fault(f, &key, &fault)) {
            err << "kvl_sim: bad --fault " << f << "\n";
            return 2;
        }
        o.faults.insert(key, fault);
    }
    for (const QString &d : p.values(command_delay_opt)) {
        // The last ':' separates the time, e.g. "csq?:250" gives key "csq?" and 250 ms; colon <= 0
        // rejects text without a colon or with an empty key, and negative times are refused.
        const int colon = d.lastIndexOf(QLatin1Char(':'));
        bool ms_ok = false;
        const int ms = d.mid(colon + 1).toInt(&ms_ok);
        if (colon <= 0 || !ms_ok || ms < 0) {
            err << "kvl_sim: bad --delay-command " << d << "\n";
            return 2;
        }
        o.command_delays_ms.insert(d.left(colon).toLatin1().toLower(), ms);
    }
    // Not checked: a value that is not a number inserts block 0.
    for (const QString &n : p.values(drop_opt))
        o.drop_ack_blocks.insert(n.toInt());
    for (const QString &n : p.values(nak_opt)) {
        // Expects exactly "block:count", e.g. "5:2" refuses two good copies of block 5; a missing
        // part reads as an empty string, which fails toInt.
        const QStringList parts = n.split(QLatin1Char(':'));
        bool block_ok = false, count_ok = false;
        const int block = parts.value(0).toInt(&block_ok);
        const int count = parts.value(1).toInt(&count_ok);
        if (parts.size() != 2 || !block_ok || !count_ok) {
            err << "kvl_sim: bad --nak-block " << n << "\n";
            return 2;
        }
        o.nak_blocks.insert(block, count);
    }
    o.cancel_at_block = p.value(cancel_opt).toInt();
    o.vanish_at_block = p.value(vanish_opt).toInt();
    // The default -1 sends the whole log memory.
    o.flash_stall_after = p.value(stall_opt).toInt();
    if (p.isSet(log_opt)) {
        QFile f(p.value(log_opt));
        if (!f.open(QIODevice::ReadOnly)) {
            err << "kvl_sim: cannot read " << f.fileName() << "\n";
            return 2;
        }
        o.flash_log = f.readAll();
    }
    // The port name becomes a link inside the folder, so a '/' would place it elsewhere; an empty
    // password is refused outright.
    if (o.password.isEmpty() || o.port_name.contains(QLatin1Char('/'))) {
        err << "kvl_sim: the password must not be empty and the port name must be a plain name\n";
        return 2;
    }

    // Made before the handler is installed, so the handler never writes to fd -1. SOCK_CLOEXEC
    // keeps the pair out of any child process.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_fds) != 0) {
        err << "kvl_sim: no socket pair for signals\n";
        return 1;
    }
    // Each signal's byte is read back so the read end does not stay readable, then quit() makes
    // app.exec() return.
    QSocketNotifier signal_notifier(signal_fds[0], QSocketNotifier::Read);
    QObject::connect(&signal_notifier, &QSocketNotifier::activated, &app, [] {
        char c;
        (void)!::read(signal_fds[0], &c, 1);
        QCoreApplication::quit();
    });
    // SA_RESTART restarts system calls that a signal interrupts instead of failing them with
    // EINTR. SIGPIPE is then ignored so that writing to a closed reader returns an error rather
    // than ending the process.
    struct sigaction sa = {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    // Built only after signal handling is ready, so a SIGTERM that comes right after the port
    // appears still leads to unplug().
    kvl_sim sim(o);
    if (!sim.plug()) {
        err << "kvl_sim: " << sim.error_text() << "\n";
        return 1;
    }
    QTextStream out(stdout);
    // This single line is the whole of stdout's output; flushing at once lets a parent process
    // that reads the pipe pick up the entry while the simulator keeps running.
    out << sim.extra_ports_entry() << "\n";
    out.flush();

    // Returns once a signal has made the loop quit; unplug() then takes the port away before the
    // objects are destroyed.
    const int rc = app.exec();
    sim.unplug();
    return rc;
}
