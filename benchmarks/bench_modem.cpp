// Detection, the read batch and the write batch against the simulated modem
// paced at 960 bytes/s. Each figure is the time the tool took divided by
// the least time the line allows: every byte the modem sent at 1/960 s, and
// the fixed waits the exchanges are built on (a wait and the answer that
// arrives during it overlap, as they do on the line).
#include "bench_modem.h"

#include "at_link.h"
#include "batch_result.h"
#include "kvl_sim.h"
#include "mainwindow.h"
#include "port_enumeration.h"
#include "serial_port.h"
#include "service_mode_access.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPixmapCache>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>

namespace bench {

namespace {

constexpr double ms_per_byte = 1 / 0.96;
// After the debug switch-on both batches wait for late answers.
constexpr double batch_end_wait_ms = 200;

// The fixed wait an exchange is built on (0: the tool reads as soon as the
// answer is there).
double prescribed_wait_ms(const QByteArray &line)
{
    if (line == "at$kvl_name?")
        return 100;  // probe
    if (line.startsWith("at$kvl_pwd="))
        return 300;  // login
    if (line == "at$kvl_dbg=0" || line == "at$boot_set")
        return 200;  // written, 200 ms, then checked
    if (line == "at$kvl_imei?" || line == "at$kvl_hard?" || line == "at$kvl_soft?"
        || line == "at$rtc_set?" || line == "at$kvl_build?")
        return 200;  // device queries
    return 0;
}

// TERVAN_BENCH_LOGIN_FAULT makes every simulated modem of the run one the
// tool cannot log in to, to see how the figures fail: "refused" (its
// password is not the tool's), "silent" (it never answers the login),
// "unseen" (not on USB: the tool never asks it).
const QByteArray login_fault = qgetenv("TERVAN_BENCH_LOGIN_FAULT");

kvl_sim_options with_login_fault(kvl_sim_options o)
{
    if (login_fault == "refused")
        o.password = "2741";
    else if (login_fault == "silent")
        o.faults.insert("kvl_pwd", kvl_fault::silent);
    else if (login_fault == "unseen")
        o.enumerator_name = QStringLiteral("ACPI");
    return o;
}

// The simulated modem on a thread of its own: it answers on time whatever
// the tool's thread is doing, and its work is not the tool's CPU time.
class sim_thread
{
public:
    struct heard
    {
        QByteArray line;
        qint64 sent_before = 0;  // bytes the modem had sent when the line arrived
        double at_ms = 0;        // when it arrived
    };

    // `record`: keep every line heard, for the timed figures.
    explicit sim_thread(const kvl_sim_options &o, bool record = true)
    {
        thread_.start();
        context_ = new QObject;
        context_->moveToThread(&thread_);
        call([this, o = with_login_fault(o), record] {
            sim_ = new kvl_sim(o);
            if (record)
                QObject::connect(sim_, &kvl_sim::command_received, sim_, [this](const QByteArray &line) {
                    heard_.append({line, sim_->bytes_sent(), now_ms()});
                }, Qt::DirectConnection);
            plugged_ = sim_->plug();
            entry_ = sim_->extra_ports_entry();
        });
    }
    ~sim_thread()
    {
        call([this] { delete sim_; });
        thread_.quit();
        thread_.wait();
        delete context_;
    }

    bool plugged() const { return plugged_; }
    QString extra_ports_entry() const { return entry_; }

