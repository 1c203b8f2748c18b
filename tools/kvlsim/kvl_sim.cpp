/*
 * Simulates a serial modem on a pseudo-terminal. plug opens a terminal pair, links a chosen path
 * to its slave side and watches the master. Incoming bytes collect in in_, and pump alternates
 * between draining the out_ queue of delayed, optionally 9600-baud-paced segments and feeding one
 * input byte to the AT command parser or the XMODEM receiver. Commands are answered from a key and
 * value store seeded with the factory settings, with per-key faults, delays, chunking and noise
 * taken from the options. A received image waits for frm_apply, whose reboot raises the reported
 * version and plugs back in.
 */
#include "kvl_sim.h"

#include "kvl_settings.h"
#include "xmodem.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray ok_answer = "\r\nOK\r\n";
const QByteArray error_answer = "\r\nERROR\r\n";
const QByteArray access_error_answer = "\r\nACCESS ERROR\r\n";

// A command line longer than this is not stored; command_byte flags it and answers ERROR at the
// CR.
constexpr int max_line = 1024;
// That is 960 bytes per second, so one byte takes about 1.042 ms and ten bytes about 10.4 ms.
constexpr double ms_per_byte = 1 / 0.96;  // 9600 baud, 10 bits per byte
constexpr int pace_chunk = 10;            // bytes handed over at a time, ~10 ms
// The XMODEM timer checks every 100 ms, and one second without bytes counts as a stalled block.
// The next two limits cap start requests and idle NAKs before the transfer is aborted.
constexpr int xm_tick_ms = 100;
constexpr int xm_block_timeout_ms = 1000;
constexpr int xm_max_start_tries = 60;
constexpr int xm_max_idle_naks = 10;

QByteArray default_flash_log()
{
    QByteArray log;
    const char *events[] = {
        "POWER ON", "SIM1 READY", "GSM REGISTERED", "GPRS ATTACHED",
        "CLIENT 1 CONNECTED", "RS485 RX 128 BYTES", "RS485 TX 64 BYTES",
        "CLIENT 1 CLOSED", "WAIT MODE ON", "WAIT MODE OFF",
    };
    for (int i = 0; i < 60; ++i) {
        log += QByteArray("[") + QByteArray::number(1000 + i * 37).rightJustified(7, '0') + "] "
            + events[i % 10] + "\r\n";
    }
    return log;
}

} // namespace

// The output, input and unsolicited timers are single-shot and restarted as needed, while the
// chatter and XMODEM timers repeat. Precise timers keep paced output close to the byte timing.
kvl_sim::kvl_sim(const kvl_sim_options &options, QObject *parent)
    : QObject(parent)
    , options_(options)
{
    const auto settings = kvl_factory_settings();
    for (const auto &kv : settings)
        values_.insert(kv.first, kv.second);

    out_timer_.setSingleShot(true);
    out_timer_.setTimerType(Qt::PreciseTimer);
    connect(&out_timer_, &QTimer::timeout, this, &kvl_sim::pump);
    rx_timer_.setSingleShot(true);
    rx_timer_.setTimerType(Qt::PreciseTimer);
    connect(&rx_timer_, &QTimer::timeout, this, &kvl_sim::read_paced);
    unsolicited_timer_.setSingleShot(true);
    connect(&unsolicited_timer_, &QTimer::timeout, this, &kvl_sim::unsolicited_tick);
    connect(&chatter_timer_, &QTimer::timeout, this, &kvl_sim::chatter_tick);
    connect(&xm_timer_, &QTimer::timeout, this, &kvl_sim::xmodem_tick);
    uptime_.start();
}

// Unplugging here also removes the port link, so no link to a closed terminal outlives the
// simulator.
kvl_sim::~kvl_sim()
{
    unplug();
}

QString kvl_sim::link_path() const
{
    return QDir(options_.dir).filePath(options_.port_name);
}

// Joins the link path, the enumerator name and the friendly name with '|' into one entry.
QString kvl_sim::extra_ports_entry() const
{
    return link_path() + QLatin1Char('|') + options_.enumerator_name + QLatin1Char('|')
        + options_.friendly_name;
}

