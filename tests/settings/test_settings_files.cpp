// Saving, opening and default settings with the window in a temporary
// application folder. The test brings a section of its own (two fields it
// adds to the window) and answers the file dialogs and messages itself.
#include "file_dialogs.h"
#include "mainwindow.h"
#include "settings_prompts.h"
#include "settings_sections.h"
#include "shell_services.h"
#include "translucent_window.h"
#include "ui_mainwindow.h"
#include "window_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Builds one file record: the command's length as four zero-padded digits, then the command, then
// the record terminator. For example, "at$test_number=17" has 17 characters and gives
// "0017at$test_number=17%%%OK^^^". The length counts QString characters, not UTF-8 bytes.
QString rec(const QString &command)
{
    return QStringLiteral("%1").arg(command.size(), 4, 10, QLatin1Char('0')) + command + QStringLiteral("%%%OK^^^");
}

// The closing record. Its prefix 0011 is the length of "at$boot_end", and it ends with "%%%OK" but
// has no "^^^". Tests append it to hand-built files to make them complete.
const QString end_rec = QStringLiteral("0011at$boot_end%%%OK");

// Returns an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this void helper on failure, so a file that cannot be opened fails the
// current test and nothing is written.
void write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ---- the test's own section ---------------------------------------------------

QLineEdit *field(MainWindow &w, const QString &name) { return w.findChild<QLineEdit *>(name); }

// Object names of the two line edits the test adds to the window. They are also the keys after
// "at$" in this section's records.
const QStringList test_keys{QStringLiteral("test_text"), QStringLiteral("test_number")};

// Filled by apply_test_values so tests can check how often the apply hook ran and what the
// window's flags were at that moment. init resets it before each test.
struct apply_seen
{
    int runs = 0;
    bool busy = false;
    bool modem_reply = false;
} seen;

// Form hook of the test section. It emits one record per test field that exists, in test_keys
// order, each as "at$<name>=<text>" passed through the window's own record formation.
QString form_test_records(MainWindow &w)
{
    QString out;
    for (const QString &k : test_keys)
        if (QLineEdit *f = field(w, k))
            out += w.command_formation("at$" + k + "=" + f->text());
    return out;
}

// Apply hook of the test section. A field is set only when the window returns a non-null value for
// its key, so a null result leaves the field as it was, while an empty non-null result clears it.
void apply_test_values(MainWindow &w)
{
    ++seen.runs;
    seen.busy = w.busy;
    seen.modem_reply = w.parse_modem_reply;
    for (const QString &k : test_keys)
        if (QLineEdit *f = field(w, k)) {
            const QString v = w.get_command_value("at$" + k + "=");
            if (!v.isNull())
                f->setText(v);
        }
}

// Every section notes when its hooks run, to check the orders.
QList<int> applied_sections;

// Marker form hook for section S. The single argument fills both %1, so S=3 gives the command
// "at$section3=3", which lets tests find each section's place in a saved file.
template <int S>
QString form_marker(MainWindow &w)
{
    return w.command_formation(QStringLiteral("at$section%1=%1").arg(S));
}

// Marker apply hook. It appends S, so applied_sections records the order in which sections were
// applied.
template <int S>
void apply_marker(MainWindow &)
{
    applied_sections << S;
}

// The fold expression registers a marker pair for each index in the sequence, from left to right.
template <int... S>
bool register_markers(std::integer_sequence<int, S...>)
{
    (register_settings_section(settings_section(S), {form_marker<S>, apply_marker<S>}), ...);
    return true;
}

// Evaluated during static initialization, before any test runs; initTestCase only checks the
// result. Markers are registered for every section index from 0 to settings_section_count-1.
// Because of &&, the test hooks for the sms section are registered after them.
const bool registered = register_markers(std::make_integer_sequence<int, settings_section_count>())
    && register_settings_section(settings_section::sms, {form_test_records, apply_test_values});

// ---- answers to the dialogs ---------------------------------------------------

struct prompt
{
    // The kind of message the window asked for. Tests expect 2 for the default-settings question,
    // 1 for its confirmation, and 0 for refusals and errors.
    int mode;
    QString title;
    QString text;
};