    template <class F> void call(F f)
    {
        QMetaObject::invokeMethod(context_, std::move(f), Qt::BlockingQueuedConnection);
    }
    int heard_count()
    {
        int n = 0;
        call([&] { n = heard_.size(); });
        return n;
    }
    // The lines heard from `from` on, and the bytes sent until now.
    QVector<heard> heard_since(int from, qint64 *sent_now)
    {
        QVector<heard> out;
        call([&] {
            out = heard_.mid(from);
            *sent_now = sim_->bytes_sent();
        });
        return out;
    }
    double last_transfer_ms()
    {
        double v = 0;
        call([&] { v = sim_->last_transfer_ms(); });
        return v;
    }
    double cpu_ms()
    {
        double v = 0;
        call([&] { v = thread_cpu_ms(); });
        return v;
    }
    // The modem forgets what it heard (its transcript grows with every
    // command, which is no memory of the tool's).
    void clear_transcript()
    {
        call([this] { sim_->clear_transcript(); });
    }
    void unplug()
    {
        call([this] { sim_->unplug(); });
    }

private:
    QThread thread_;
    QObject *context_ = nullptr;
    kvl_sim *sim_ = nullptr;
    QVector<heard> heard_;
    bool plugged_ = false;
    QString entry_;
};

// A modem that does not take the tool's password makes the tool ask for
// one in a modal dialog, again for as long as the modem is there: nobody
// answers it here. Once it shows, the simulated modem is pulled out, as a
// user would, and the tool's presence check closes the dialog.
class password_dialog_watch : public QObject
{
public:
    password_dialog_watch(MainWindow *w, sim_thread *sim) : w_(w), sim_(sim)
    {
        w->service_mode_dialog->installEventFilter(this);
    }
    // True once the tool asked for a password.
    bool opened() const { return opened_; }
    // Why the tool is not logged in.
    QString why_not_logged_in() const
    {
        return opened_ ? QStringLiteral("the simulated modem did not accept the tool's password (the tool asked "
                                        "for another)")
                       : QStringLiteral("the tool did not log in to the simulated modem");
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        // Acted on once the dialog's own event loop runs: closed before,
        // it would wait for good.
        if (e->type() == QEvent::Show && w_->password_dialog_open && !opened_) {
            opened_ = true;
            QTimer::singleShot(0, this, [this] {
                sim_->unplug();
                unplugged_at_ = now_ms();
                end_dialog();
            });
        }
        return false;
    }

private:
    void end_dialog()
    {
        if (!w_->password_dialog_open)
            return;
        // The search tick that runs under the dialog: it finds the modem gone.
        w_->timeout_search_device_timer();
        if (!w_->password_dialog_open)
            return;
        // A dialog that outlives its modem would keep the bench forever.
        if (now_ms() - unplugged_at_ > 10000) {
            std::fprintf(stdout, "the tool's password dialog stayed open after the simulated modem was unplugged\n");
            std::fflush(stdout);
            std::_Exit(1);
        }
        QTimer::singleShot(50, this, [this] { end_dialog(); });
    }

    MainWindow *w_;
    sim_thread *sim_;
    bool opened_ = false;
    double unplugged_at_ = 0;
};

struct line_cost
{
    double least_ms = 0;  // the least time the line allows
    qint64 bytes = 0;     // bytes the modem sent
    double waits_ms = 0;  // fixed waits
    int commands = 0;
};

line_cost cost_of(const QVector<sim_thread::heard> &lines, qint64 sent_now, double extra_wait_ms)
{
    line_cost c;
    for (int i = 0; i < lines.size(); ++i) {
        const qint64 next = i + 1 < lines.size() ? lines[i + 1].sent_before : sent_now;
        const qint64 answer = next - lines[i].sent_before;
        const double wait = prescribed_wait_ms(lines[i].line);
        c.least_ms += qMax(wait, double(answer) * ms_per_byte);
        c.bytes += answer;
        c.waits_ms += wait;
    }
    c.least_ms += extra_wait_ms;
    c.waits_ms += extra_wait_ms;
    c.commands = lines.size();
    return c;
}

// The simulated modem as the figures use it: sending at 960 B/s, and
// without unsolicited lines that would mix into the timed exchanges.
kvl_sim_options paced_modem(const QString &port_dir)
{
    kvl_sim_options o;
    o.dir = port_dir;
    o.unsolicited_after_ms = -1;
    o.paced = true;
    return o;
}

// Runs the event loop for `ms`, or until `done` says so (asked every 50 ms;
// without it nothing but the deadline wakes the loop up).
bool run_events(int ms, const std::function<bool()> &done = nullptr)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done && done())
            loop.quit();
    });
    deadline.start(ms);
    if (done)
        poll.start(50);
    if (!done || !done())
        loop.exec();
    return done && done();
}

// Bytes of every allocation in use, in every arena.
double live_heap_bytes()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

constexpr int idle_seconds = 30;

// The memory figure: its goal in bytes a cycle, the most cycles it waits
// for the log view to fill, and the full cycles after that before measuring.
// The tool measures a few hundred bytes a cycle, slowing down: glibc's
// per-thread caches of freed blocks, which mallinfo counts as in use, filling
// up (with GLIBC_TUNABLES=glibc.malloc.tcache_count=0 it reads about 0, and
// heaptrack finds no allocation that a cycle keeps). A leak of 2 KB a cycle
// misses the goal.
constexpr int memory_goal_bytes = 1024;
constexpr int memory_warm_up_limit = 20;
constexpr int memory_settle_cycles = 5;

