// The snapshot of the form and the write button's mark, with items of the
// test's own on widgets it adds to the window.
#include "mainwindow.h"
#include "snapshot.h"
#include "ui_mainwindow.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>
#include <cstdio>

namespace {

// Finds a widget of type T by object name among the window's children.
template <class T>
T *child(MainWindow &w, const char *name)
{
    return w.findChild<T *>(QLatin1String(name));
}

// Counts calls to the custom item's save and compare hooks. report_change makes the compare report
// a change whatever is stored.
struct custom_calls
{
    int saves = 0;
    int compares = 0;
    bool report_change = false;
} custom;

// Registered during static initialization. The first page gets items of several kinds plus a
// custom pair; the second page gets a secret compared only while a checkbox is on, a window
// member, and an item that is saved but never compared.
const bool registered = register_snapshot_entries(
    snapshot_page::sim_connections_protocols, 0,
    {
        snapshot_flag("snap_flag", [](MainWindow &w) { return child<QCheckBox>(w, "snap_flag"); }),
        snapshot_index("snap_index", [](MainWindow &w) { return child<QComboBox>(w, "snap_index"); }),
        snapshot_number("snap_number", [](MainWindow &w) { return child<QSpinBox>(w, "snap_number"); }),
        snapshot_shown_text("snap_shown", [](MainWindow &w) { return child<QSpinBox>(w, "snap_shown"); }),
        snapshot_custom(
            [](MainWindow &, QSettings &s) {
                ++custom.saves;
                s.setValue("snap_custom", "x");
            },
            [](MainWindow &, QSettings &s) {
                ++custom.compares;
                // The custom item counts as changed if it is forced to, or if the stored value is
                // no longer "x".
                return custom.report_change || s.value("snap_custom").toString() != "x";
            }),
    })
    && register_snapshot_entries(
        snapshot_page::sms_wait_watchdog, 0,
        {
            snapshot_text("snap_text", [](MainWindow &w) { return child<QLineEdit>(w, "snap_text"); }),
            snapshot_secret("snap_pin", [](MainWindow &w) { return child<QLineEdit>(w, "snap_pin"); })
                .when([](MainWindow &w) { return child<QCheckBox>(w, "snap_pin_switch")->isChecked(); }),
            snapshot_time("snap_time", [](MainWindow &w) { return child<QTimeEdit>(w, "snap_time"); }),
            snapshot_member_number("snap_events", [](MainWindow &w) { return w.event_count; }),
            snapshot_text("snap_never", [](MainWindow &w) { return child<QLineEdit>(w, "snap_never"); }).never(),
        });

// Plain hex SHA-256 of the UTF-8 text, used only to check that secret digests are not this plain
// hash.
QString plain_sha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

class test_snapshot : public QObject
{
    Q_OBJECT

    window_folder app;
    std::unique_ptr<MainWindow> w;

    QString snapshot_file() const { return app.path("/config/set_file.ini"); }
    bool marked() const { return w->ui->pushButton_write_settings->isChecked(); }

    // Runs this same program with SNAPSHOT_DIGEST_OF set; main then prints one digest and exits. A
    // run that does not finish within 30 s yields an empty string, which fails the hex check.
    QString digest_in_new_run(const QString &text)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SNAPSHOT_DIGEST_OF", text);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!p.waitForFinished(30000))
            return QString();
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        QVERIFY(registered);
    }

