/*
 * Collects what the benchmark's parts share. It turns three POSIX clocks into milliseconds and
 * reads peak memory from getrusage. It checks a figure against its goal and prints it as one
 * aligned line, with print calling meets_goal. It makes a temporary application folder, named in
 * TERVAN_APP_DIR and seeded with the build's catalogues, and installs a catalogue the way main()
 * does. It also builds a window whose timers are stopped.
 */
#include "bench_common.h"

#include "app_folder.h"
#include "catalogues.h"
#include "mainwindow.h"

#include <QTimer>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace bench {

namespace {

double ms_of(clockid_t clock)
{
    timespec ts;
    clock_gettime(clock, &ts);
    // Whole seconds and nanoseconds merge into one millisecond value: 2 s and 500000 ns give
    // 2000.5.
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

} // namespace

double now_ms() { return ms_of(CLOCK_MONOTONIC); }
double process_cpu_ms() { return ms_of(CLOCK_PROCESS_CPUTIME_ID); }
double thread_cpu_ms() { return ms_of(CLOCK_THREAD_CPUTIME_ID); }

long peak_rss_kib()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    // On Linux ru_maxrss is already in kilobytes, so it is returned unscaled.
    return u.ru_maxrss;
}

bool meets_goal(const figure &f)
{
    if (!f.measured)
        return false;
    if (f.goal.isEmpty())
        return true;
    // A goal is two comparison characters, a space, then the bound, so mid(3) of "<= 1.05" is
    // "1.05". Any goal not starting with "<=" is taken as ">=".
    const double bound = f.goal.mid(3).toDouble();
    return f.goal.startsWith(QLatin1String("<=")) ? f.value <= bound : f.value >= bound;
}

void print(const figure &f)
{
    QString line = f.name.leftJustified(33, QLatin1Char(' '));
    if (!f.measured) {
        const QString goal = f.goal.isEmpty() ? QStringLiteral("FAILED") : QStringLiteral("goal %1 FAILED").arg(f.goal);
        line += QStringLiteral("%1  %2  not measured: %3")
                    .arg(QStringLiteral("-").rightJustified(6), goal.leftJustified(20), f.why_not);
    } else {
        // Values below 10 get three decimals and larger ones get one, so 1.04 shows as "1.040" and
        // 12.34 as "12.3".
        line += QString::number(f.value, 'f', f.value < 10 ? 3 : 1).rightJustified(6);
        QString goal = f.goal.isEmpty() ? QString() : QStringLiteral("goal %1%2").arg(f.goal, meets_goal(f) ? QString() : QStringLiteral(" MISSED"));
        line += QStringLiteral("  %1  %2").arg(goal.leftJustified(20), f.meaning);
    }
    // The flush after each line lets figures appear as they are measured, even when stdout is a
    // pipe.
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

app_dir::app_dir()
{
    // The folder is a QTemporaryDir, so it and everything copied into it go away with this object.
    QDir(dir.path()).mkdir(QStringLiteral("config"));
    QDir(dir.path()).mkdir(QStringLiteral("temp"));
    // The catalogues only: the updater stays out, so no run starts one.
    const QDir build(QStringLiteral(TERVAN_BUILD_APP_DIR));
    for (const QString &name : build.entryList({QStringLiteral("tervan_*.qm")}, QDir::Files))
        QFile::copy(build.filePath(name), QDir(dir.path()).filePath(name));
    qputenv("TERVAN_APP_DIR", dir.path().toLocal8Bit());
}

void install_catalogue_as_main(QTranslator &translator)
{
    const catalogue_scan scan = scan_catalogues(app_folder());
    QSettings prog_ini(app_path(QStringLiteral("/config/prog.ini")), QSettings::IniFormat);
    const QString stored = prog_ini.value(QStringLiteral("language")).toString();
    // Only a stored "en" picks the English catalogue. Any other value, or none, picks the Russian
    // one.
    translator.load(app_folder() + QLatin1Char('/')
                    + (stored == QLatin1String("en") ? scan.en_name : scan.ru_name));
    install_translator(&translator);
}

std::unique_ptr<MainWindow> quiet_window()
{
    auto w = std::make_unique<MainWindow>();
    // Stopping all four timers leaves nothing running on its own, so only the calls a figure makes
    // are timed.
    w->search_device_timer->stop();
    w->update_timer->stop();
    w->csq_timer->stop();
    w->update_time_timer->stop();
    return w;
}

} // namespace bench
