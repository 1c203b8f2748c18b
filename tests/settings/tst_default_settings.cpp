// The default settings file installed with the tool: pressed on a changed
// form, the Default button brings every setting that a settings file carries
// back to the form's start state and leaves what files do not carry as it
// was, in either language.
#include "form_state.h"
#include "access_settings.h"
#include "catalogues.h"
#include "client_settings.h"
#include "schedule.h"
#include "settings_prompts.h"
#include "snapshot.h"
#include "ui_mainwindow.h"
#include "window_fixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

QString installed_default_file()
{
    return qEnvironmentVariable("TERVAN_BUILD_APP_DIR") + QStringLiteral("/config/default_settings.kvl2");
}

// What files never hold, so the Default button leaves it as it was: the
// server's identification and access lines, the PINs, the SMS password, and
// the phone of the disconnection SMS while that SMS is off ("at$err_sms=0,"
// names no phone).
bool carried_by_files(const QString &key, MainWindow &w)
{
    static const QRegularExpression never(
        QStringLiteral("^(srv_ident|srv_intf\\d|srv_(ip|pwd)_ident(_on)?\\d|sim_pin\\d|sms_password)$"));
    if (key == QLatin1String("ping_sms_num"))
        return w.ui->checkBox_disconnect_interval_send_sms->isChecked();
    return !never.match(key).hasMatch();
}

// Start states that a file writes as another state of the same meaning.
bool same_in_files(const QString &key)
{
    // The wait switch starts on with 0 minutes; files, like the modem, have
    // only "at$wait_pause=0", which reads back as off.
    return key == QLatin1String("wait_interval_enable");
}

// The snapshot of the form as the tool writes it, kept in a file of its own.
bool keep_snapshot(MainWindow &w, const QString &copy)
{
    QFile::remove(copy);
    return w.save_set_file() && QFile::copy(snapshot_path(), copy);
}

// Each setting that differs from `start` (from `changed` for what files do
// not carry), by the rules of the change mark: a setting that the form
// does not compare in its present state (a list behind a switch that is
// off, a hidden event row) is left out.
QStringList differences(MainWindow &w, const QString &start_file, const QString &changed_file,
                        const QString &scratch)
{
    QSettings start(start_file, QSettings::IniFormat), changed(changed_file, QSettings::IniFormat);
    const auto want = [&](const QString &key) {
        return carried_by_files(key, w) ? start.value(key) : changed.value(key);
    };
    QStringList out;
    for (const snapshot_entry *e : snapshot_entries()) {
        if (e->kind == snapshot_kind::custom) {
            // The dialogs' own keys, each as it stores them.
            if (!e->save)
                continue;
            QFile::remove(scratch);
            QSettings now(scratch, QSettings::IniFormat);
            e->save(w, now);
            for (const QString &key : now.allKeys())
                if (now.value(key).toString() != want(key).toString())
                    out << QStringLiteral("%1: %2, expected %3").arg(key, now.value(key).toString(), want(key).toString());
            continue;
        }
        if (e->never_compared || (e->condition && !e->condition(w)))
            continue;
        QVariant now = e->current(w);
        snapshot_kind kind = e->kind;
        if (e->secret) {
            now = snapshot_secret_digest(now.toString());
            kind = snapshot_kind::text;
        }
        if (!snapshot_value_equal(kind, want(e->key), now) && !same_in_files(e->key))
            out << QStringLiteral("%1: %2, expected %3").arg(e->key, now.toString(), want(e->key).toString());
    }
    return out;
}

} // namespace

class tst_default_settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        settings_prompt = [](MainWindow &, int, const QString &, const QString &) { return true; };
    }

    void the_default_button_brings_back_the_start_state_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << "ru";
        QTest::newRow("English") << "en";
    }

    void the_default_button_brings_back_the_start_state()
    {
        QFETCH(QString, language);
        QVERIFY2(QFile::exists(installed_default_file()), qPrintable(installed_default_file()));

        // The tool as installed and started in that language.
        window_folder folder;
        QVERIFY(QFile::copy(installed_default_file(), folder.path("/config/default_settings.kvl2")));
        folder.set_ini("prog.ini", "language", language);
        const catalogue_scan scan = scan_catalogues(qEnvironmentVariable("TERVAN_BUILD_APP_DIR"));
        QTranslator translator;
        QVERIFY(translator.load(qEnvironmentVariable("TERVAN_BUILD_APP_DIR") + '/'
                                + (language == "en" ? scan.en_name : scan.ru_name)));
        install_translator(&translator);
        MainWindow w;

        const QString start = folder.path("/start.ini"), changed = folder.path("/changed.ini"),
                      scratch = folder.path("/scratch.ini");
        QVERIFY(keep_snapshot(w, start));
        change_everything(w);
        QVERIFY(keep_snapshot(w, changed));
        // The walk must really have changed the form, or the test shows nothing.
        const int moved = differences(w, start, start, scratch).size();
        qInfo("%d settings changed", moved);
        QVERIFY2(moved > 300, qPrintable(QString::number(moved)));

        w.ui->pushButton_default_settings->click();
        install_translator(nullptr);

        const QStringList wrong = differences(w, start, changed, scratch);
        for (const QString &line : wrong)
            qWarning().noquote() << line;
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 settings not at their start state").arg(wrong.size())));
    }
};

QTEST_MAIN(tst_default_settings)
#include "tst_default_settings.moc"
