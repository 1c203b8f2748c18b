// Saving and opening a settings file, and opening a 1 MiB hostile one, in
// a window with no modem. The yardstick measured in the same run is the
// plain form: building the same widgets plainly and rendering them once.
#include "bench_files.h"

#include "bench_startup.h"
#include "mainwindow.h"
#include "settings_codec.h"
#include "settings_prompts.h"

#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace bench {

namespace {

QString frame(const QString &command)
{
    return QString::number(command.size()).rightJustified(4, QLatin1Char('0')) + command
        + settings_codec::record_marker();
}

// The commands of a settings file text, in file order.
QStringList commands_of(const QString &text)
{
    QStringList out;
    const settings_codec::file_index index(text);
    for (const settings_codec::record &r : index.records())
        out << r.key + r.value;
    return out;
}

// Exactly 1 MiB and still a well-formed settings file: every setting of the
// form with a value made to hurt (too long, out of range, signs, stray
// separators, control characters), then records of keys nobody knows up to
// the size limit, then the end record.
QByteArray hostile_file(const QString &normal_text)
{
    const QStringList poison{QStringLiteral("-99999999999"), QStringLiteral("99999999999999999999"),
                             QStringLiteral("%%%OK^^^0011at$boot_end%%%OK"), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"),
                             QStringLiteral("-1"), QString(990, QLatin1Char('9')),
                             QStringLiteral("\x01\x02\x7f"), QString(990, QLatin1Char('F'))};
    QString text;
    int k = 0;
    for (const QString &command : commands_of(normal_text)) {
        const QString key = command.left(command.indexOf(QLatin1Char('=')) + 1);
        text += frame(key + poison.at(k++ % poison.size()));
    }
    const int size = int(settings_codec::max_file_size);
    const int end = settings_codec::end_record().size();
    const int overhead = 4 + 8;
    for (int n = 0;; ++n) {
        const QString key = QStringLiteral("at$zz_unknown%1=").arg(n);
        const int room = size - end - text.size() - overhead;
        if (room < key.size())
            break;
        // Leave room for one more record unless this one fills the file.
        int value = qMin(999 - key.size(), room - key.size());
        const int after = room - key.size() - value;
        if (after > 0 && after < overhead + 40)
            value -= overhead + 40 - after;
        text += frame(key + QString(value, QLatin1Char('x')));
    }
    text += settings_codec::end_record();
    return text.toLatin1();
}

} // namespace

QVector<figure> file_figures(int runs, const QJsonArray &plain_nodes)
{
    app_dir folder;
    // Refusals and questions are answered, never shown.
    const settings_prompt_fn kept = settings_prompt;
    settings_prompt = [](MainWindow &, int, const QString &, const QString &) { return true; };
    auto w = quiet_window();

    const QString normal_path = folder.path() + QStringLiteral("/settings.kvl2");
    const QString hostile_path = folder.path() + QStringLiteral("/hostile.kvl2");
    bool saved = w->write_settings_file(normal_path);
    QFile normal(normal_path);
    bool ok = saved && normal.open(QIODevice::ReadOnly);
    const QString normal_text = QString::fromUtf8(normal.readAll());
    const QByteArray hostile = hostile_file(normal_text);
    QFile h(hostile_path);
    ok = ok && h.open(QIODevice::WriteOnly) && h.write(hostile) == hostile.size();
    h.close();

    QVector<double> plain, save, open, refused;
    int hostile_applied = 0;
    for (int i = -1; i < runs; ++i) {
        double t0 = now_ms();
        QWidget *form = build_plain_form(plain_nodes);
        form->grab();
        delete form;
        const double plain_ms = now_ms() - t0;

        t0 = now_ms();
        saved = w->write_settings_file(normal_path) && saved;
        const double save_ms = now_ms() - t0;

        t0 = now_ms();
        const bool opened = w->read_settings_file(normal_path);
        const double open_ms = now_ms() - t0;
        if (!opened)
            std::fprintf(stderr, "opening %s failed\n", qPrintable(normal_path));
        ok = ok && saved && opened;

        t0 = now_ms();
        hostile_applied += w->read_settings_file(hostile_path) ? 1 : 0;
        const double hostile_ms = now_ms() - t0;
        // What the hostile file left in the form need not be savable (a
        // too long record is refused): the next round starts from the
        // normal file again.
        w->read_settings_file(normal_path);
        if (i < 0)
            continue;  // warm-up
        plain << plain_ms;
        save << save_ms / plain_ms;
        open << open_ms / plain_ms;
        refused << hostile_ms / open_ms;
    }
    settings_prompt = kept;

    const QString failed = ok ? QString() : QStringLiteral(" [a file operation FAILED]");
    QVector<figure> out;
    out << figure{QStringLiteral("save settings file"), median(save), QString(),
                  QStringLiteral("saving a %1-byte file / building and rendering the plain form (%2 ms)")
                          .arg(normal_text.toUtf8().size())
                          .arg(median(plain), 0, 'f', 0) + failed};
    out << figure{QStringLiteral("open settings file"), median(open), QString(),
                  QStringLiteral("opening it into the form / building and rendering the plain form") + failed};
    out << figure{QStringLiteral("open 1 MiB hostile file"), median(refused), QString(),
                  QStringLiteral("opening a %1-byte well-framed file of poisoned values / opening the normal file (%2)")
                          .arg(hostile.size())
                          .arg(hostile_applied ? QStringLiteral("applied") : QStringLiteral("refused"))};
    return out;
}

} // namespace bench