    void init()
    {
        // Removes any earlier snapshot so each test starts from the baseline saved below.
        custom = custom_calls();
        QFile::remove(snapshot_file());
        w.reset(new MainWindow);
        (new QCheckBox(w.get()))->setObjectName("snap_flag");
        auto *index = new QComboBox(w.get());
        index->setObjectName("snap_index");
        index->addItems({"a", "b", "c", "d"});
        auto *number = new QSpinBox(w.get());
        number->setObjectName("snap_number");
        number->setRange(0, 255);
        auto *shown = new QSpinBox(w.get());
        shown->setObjectName("snap_shown");
        shown->setRange(0, 255);
        // A spin box shows no text until a value is set.
        shown->setValue(1);
        shown->setValue(0);
        (new QLineEdit(w.get()))->setObjectName("snap_text");
        (new QLineEdit(w.get()))->setObjectName("snap_pin");
        (new QCheckBox(w.get()))->setObjectName("snap_pin_switch");
        (new QTimeEdit(w.get()))->setObjectName("snap_time");
        (new QLineEdit(w.get()))->setObjectName("snap_never");
        // Clears every guard that would make check_settings_changed do nothing, so the baseline
        // comparison really runs.
        w->busy = false;
        w->window_movable = true;
        // As after a read from the modem.
        w->snapshot_saved = true;
        // Writes the baseline snapshot. The custom save hook runs once here, which is why a later
        // save brings the count to 2.
        QVERIFY(w->save_set_file());
        QVERIFY(w->snapshot_saved);
        w->check_settings_changed();
        QVERIFY(!marked());
    }

    void cleanup() { w.reset(); }

    void secret_digests_differ_between_runs()
    {
        // Two separate runs must give different digests of the same secret, while one run gives a
        // stable digest that differs for different input.
        const QString first = digest_in_new_run("8163");
        const QString second = digest_in_new_run("8163");
        const QRegularExpression hex("^[0-9a-f]{64}$");
        QVERIFY2(hex.match(first).hasMatch(), qPrintable(first));
        QVERIFY(hex.match(second).hasMatch());
        QVERIFY(first != second);
        for (const QString &d : {first, second, snapshot_secret_digest("8163")})
            QVERIFY(d != plain_sha256("8163"));
        QCOMPARE(snapshot_secret_digest("8163"), snapshot_secret_digest("8163"));
        QVERIFY(snapshot_secret_digest("8163") != snapshot_secret_digest("8164"));
    }

    void snapshot_is_owner_only_and_holds_no_secret()
    {
        child<QLineEdit>(*w, "snap_pin")->setText("8163");
        QVERIFY(w->save_set_file());
        const QFile::Permissions p = QFileInfo(snapshot_file()).permissions();
        QVERIFY(p & QFile::ReadOwner);
        QVERIFY(!(p & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
        QFile f(snapshot_file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        QVERIFY(!content.contains("8163"));
        QVERIFY(!content.contains(plain_sha256("8163").toLatin1()));
        // The file holds the current run's digest of the pin instead of the pin itself.
        QCOMPARE(QSettings(snapshot_file(), QSettings::IniFormat).value("snap_pin").toString(),
                 snapshot_secret_digest("8163"));
        // Conditional and never-compared items are written all the same.
        QVERIFY(content.contains("snap_never="));
        QVERIFY(content.contains("snap_custom=x"));
        QCOMPARE(custom.saves, 2);
    }

    void mark_follows_an_edit_and_its_undo_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *item : {"flag", "index", "number", "shown text", "text", "secret", "time", "member", "custom"})
            QTest::newRow(item) << item;
    }

    void mark_follows_an_edit_and_its_undo()
    {
        QFETCH(QString, item);
        // Switches the secret item's condition on, so the "secret" row is compared too.
        child<QCheckBox>(*w, "snap_pin_switch")->setChecked(true);
        w->check_settings_changed();
        QVERIFY(!marked());
        auto edit = [&](bool on) {
            if (item == "flag")
                child<QCheckBox>(*w, "snap_flag")->setChecked(on);
            else if (item == "index")
                child<QComboBox>(*w, "snap_index")->setCurrentIndex(on ? 3 : 0);
            else if (item == "number")
                child<QSpinBox>(*w, "snap_number")->setValue(on ? 17 : 0);
            else if (item == "shown text")
                child<QSpinBox>(*w, "snap_shown")->setValue(on ? 5 : 0);
            else if (item == "text")
                child<QLineEdit>(*w, "snap_text")->setText(on ? "x" : "");
            else if (item == "secret")
                child<QLineEdit>(*w, "snap_pin")->setText(on ? "1111" : "");
            else if (item == "time")
                child<QTimeEdit>(*w, "snap_time")->setTime(on ? QTime(0, 0, 1) : QTime(0, 0));
            else if (item == "member")
                w->event_count = on ? 3 : 0;
            else
                custom.report_change = on;
        };
        // Each edit must set the mark, and undoing it must clear the mark, so the comparison is
        // against the baseline, not the last check.
        edit(true);
        w->check_settings_changed();
        QVERIFY(marked());
        edit(false);
        w->check_settings_changed();
        QVERIFY(!marked());
        // Each of the three checks in this test runs the custom compare once.
        QVERIFY(custom.compares >= 3);
    }

    void guard_leaves_the_mark_alone_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("busy") << 0;
        QTest::newRow("window pinned") << 1;
        QTest::newRow("no snapshot in this connection") << 2;
    }