// Each failure closes whatever was opened so far, sets error_ and returns false, leaving the
// simulator unplugged. A call while already plugged does nothing and returns true.
bool kvl_sim::plug()
{
    if (plugged())
        return true;
    error_.clear();
    if (options_.dir.isEmpty() || !QDir().mkpath(options_.dir)) {
        error_ = QStringLiteral("no folder for the port link: %1").arg(options_.dir);
        return false;
    }

    // The master side stays here; granting and unlocking make the slave side openable by the tool.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error_ = QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (master >= 0)
            ::close(master);
        return false;
    }
    char name[128];
    // The slave's name is needed both to open it here and as the target of the port link.
    if (::ptsname_r(master, name, sizeof name) != 0) {
        error_ = QStringLiteral("no pseudo-terminal name");
        ::close(master);
        return false;
    }
    // Holding the slave open ourselves keeps the master from seeing EIO
    // whenever the tool closes its side.
    int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        error_ = QStringLiteral("cannot open %1").arg(QString::fromLocal8Bit(name));
        ::close(master);
        return false;
    }
    // Raw mode keeps the terminal layer from echoing or translating bytes. The master is then made
    // non-blocking, so the read and write loops stop at EAGAIN instead of hanging.
    termios tio;
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B9600);
        ::cfsetospeed(&tio, B9600);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    const QByteArray link = QFile::encodeName(link_path());
    QFileInfo old(link_path());
    // An old link under the name is replaced, but a real file is left alone and plug fails.
    if (old.isSymLink() || old.exists()) {
        if (!old.isSymLink()) {
            error_ = QStringLiteral("%1 exists and is not a link").arg(link_path());
            ::close(slave);
            ::close(master);
            return false;
        }
        ::unlink(link.constData());
    }
    if (::symlink(name, link.constData()) != 0) {
        error_ = QStringLiteral("cannot make the link %1: %2")
                     .arg(link_path(), QString::fromLocal8Bit(std::strerror(errno)));
        ::close(slave);
        ::close(master);
        return false;
    }

    // The descriptors and the slave name are stored only after every step has succeeded.
    master_ = master;
    slave_ = slave;
    slave_name_ = QString::fromLocal8Bit(name);
    read_notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(read_notifier_, &QSocketNotifier::activated, this, &kvl_sim::on_readable);
    // Writes normally go straight out. This notifier is enabled only when a write would block or
    // an unpaced segment is left half written, and it switches itself off before pumping again.
    write_notifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    write_notifier_->setEnabled(false);
    connect(write_notifier_, &QSocketNotifier::activated, this, [this] {
        write_notifier_->setEnabled(false);
        pump();
    });

    // Every plug starts in command mode, logged out, with debug output on and no buffered bytes or
    // pacing state.
    mode_ = mode::command;
    logged_in_ = false;
    debug_on_ = true;
    line_.clear();
    in_.clear();
    out_.clear();
    line_busy_ = false;
    wire_done_ms_ = 0;
    rx_busy_ = false;
    rx_done_ms_ = 0;
    line_clock_.start();
    uptime_.start();
    // A negative unsolicited_after_ms means the modem never reports. Otherwise two lines are
    // queued and released once the modem is idle.
    if (options_.unsolicited_after_ms >= 0) {
        pending_unsolicited_ = {"\r\nGSM: ON\r\n", "\r\n" + options_.cops + "\r\n"};
        unsolicited_timer_.start(options_.unsolicited_after_ms);
    }
    if (options_.debug_chatter_ms > 0)
        chatter_timer_.start(options_.debug_chatter_ms);
    emit plugged_in();
    return true;
}

// The notifiers go before the descriptors they watch are closed. Timers, queues and modes are
// reset so nothing from this session carries into the next plug.
void kvl_sim::unplug()
{
    if (!plugged())
        return;
    delete read_notifier_;
    read_notifier_ = nullptr;
    delete write_notifier_;
    write_notifier_ = nullptr;
    // The link goes first, as when the device disappears from the system.
    // Only our own link: another simulator may have taken the name since.
    const QByteArray link = QFile::encodeName(link_path());
    const QFileInfo info(link_path());
    if (info.isSymLink() && info.symLinkTarget() == slave_name_)
        ::unlink(link.constData());
    ::close(slave_);
    ::close(master_);
    slave_ = -1;
    master_ = -1;
    out_timer_.stop();
    rx_timer_.stop();
    unsolicited_timer_.stop();
    chatter_timer_.stop();
    xm_timer_.stop();
    out_.clear();
    in_.clear();
    line_.clear();
    pending_unsolicited_.clear();
    // A delay left marked as running would let the next session's first delayed segment skip its
    // wait.
    delay_running_ = false;
    mode_ = mode::command;
    logged_in_ = false;
    emit unplugged();
}

void kvl_sim::clear_transcript()
{
    transcript_.clear();
    commands_.clear();
}

// Starting the timer at zero sends the text on the next event loop turn, or later once
// unsolicited_tick finds the modem idle.
void kvl_sim::send_unsolicited(const QByteArray &text)
{
    pending_unsolicited_.append(text);
    if (!unsolicited_timer_.isActive())
        unsolicited_timer_.start(0);
}

// ---------------------------------------------------------------- output