// The tool as main() starts it (every timer running, the window shown),
// then left alone for idle_seconds: its CPU time over the wall time, less
// the simulated modem's thread. Negative, with the reason in `why`, when it
// could not be measured.
double idle_cpu_share(sim_thread *sim, QString *why)
{
    MainWindow w;
    std::unique_ptr<password_dialog_watch> asked;
    if (sim)
        asked = std::make_unique<password_dialog_watch>(&w, sim);
    w.show();
    if (sim && (!run_events(20000, [&] { return w.logged_in || asked->opened(); }) || !w.logged_in)) {
        *why = asked->opened() ? asked->why_not_logged_in()
                               : QStringLiteral("the tool did not log in to the simulated modem within 20 s");
        return -1;
    }
    // Past the start: the modem's first reports, the first signal poll.
    run_events(6000);
    const auto tool_cpu_ms = [sim] { return process_cpu_ms() - (sim ? sim->cpu_ms() : 0); };
    const double cpu0 = tool_cpu_ms();
    const double t0 = now_ms();
    run_events(idle_seconds * 1000);
    const double took = now_ms() - t0;
    if (sim && !w.logged_in) {
        *why = QStringLiteral("the tool lost the simulated modem while idle");
        return -1;
    }
    if (took <= 0) {
        *why = QStringLiteral("no wall time passed");
        return -1;
    }
    return (tool_cpu_ms() - cpu0) / took;
}

// An idle figure, or a failed one that shows no number.
figure idle_figure(const QString &name, double share, const QString &why, const QString &meaning)
{
    figure f{name, share, QStringLiteral("<= 0.01"), meaning};
    if (share < 0) {
        f.value = 0;
        f.measured = false;
        f.why_not = why;
    }
    return f;
}

QString cost_text(const line_cost &c)
{
    return QStringLiteral("%1 commands, %2 bytes at 960 B/s, %3 ms of fixed waits")
        .arg(QString::number(c.commands), QString::number(c.bytes), QString::number(c.waits_ms, 'f', 0));
}

// What went wrong in a batch that did not succeed.
QString batch_failure(const batch_result &r)
{
    if (r.not_sent)
        return QStringLiteral("nothing was sent (no link to the modem)");
    if (r.login_refused)
        return QStringLiteral("the modem refused the password");
    if (r.new_password_empty)
        return QStringLiteral("a new password was asked for but left empty");
    // The command without its value: it may be a password.
    const auto shown = [](const QString &command) {
        const int eq = command.indexOf(QLatin1Char('='));
        return eq < 0 ? command.trimmed() : command.left(eq + 1) + QStringLiteral("...");
    };
    const auto more = [](int n) { return n > 1 ? QStringLiteral(" and %1 more").arg(n - 1) : QString(); };
    QStringList parts;
    if (r.stopped_answering)
        parts << QStringLiteral("the modem stopped answering at %1, %2 commands not sent")
                     .arg(shown(r.stopped_at))
                     .arg(r.commands_not_sent);
    if (r.missing_answers > 0)
        parts << QStringLiteral("no answer to %1%2")
                     .arg(shown(r.unanswered_commands.value(0)), more(r.missing_answers));
    if (!r.failed_commands.isEmpty())
        parts << QStringLiteral("the modem refused %1%2")
                     .arg(shown(r.failed_commands.first()), more(r.failed_commands.size()));
    return parts.isEmpty() ? QStringLiteral("it failed") : parts.join(QStringLiteral("; "));
}

// A figure, or one that could not be measured and shows no number.
figure modem_figure(const QString &name, const QVector<double> &values, const QString &goal, const QString &meaning,
                    const QString &why_not)
{
    figure f{name, median(values), goal, meaning};
    if (!why_not.isEmpty() || values.isEmpty()) {
        f.value = 0;
        f.measured = false;
        f.why_not = why_not.isEmpty() ? QStringLiteral("no round measured it") : why_not;
    }
    return f;
}

} // namespace

bool login_fault_known()
{
    return login_fault.isEmpty() || login_fault == "refused" || login_fault == "silent" || login_fault == "unseen";
}

