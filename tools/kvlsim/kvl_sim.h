#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// What a key does instead of its normal answer.
enum class kvl_fault {
    none,
    silent,     // the command is swallowed: no echo, no answer
    echo_only,  // echo, then nothing
    no_echo,    // the answer without the echo
    error,      // echo, then ERROR
    vanish,     // echo, then the device disappears
    untagged,   // echo, then OK: no line tagged with the key's value
};

struct kvl_sim_options
{
    QString dir;                                   // folder of the COM link
    QString port_name = QStringLiteral("COM7");
    QString enumerator_name = QStringLiteral("USB");
    QString friendly_name = QStringLiteral("KVL simulated modem");
    QByteArray password = "8163";

    QByteArray name = "KVL-3G";
    QByteArray imei = "861234567890125";
    QByteArray hard = "2.1";
    QByteArray soft = "1.4.7";
    QByteArray build = "Build 17.05.2024 12:00";
    int csq = 20;
    QByteArray cops = "+COPS: 0,2,\"25001\"";

    // Output timing faults.
    bool paced = false;        // 960 bytes/s, as a 9600 baud 8N1 line
    bool paced_input = false;  // takes in the tool's bytes at 960 bytes/s too
    int chunk_size = 0;        // answers leave in chunks of this many bytes
    int chunk_gap_ms = 2;      // pause between the chunks
    int echo_chunk = 0;        // echoes of at$ commands leave in pieces of this many bytes, chunk_gap_ms apart
    int answer_delay_ms = 0;   // pause between the echo and the answer
    // A further pause for chosen commands: "key?" a query, "key=" a set
    // command, "key" either (keys in lower case).
    QHash<QByteArray, int> command_delays_ms;
    int garbage_bytes = 0;     // line noise between the echo and the answer
    int noise_after_answer = 0;  // line noise after the answer, before the next command
    QHash<QByteArray, kvl_fault> faults;
    bool still = false;        // every command swallowed from now on: a modem gone still

    int unsolicited_after_ms = 1500;  // "GSM: ON" and the operator after plug-in; <0 never
    int debug_chatter_ms = 0;         // a debug line this often while debug output is on

    QByteArray flash_log;      // log memory; a made-up log when empty
    int flash_chunk = 256;
    int flash_gap_ms = 20;
    int flash_stall_after = -1;  // send only this many bytes of the log, then nothing

    // Firmware loader.
    bool xmodem_checksum = false;     // ask for checksum mode (NAK) instead of CRC ("C")
    QSet<int> drop_ack_blocks;        // the first ACK of these blocks (1 = first) is lost
    int ack_delay_ms = 0;             // every ACK arrives this late
    bool reject_firmware = false;
    int start_interval_ms = 1000;     // "C" (or NAK) this often until the first block
    int reboot_ms = 2000;             // unplugged this long by at$frm_apply=u
    QHash<int, int> nak_blocks;       // block -> how many good copies of it are refused (NAK)
    int cancel_at_block = 0;          // the receiver cancels (CAN CAN) instead of taking this block
    int vanish_at_block = 0;          // the device disappears when this block arrives
};

// A KVL modem behind a pseudo-terminal. The slave side is reachable through
// a link named like a COM port (<dir>/COM7), so the device search finds it
// through TERVAN_EXTRA_PORTS. Everything runs on the thread's event loop.
class kvl_sim : public QObject
{
    Q_OBJECT
public:
    explicit kvl_sim(const kvl_sim_options &options = kvl_sim_options(), QObject *parent = nullptr);
    ~kvl_sim() override;

    kvl_sim_options &options() { return options_; }

    bool plug();
    void unplug();
    bool plugged() const { return master_ >= 0; }
    QString link_path() const;
    // "path|enumerator|friendly name", one entry of TERVAN_EXTRA_PORTS.
    QString extra_ports_entry() const;
    QString error_text() const { return error_; }

    QByteArray value(const QByteArray &key) const { return values_.value(key); }
    void set_value(const QByteArray &key, const QByteArray &value) { values_.insert(key, value); }
    bool logged_in() const { return logged_in_; }
    bool debug_output() const { return debug_on_; }
    QByteArray password() const { return options_.password; }
    QByteArray soft_version() const { return options_.soft; }
    QByteArray last_firmware() const { return last_firmware_; }
    // The data blocks as received, the padding of the last ones included.
    QByteArray last_firmware_blocks() const { return last_firmware_blocks_; }
    // Frames received whole (repeats and refused ones included).
    int firmware_frames() const { return xm_frames_; }