void kvl_sim::on_readable()
{
    // Without pacing, everything waiting on the master is read at once, until read returns zero or
    // an error such as EAGAIN, and then pump processes it.
    if (options_.paced_input) {
        read_paced();
        return;
    }
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            in_.append(buf, int(n));
            // The transcript keeps every raw byte received, however the commands are later parsed.
            transcript_.append(buf, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    pump();
}

// Accepts input no faster than a 9600-baud line would deliver it. rx_done_ms_ is when the last
// accepted byte finished arriving, and after an idle line it restarts from now.
void kvl_sim::read_paced()
{
    if (!plugged())
        return;
    const double now = line_clock_.nsecsElapsed() / 1e6;
    if (!rx_busy_) {
        rx_busy_ = true;
        rx_done_ms_ = qMax(rx_done_ms_, now);
    }
    // Bytes whose last bit has arrived by now (to the nearest half byte).
    const int allowed = qMin(4096, int((now - rx_done_ms_) / ms_per_byte + 0.5));
    if (allowed > 0) {
        char buf[4096];
        ssize_t n;
        do
            n = ::read(master_, buf, size_t(allowed));
        while (n < 0 && errno == EINTR);
        if (n > 0) {
            in_.append(buf, int(n));
            transcript_.append(buf, int(n));
            rx_done_ms_ += double(n) * ms_per_byte;
        }
        // Fewer bytes than allowed means nothing more is waiting, so the line goes idle and the
        // read notifier wakes us again on the next byte.
        if (n < allowed) {
            // Nothing more on its way: the line goes idle until the next byte.
            rx_busy_ = false;
            read_notifier_->setEnabled(true);
            pump();
            return;
        }
    }
    // More may be waiting, so the notifier stays off to keep it from firing constantly. The timer
    // returns once ten more bytes could have arrived, about 10.4 ms later.
    read_notifier_->setEnabled(false);
    const double due = rx_done_ms_ + pace_chunk * ms_per_byte;
    rx_timer_.start(qMax(1, int(due - now + 0.5)));
    pump();
}

// An empty segment with a delay is kept, because it stands for a pause before the next output.
void kvl_sim::enqueue(const QByteArray &bytes, int delay_ms)
{
    if (bytes.isEmpty() && delay_ms <= 0)
        return;
    out_.append({bytes, delay_ms});
}

void kvl_sim::enqueue_answer(const QByteArray &bytes, int delay_ms)
{
    // For example, a 9-byte ERROR answer with chunk_size 4 becomes segments of 4, 4 and 1 bytes.
    // Only the first waits delay_ms; the others wait the gap.
    if (options_.chunk_size <= 0) {
        enqueue(bytes, delay_ms);
        return;
    }
    // Separate writes, a little apart, so the reader really sees chunks.
    const int gap = qMax(1, options_.chunk_gap_ms);
    for (int i = 0; i < bytes.size(); i += options_.chunk_size)
        enqueue(bytes.mid(i, options_.chunk_size), i == 0 ? delay_ms : gap);
}

// Idle means plugged, in command mode, with no partial line, unread input or pending output.
// Unsolicited and chatter output wait for this state.
bool kvl_sim::idle() const
{
    return plugged() && mode_ == mode::command && line_.isEmpty() && in_.isEmpty() && out_.isEmpty();
}

// Returns true when the queue is empty or was dropped after a write error. Returns false while
// waiting for a delay timer, pacing or a writable master, and each later call resumes where it
// stopped.
bool kvl_sim::flush_output()
{
    while (!out_.isEmpty()) {
        segment &s = out_.first();
        if (s.delay_ms > 0) {
            // A segment's delay starts only once. When the timer fires, pump calls back here,
            // finds the timer inactive, clears the delay and sends the bytes.
            if (!delay_running_) {
                delay_running_ = true;
                line_busy_ = false;  // the modem pauses: the line goes idle
                out_timer_.start(s.delay_ms);
                return false;
            }
            // A call that comes early, for example because input arrived, leaves the segment
            // waiting for its full delay.
            if (out_timer_.isActive())
                return false;
            delay_running_ = false;
            s.delay_ms = 0;
        }
        if (s.bytes.isEmpty()) {
            out_.removeFirst();
            continue;
        }
        int allowed = s.bytes.size();
        if (options_.paced) {
            const double now = line_clock_.nsecsElapsed() / 1e6;
            // wire_done_ms_ is when the last written byte finished leaving. After an idle spell it
            // restarts from now, so a pause does not build up credit for a burst.
            if (!line_busy_) {
                line_busy_ = true;
                wire_done_ms_ = qMax(wire_done_ms_, now);
            }
            // Bytes whose last bit has left by now (to the nearest half byte).
            allowed = qMin(allowed, int((now - wire_done_ms_) / ms_per_byte + 0.5));
            // Nothing may go yet, so wait until up to ten bytes of this segment would have left.
            if (allowed <= 0) {
                const double due = wire_done_ms_ + qMin(s.bytes.size(), pace_chunk) * ms_per_byte;
                out_timer_.start(qMax(1, int(due - now + 0.5)));
                return false;
            }
        }
        // write may take fewer bytes than asked for; the rest stays in the segment.
        const ssize_t n = ::write(master_, s.bytes.constData(), size_t(allowed));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                write_notifier_->setEnabled(true);
                return false;
            }
            // After a hard write error, all queued output is discarded and true is returned so
            // that pump goes on with input.
            qWarning() << "kvl_sim: write failed:" << std::strerror(errno);
            out_.clear();
            return true;
        }
        bytes_sent_ += n;
        if (options_.paced)
            wire_done_ms_ += double(n) * ms_per_byte;
        s.bytes.remove(0, int(n));
        // After a partial write, the rest waits either on the pacing timer or, unpaced, on the
        // master becoming writable.
        if (!s.bytes.isEmpty()) {
            if (options_.paced) {
                const double now = line_clock_.nsecsElapsed() / 1e6;
                const double due = wire_done_ms_ + qMin(s.bytes.size(), pace_chunk) * ms_per_byte;
                out_timer_.start(qMax(0, int(due - now + 0.5)));
            } else {
                write_notifier_->setEnabled(true);
            }
            return false;
        }
        out_.removeFirst();
    }
    line_busy_ = false;
    return true;
}