QVector<figure> modem_figures(int rounds)
{
    app_dir folder;
    QTemporaryDir port_dir;
    sim_thread sim(paced_modem(port_dir.path()));
    if (!sim.plugged())
        return {};
    qputenv("TERVAN_EXTRA_PORTS", sim.extra_ports_entry().toUtf8());

    QVector<double> detect, read, write, cpu;
    line_cost detect_cost, read_cost, write_cost;
    // Why a figure has no number: the first round that failed it. A failed
    // exchange timed nothing the figure means.
    QString detect_failed, read_failed, write_failed;
    const auto in_round = [rounds](int round, const QString &why) {
        return rounds > 1 ? QStringLiteral("%1 (round %2)").arg(why).arg(round + 1) : why;
    };
    for (int round = 0; round < rounds; ++round) {
        auto w = quiet_window();
        password_dialog_watch asked(w.get(), &sim);
        // The tool searches every second until a modem comes: the tick that
        // finds it is never the process's first look at the ports (nor the
        // first after a window's worth of memory was freed).
        enumerate_ports();

        int mark = sim.heard_count();
        double t0 = now_ms();
        w->timeout_search_device_timer();
        w->search_device_timer->stop();
        double took = now_ms() - t0;
        // Heard first: the bytes sent are read with it.
        qint64 sent = 0;
        QVector<sim_thread::heard> heard;
        heard = sim.heard_since(mark, &sent);
        detect_cost = cost_of(heard, sent, 0);
        // Where the time of the detection goes, command by command.
        if (qEnvironmentVariableIsSet("TERVAN_BENCH_TRACE")) {
            double prev = t0;
            for (int i = 0; i < heard.size(); ++i) {
                const qint64 next = i + 1 < heard.size() ? heard[i + 1].sent_before : sent;
                std::fprintf(stderr, "detection: +%.1f ms %s, answer %lld bytes\n", heard[i].at_ms - prev, heard[i].line.constData(), (long long)(next - heard[i].sent_before));
                prev = heard[i].at_ms;
            }
            std::fprintf(stderr, "detection: +%.1f ms to the end\n", t0 + took - prev);
        }
        // Without a login there is nothing to read or write.
        if (!w->logged_in) {
            detect_failed = in_round(round, asked.why_not_logged_in());
            break;
        }
        if (detect_cost.least_ms <= 0) {
            detect_failed = in_round(round, QStringLiteral("the simulated modem heard nothing"));
            break;
        }
        detect << took / detect_cost.least_ms;

        mark = sim.heard_count();
        const double cpu0 = process_cpu_ms();
        const double sim_cpu0 = sim.cpu_ms();
        t0 = now_ms();
        const batch_result r = w->read_settings_from_modem();
        took = now_ms() - t0;
        const double tool_cpu = (process_cpu_ms() - cpu0) - (sim.cpu_ms() - sim_cpu0);
        heard = sim.heard_since(mark, &sent);
        read_cost = cost_of(heard, sent, batch_end_wait_ms);
        if (!r.ok()) {
            if (read_failed.isEmpty())
                read_failed = in_round(round, QStringLiteral("the read failed: %1").arg(batch_failure(r)));
        } else {
            read << took / read_cost.least_ms;
            cpu << tool_cpu / took;
        }

        mark = sim.heard_count();
        t0 = now_ms();
        const batch_result wr = w->write_settings_to_modem();
        took = now_ms() - t0;
        heard = sim.heard_since(mark, &sent);
        write_cost = cost_of(heard, sent, batch_end_wait_ms);
        if (!wr.ok()) {
            if (write_failed.isEmpty())
                write_failed = in_round(round, QStringLiteral("the write failed: %1").arg(batch_failure(wr)));
        } else {
            write << took / write_cost.least_ms;
        }
    }
    qunsetenv("TERVAN_EXTRA_PORTS");

    // Not logged in: no figure was measured in that round.
    const auto or_login = [&](const QString &why) { return detect_failed.isEmpty() ? why : detect_failed; };
    QVector<figure> out;
    out << modem_figure(QStringLiteral("detection"), detect, QStringLiteral("<= 1.05"),
                        QStringLiteral("search tick to logged in / least time (%1)").arg(cost_text(detect_cost)),
                        detect_failed);
    out << modem_figure(QStringLiteral("read batch"), read, QStringLiteral("<= 1.05"),
                        QStringLiteral("batch / least time (%1)").arg(cost_text(read_cost)), or_login(read_failed));
    out << modem_figure(QStringLiteral("write batch"), write, QStringLiteral("<= 1.05"),
                        QStringLiteral("batch / least time (%1)").arg(cost_text(write_cost)), or_login(write_failed));
    out << modem_figure(QStringLiteral("CPU during a paced read"), cpu, QStringLiteral("<= 0.05"),
                        QStringLiteral("the tool's CPU time / wall time while the read batch runs"),
                        or_login(read_failed));
    return out;
}