// The scripted answers to prompts and dialogs, plus a record of what was asked. An empty open_path
// or save_path makes the dialog return an empty path, which the window treats as a cancelled
// dialog.
struct answers
{
    QList<prompt> prompts;
    bool yes = true;
    QString open_path, save_path;
    QString dialog_caption, dialog_dir, dialog_filter;
    int dialogs = 0;
} said;

} // namespace

class test_settings_files : public QObject
{
    Q_OBJECT

    std::unique_ptr<app_folder> app;
    std::unique_ptr<MainWindow> w;
    process_end_counter ends;

    QLineEdit *text() { return field(*w, "test_text"); }
    QLineEdit *number() { return field(*w, "test_number"); }

    QString saved(const QString &name) { return app->path("/" + name); }

private slots:
    // Replaces the prompt and file-dialog hooks for the whole run, so no real dialog blocks. Each
    // call is recorded in said and answered from it.
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        QVERIFY(registered);
        settings_prompt = [](MainWindow &, int mode, const QString &title, const QString &text) {
            said.prompts << prompt{mode, title, text};
            return said.yes;
        };
        open_file_dialog = [](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
            ++said.dialogs;
            said.dialog_caption = caption;
            said.dialog_dir = dir;
            said.dialog_filter = filter;
            return said.open_path;
        };
        save_file_dialog = [](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
            ++said.dialogs;
            said.dialog_caption = caption;
            said.dialog_dir = dir;
            said.dialog_filter = filter;
            return said.save_path;
        };
    }

    // Everything the hooks write is global, so it is reset here first. Then each test gets a fresh
    // application folder and window, with busy cleared.
    void init()
    {
        said = answers();
        seen = apply_seen();
        applied_sections.clear();
        app.reset(new app_folder);
        w.reset(new MainWindow);
        // The fields are children of the window, so field() finds them by name and the window
        // deletes them.
        for (const QString &k : test_keys)
            (new QLineEdit(w.get()))->setObjectName(k);
        w->busy = false;
    }

    // The window is destroyed before the folder it was created in.
    void cleanup()
    {
        w.reset();
        app.reset();
    }

    void saved_file_is_utf8_records_with_the_end_record()
    {
        // "%1" in the value checks that record formation does not treat user text as an argument
        // placeholder.
        text()->setText(QString::fromUtf8("Привет %1"));
        number()->setText("17");
        said.save_path = saved("a.kvl2");
        const file_result r = w->save_settings_file();
        QCOMPARE(r.status, file_status::done);
        QCOMPARE(said.dialog_caption, QString("Save file"));
        // The same caption-free filter string is expected from the open dialog in the round-trip
        // test.
        QCOMPARE(said.dialog_filter, QString("kvl_set (*.kvl2);;"));

        const QByteArray bytes = read_file(said.save_path);
        QVERIFY(bytes.endsWith("%%%OK^^^0011at$boot_end%%%OK"));
        // The whole file is a single line, with records joined only by their terminators.
        QVERIFY(!bytes.contains('\r') && !bytes.contains('\n'));
        // The length counts characters; the file is UTF-8.
        QVERIFY(bytes.contains(QString::fromUtf8("0022at$test_text=Привет %1%%%OK^^^").toUtf8()));
        QVERIFY(bytes.contains("0017at$test_number=17%%%OK^^^"));
        // It holds passwords: the owner alone may read it.
        const QFile::Permissions p = QFileInfo(said.save_path).permissions();
        QVERIFY(p & QFile::ReadOwner);
        QVERIFY(!(p & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)));
        // A successful save is remembered both in prog.ini under settingsFilePath and in the
        // window.
        QCOMPARE(app->ini("prog.ini", "settingsFilePath"), said.save_path);
        QCOMPARE(w->settings_file_path, said.save_path);
        QVERIFY(said.prompts.isEmpty());
    }

    void sections_are_written_and_applied_in_their_orders()
    {
        // Saving and opening use the same file, so the apply order is checked on exactly what was
        // written.
        said.save_path = said.open_path = saved("order.kvl2");
        QCOMPARE(w->save_settings_file().status, file_status::done);
        const QString t = QString::fromUtf8(read_file(said.save_path));
        int last = -1;
        // Each marker must appear after the previous section's marker, so the file follows
        // file_record_order.
        for (const settings_section s : file_record_order()) {
            const int at = t.indexOf(QStringLiteral("at$section%1=").arg(int(s)));
            QVERIFY(at > last);
            last = at;
        }
        QCOMPARE(w->open_settings_file().status, file_status::done);
        QList<int> want;
        for (const settings_section s : file_apply_order())
            want << int(s);
        QCOMPARE(applied_sections, want);
        // The apply order differs between the two paths: in a file apply, events is eighth (index
        // 7), while in a modem apply it comes first.
        QCOMPARE(int(file_apply_order().at(7)), int(settings_section::events));
        QCOMPARE(int(modem_apply_order().at(0)), int(settings_section::events));
    }

    void save_then_open_gives_back_every_value_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "internet.mts.ru";
        QTest::newRow("empty") << "";
        // A value that contains the terminator and a whole end record must still come back intact,
        // because reading relies on the length prefix, not on searching for terminators.
        QTest::newRow("percent signs") << "pa%ss%%%OK^^^0011at$boot_end%%%OK";
        QTest::newRow("Cyrillic") << QString::fromUtf8("Пароль №1");
        QTest::newRow("a key of another setting") << "at$test_number=5";
        // 999 minus the 13 characters of "at$test_text=" makes the command exactly 999 characters,
        // the largest length four digits can hold.
        QTest::newRow("999 characters of command") << QString(999 - 13, QLatin1Char('x'));
    }

    void save_then_open_gives_back_every_value()
    {
        QFETCH(QString, value);
        text()->setText(value);
        number()->setText("42");
        said.save_path = said.open_path = saved("round.kvl2");
        QCOMPARE(w->save_settings_file().status, file_status::done);
        text()->setText("changed");
        number()->setText("changed");
        const file_result r = w->open_settings_file();
        QCOMPARE(r.status, file_status::done);
        QCOMPARE(text()->text(), value);
        QCOMPARE(number()->text(), QString("42"));
        // After opening, settings_file_text holds the file's exact bytes decoded as text.
        QCOMPARE(w->settings_file_text.toUtf8(), read_file(said.open_path));
        // The apply hook saw the window busy and not parsing a modem reply, and busy is cleared
        // again afterwards.
        QVERIFY(seen.busy);
        QVERIFY(!seen.modem_reply);
        QVERIFY(!w->busy);
        QVERIFY(said.prompts.isEmpty());
        QCOMPARE(said.dialog_caption, QString("Open file"));
        QCOMPARE(said.dialog_filter, QString("kvl_set (*.kvl2);;"));
    }

    void dialogs_start_from_the_remembered_path()
    {
        // Both dialogs read their start path from the remembered file. Since said has no paths,
        // every dialog here is cancelled.
        app->set_ini("prog.ini", "settingsFilePath", "/srv/kvl/old.kvl2");
        w->save_settings_file();
        // The save dialog keeps the remembered folder but offers a fixed file name instead of the
        // old one.
        QCOMPARE(said.dialog_dir, QString("/srv/kvl/KVL2.A_B.kvl2"));
        w->open_settings_file();
        QCOMPARE(said.dialog_dir, QString("/srv/kvl/old.kvl2"));
        w->connected = true;
        w->ui->lineEdit_soft_version->setText("3.1.4/../x");
        w->save_settings_file();
        // When connected, the soft version is added to the name with its slashes dropped, so
        // "3.1.4/../x" becomes "3.1.4..x".
        QCOMPARE(said.dialog_dir, QString("/srv/kvl/KVL2.A_B-3.1.4..x.kvl2"));
        // A cancelled dialog changes nothing.
        QCOMPARE(app->ini("prog.ini", "settingsFilePath"), QString("/srv/kvl/old.kvl2"));
        QCOMPARE(seen.runs, 0);
    }

    void cancelled_dialogs_change_nothing()
    {
        w->settings_file_text = "before";
        text()->setText("before");
        QCOMPARE(w->save_settings_file().status, file_status::cancelled);
        QCOMPARE(w->open_settings_file().status, file_status::cancelled);
        QCOMPARE(said.dialogs, 2);
        QCOMPARE(w->settings_file_text, QString("before"));
        QCOMPARE(text()->text(), QString("before"));
        // Either prog.ini was never created or it holds no remembered path.
        QVERIFY(!QFile::exists(app->path("/config/prog.ini"))
                || app->ini("prog.ini", "settingsFilePath").isEmpty());
    }

    void failed_save_is_returned_and_not_remembered()
    {
        // The folder does not exist, so the write fails and the result carries the path that was
        // tried.
        said.save_path = saved("no/such/folder/x.kvl2");
        const file_result r = w->save_settings_file();
        QCOMPARE(r.status, file_status::failed);
        QCOMPARE(r.path, said.save_path);
        QVERIFY(app->ini("prog.ini", "settingsFilePath").isEmpty());
        QVERIFY(w->settings_file_path.isEmpty());
    }

    void too_long_a_setting_refuses_the_save()
    {
        said.save_path = saved("kept.kvl2");
        write_file(said.save_path, "old content");
        // A command of 13 + 1000 = 1013 characters cannot take a four-digit length. The save is
        // refused before the file is touched, so its old content stays.
        text()->setText(QString(1000, QLatin1Char('y')));
        const file_result r = w->save_settings_file();
        QCOMPARE(r.status, file_status::cancelled);
        QCOMPARE(read_file(said.save_path), QByteArray("old content"));
        QCOMPARE(said.prompts.size(), 1);
        QCOMPARE(said.prompts.at(0).mode, 0);
        // The message names the key whose record was too long.
        QCOMPARE(said.prompts.at(0).text, QString("Not saved: too long\nat$test_text"));
        QVERIFY(app->ini("prog.ini", "settingsFilePath").isEmpty());
    }

    void damaged_files_leave_the_form_untouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QString good = rec("at$test_text=new") + rec("at$test_number=5") + end_rec;
        // Removes the last six characters, cutting into the end record.
        QTest::newRow("truncated") << good.left(good.size() - 6).toUtf8();
        QTest::newRow("cut after the first record") << rec("at$test_text=new").toUtf8();
        QTest::newRow("foreign") << QByteArray("<?xml version=\"1.0\"?><settings text=\"new\"/>");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no end record") << (rec("at$test_text=new") + rec("at$test_number=5")).toUtf8();
        // A repeated key counts as damage even when every record is well formed.
        QTest::newRow("duplicate keys") << (rec("at$test_text=new") + rec("at$test_text=other") + end_rec).toUtf8();
        QTest::newRow("garbage between records")
            << (rec("at$test_text=new") + "#!" + rec("at$test_number=5") + end_rec).toUtf8();
        // QChar(0) sits between two otherwise valid records.
        QTest::newRow("NUL before the end") << (rec("at$test_text=new") + QChar(0) + end_rec).toUtf8();
        // Each repeated record is 4 + 1005 + 8 = 1017 characters. Times 1100 that is about 1.1
        // million bytes, which is over 1 MiB.
        QTest::newRow("larger than 1 MiB")
            << (rec("at$test_text=new") + rec("at$test_number=" + QString(990, '1')).repeated(1100) + end_rec).toUtf8();
    }

    void damaged_files_leave_the_form_untouched()
    {
        QFETCH(QByteArray, content);
        said.open_path = saved("damaged.kvl2");
        write_file(said.open_path, content);
        text()->setText("before");
        number()->setText("before");
        w->settings_file_text = "previous";
        const file_result r = w->open_settings_file();
        // A damaged file is reported as cancelled, not failed, after an error message. No section
        // is applied and the previous text is kept.
        QCOMPARE(r.status, file_status::cancelled);
        QCOMPARE(seen.runs, 0);
        QCOMPARE(text()->text(), QString("before"));
        QCOMPARE(number()->text(), QString("before"));
        QCOMPARE(w->settings_file_text, QString("previous"));
        QVERIFY(!w->busy);
        QCOMPARE(said.prompts.size(), 1);
        QCOMPARE(said.prompts.at(0).mode, 0);
        QVERIFY(said.prompts.at(0).text.endsWith("\nNothing was changed."));
        // The same check through the reading function alone: it rejects the content as well.
        QVERIFY(!w->read_settings_file(said.open_path));
    }

    void values_that_are_not_applied_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("want_text");
        QTest::addColumn<QString>("log");
        QTest::newRow("a CR inside a value")
            << rec("at$test_text=a\rat$kvl_pwd=0000") + rec("at$test_number=5") + end_rec << "before"
            << "Value not applied (control character): at$test_text";
        QTest::newRow("a LF inside a value") << rec("at$test_text=a\nb") + rec("at$test_number=5") + end_rec
                                             << "before" << "Value not applied (control character): at$test_text";
        QTest::newRow("a key inside another value")
            << rec("at$test_number=5") + rec("at$sms_text=at$test_text=evil") + rec("at$test_text=good") + end_rec
            << "good" << "";
        // A key missing from an otherwise valid file yields an empty, non-null value, so the hook
        // clears the field.
        QTest::newRow("a key that the file lacks is applied empty") << rec("at$test_number=5") + end_rec << "" << "";
    }

    void values_that_are_not_applied()
    {
        QFETCH(QString, content);
        QFETCH(QString, want_text);
        QFETCH(QString, log);
        said.open_path = saved("values.kvl2");
        write_file(said.open_path, content.toUtf8());
        text()->setText("before");
        QCOMPARE(w->open_settings_file().status, file_status::done);
        QCOMPARE(text()->text(), want_text);
        // Every row carries a valid number record, so the other field is applied regardless of the
        // text row.
        QCOMPARE(number()->text(), QString("5"));
        QVERIFY(said.prompts.isEmpty());
        if (!log.isEmpty())
            QCOMPARE(w->ui->textEdit_logs->toPlainText().count(log), 1);
    }

    void unreadable_file()
    {
        said.open_path = saved("missing.kvl2");
        text()->setText("before");
        const file_result r = w->open_settings_file();
        // An unreadable file is a failure, yet the chosen path is still remembered in prog.ini.
        QCOMPARE(r.status, file_status::failed);
        QCOMPARE(r.path, said.open_path);
        QCOMPARE(text()->text(), QString("before"));
        QCOMPARE(app->ini("prog.ini", "settingsFilePath"), said.open_path);
        QVERIFY(!w->busy);
        QVERIFY(said.prompts.isEmpty());
    }

    void modem_replies_reach_the_form_only_from_their_own_answer_data()
    {
        QTest::addColumn<QByteArray>("replies");
        QTest::addColumn<QString>("want_text");
        QTest::addColumn<QString>("want_number");
        // How many log lines "No command: <key>" are expected for that key.
        QTest::addColumn<int>("text_lines");   // "No command: " lines of each key
        QTest::addColumn<int>("number_lines");
        QTest::newRow("both answered")
            << QByteArray("at$test_text?\r\r\n$TEST_TEXT: a b\r\n\r\nOK\r\nat$test_number?\r\r\n$TEST_NUMBER:7\r\n\r\nOK\r\n")
            << " a b" << "7" << 0 << 0;
        QTest::newRow("ERROR answer")
            << QByteArray("at$test_text?\r\r\nERROR\r\nat$test_number?\r\r\n$TEST_NUMBER:7\r\n\r\nOK\r\n")
            << "before" << "7" << 1 << 0;
        QTest::newRow("missing answer")
            << QByteArray("at$test_text?\rat$test_number?\r\r\n$TEST_NUMBER:7\r\n\r\nOK\r\n")
            << "before" << "7" << 1 << 0;
        // With no replies at all, both keys log "No command".
        QTest::newRow("nothing at all") << QByteArray() << "before" << "before" << 1 << 1;
        QTest::newRow("control character in a reply")
            << QByteArray("at$test_text?\r\r\n$TEST_TEXT:a\x01" "b\r\nOK\r\nat$test_number?\r\r\n$TEST_NUMBER:7\r\nOK\r\n")
            << "before" << "7" << 0 << 0;
    }

    void modem_replies_reach_the_form_only_from_their_own_answer()
    {
        QFETCH(QByteArray, replies);
        QFETCH(QString, want_text);
        QFETCH(QString, want_number);
        QFETCH(int, text_lines);
        QFETCH(int, number_lines);
        text()->setText("before");
        number()->setText("before");
        w->ui->textEdit_logs->clear();
        w->last_answer = replies;
        // These flags reproduce the state during a modem read, so apply_sections takes values from
        // last_answer instead of a file.
        w->parse_modem_reply = true;
        w->busy = true;
        apply_sections(*w, modem_apply_order());
        w->busy = false;
        w->parse_modem_reply = false;
        QCOMPARE(text()->text(), want_text);
        QCOMPARE(number()->text(), want_number);
        const QStringList lines = w->ui->textEdit_logs->toPlainText().split('\n');
        QCOMPARE(lines.count("No command: at$test_text"), text_lines);
        QCOMPARE(lines.count("No command: at$test_number"), number_lines);
    }

    void default_settings_data()
    {
        // 0 writes no default file, 1 writes a complete one, and 2 writes one record without the
        // end record.
        QTest::addColumn<int>("file");  // 0 none, 1 good, 2 damaged
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("plot");
        QTest::addColumn<QString>("want_text");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no default file") << 0 << true << true << "before" << QStringList();
        QTest::newRow("answered No") << 1 << false << true << "before" << QStringList{"Do you want to set\ndefault settings?"};
        QTest::newRow("answered Yes, plot on")
            << 1 << true << true << "default"
            << QStringList{"Do you want to set\ndefault settings?", "The default settings are set"};
        QTest::newRow("answered Yes, plot off")
            << 1 << true << false << "default"
            << QStringList{"Do you want to set\ndefault settings?", "The default settings are set"};
        QTest::newRow("damaged default file")
            << 2 << true << true << "before" << QStringList{"Do you want to set\ndefault settings?", "refused"};
    }

    void default_settings()
    {
        QFETCH(int, file);
        QFETCH(bool, yes);
        QFETCH(bool, plot);
        QFETCH(QString, want_text);
        QFETCH(QStringList, messages);
        const QString path = app->path("/config/default_settings.kvl2");
        if (file == 1)
            write_file(path, (rec("at$test_text=default") + rec("at$test_number=1") + end_rec).toUtf8());
        if (file == 2)
            write_file(path, rec("at$test_text=default").toUtf8());
        text()->setText("before");
        w->ui->pushButton_enable_csq_plot->setChecked(plot);
        // Started at 5000 ms so the test can tell whether applying defaults restarted or stopped
        // the timer.
        w->csq_timer->start(5000);
        said.yes = yes;

        w->ui->pushButton_default_settings->click();

        QCOMPARE(text()->text(), want_text);
        QCOMPARE(said.prompts.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i) {
            if (messages.at(i) == "refused") {
                QCOMPARE(said.prompts.at(i).mode, 0);
                continue;
            }
            QCOMPARE(said.prompts.at(i).text, messages.at(i));
            QCOMPARE(said.prompts.at(i).title, QString("Default settings"));
            QCOMPARE(said.prompts.at(i).mode, i == 0 ? 2 : 1);
        }
        QVERIFY(!w->overlay->isVisible());
        // Only an applied default file touches the timer: with the plot on it runs at 3000 ms, and
        // with the plot off it is stopped.
        if (file != 0 && yes) {
            QCOMPARE(w->csq_timer->isActive(), plot);
            if (plot)
                QCOMPARE(w->csq_timer->interval(), 3000);
        } else {
            QVERIFY(w->csq_timer->isActive());
            QCOMPARE(w->csq_timer->interval(), 5000);
        }
    }

    // Clicking the update button must end the process once, as counted by ends, after marking the
    // update as allowed and not running in update.ini.
    void update_permission_closes_the_tool()
    {
        ends.calls = 0;
        w->ui->pushButton_update_app->show();
        w->ui->pushButton_update_app->click();
        QCOMPARE(ends.calls, 1);
        QCOMPARE(app->ini("update.ini", "allowed"), QString("yes"));
        QCOMPARE(app->ini("update.ini", "running"), QString("no"));
    }
};

QTEST_MAIN(test_settings_files)
#include "test_settings_files.moc"