// Output first, then the next input byte: the modem handles one thing at a
// time, strictly in order, as a serial line does.
void kvl_sim::pump()
{
    // Handlers inside the loop call enqueue and even pump, as xmodem_abort does. The guard makes
    // such nested calls return and leaves the outer loop to pick up the new output.
    if (pumping_)
        return;
    pumping_ = true;
    while (plugged()) {
        // All queued output is sent before the next input byte is parsed, so an answer always goes
        // out before the echo of the following command.
        if (!out_.isEmpty()) {
            if (!flush_output())
                break;
            continue;
        }
        if (in_.isEmpty())
            break;
        const char c = in_.at(0);
        in_.remove(0, 1);
        if (mode_ == mode::xmodem)
            xmodem_byte(c);
        else
            command_byte(c);
    }
    pumping_ = false;
    // Once everything is drained, waiting unsolicited lines get their turn.
    if (plugged() && idle() && !pending_unsolicited_.isEmpty() && !unsolicited_timer_.isActive())
        unsolicited_timer_.start(0);
}

// ---------------------------------------------------------------- commands

void kvl_sim::command_byte(char c)
{
    // A CR ends the line. An overlong line echoes only the CR and answers ERROR without being
    // handled.
    if (c == '\r') {
        const QByteArray line = line_;
        const bool overflow = line_overflow_;
        line_.clear();
        line_overflow_ = false;
        if (overflow) {
            enqueue("\r" + error_answer);
            return;
        }
        handle_line(line);
        return;
    }
    // A lone LF, such as the second half of CR LF, is echoed without starting a new line.
    if (c == '\n' && line_.isEmpty()) {
        enqueue("\n");
        return;
    }
    // Control bytes before a command (the rest of a cancelled transfer,
    // line noise) are not part of it.
    if (line_.isEmpty() && quint8(c) < 0x20)
        return;
    // Once max_line is reached, further bytes are dropped until the CR, which then reports the
    // overflow.
    if (line_.size() >= max_line) {
        line_overflow_ = true;
        return;
    }
    line_.append(c);
}