figure firmware_figure(int rounds)
{
    app_dir folder;
    QTemporaryDir port_dir;
    kvl_sim_options o = paced_modem(port_dir.path());
    o.paced_input = true;
    o.start_interval_ms = 100;
    sim_thread sim(o);
    figure f;
    f.name = QStringLiteral("firmware upload goodput");
    f.goal = QStringLiteral(">= 0.95");
    if (!sim.plugged()) {
        f.measured = false;
        f.why_not = QStringLiteral("the simulated modem could not be plugged in");
        return f;
    }
    qputenv("TERVAN_EXTRA_PORTS", sim.extra_ports_entry().toUtf8());

    // Eight blocks of bytes that are no padding.
    QByteArray image;
    for (int i = 0; i < 8 * 1024; ++i)
        image.append(char((i * 13 + 5) & 0x7F));
    QVector<double> goodput;
    bool all_ok = true;
    QString why_none = QStringLiteral("no upload reached its end");
    for (int round = 0; round < rounds; ++round) {
        auto w = quiet_window();
        password_dialog_watch asked(w.get(), &sim);
        w->timeout_search_device_timer();
        w->search_device_timer->stop();
        if (!w->logged_in) {
            all_ok = false;
            why_none = asked.why_not_logged_in();
            break;
        }
        // As the upload starts: the window's reader leaves the port alone.
        w->block_port_signals(true);
        w->debug_output_off();
        // The loader as the upload starts it; its own waits are no part of
        // the transfer.
        at_link::write_command(*w->port, QByteArrayLiteral("at$frm_load=u\r"));
        w->wait_ms(300);
        w->port->read_all();
        const int status = w->xmodem_transmit(image, unsigned(image.size()));
        w->wait_ms(300);
        const bool ok = status >= image.size() && at_link::find_result(w->port->read_all(), QByteArray(), true)
            == at_link::result::ok;
        const double took = sim.last_transfer_ms();
        all_ok = all_ok && ok && took > 0;
        if (ok && took > 0)
            goodput << double(image.size()) * ms_per_byte / took;
    }
    qunsetenv("TERVAN_EXTRA_PORTS");
    if (goodput.isEmpty()) {
        f.measured = false;
        f.why_not = why_none;
        return f;
    }
    f.value = median(goodput);
    f.meaning = QStringLiteral("image bytes / (first frame to EOT at the modem) / 960 B/s; %1 bytes, XMODEM-1K, "
                               "the modem taking bytes in at 960 B/s")
                    .arg(image.size());
    if (!all_ok)
        f.meaning += QStringLiteral(" [an upload FAILED]");
    return f;
}

QVector<figure> idle_figures()
{
    app_dir folder;
    QVector<figure> out;
    {
        QTemporaryDir port_dir;
        kvl_sim_options o;
        o.dir = port_dir.path();
        o.paced = true;  // a modem as it talks on its line, reports and all
        sim_thread sim(o, false);
        double share = -1;
        QString why = QStringLiteral("the simulated modem could not be plugged in");
        if (sim.plugged()) {
            qputenv("TERVAN_EXTRA_PORTS", sim.extra_ports_entry().toUtf8());
            share = idle_cpu_share(&sim, &why);
            qunsetenv("TERVAN_EXTRA_PORTS");
        }
        out << idle_figure(QStringLiteral("idle CPU, connected"), share, why,
                           QStringLiteral("the tool's CPU time / %1 s of wall time, logged in to a modem that only "
                                          "answers the signal poll")
                               .arg(idle_seconds));
    }
    QString why;
    const double share = idle_cpu_share(nullptr, &why);
    out << idle_figure(QStringLiteral("idle CPU, searching"), share, why,
                       QStringLiteral("the tool's CPU time / %1 s of wall time, no modem plugged in").arg(idle_seconds));
    return out;
}

