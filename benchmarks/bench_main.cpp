// tervan_bench: the tool's speed figures, one line each, every one a ratio
// of two things measured in the same run (never a bare time), but the memory
// figure: bytes of live heap a read and write add once the log view is full.
//
//     tervan_bench [--runs N] [--only startup|files|modem|idle|memory]
//     tervan_bench --dump-form FILE     the plain form's nodes, for profiling
//     tervan_bench --shots DIR [--lang ru|en]   every page, dialog and list of the
//                                       started window as PNG, in the language
//                                       given (Russian by default), to compare
//                                       before and after a speed fix
//     tervan_bench --child tool | --child plain|styled FILE   one start, reported
//
// Runs headless (offscreen) unless QT_QPA_PLATFORM says otherwise. Exits 1
// when a figure misses its goal, could not be measured, or something failed
// to run.
#include "bench_common.h"
#include "bench_files.h"
#include "bench_modem.h"
#include "bench_shots.h"
#include "bench_startup.h"
#include "mainwindow.h"
#include "platform.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryFile>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return bench::child_main(argc, argv);

    int runs = 3;
    QString only;
    QString dump_to;
    QString shots_to;
    QString language = QStringLiteral("ru");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = qBound(1, std::atoi(argv[++i]), 50);
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--dump-form") == 0 && i + 1 < argc)
            dump_to = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            shots_to = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc
                 && (std::strcmp(argv[i + 1], "ru") == 0 || std::strcmp(argv[i + 1], "en") == 0))
            language = QString::fromLatin1(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--only startup|files|modem|idle|memory] | --dump-form FILE"
                         " | --shots DIR [--lang ru|en]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!bench::login_fault_known()) {
        std::fprintf(stderr, "TERVAN_BENCH_LOGIN_FAULT: refused, silent or unseen\n");
        return 2;
    }
    // Debug lines of the tool would drown the figures.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");

    // Shots show the window at the screen's scale, as main() starts it.
    if (!shots_to.isEmpty())
        prepare_screen_scaling();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    if (!shots_to.isEmpty()) {
        // The tool's look and fonts, as main() sets them.
        init_platform(app);
        bench::app_dir folder;
        QSettings(folder.path() + QStringLiteral("/config/prog.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("language"), language);
        QTranslator translator;
        bench::install_catalogue_as_main(translator);
        return bench::save_page_shots(shots_to) ? 0 : 1;
    }
    if (!dump_to.isEmpty()) {
        bench::app_dir folder;
        MainWindow w;
        QFile out(dump_to);
        return out.open(QIODevice::WriteOnly)
                && out.write(QJsonDocument(bench::dump_form(&w)).toJson(QJsonDocument::Compact)) > 0
            ? 0 : 1;
    }
    std::printf("Tervan benchmark: %d run(s) per figure, Qt %s, %s\n", runs, qVersion(),
                QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8().constData());
    std::fflush(stdout);

    // The form as plain nodes, from a window built as the tool builds it.
    QJsonArray nodes;
    {
        bench::app_dir folder;
        MainWindow w;
        nodes = bench::dump_form(&w);
    }
    QTemporaryFile form_file;
    if (!form_file.open() || form_file.write(QJsonDocument(nodes).toJson(QJsonDocument::Compact)) <= 0)
        return 1;
    form_file.flush();
    std::printf("(the form: %d widgets)\n", int(nodes.size()));

    QVector<bench::figure> figures;
    const auto want = [&](const char *part) { return only.isEmpty() || only == QLatin1String(part); };
    const auto show = [&](const QVector<bench::figure> &more) {
        for (const bench::figure &f : more)
            bench::print(f);
        figures += more;
    };
    if (want("startup"))
        show(bench::startup_figures(qMax(runs, 5), QCoreApplication::applicationFilePath(), form_file.fileName()));
    if (want("files"))
        show(bench::file_figures(qMax(runs, 5), nodes));
    if (want("modem")) {
        const QVector<bench::figure> modem = bench::modem_figures(runs);
        if (modem.isEmpty()) {
            std::printf("the simulated modem could not be plugged in\n");
            return 1;
        }
        show(modem);
        show({bench::firmware_figure(runs)});
    }
    // A tool left running: it stays small and idle.
    if (want("idle") || want("memory"))
        show({bench::memory_figure()});
    if (want("idle"))
        show(bench::idle_figures());

    bool all_met = true;
    for (const bench::figure &f : figures)
        all_met = all_met && bench::meets_goal(f) && !f.meaning.contains(QLatin1String("FAILED"));
    return all_met ? 0 : 1;
}