void kvl_sim::handle_line(const QByteArray &line)
{
    // Every handled line is recorded and signalled, including lines that a fault later keeps
    // silent.
    commands_.append(line);
    emit command_received(line);

    const QByteArray echo = line + '\r';
    // An empty line is only echoed.
    if (line.isEmpty()) {
        enqueue(echo);
        return;
    }

    QByteArray key;
    QByteArray value;
    char form = 0;  // '?' query, '=' set, 0 action
    // Matching ignores case and the key is lower-cased, but a value keeps its case.
    // "AT$SIM_APN1=Internet" gives form '=', key "sim_apn1" and value "Internet"; "at$kvl_csq?"
    // gives form '?'; "AT$FLASH_READ" has neither and is an action.
    const QByteArray lower = line.toLower();
    if (lower == "at") {
        form = 'a';
    } else if (lower.startsWith("at$")) {
        const QByteArray rest = line.mid(3);
        const int eq = rest.indexOf('=');
        if (eq >= 0) {
            form = '=';
            key = rest.left(eq).toLower();
            value = rest.mid(eq + 1);
        } else if (rest.endsWith('?')) {
            form = '?';
            key = rest.left(rest.size() - 1).toLower();
        } else {
            key = rest.toLower();
        }
    } else {
        enqueue(echo);
        enqueue_answer(error_answer, options_.answer_delay_ms);
        return;
    }

    // Faults are looked up by the lower-cased key. Still mode and a silent fault drop the line
    // with no echo at all.
    const kvl_fault fault = options_.faults.value(key, kvl_fault::none);
    if (fault == kvl_fault::silent || options_.still)
        return;
    if (fault != kvl_fault::no_echo) {
        // With echo_chunk set, the echo goes out in pieces, each after the first at least a
        // millisecond apart.
        const int piece = options_.echo_chunk > 0 ? options_.echo_chunk : echo.size();
        for (int i = 0; i < echo.size(); i += piece)
            enqueue(echo.mid(i, piece), i == 0 ? 0 : qMax(1, options_.chunk_gap_ms));
    }
    if (fault == kvl_fault::echo_only)
        return;
    // The echo still goes out before the port vanishes 50 ms later.
    if (fault == kvl_fault::vanish) {
        QTimer::singleShot(50, this, &kvl_sim::unplug);
        return;
    }

    // A forced error or an untagged fault skips respond, so the command changes no state. A bare
    // AT always gets a plain OK.
    const QByteArray answer = fault == kvl_fault::error ? error_answer
        : fault == kvl_fault::untagged || form == 'a' ? ok_answer
                                                      : respond(key, form, value);
    // Delays are looked up first by the key with its form, then by the key alone, and added to
    // answer_delay_ms. With "rtc_set=" at 300 ms and an answer delay of 50 ms, setting the clock
    // waits 350 ms while querying it waits 50 ms.
    const QByteArray with_form = form == '?' || form == '=' ? key + form : key;
    const int delay = options_.answer_delay_ms
        + options_.command_delays_ms.value(with_form, options_.command_delays_ms.value(key));
    // Garbage bytes come before the answer and noise after it, both inside the same delayed
    // segments.
    enqueue_answer(line_noise(options_.garbage_bytes) + answer + line_noise(options_.noise_after_answer), delay);
}

QByteArray kvl_sim::line_noise(int bytes)
{
    QByteArray noise;
    for (int i = 0; i < bytes; ++i) {
        // xorshift: the same noise every run
        noise_state_ ^= noise_state_ << 13;
        noise_state_ ^= noise_state_ >> 17;
        noise_state_ ^= noise_state_ << 5;
        // CR and LF are replaced so that noise never ends or splits a line for the reader.
        char b = char(noise_state_ & 0xFF);
        if (b == '\r' || b == '\n')
            b = '~';
        noise.append(b);
    }
    return noise;
}

// A tagged answer is the value line "^TAG:value" followed by a separate OK, each framed by CR LF.
QByteArray kvl_sim::tagged(const QByteArray &tag, const QByteArray &value) const
{
    return "\r\n^" + tag + ':' + value + "\r\n" + ok_answer;
}

// Order matters here. Identity queries and the clock query need no login, and each kvl_pwd attempt
// sets the login state either way. Everything after the login check fails with ERROR until a
// correct password is given.
QByteArray kvl_sim::respond(const QByteArray &key, char form, const QByteArray &value)
{
    // Identity and link commands work before the login.
    if (form == '?') {
        if (key == "kvl_name")
            return tagged("KVL_NAME", options_.name);
        if (key == "kvl_imei")
            return tagged("KVL_IMEI", options_.imei);
        if (key == "kvl_hard")
            return tagged("KVL_HARD", options_.hard);
        if (key == "kvl_soft")
            return tagged("KVL_SOFT", options_.soft);
        if (key == "kvl_build")
            return "\r\n" + options_.build + "\r\n" + ok_answer;
        if (key == "kvl_csq")
            return tagged("KVL_CSQ", QByteArray::number(options_.csq));
        if (key == "rtc_set")
            return tagged("RTC_SET", clock_text());
    }
    if (form == '=' && key == "kvl_pwd") {
        // An empty configured password never logs in, and a wrong one logs out a session that was
        // logged in.
        logged_in_ = !options_.password.isEmpty() && value == options_.password;
        return logged_in_ ? ok_answer : access_error_answer;
    }
    if (form == '=' && key == "kvl_dbg") {
        // Only "0" and "1" are accepted.
        if (value != "0" && value != "1")
            return error_answer;
        debug_on_ = value == "1";
        // With its output back on, a registered modem tells its network
        // again (the first report may have gone into a login).
        if (debug_on_ && options_.unsolicited_after_ms >= 0)
            pending_unsolicited_.append("\r\n" + options_.cops + "\r\n");
        return ok_answer;
    }

    if (!logged_in_)
        return error_answer;

    if (form == '=' && key == "kvl_newpwd") {
        if (value.isEmpty())
            return error_answer;
        // The new password lasts for the simulator's lifetime, across reboots too, because reboot
        // keeps options_.
        options_.password = value;
        return ok_answer;
    }
    if (form == '=' && key == "rtc_set")
        return set_clock(value) ? ok_answer : error_answer;
    if (form == 0 && key == "boot_set")
        return ok_answer;
    // The dump is queued as separate delayed segments, and the empty answer adds nothing after it.
    if (form == 0 && key == "flash_read") {
        start_flash_dump();
        return QByteArray();
    }
    // Only the value U starts a transfer. The mode switches at once, so the bytes that follow go
    // to the XMODEM receiver while the queued OK is still sent.
    if (form == '=' && key == "frm_load") {
        if (value.toLower() != "u")
            return error_answer;
        xmodem_start();
        return ok_answer;
    }
    // Applying needs a received image, and the OK goes out before the reboot 200 ms later.
    if (form == '=' && key == "frm_apply") {
        if (value.toLower() != "u" || pending_firmware_.isEmpty())
            return error_answer;
        QTimer::singleShot(200, this, &kvl_sim::reboot);
        return ok_answer;
    }
    if (form == '=' && key == "sms_count") {
        // Resetting the counter is the only way to set it.
        if (!value.isEmpty())
            return error_answer;
        values_.insert("sms_count", "0");
        return ok_answer;
    }

    // Set-only and unknown keys are refused. Other keys are answered with their upper-cased name
    // as the tag, so "sim_apn1?" gives "^SIM_APN1:no apn" at factory values.
    if (form == '?') {
        if (kvl_set_only_keys().contains(key) || !values_.contains(key))
            return error_answer;
        return tagged(key.toUpper(), values_.value(key));
    }
    // Read-only keys are refused. A set-only key is stored even though it is absent from the
    // factory list, yet queries for it still fail at the check above.
    if (form == '=') {
        if (kvl_read_only_keys().contains(key))
            return error_answer;
        if (!values_.contains(key) && !kvl_set_only_keys().contains(key))
            return error_answer;
        values_.insert(key, value);
        return ok_answer;
    }
    // Any action other than the ones handled above fails.
    return error_answer;
}