figure memory_figure(int cycles)
{
    app_dir folder;
    QTemporaryDir port_dir;
    kvl_sim_options o;
    o.dir = port_dir.path();
    o.unsolicited_after_ms = -1;
    sim_thread sim(o, false);
    figure f;
    f.name = QStringLiteral("memory growth per read and write");
    f.goal = QStringLiteral("<= %1").arg(memory_goal_bytes);
    const auto not_measured = [&f](const QString &why) {
        f.measured = false;
        f.why_not = why;
        return f;
    };
    if (!sim.plugged())
        return not_measured(QStringLiteral("the simulated modem could not be plugged in"));
    qputenv("TERVAN_EXTRA_PORTS", sim.extra_ports_entry().toUtf8());
    // Drawn in the tool's own style, as init_platform() sets it: the
    // figure's default (Fusion) caches a drawing of each spin box at every
    // paint under a new key, about 47 KB a cycle until Qt's pixmap cache is
    // full (10 MiB, some 200 cycles). And the cache is off: left alone it
    // lets go of part of what it holds, a step that would hide a leak.
    struct restore
    {
        QString style = QApplication::style()->objectName();
        int pixmap_cache_kib = QPixmapCache::cacheLimit();
        ~restore()
        {
            qunsetenv("TERVAN_EXTRA_PORTS");
            QPixmapCache::setCacheLimit(pixmap_cache_kib);
            QApplication::setStyle(style);
        }
    } restore;
    QApplication::setStyle(QStringLiteral("Windows"));
    QPixmapCache::setCacheLimit(0);

    auto w = quiet_window();
    // Shown, as the tool is: a hidden log view lays out nothing.
    w->show();
    {
        password_dialog_watch asked(w.get(), &sim);
        for (int i = 0; i < 4 && !w->logged_in && !asked.opened(); ++i) {
            w->timeout_search_device_timer();
            w->search_device_timer->stop();
        }
        if (!w->logged_in)
            return not_measured(asked.why_not_logged_in());
    }

    const QTextDocument *log_view = w->ui->textEdit_logs->document();
    const bool trace = qEnvironmentVariableIsSet("TERVAN_BENCH_TRACE");
    const auto cycle = [&] {
        const bool ok = w->read_settings_from_modem().ok() && w->write_settings_to_modem().ok();
        w->search_device_timer->stop();
        w->csq_timer->stop();
        sim.clear_transcript();
        // What the cycle left to lay out and to delete.
        run_events(500);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ok;
    };

    // Warm-up: until the log view holds all the lines it keeps (before that
    // every cycle adds lines that stay, as they should), then a few more for
    // what the first full cycles still bring.
    const int cap = log_view->maximumBlockCount();
    int warm_up = 0;
    int settled = 0;
    while (settled < memory_settle_cycles) {
        if (warm_up == memory_warm_up_limit)
            return not_measured(QStringLiteral("the log view did not reach its %1 lines in %2 cycles (%3 lines)")
                                    .arg(cap)
                                    .arg(warm_up)
                                    .arg(log_view->blockCount()));
        if (!cycle())
            return not_measured(QStringLiteral("warm-up cycle %1 failed").arg(warm_up + 1));
        ++warm_up;
        if (cap > 0 && log_view->blockCount() >= cap)
            ++settled;
        if (trace)
            std::fprintf(stderr, "memory: warm-up %d, heap %.0f, %d lines\n", warm_up, live_heap_bytes(),
                         log_view->blockCount());
    }

    // The live heap after each measured cycle; its growth is the slope of
    // the least-squares line through them.
    QVector<double> heap{live_heap_bytes()};
    for (int i = 1; i <= cycles; ++i) {
        if (!cycle())
            return not_measured(QStringLiteral("measured cycle %1 failed").arg(i));
        heap << live_heap_bytes();
        if (trace)
            std::fprintf(stderr, "memory: cycle %d, heap %.0f (%+.0f), %d lines\n", i, heap.last(),
                         heap.last() - heap[i - 1], log_view->blockCount());
    }
    const int n = heap.size();
    double mean_x = 0, mean_y = 0;
    for (int i = 0; i < n; ++i) {
        mean_x += i;
        mean_y += heap[i];
    }
    mean_x /= n;
    mean_y /= n;
    double sxy = 0, sxx = 0;
    for (int i = 0; i < n; ++i) {
        sxy += (i - mean_x) * (heap[i] - mean_y);
        sxx += (i - mean_x) * (i - mean_x);
    }
    f.value = sxy / sxx;
    f.meaning = QStringLiteral("bytes of live heap a read+write cycle adds: least-squares slope over %1 cycles after %2 "
                               "warm-up cycles (%3 lines in the log view, its cap); (last - first) / cycles %4 B; "
                               "%5 MiB at the start; the tool's style, Qt's pixmap cache off")
                    .arg(cycles)
                    .arg(warm_up)
                    .arg(log_view->blockCount())
                    .arg((heap.last() - heap.first()) / cycles, 0, 'f', 0)
                    .arg(heap.first() / (1024 * 1024), 0, 'f', 1);
    return f;
}

} // namespace bench
