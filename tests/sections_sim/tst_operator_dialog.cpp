// Operator profiles in the window: the file at start, odd files, the
// operator dialog's add, save and delete driven as a user would, the edit
// buttons, the lists' style, the PIN toggles.
#include "operator_profiles.h"
#include "session_fixture.h"
#include "sim_test_support.h"
#include "translucent_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>
#include <sys/stat.h>

namespace {

// A window in its own folder whose config/opr.ini holds `profiles`
// (nothing written: the window makes its own).
struct profiles_window
{
    // Declared before the window so that, by C++ member order, the folder is built first and
    // destroyed only after the window has gone.
    window_folder folder;
    std::unique_ptr<MainWindow> w;

    // The profiles are written before the window is made, because the tests read the lists
    // straight after construction and expect them to show this file; with no profiles the file is
    // left absent.
    explicit profiles_window(const QByteArray *profiles = nullptr)
    {
        if (profiles)
            write_bytes(path(), *profiles);
        w = quiet_window();
    }
    QString path() const { return folder.path("/config/opr.ini"); }
    // Goes through read_bytes, so a missing file and an empty one both come back as an empty
    // array.
    QByteArray file() const { return read_bytes(path()); }
    // Texts of every entry of that SIM's list in order; the tests expect the "Without operator"
    // entry at index 0, ahead of the file's profiles.
    QStringList items(int sim) const
    {
        QComboBox *list = w->operator_list(sim);
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    QString log() const { return w->ui->textEdit_logs->toPlainText(); }
    // The window holds one dialog, so its fields can still be checked after the dialog has closed.
    add_operator_class *dialog() const { return w->add_operator_dialog; }
};

// Permission bits from POSIX stat, masked with 0777 so the file-type bits drop out; for example, a
// regular file with mode 0100600 gives 0600. Returns -1 when stat fails, which never equals an
// expected mode.
int mode_bits(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mode & 0777;
}

// Puts "\n" after each entry, the last one included, so the result matches a whole file; an entry
// of "" becomes a blank line, and an empty list gives an empty array.
QByteArray lines(const QList<QByteArray> &l)
{
    QByteArray out;
    for (const QByteArray &x : l)
        out += x + "\n";
    return out;
}

// The five lines of test_profiles(), one constant per line, used to build the expected file after
// a rewrite.
const QByteArray alpha = "operator:Alpha;user:alpha_u;password:alpha_pw;apn:alpha.apn;";
const QByteArray beta = "operator:Beta;user:no login;password:beta_pw;apn:beta.apn;";
const QByteArray gamma_ = "operator:Gamma;user:;password:;apn:gamma.apn;";
const QByteArray delta = "operator:Delta;user:d_u;password:d_pw;apn:delta.apn;";
const QByteArray echo_ = "operator:Echo;user:d_u;password:d_pw;apn:delta.apn;";

// Icons are compared by their pixels at a fixed 24x24 size, so an icon loaded from a resource path
// can be matched against the one a button holds.
QImage icon_image(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage();
}

} // namespace

class tst_operator_dialog : public QObject
{
    Q_OBJECT

private slots:
    // Registers the images resource so that the ":/debug/..." icon paths in edit_buttons_and_lists
    // resolve.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // With no file at start, the window writes six default profiles with mode 0600 and fills both
    // lists from them, with SIM 1 left on "Without operator".
    void first_start_writes_the_defaults()
    {
        profiles_window pw;
        const QByteArray expected = lines({
            "operator:Megafon;user:wexol;password:wexol;apn:internet;",
            "operator:Beeline;user:tusrami;password:tusrami;apn:internet.beeline.ru;",
            "operator:Tele2;user:;password:;apn:internet.tele2.ru;",
            "operator:MTS;user:kqz;password:kqz;apn:internet.mts.ru;",
            "operator:Fix_megafon;user:wexol;password:wexol;apn:internet;",
            "operator:beeline_fix;user:;password:;apn:internet.beeline.ru;",
        });
        QCOMPARE(pw.file(), expected);
        QCOMPARE(mode_bits(pw.path()), 0600);
        const QStringList items{"Without operator", "Megafon", "Beeline", "Tele2", "MTS", "Fix_megafon",
                                "beeline_fix"};
        QCOMPARE(pw.items(1), items);
        QCOMPARE(pw.items(2), items);
        // Seven counts the six file profiles plus slot 0, which is the built-in placeholder and
        // not a line of the file.
        QCOMPARE(pw.dialog()->profile_count, 7);
        QCOMPARE(pw.dialog()->profiles[0],
                 (operator_profile{"Without operator", "no login", "no password", "no apn"}));
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 0);
    }

