// What the benchmark's parts share: clocks, medians, the printed figure
// lines, and a temporary application folder.
#ifndef BENCH_COMMON_H
#define BENCH_COMMON_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <memory>

class MainWindow;
class QTranslator;

namespace bench {

// Monotonic clock, shared by every process of the machine.
double now_ms();
// CPU time of this process, and of the calling thread.
double process_cpu_ms();
double thread_cpu_ms();
// Peak resident memory of this process, KiB.
long peak_rss_kib();

inline double median(QVector<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One printed figure: "name  value  goal  what it is".
struct figure
{
    QString name;
    double value = 0;
    QString goal;      // "<= 1.05", ">= 0.95", or empty
    QString meaning;
    // A figure that could not be measured fails, whatever its goal, and
    // shows no number.
    bool measured = true;
    QString why_not;
};

void print(const figure &f);
// True when the figure was measured and meets its goal (no goal: true).
bool meets_goal(const figure &f);

// A fresh application folder with config/ and temp/, named by
// TERVAN_APP_DIR, holding the catalogues of the build's own folder.
struct app_dir
{
    QTemporaryDir dir;
    app_dir();
    QString path() const { return dir.path(); }
};

// Loads the catalogue that `language` in the application folder's
// config/prog.ini names (Russian by default) and installs it, as main() does.
void install_catalogue_as_main(QTranslator &translator);

// A window with every timer stopped: the benchmark calls what it times.
std::unique_ptr<MainWindow> quiet_window();

} // namespace bench

#endif