// Gives six comma-separated numbers without zero padding, from year down to second. They come from
// the local clock shifted by the offset set through rtc_set.
QByteArray kvl_sim::clock_text() const
{
    const QDateTime t = QDateTime::currentDateTime().addMSecs(clock_offset_ms_);
    const QDate d = t.date();
    const QTime h = t.time();
    QByteArray out;
    for (int v : {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()}) {
        if (!out.isEmpty())
            out += ',';
        out += QByteArray::number(v);
    }
    return out;
}

// Needs exactly six integer fields, with spaces around them allowed, forming a valid date and
// time. Only the difference from now is kept, so the simulated clock keeps running from the set
// value.
bool kvl_sim::set_clock(const QByteArray &value)
{
    const QList<QByteArray> fields = value.split(',');
    if (fields.size() != 6)
        return false;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = fields.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    const QDateTime t(QDate(v[0], v[1], v[2]), QTime(v[3], v[4], v[5]));
    if (!t.isValid())
        return false;
    clock_offset_ms_ = QDateTime::currentDateTime().msecsTo(t);
    return true;
}

// flash_stall_after cuts the log to that many bytes and leaves out the final OK, so the reader
// waits for an end that never comes. Each chunk of flash_chunk bytes is a segment at least 1 ms
// after the previous one.
void kvl_sim::start_flash_dump()
{
    QByteArray log = options_.flash_log.isEmpty() ? default_flash_log() : options_.flash_log;
    const bool stalls = options_.flash_stall_after >= 0;
    if (stalls)
        log = log.left(options_.flash_stall_after);
    enqueue("\r\n");
    const int chunk = qMax(1, options_.flash_chunk);
    for (int i = 0; i < log.size(); i += chunk)
        enqueue(log.mid(i, chunk), qMax(1, options_.flash_gap_ms));
    if (!stalls)
        enqueue(ok_answer, qMax(1, options_.flash_gap_ms));
}

// The version text runs from after the nine-character marker up to a NUL, CR, LF or padding byte.
QByteArray kvl_sim::next_version(const QByteArray &image) const
{
    // An image may name its version as "KVL_SOFT:<text>".
    const int at = image.indexOf("KVL_SOFT:");
    if (at >= 0) {
        QByteArray v;
        for (int i = at + 9; i < image.size(); ++i) {
            const char c = image.at(i);
            if (c == '\0' || c == '\r' || c == '\n' || c == xmodem::padding)
                break;
            v.append(c);
        }
        if (!v.isEmpty())
            return v;
    }
    // Otherwise the last number of the current version goes up by one.
    QByteArray v = options_.soft;
    // Trailing non-digits are kept, so "1.2.3-45" becomes "1.2.3-46" and "1.2b" becomes "1.3b". A
    // version without digits gets ".1" appended.
    int end = v.size();
    while (end > 0 && !(v.at(end - 1) >= '0' && v.at(end - 1) <= '9'))
        --end;
    int begin = end;
    while (begin > 0 && v.at(begin - 1) >= '0' && v.at(begin - 1) <= '9')
        --begin;
    if (begin == end)
        return v + ".1";
    const qlonglong n = v.mid(begin, end - begin).toLongLong() + 1;
    return v.left(begin) + QByteArray::number(n) + v.mid(end);
}