    // Each row starts the window over a path it must not load or overwrite; an empty log column
    // means the row checks no log text.
    void an_existing_file_is_never_replaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("log");
        QTest::newRow("empty file") << QByteArray() << false << "";
        // The path is made a directory, so opening it as a file fails.
        QTest::newRow("not a file") << QByteArray() << true << "can't be read";
        // The apn value alone is max_bytes long, so the line and the whole file exceed
        // operator_file::max_bytes.
        QTest::newRow("larger than 1 MiB")
            << "operator:A;user:u;password:p;apn:" + QByteArray(operator_file::max_bytes, 'a') + ";\n" << false
            << "is larger than";
        // 1001 copies of a valid line, one more than the limit named in the log text.
        QTest::newRow("1001 lines") << QByteArray("operator:A;user:u;password:p;apn:a;\n").repeated(1001) << false
                                    << "has more than 1000 lines";
    }
    // In every row both lists keep only the placeholder entry, and the path is left exactly as it
    // was. An empty file is not filled with defaults the way a missing one is.
    void an_existing_file_is_never_replaced()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, directory);
        QFETCH(QString, log);
        window_folder folder;
        const QString path = folder.path("/config/opr.ini");
        if (directory)
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(write_bytes(path, bytes));
        auto w = quiet_window();
        QCOMPARE(w->ui->comboBox_operator_sim1->count(), 1);
        QCOMPARE(w->ui->comboBox_operator_sim2->count(), 1);
        if (directory)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(read_bytes(path), bytes);
        if (!log.isEmpty())
            QVERIFY2(w->ui->textEdit_logs->toPlainText().contains(log), qPrintable(w->ui->textEdit_logs->toPlainText()));
    }

    // Odd lines are passed over with a log line; the good ones load, and a
    // rewrite of the file keeps the odd ones.
    void odd_lines_load_around_and_survive_a_rewrite()
    {
        // Neither line can be read: this one has no apn field, and open_end lacks the ";" that
        // closes its value.
        const QByteArray no_apn = "operator:X;user:u;password:p;";
        const QByteArray open_end = "operator:Y;user:u;password:p;apn:y";
        // CRLF line ends. Numbered from 1, the lines are: 1 Alpha, 2 empty, 3 no_apn, 4 Beta, 5
        // open_end, 6 Gamma. These numbers are the ones the log checks below use.
        const QByteArray file = alpha + "\r\n\r\n" + no_apn + "\r\n" + beta + "\r\n" + open_end + "\r\n" + gamma_ + "\r\n";
        profiles_window pw(&file);
        QCOMPARE(pw.items(1), QStringList({"Without operator", "Alpha", "Beta", "Gamma"}));
        const QString log = pw.log();
        QVERIFY2(log.contains("line 2 is empty"), qPrintable(log));
        QVERIFY(log.contains("line 3 lacks \"apn:\""));
        QVERIFY(log.contains("line 5 has a value without its closing \";\""));

        // delete Alpha: the file is rewritten from the table
        pw.w->operator_list(1)->setCurrentIndex(1);
        QStringList shown;
        // Every message is recorded as "title: text" and answered yes. The operator dialog gets
        // its click on a later turn of its own loop, through later().
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                shown << message_text(m);
                answer_message(m, true);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    o->ui->toolButton_operator_delete->click();
                });
            }
        });
        // The asserts that follow run only after the click returns, so they rely on the modal
        // dialog and its messages having finished inside it.
        pw.w->ui->pushButton_edit_operator1->click();
        // First the yes/no question, then the notice, each read from its own page of the message
        // widget.
        QCOMPARE(shown, QStringList({"Delete operator: Do you want to delete\nthis operator?",
                                     "Delete operator: The operator has been\ndeleted"}));
        // The readable profiles come first, without Alpha, and the kept odd lines follow with the
        // blank one as a single empty line. CRLF becomes LF.
        QCOMPARE(pw.file(), lines({beta, gamma_, "", no_apn, open_end}));
        QCOMPARE(pw.items(1), QStringList({"Without operator", "Beta", "Gamma"}));
        // The rewrite keeps the owner-only 0600 mode.
        QCOMPARE(mode_bits(pw.path()), 0600);
    }

    void adding_from_the_edit_button()
    {
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        // SIM 1 is given a profile while SIM 2 stays on the placeholder, so SIM 2's edit button
        // should open the add page, not the edit page.
        pw.w->operator_list(1)->setCurrentIndex(1);
        QCOMPARE(pw.w->operator_list(2)->currentIndex(), 0);
        QStringList shown;
        bool add_page = false;
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                shown << message_text(m);
                answer_message(m, true);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    // Read inside the callback, while the dialog is showing, and checked after the
                    // click returns.
                    add_page = o->ui->stackedWidget->currentIndex() == 0;
                    QVERIFY(pw.w->overlay->isVisible());
                    // Empty user and password go in and are saved as "no login" and "no password",
                    // as the appended line below shows; the Cyrillic name is compared after
                    // fromLocal8Bit.
                    add_on_page(o, QString::fromUtf8("Свой"), "", "", "own.apn");
                });
            }
        });
        pw.w->ui->pushButton_edit_operator2->click();
        QVERIFY(add_page);
        QCOMPARE(shown, QStringList({"Add operator: The operator has been\nadded"}));
        // The existing bytes are left untouched and the new line is only appended after them.
        QVERIFY(pw.file().startsWith(test_profiles()));
        QCOMPARE(QString::fromLocal8Bit(pw.file().mid(test_profiles().size())),
                 QString::fromUtf8("operator:Свой;user:no login;password:no password;apn:own.apn;\n"));
        QCOMPARE(mode_bits(pw.path()), 0600);
        // the new profile for SIM 2 only
        QCOMPARE(pw.w->operator_list(2)->currentIndex(), 6);
        QCOMPARE(pw.w->operator_list(2)->currentText(), QString::fromUtf8("Свой"));
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 1);
        auto *d = pw.dialog();
        // The dialog's flags are all cleared after the add, so the next opening starts with no
        // state left from this one.
        QVERIFY(!d->profile_added && !d->add_for_sim1 && !d->add_for_sim2 && !d->add_cancelled);
        QVERIFY(!pw.w->overlay->isVisible());
        QVERIFY(d->ui->lineEdit_operator_add->text().isEmpty());
    }

    // The file is removed after start-up. The add then writes a file that holds only the new
    // profile, and the list is rebuilt from that file, so the five earlier profiles vanish from
    // it.
    void adding_to_a_file_deleted_meanwhile()
    {
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        QVERIFY(QFile::remove(pw.path()));
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d))
                answer_message(m, true);
            else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] { add_on_page(o, "Solo", "s", "t", "solo.apn"); });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        QCOMPARE(pw.file(), QByteArray("operator:Solo;user:s;password:t;apn:solo.apn;\n"));
        QCOMPARE(pw.items(1), QStringList({"Without operator", "Solo"}));
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 1);
    }

    // Each row has at least one bad field. "failing" names the field that should get the focus, as
    // in lineEdit_<field>_add. The row with a bad user and an empty operator shows that the user
    // check wins.
    void input_checks_data()
    {
        QTest::addColumn<QStringList>("values");  // operator, user, password, apn
        QTest::addColumn<QString>("failing");     // the field that gets the focus
        QTest::newRow("Cyrillic user") << QStringList{"N", QString::fromUtf8("юзер"), "p", "a"} << "user";
        QTest::newRow("Cyrillic password") << QStringList{"N", "u", QString::fromUtf8("пароль"), "a"} << "password";
        QTest::newRow("Cyrillic apn") << QStringList{"N", "u", "p", QString::fromUtf8("апн")} << "apn";
        QTest::newRow("empty operator") << QStringList{"", "u", "p", "a"} << "operator";
        QTest::newRow("empty apn") << QStringList{"N", "u", "p", ""} << "apn";
        QTest::newRow("invalid user beats empty operator")
            << QStringList{"", QString::fromUtf8("ю"), "p", "a"} << "user";
        QTest::newRow("; in the operator") << QStringList{"N;x", "u", "p", "a"} << "operator";
        QTest::newRow("; in the user") << QStringList{"N", "u;x", "p", "a"} << "user";
        QTest::newRow("; in the password") << QStringList{"N", "u", "p;x", "a"} << "password";
        QTest::newRow("; in the apn") << QStringList{"N", "u", "p", "a;x"} << "apn";
        QTest::newRow("tab in the operator") << QStringList{"N\tx", "u", "p", "a"} << "operator";
        QTest::newRow("% in the apn") << QStringList{"N", "u", "p", "a%b"} << "apn";
    }
    // For any bad input there is one error message, the dialog stays open with the bad field
    // focused, and the file and the selection stay as they were. Closing afterwards sets
    // add_cancelled.
    void input_checks()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, failing);
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        QStringList shown;
        bool stayed_open = false;
        QString focused;
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                shown << message_text(m);
                answer_message(m, true);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    add_on_page(o, values[0], values[1], values[2], values[3]);
                    // Taken after ADD and before the close button, which ends the dialog.
                    stayed_open = o->isVisible();
                    if (QWidget *f = o->focusWidget())
                        focused = f->objectName();
                    // The add page's close button ends the modal loop, so the test can go on.
                    o->ui->toolButton_close_window->click();
                });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        QCOMPARE(shown, QStringList({"Error: WARNING:\nError enter data"}));
        QVERIFY(stayed_open);
        QCOMPARE(focused, "lineEdit_" + failing + "_add");
        QCOMPARE(pw.file(), test_profiles());
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 0);
        QVERIFY(pw.dialog()->add_cancelled);
    }

    void editing_a_profile()
    {
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        // SIM 1 is on Beta. SIM 2 is set to another profile to check that saving leaves both
        // selections alone.
        pw.w->operator_list(1)->setCurrentIndex(2);  // Beta
        pw.w->operator_list(2)->setCurrentIndex(4);
        QStringList shown;
        QStringList page;
        bool save_at_open = true;
        bool save_after_undo = true;
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                shown << message_text(m);
                answer_message(m, true);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    // A selected profile opens the edit page (index 1), filled from the stored
                    // values.
                    QCOMPARE(o->ui->stackedWidget->currentIndex(), 1);
                    page << o->ui->lineEdit_operator_add_2->text() << o->ui->lineEdit_user_add_2->text()
                         << o->ui->lineEdit_password_add_2->text() << o->ui->lineEdit_apn_add_2->text();
                    save_at_open = o->ui->toolButton_operator_save->isEnabled();
                    // Save is enabled only while the fields differ from the stored profile:
                    // changing the apn and putting it back disables Save again.
                    o->ui->lineEdit_apn_add_2->setText("beta.apnx");
                    o->ui->lineEdit_apn_add_2->setText("beta.apn");
                    save_after_undo = o->ui->toolButton_operator_save->isEnabled();
                    o->ui->lineEdit_apn_add_2->setText("beta2.apn");
                    // Clearing the user still saves as "no login", which was Beta's stored user
                    // anyway.
                    o->ui->lineEdit_user_add_2->clear();
                    QVERIFY(o->ui->toolButton_operator_save->isEnabled());
                    o->ui->toolButton_operator_save->click();
                });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        QCOMPARE(page, QStringList({"Beta", "no login", "beta_pw", "beta.apn"}));
        QVERIFY(!save_at_open);
        QVERIFY(!save_after_undo);
        QCOMPARE(shown, QStringList({"Edit operator: The operator has been\nchanged"}));
        // Only Beta's line changes. The other four lines are rewritten byte for byte.
        QCOMPARE(pw.file(), lines({alpha, "operator:Beta;user:no login;password:beta_pw;apn:beta2.apn;", gamma_,
                                   delta, echo_}));
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 2);
        QCOMPARE(pw.w->operator_list(2)->currentIndex(), 4);
        QCOMPARE(pw.dialog()->profiles[2].apn, QString("beta2.apn"));
        // mode is cleared when the dialog closes.
        QVERIFY(pw.dialog()->mode.isEmpty());
        // the add page is back for the next opening
        QCOMPARE(pw.dialog()->ui->stackedWidget->currentIndex(), 0);
    }

    // After a delete no SIM shows another profile's credentials in place of
    // the one it had.
    void selection_after_a_delete_data()
    {
        // List index 0 is the placeholder, so profile k is at index k. For example, deleting 2
        // (Beta) while SIM 2 is on 4 (Delta) should leave SIM 2 on 3, which is still Delta.
        QTest::addColumn<int>("deleted");  // SIM 1's index, the profile deleted
        QTest::addColumn<int>("other");    // SIM 2's index before
        QTest::addColumn<int>("after");    // SIM 2's index after
        QTest::newRow("later profile moves down") << 2 << 4 << 3;
        QTest::newRow("earlier profile stays") << 2 << 1 << 1;
        QTest::newRow("same profile") << 2 << 2 << 0;
        QTest::newRow("last profile") << 5 << 4 << 4;
        QTest::newRow("without operator") << 3 << 0 << 0;
    }
    void selection_after_a_delete()
    {
        QFETCH(int, deleted);
        QFETCH(int, other);
        QFETCH(int, after);
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        pw.w->operator_list(1)->setCurrentIndex(deleted);
        pw.w->operator_list(2)->setCurrentIndex(other);
        const QString other_name = pw.w->operator_list(2)->currentText();
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d))
                answer_message(m, true);
            else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] { o->ui->toolButton_operator_delete->click(); });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        // Five means the placeholder plus the four profiles that remain.
        QCOMPARE(pw.dialog()->profile_count, 5);
        // The SIM whose profile was deleted goes back to the placeholder.
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 0);
        QCOMPARE(pw.w->operator_list(2)->currentIndex(), after);
        // The names are compared as well, because Delta and Echo share credentials and an index
        // check alone would not tell them apart.
        if (after != 0)
            QCOMPARE(pw.w->operator_list(2)->currentText(), other_name);
    }

    // Answering no to the delete question leaves the dialog open; the edit page's own close button
    // then ends it with no change to the file or the selection.
    void declining_a_delete_changes_nothing()
    {
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        pw.w->operator_list(1)->setCurrentIndex(3);
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                answer_message(m, false);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    o->ui->toolButton_operator_delete->click();
                    QVERIFY(o->isVisible());
                    o->ui->toolButton_close_window_2->click();
                });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        QCOMPARE(pw.file(), test_profiles());
        QCOMPARE(pw.w->operator_list(1)->currentIndex(), 3);
    }

    void deleting_the_only_profile()
    {
        // A file with just one profile, so deleting it leaves nothing to write.
        const QByteArray file = alpha + "\n";
        profiles_window pw(&file);
        pw.w->operator_list(1)->setCurrentIndex(1);
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d))
                answer_message(m, true);
            else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] { o->ui->toolButton_operator_delete->click(); });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        // Reads back as empty: no profile lines and no defaults.
        QCOMPARE(pw.file(), QByteArray());
        QCOMPARE(pw.items(1), QStringList({"Without operator"}));
        // no defaults come back for an empty file
        pw.w->renew_operator_buf();
        QCOMPARE(pw.file(), QByteArray());
    }

    // A file that cannot be written: its own message; the table comes back
    // from the unchanged file and the lists keep their profiles.
    void a_file_that_cannot_be_written()
    {
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        pw.w->operator_list(1)->setCurrentIndex(2);
        pw.w->operator_list(2)->setCurrentIndex(4);
        const QString config = pw.folder.path("/config");
        const QString moved = pw.folder.path("/config_moved");
        QStringList shown;
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                shown << message_text(m);
                if (m->ui->stackedWidget_warning->currentIndex() == 1) {
                    // the folder goes away just before the write...
                    QDir().rename(config, moved);
                    write_bytes(config, "not a folder");
                } else {
                    // ...and is back before the reload
                    QFile::remove(config);
                    QDir().rename(moved, config);
                }
                answer_message(m, true);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    o->ui->toolButton_operator_delete->click();
                });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        // The folder has been restored, so the unchanged file below is the original one.
        QVERIFY(QFileInfo(config).isDir());
        // Two messages: the delete question and the write error. No deletion notice appears.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1], QString("Error: WARNING:\nThe operator file\ncan't be written"));
        QCOMPARE(pw.file(), test_profiles());
        // Beta was not deleted, so both selections survive the reload from the file.
        QCOMPARE(pw.w->operator_list(1)->currentText(), QString("Beta"));
        QCOMPARE(pw.w->operator_list(2)->currentText(), QString("Delta"));
    }

    // A file of 1001 lines is refused at start, so an otherwise valid add is reported as full and
    // the file stays byte for byte the same. The close button is needed because the dialog stays
    // open.
    void adding_to_a_refused_file()
    {
        const QByteArray file = QByteArray("operator:A;user:u;password:p;apn:a;\n").repeated(1001);
        profiles_window pw(&file);
        QStringList shown;
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                shown << message_text(m);
                answer_message(m, true);
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                later(o, [&, o] {
                    add_on_page(o, "N", "u", "p", "a");
                    o->ui->toolButton_close_window->click();
                });
            }
        });
        pw.w->ui->pushButton_edit_operator1->click();
        QCOMPARE(shown, QStringList({"Error: WARNING:\nThe operator file is full"}));
        QCOMPARE(pw.file(), file);
    }

    // The add icon shows while the placeholder is selected and the edit icon otherwise. Choosing a
    // profile re-enables a disabled button; going back to index 0 swaps the icon but leaves the
    // button disabled.
    void edit_buttons_and_lists()
    {
        const QByteArray file = test_profiles();
        profiles_window pw(&file);
        auto *ui = pw.w->ui;
        const QImage add = icon_image(QIcon(":/debug/image/debug/images/add_operator.png"));
        const QImage edit = icon_image(QIcon(":/debug/image/debug/images/edit_operator_on.png"));
        QVERIFY(add != edit);
        QCOMPARE(icon_image(ui->pushButton_edit_operator1->icon()), add);
        ui->pushButton_edit_operator1->setEnabled(false);
        ui->comboBox_operator_sim1->setCurrentIndex(3);
        QCOMPARE(icon_image(ui->pushButton_edit_operator1->icon()), edit);
        QVERIFY(ui->pushButton_edit_operator1->isEnabled());
        ui->pushButton_edit_operator1->setEnabled(false);
        ui->comboBox_operator_sim1->setCurrentIndex(0);
        QCOMPARE(icon_image(ui->pushButton_edit_operator1->icon()), add);
        QVERIFY(!ui->pushButton_edit_operator1->isEnabled());
        QCOMPARE(icon_image(ui->pushButton_edit_operator2->icon()), add);

        QString warnings;
        // The handler is a lambda without captures, so it reaches the buffer through a static
        // pointer. The pointer is cleared after the old handler is restored.
        static QString *sink = nullptr;
        sink = &warnings;
        const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (sink)
                *sink += m + "\n";
        });
        // Toggling enabled and opening the popup make Qt apply the style sheet again; a sheet that
        // fails to parse would log text containing "Could not parse", which the last check looks
        // for.
        for (QComboBox *list : {ui->comboBox_operator_sim1, ui->comboBox_operator_sim2}) {
            QCOMPARE(list->styleSheet(), operator_combo_style_sheet());
            for (int i = 0; i < list->count(); ++i)
                QCOMPARE(list->itemData(i, Qt::SizeHintRole).toSize(), QSize(30, 30));
            list->setEnabled(false);
            list->setEnabled(true);
            list->showPopup();
            // The popup's window flags are read while it is showing, then it is closed before the
            // check.
            const Qt::WindowFlags flags = list->view()->window()->windowFlags();
            list->hidePopup();
            QVERIFY(flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::NoDropShadowWindowHint));
        }
        qInstallMessageHandler(old);
        sink = nullptr;
        QVERIFY2(!warnings.contains("Could not parse"), qPrintable(warnings));
    }

    // Each PIN toggle starts unchecked with its field and label disabled; one click enables both
    // and a second click disables them again.
    void pin_toggles_enable_their_fields()
    {
        profiles_window pw;
        auto *ui = pw.w->ui;
        for (int sim : {1, 2}) {
            QPushButton *toggle = sim == 1 ? ui->pushButton_not_change_pin1 : ui->pushButton_not_change_pin2;
            QLineEdit *field = sim == 1 ? ui->lineEdit_pin_sim1 : ui->lineEdit_pin_sim2;
            QLabel *label = sim == 1 ? ui->label_pin_sim1 : ui->label_pin_sim2;
            QVERIFY(!toggle->isChecked() && !field->isEnabled() && !label->isEnabled());
            toggle->click();
            QVERIFY(field->isEnabled() && label->isEnabled());
            toggle->click();
            QVERIFY(!field->isEnabled() && !label->isEnabled());
        }
    }

    // With no file the window writes its defaults, so the dialog is checked against a known start.
    void the_dialog_form()
    {
        profiles_window pw;
        auto *d = pw.dialog();
        auto *ui = d->ui;
        QCOMPARE(d->size(), QSize(358, 584));
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(d->windowTitle(), QString("New operator"));
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        // Each line edit is paired with its length limit, on both pages. Typing 100 characters
        // must leave exactly that many, because QLineEdit drops keys past its maxLength.
        const struct
        {
            QLineEdit *field;
            int max;
        } limits[] = {{ui->lineEdit_operator_add, 20},  {ui->lineEdit_user_add, 32},  {ui->lineEdit_password_add, 32},
                      {ui->lineEdit_apn_add, 64},        {ui->lineEdit_operator_add_2, 20}, {ui->lineEdit_user_add_2, 32},
                      {ui->lineEdit_password_add_2, 32}, {ui->lineEdit_apn_add_2, 64}};
        for (const auto &l : limits) {
            l.field->clear();
            QTest::keyClicks(l.field, QString(100, 'x'));
            QCOMPARE(l.field->text().size(), l.max);
        }
        QCOMPARE(ui->lineEdit_password_add->echoMode(), QLineEdit::Password);
        QCOMPARE(ui->lineEdit_password_add_2->echoMode(), QLineEdit::Password);
        QCOMPARE(ui->toolButton_operator_add->text(), QString("ADD"));
        QCOMPARE(ui->label_headline_4->text(), QString("Edit current operator"));
        QCOMPARE(ui->lineEdit_apn_add->placeholderText(), QString("Enter APN"));
        QCOMPARE(ui->label_device_dns2_add_2->geometry(), QRect(24, 444, 65, 21));
        QCOMPARE(ui->lineEdit_device_dns1_add->geometry(), QRect(30, 399, 291, 21));
        // re-translating empties every field, the DNS ones included
        ui->lineEdit_device_dns1_add->setText("1.1.1.1");
        ui->lineEdit_device_dns2_add_2->setText("8.8.8.8");
        // retranslate must empty every QLineEdit child the dialog owns, including the two DNS
        // fields filled just above.
        d->retranslate();
        for (QLineEdit *f : d->findChildren<QLineEdit *>())
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
        // The hint cursor is checked on one label when turned on and on another when turned off.
        d->set_hint_cursor(true);
        QCOMPARE(ui->label_device_apn_add_2->cursor().shape(), Qt::WhatsThisCursor);
        d->set_hint_cursor(false);
        QCOMPARE(ui->label_headline_2->cursor().shape(), Qt::ArrowCursor);
    }
};

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_operator_dialog)
#include "tst_operator_dialog.moc"