    // Each row sets one guard: busy, a pinned window, or no snapshot saved. While any guard is
    // set, checks neither set nor clear the mark and skip the compare hooks.
    void guard_leaves_the_mark_alone()
    {
        QFETCH(int, which);
        const int compares = custom.compares;
        child<QLineEdit>(*w, "snap_text")->setText("changed");
        w->busy = which == 0;
        w->window_movable = which != 1;
        w->snapshot_saved = which != 2;
        w->check_settings_changed();
        QVERIFY(!marked());
        // The mark is set by hand to show that a guarded check does not clear it either.
        w->ui->pushButton_write_settings->setChecked(true);
        child<QLineEdit>(*w, "snap_text")->setText("");
        w->check_settings_changed();
        QVERIFY(marked());
        QCOMPARE(custom.compares, compares);
    }

    void conditional_and_never_compared_items()
    {
        // The pin differs but its switch is off, and snap_never is never compared, so no mark is
        // set until the switch turns on.
        child<QLineEdit>(*w, "snap_pin")->setText("1234");
        child<QLineEdit>(*w, "snap_never")->setText("anything");
        w->check_settings_changed();
        QVERIFY(!marked());
        child<QCheckBox>(*w, "snap_pin_switch")->setChecked(true);
        w->check_settings_changed();
        QVERIFY(marked());
    }

    void stored_values_are_compared_exactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("flag as TRUE") << "snap_flag" << QVariant("FALSE");
        QTest::newRow("index as 00") << "snap_index" << QVariant("00");
        QTest::newRow("number with a blank") << "snap_number" << QVariant(" 0");
        QTest::newRow("missing key") << "snap_text" << QVariant();
        QTest::newRow("member number as 0.0") << "snap_events" << QVariant("0.0");
        QTest::newRow("time as text") << "snap_time" << QVariant("00:00:00.000");
    }

    void stored_values_are_compared_exactly()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        {
            QSettings s(snapshot_file(), QSettings::IniFormat);
            if (stored.isValid())
                s.setValue(key, stored);
            else
                s.remove(key);
        }
        w->check_settings_changed();
        // Stored text is compared exactly, so a different spelling of the same value, or a missing
        // key, counts as a change.
        QVERIFY(marked());
    }

    void a_snapshot_that_cannot_be_written()
    {
        // A folder where the file should be.
        QFile::remove(snapshot_file());
        // A directory at the snapshot's path makes the write fail, and a failed save clears
        // snapshot_saved, which then guards against marking.
        QVERIFY(QDir().mkpath(snapshot_file()));
        w->snapshot_saved = true;
        QVERIFY(!w->save_set_file());
        QVERIFY(!w->snapshot_saved);
        child<QLineEdit>(*w, "snap_text")->setText("changed");
        w->check_settings_changed();
        QVERIFY(!marked());
        // Removes the directory so the next init can delete and rewrite the file.
        QVERIFY(QDir(snapshot_file()).removeRecursively());
    }
};

int main(int argc, char **argv)
{
    // A second run of this program only tells the digest of one secret.
    if (qEnvironmentVariableIsSet("SNAPSHOT_DIGEST_OF")) {
        // The child run needs no widgets, only the digest of one text printed on stdout.
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(snapshot_secret_digest(qEnvironmentVariable("SNAPSHOT_DIGEST_OF"))));
        return 0;
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    test_snapshot t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_snapshot.moc"