// The version changes before unplugging, so the next plug reports the new firmware, and the replug
// comes reboot_ms later.
void kvl_sim::reboot()
{
    if (!pending_firmware_.isEmpty()) {
        options_.soft = next_version(pending_firmware_);
        pending_firmware_.clear();
    }
    unplug();
    QTimer::singleShot(qMax(0, options_.reboot_ms), this, [this] { plug(); });
}

// ---------------------------------------------------------------- XMODEM receiver

void kvl_sim::xmodem_start()
{
    // Block numbers start at 1. The timer sends the first start request once start_interval_ms has
    // passed.
    mode_ = mode::xmodem;
    xm_buf_.clear();
    xm_image_.clear();
    xm_expected_ = 1;
    xm_blocks_ = 0;
    xm_start_tries_ = 0;
    xm_idle_naks_ = 0;
    xm_cans_ = 0;
    xm_started_ = false;
    xm_dropped_.clear();
    xm_naks_given_.clear();
    xm_cancelled_ = false;
    xm_frames_ = 0;
    xm_first_byte_ms_ = -1;
    xm_clock_.start();
    xm_last_byte_.start();
    xm_last_start_.start();
    xm_timer_.start(xm_tick_ms);
}

void kvl_sim::xmodem_tick()
{
    // Before the first good frame, a start request goes out every start_interval_ms, checked on
    // 100 ms ticks and limited to 60 tries. The request is NAK in checksum mode and the CRC
    // request otherwise.
    if (mode_ != mode::xmodem || !plugged()) {
        xm_timer_.stop();
        return;
    }
    if (!xm_started_) {
        if (xm_last_start_.elapsed() < options_.start_interval_ms)
            return;
        xm_last_start_.restart();
        if (++xm_start_tries_ > xm_max_start_tries) {
            xmodem_abort();
            return;
        }
        enqueue(QByteArray(1, options_.xmodem_checksum ? xmodem::nak : xmodem::crc_request));
        pump();
        return;
    }
    if (xm_last_byte_.elapsed() < xm_block_timeout_ms)
        return;
    if (xm_cancelled_) {
        // The sender never answered the cancel.
        xm_cancelled_ = false;
        xmodem_abort();
        return;
    }
    // Nothing (or half a frame) for a second: ask for the block again, as a
    // lost ACK or a stalled frame leaves the sender waiting.
    xm_last_byte_.restart();
    xm_buf_.clear();
    if (++xm_idle_naks_ > xm_max_idle_naks) {
        xmodem_abort();
        return;
    }
    enqueue(QByteArray(1, xmodem::nak));
    pump();
}

// A block listed in drop_ack_blocks loses its ACK only once. The sender then repeats it, and the
// duplicate branch of xmodem_byte acknowledges it.
void kvl_sim::xmodem_ack(int block)
{
    if (options_.drop_ack_blocks.contains(block) && !xm_dropped_.contains(block)) {
        xm_dropped_.insert(block);
        return;
    }
    enqueue(QByteArray(1, xmodem::ack), options_.ack_delay_ms);
}