    // Everything received, across plug-ins.
    QByteArray transcript() const { return transcript_; }
    // Bytes written to the line, across plug-ins (for timing against the
    // wire: at 960 bytes/s each one takes 1/960 s).
    qint64 bytes_sent() const { return bytes_sent_; }
    // The last completed XMODEM transfer, from the first byte of its first
    // frame to its EOT, in ms (0: none yet).
    double last_transfer_ms() const { return last_transfer_ms_; }
    QList<QByteArray> commands() const { return commands_; }
    void clear_transcript();

    // Sends text as the modem's own output once it is between commands.
    void send_unsolicited(const QByteArray &text);

signals:
    void plugged_in();
    void unplugged();
    void command_received(const QByteArray &line);
    void firmware_received(const QByteArray &image);

private:
    struct segment
    {
        QByteArray bytes;
        int delay_ms = 0;
    };
    enum class mode { command, xmodem };

    void on_readable();
    void pump();
    bool flush_output();
    void enqueue(const QByteArray &bytes, int delay_ms = 0);
    void enqueue_answer(const QByteArray &bytes, int delay_ms);
    bool idle() const;

    void command_byte(char c);
    void handle_line(const QByteArray &line);
    QByteArray respond(const QByteArray &key, char form, const QByteArray &value);
    QByteArray tagged(const QByteArray &tag, const QByteArray &value) const;
    QByteArray clock_text() const;
    QByteArray line_noise(int bytes);
    bool set_clock(const QByteArray &value);
    void start_flash_dump();
    void reboot();
    QByteArray next_version(const QByteArray &image) const;

    void xmodem_start();
    void xmodem_byte(char c);
    void xmodem_tick();
    void xmodem_ack(int block);
    void xmodem_finish();
    void xmodem_abort();

    void unsolicited_tick();
    void chatter_tick();

    kvl_sim_options options_;
    QString error_;
    int master_ = -1;
    int slave_ = -1;
    QString slave_name_;
    QSocketNotifier *read_notifier_ = nullptr;
    QSocketNotifier *write_notifier_ = nullptr;

    QByteArray in_;
    QList<segment> out_;
    QTimer out_timer_;
    bool delay_running_ = false;
    // Paced output as a UART sends it: a byte is handed over once its last
    // bit has left (on line_clock_), and an idle line saves up no time.
    QElapsedTimer line_clock_;
    double wire_done_ms_ = 0;  // when the last byte handed over left the wire
    bool line_busy_ = false;   // bytes of the current burst still on their way
    qint64 bytes_sent_ = 0;
    // Paced input: the tool's bytes are taken off the line no faster than
    // they cross it, so a sender meets the line's speed.
    QTimer rx_timer_;
    double rx_done_ms_ = 0;
    bool rx_busy_ = false;
    void read_paced();
    QElapsedTimer xm_clock_;
    double xm_first_byte_ms_ = -1;
    double last_transfer_ms_ = 0;
    bool pumping_ = false;

    QByteArray line_;
    bool line_overflow_ = false;
    mode mode_ = mode::command;
    bool logged_in_ = false;
    bool debug_on_ = true;
    qint64 clock_offset_ms_ = 0;
    QHash<QByteArray, QByteArray> values_;
    QList<QByteArray> pending_unsolicited_;
    QTimer unsolicited_timer_;
    QTimer chatter_timer_;
    QElapsedTimer uptime_;
    quint32 noise_state_ = 0x2545F491u;

    // Firmware loader.
    QTimer xm_timer_;
    QElapsedTimer xm_last_byte_;
    QElapsedTimer xm_last_start_;
    QByteArray xm_buf_;
    QByteArray xm_image_;
    int xm_expected_ = 1;
    int xm_blocks_ = 0;
    int xm_start_tries_ = 0;
    int xm_idle_naks_ = 0;
    int xm_cans_ = 0;
    bool xm_started_ = false;
    QSet<int> xm_dropped_;
    QHash<int, int> xm_naks_given_;
    bool xm_cancelled_ = false;
    int xm_frames_ = 0;
    QByteArray pending_firmware_;
    QByteArray last_firmware_;
    QByteArray last_firmware_blocks_;

    QByteArray transcript_;
    QList<QByteArray> commands_;
};