void kvl_sim::xmodem_byte(char c)
{
    // Any byte counts as activity for the one-second stall check.
    xm_last_byte_.restart();
    // Transfer time runs from the first frame start byte, so start requests before it do not
    // count.
    if (xm_first_byte_ms_ < 0 && (c == xmodem::soh || c == xmodem::stx))
        xm_first_byte_ms_ = xm_clock_.nsecsElapsed() / 1e6;
    if (xm_cancelled_) {
        // After our cancel the sender's ACK closes the transfer.
        if (c == xmodem::ack) {
            xm_cancelled_ = false;
            xmodem_abort();
        }
        return;
    }
    // Between frames, SOH or STX starts a frame and EOT ends the transfer with an ACK. Two CANs in
    // a row abort, and any other byte breaks a run of CANs.
    if (xm_buf_.isEmpty()) {
        if (c == xmodem::soh || c == xmodem::stx) {
            xm_cans_ = 0;
            xm_buf_.append(c);
        } else if (c == xmodem::eot) {
            enqueue(QByteArray(1, xmodem::ack), options_.ack_delay_ms);
            xmodem_finish();
        } else if (c == xmodem::can) {
            if (++xm_cans_ >= 2)
                xmodem_abort();
        } else {
            xm_cans_ = 0;  // line noise between frames
        }
        return;
    }
    xm_buf_.append(c);
    const bool crc = !options_.xmodem_checksum;
    const int size = xm_buf_.at(0) == xmodem::soh ? xmodem::short_block : xmodem::long_block;
    // A frame is a start byte, the block number and its complement, the data, and then a two-byte
    // CRC or a one-byte checksum.
    const int total = 3 + size + (crc ? 2 : 1);
    if (xm_buf_.size() < total)
        return;

    const quint8 number = quint8(xm_buf_.at(1));
    const quint8 complement = quint8(xm_buf_.at(2));
    const QByteArray data = xm_buf_.mid(3, size);
    // The number and its complement must add up to 0xFF, for example block 1 with 0xFE.
    bool good = quint8(number + complement) == 0xFF;
    if (crc) {
        // The CRC is sent high byte first.
        const quint16 got = quint16((quint8(xm_buf_.at(3 + size)) << 8) | quint8(xm_buf_.at(4 + size)));
        good = good && got == xmodem::crc16(data);
    } else {
        good = good && quint8(xm_buf_.at(3 + size)) == xmodem::checksum(data);
    }
    xm_buf_.clear();
    // A bad frame is NAKed without touching any counter, and it does not end the start phase.
    if (!good) {
        enqueue(QByteArray(1, xmodem::nak));
        return;
    }
    xm_started_ = true;
    xm_idle_naks_ = 0;
    ++xm_frames_;
    // Numbers are compared as bytes, so they wrap after 255: block 256 carries number 0, while
    // xm_blocks_ keeps counting.
    if (number == quint8(xm_expected_)) {
        const int block = xm_blocks_ + 1;
        // The block is neither stored nor acknowledged, and the port vanishes on the next event
        // loop turn.
        if (options_.vanish_at_block == block) {
            QTimer::singleShot(0, this, &kvl_sim::unplug);
            return;
        }
        // nak_blocks gives how many times a good block is refused before it is accepted.
        if (xm_naks_given_.value(block) < options_.nak_blocks.value(block)) {
            ++xm_naks_given_[block];
            enqueue(QByteArray(1, xmodem::nak));
            return;
        }
        // Two CANs cancel the transfer. The sender's ACK, or one second without bytes, then ends
        // it with ERROR.
        if (options_.cancel_at_block == block) {
            xm_cancelled_ = true;
            enqueue(QByteArray(2, xmodem::can));
            return;
        }
        xm_image_.append(data);
        ++xm_expected_;
        ++xm_blocks_;
        xmodem_ack(xm_blocks_);
    } else if (number == quint8(xm_expected_ - 1)) {
        // The sender repeats a block whose ACK it did not get.
        enqueue(QByteArray(1, xmodem::ack), options_.ack_delay_ms);
    } else {
        // Any other block number means the transfer is out of step, so it is cancelled.
        enqueue(QByteArray(2, xmodem::can));
        xmodem_abort();
    }
}

// The image without trailing padding is signalled and kept for frm_apply, while
// last_firmware_blocks_ keeps the raw data with padding. An empty or rejected image gets ERROR
// after 100 ms, otherwise OK, in both cases after the ACK for EOT.
void kvl_sim::xmodem_finish()
{
    xm_timer_.stop();
    if (xm_first_byte_ms_ >= 0)
        last_transfer_ms_ = xm_clock_.nsecsElapsed() / 1e6 - xm_first_byte_ms_;
    mode_ = mode::command;
    QByteArray image = xm_image_;
    last_firmware_blocks_ = xm_image_;
    while (!image.isEmpty() && image.endsWith(xmodem::padding))
        image.chop(1);
    last_firmware_ = image;
    emit firmware_received(image);
    if (image.isEmpty() || options_.reject_firmware) {
        enqueue(error_answer, 100);
        return;
    }
    pending_firmware_ = image;
    enqueue(ok_answer, 100);
}

// Returns to command mode and queues ERROR after 100 ms; a partial frame is discarded.
void kvl_sim::xmodem_abort()
{
    xm_timer_.stop();
    mode_ = mode::command;
    xm_buf_.clear();
    enqueue(error_answer, 100);
    pump();
}

// ---------------------------------------------------------------- unsolicited output

void kvl_sim::unsolicited_tick()
{
    // While the modem is busy this retries every 100 ms. Once it is idle, all pending lines go out
    // together.
    if (pending_unsolicited_.isEmpty() || !plugged())
        return;
    if (!idle()) {
        unsolicited_timer_.start(100);
        return;
    }
    while (!pending_unsolicited_.isEmpty())
        enqueue(pending_unsolicited_.takeFirst());
    pump();
}

void kvl_sim::chatter_tick()
{
    // Skipped rather than deferred while busy or after kvl_dbg=0. Each line gives the uptime in
    // whole seconds and the csq value.
    if (!debug_on_ || !idle())
        return;
    enqueue("DBG: uptime " + QByteArray::number(uptime_.elapsed() / 1000) + " s, csq "
            + QByteArray::number(options_.csq) + "\r\n");
    pump();
}
