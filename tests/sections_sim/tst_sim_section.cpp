// The SIM section end to end: the simulated modem, a settings file, the
// applier's odd values, credentials that match no profile, the mark.
#include "section_rig.h"
#include "sim_test_support.h"
#include "translucent_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

namespace {

using pairs = QList<QPair<QString, QString>>;

// Keeps only the pairs whose key starts with "sim_", in their original order, so the checks ignore
// keys written by other sections.
pairs sim_commands(const pairs &sequence)
{
    pairs out;
    for (const auto &kv : sequence)
        if (kv.first.startsWith("sim_"))
            out << kv;
    return out;
}

// The three pairs sent for a SIM left at "Without operator", in the order apn, password, user with
// their placeholder values. For example, without_operator(2) starts with {"sim_apn2", "no apn"}.
pairs without_operator(int sim)
{
    const QString n = QString::number(sim);
    return {{"sim_apn" + n, "no apn"}, {"sim_pwd" + n, "no password"}, {"sim_user" + n, "no login"}};
}

// Writes test_profiles() to config/opr.ini in the rig's folder before the rig connects or goes
// offline, so the operator lists show the test profiles. Returns false when the write fails.
bool prepared(section_rig &rig)
{
    return write_bytes(rig.folder->path("/config/opr.ini"), test_profiles());
}

// Plain text of the window's log pane, used to check what was or was not logged.
QString log_text(section_rig &rig)
{
    return rig.w->ui->textEdit_logs->toPlainText();
}

} // namespace

// Drives the SIM section through section_rig. It covers writes to and reads from the simulated
// modem, saving and opening settings files, the question about credentials that match no profile,
// and the change mark.
class tst_sim_section : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled-in "images" resource once, before any window is built.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // Sets every SIM control away from its start value, checks the exact command sequence of one
    // write, then reconnects and reads everything back into the form.
    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(prepared(rig));
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        ui->comboBox_operator_sim1->setCurrentIndex(1);  // Alpha
        ui->comboBox_operator_sim2->setCurrentIndex(3);  // Gamma: empty user and password
        ui->radioButton_main_sim2->setChecked(true);
        ui->spinBox_main_sim_return_interval->setValue(77);
        ui->spinBox_sim_change_interval->setValue(200);
        set_on(ui->pushButton_roaming_sim1, true);
        set_on(ui->pushButton_roaming_sim2, false);
        ui->comboBox_change_sim_on_gpio->setCurrentIndex(2);
        // Only SIM 1's PIN toggle is on, so only sim_pin1 may appear among the commands.
        set_on(ui->pushButton_not_change_pin1, true);
        ui->lineEdit_pin_sim1->setText("7395");
        ui->lineEdit_pin_sim2->setText("5678");  // its toggle is off: not sent

        // The expected order is: sim_main; SIM 1's apn, password, user; then SIM 2's; the PIN of
        // each toggled SIM; rtn; chg; both roaming flags; gpio. Gamma's empty credentials go out
        // as empty strings, not as the placeholders.
        const pairs expected{{"sim_main", "2"},         {"sim_apn1", "alpha.apn"}, {"sim_pwd1", "alpha_pw"},
                             {"sim_user1", "alpha_u"},  {"sim_apn2", "gamma.apn"}, {"sim_pwd2", ""},
                             {"sim_user2", ""},         {"sim_pin1", "7395"},      {"sim_rtn", "77"},
                             {"sim_chg", "200"},        {"sim_roam1", "1"},        {"sim_roam2", "0"},
                             {"sim_gpio", "2"}};
        QCOMPARE(sim_commands(rig.write_sequence()), expected);
        // The simulated modem must now hold the PIN that was sent.
        QCOMPARE(rig.sim->value("sim_pin1"), QByteArray("7395"));
        // the PIN toggle is off again, both fields emptied
        QVERIFY(!ui->pushButton_not_change_pin1->isChecked());
        // Turning the toggle off also disables the PIN field.
        QVERIFY(!ui->lineEdit_pin_sim1->isEnabled());
        QVERIFY(ui->lineEdit_pin_sim1->text().isEmpty());
        QVERIFY(ui->lineEdit_pin_sim2->text().isEmpty());
        // the credentials held are SIM 2's
        QCOMPARE(rig.w->sim_apn, QString("gamma.apn"));
        QVERIFY(rig.w->sim_user.isEmpty() && rig.w->sim_password.isEmpty());
        // passwords and PINs stay out of the log
        const QString log = log_text(rig);
        QVERIFY(!log.contains("alpha_pw"));
        QVERIFY(!log.contains("7395"));

        // ui is taken again from rig.w after the reconnect, and each control is compared with what
        // was written before.
        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        ui = rig.w->ui;
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 1);
        QCOMPARE(ui->comboBox_operator_sim2->currentIndex(), 3);
        QVERIFY(ui->radioButton_main_sim2->isChecked());
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), 77);
        QCOMPARE(ui->spinBox_sim_change_interval->value(), 200);
        QVERIFY(ui->pushButton_roaming_sim1->isChecked());
        QVERIFY(!ui->pushButton_roaming_sim2->isChecked());
        QCOMPARE(ui->comboBox_change_sim_on_gpio->currentIndex(), 2);
        // A read must not put the password into the log either.
        QVERIFY(!log_text(rig).contains("alpha_pw"));
    }

    // With both operator lists at index 0, both SIMs must send the placeholder triple.
    void without_operator_sends_the_placeholders()
    {
        section_rig rig;
        QVERIFY(prepared(rig));
        QVERIFY(rig.connect());
        auto *ui = rig.w->ui;
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 0);
        QCOMPARE(ui->comboBox_operator_sim2->currentIndex(), 0);
        ui->lineEdit_pin_sim1->setText("1111");
        const pairs sent = sim_commands(rig.write_sequence());
        // Position 0 is sim_main, so positions 1 to 6 are SIM 1's three placeholders followed by
        // SIM 2's.
        QCOMPARE(sent.mid(1, 6), without_operator(1) + without_operator(2));
        // no PIN toggle on: no PIN command, the fields emptied all the same
        QCOMPARE(sent.size(), 12);
        QVERIFY(ui->lineEdit_pin_sim1->text().isEmpty());
        // a PIN toggle on with an empty field sends the empty PIN
        ui->pushButton_not_change_pin2->click();
        const pairs again = sim_commands(rig.write_sequence());
        // After sim_main and the six credentials, the PIN is the eighth command, ahead of rtn.
        QCOMPARE(again.at(7), (QPair<QString, QString>("sim_pin2", "")));
        QVERIFY(!ui->pushButton_not_change_pin2->isChecked());
        // After the write the toggle is off again, and the PIN label is disabled along with it.
        QVERIFY(!ui->label_pin_sim2->isEnabled());
    }

    // Credentials on the modem that no profile holds: the question, each
    // answer, and what the next write sends for that SIM.
    void credentials_that_match_no_profile_data()
    {
        QTest::addColumn<QString>("answer");  // no, close, escape, add
        QTest::addColumn<QByteArray>("apn");
        QTest::newRow("no") << "no" << QByteArray("other.apn");
        // The apn differs from Alpha's only in letter case and still counts as unknown, so the
        // question is asked for this row as well.
        QTest::newRow("no, letter case differs") << "no" << QByteArray("Alpha.apn");
        QTest::newRow("yes, closed") << "close" << QByteArray("other.apn");
        QTest::newRow("yes, escape") << "escape" << QByteArray("other.apn");
        QTest::newRow("yes, added") << "add" << QByteArray("other.apn");
    }
    // Puts Alpha's user and password with another apn on the modem for SIM 1 and answers the
    // question as the row says. It then checks the list, opr.ini and the credentials sent by the
    // next write.
    void credentials_that_match_no_profile()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, apn);
        section_rig rig;
        QVERIFY(prepared(rig));
        QVERIFY(rig.connect());
        rig.sim->set_value("sim_user1", "alpha_u");
        rig.sim->set_value("sim_pwd1", "alpha_pw");
        rig.sim->set_value("sim_apn1", apn);
        // the list showed a profile before: the read must move it
        rig.w->ui->comboBox_operator_sim1->setCurrentIndex(2);

        QStringList messages;
        QStringList prefilled;
        // Each modal dialog that appears goes through this handler. A warning has its text
        // recorded and is answered yes unless the row is "no". The add-operator dialog has its
        // four fields recorded through later(), then either adds "Zeta", is closed with its
        // button, or is closed with Escape.
        modal_driver driver([&](QWidget *d) {
            if (auto *m = qobject_cast<warning_class *>(d)) {
                messages << message_text(m);
                answer_message(m, answer != "no");
            } else if (auto *o = qobject_cast<add_operator_class *>(d)) {
                // o is captured by value, while the lists and the answer are captured by reference
                // and outlive the read.
                later(o, [&, o] {
                    prefilled << o->ui->lineEdit_operator_add->text() << o->ui->lineEdit_user_add->text()
                              << o->ui->lineEdit_password_add->text() << o->ui->lineEdit_apn_add->text();
                    if (answer == "add") {
                        o->ui->lineEdit_operator_add->setText("Zeta");
                        o->ui->toolButton_operator_add->click();
                    } else if (answer == "close")
                        o->ui->toolButton_close_window->click();
                    else
                        QTest::keyClick(o, Qt::Key_Escape);
                });
            }
        });
        // The read is what brings up the question, so every dialog interaction happens inside this
        // call.
        QVERIFY(rig.read());
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages[0], QString("Add new operator: Do you want to add\nnew operator?"));
        auto *d = rig.w->add_operator_dialog;
        // Whatever the answer, the add dialog's flags are cleared and the overlay is hidden once
        // the read returns.
        QVERIFY(!d->profile_added && !d->add_for_sim1 && !d->add_for_sim2);
        QVERIFY(!rig.w->overlay->isVisible());
        // SIM 2 held "Without operator" on the modem: no question for it
        QCOMPARE(rig.w->ui->comboBox_operator_sim2->currentIndex(), 0);
        const pairs sent = sim_commands(rig.write_sequence());

        // After "add", the dialog was prefilled with an empty name and the modem's user, password
        // and apn. A second message confirms, and Zeta becomes list entry 6, directly after
        // entries 0 to 5.
        if (answer == "add") {
            QCOMPARE(prefilled, QStringList({"", "alpha_u", "alpha_pw", QString::fromLatin1(apn)}));
            QCOMPARE(messages.size(), 2);
            QCOMPARE(messages[1], QString("Add operator: The operator has been\nadded"));
            QCOMPARE(rig.w->ui->comboBox_operator_sim1->currentIndex(), 6);
            QCOMPARE(rig.w->ui->comboBox_operator_sim1->currentText(), QString("Zeta"));
            // The new profile is appended as the last line of opr.ini with the modem's
            // credentials.
            QVERIFY(read_bytes(rig.folder->path("/config/opr.ini"))
                        .endsWith("operator:Zeta;user:alpha_u;password:alpha_pw;apn:other.apn;\n"));
            // The next write sends the modem's own credentials for SIM 1 under the new profile.
            QCOMPARE(sent.mid(1, 3), (pairs{{"sim_apn1", "other.apn"}, {"sim_pwd1", "alpha_pw"},
                                            {"sim_user1", "alpha_u"}}));
            return;
        }
        // For every other answer there is only the question, the list falls back to index 0, a log
        // line names SIM 1, and opr.ini is byte for byte unchanged.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(rig.w->ui->comboBox_operator_sim1->currentIndex(), 0);
        QVERIFY(log_text(rig).contains("SIM 1: the credentials read match no operator profile"));
        QCOMPARE(read_bytes(rig.folder->path("/config/opr.ini")), test_profiles());
        // no credentials for SIM 1: the modem keeps its own
        QStringList keys;
        for (const auto &kv : sent)
            keys << kv.first;
        QVERIFY(!keys.contains("sim_apn1") && !keys.contains("sim_pwd1") && !keys.contains("sim_user1"));
        // With SIM 1 left out, SIM 2's placeholders directly follow sim_main.
        QCOMPARE(sent.mid(1, 3), without_operator(2));
        // The modem still holds the apn it had before the write.
        QCOMPARE(rig.sim->value("sim_apn1"), apn);
        // the user's own choice of "Without operator" is written
        emit rig.w->ui->comboBox_operator_sim1->activated(0);
        QCOMPARE(sim_commands(rig.write_sequence()).mid(1, 3), without_operator(1));
    }

    // Saves the SIM section to a settings file while offline, checks its records, then opens it
    // into a form with no question asked.
    void round_trip_through_a_file()
    {
        section_rig rig;
        QVERIFY(prepared(rig));
        rig.offline();
        auto *ui = rig.w->ui;
        ui->comboBox_operator_sim1->setCurrentIndex(2);  // Beta
        ui->radioButton_main_sim2->setChecked(true);
        ui->spinBox_main_sim_return_interval->setValue(5);
        ui->spinBox_sim_change_interval->setValue(6);
        set_on(ui->pushButton_roaming_sim1, true);
        set_on(ui->pushButton_roaming_sim2, true);
        ui->comboBox_change_sim_on_gpio->setCurrentIndex(1);
        set_on(ui->pushButton_not_change_pin1, true);
        ui->lineEdit_pin_sim1->setText("4321");
        // sim_user is set here to check that saving leaves the held credentials alone.
        rig.w->sim_user = "kept";
        const QString text = rig.save();
        // the SIM section leads the file; SIM 2 at "Without operator" has no
        // credential records, and no PIN is ever stored
        const pairs expected{{"sim_apn1", "beta.apn"}, {"sim_pwd1", "beta_pw"}, {"sim_user1", "no login"},
                             {"sim_roam1", "1"},       {"sim_roam2", "1"},     {"sim_main", "2"},
                             {"sim_rtn", "5"},         {"sim_chg", "6"},       {"sim_gpio", "1"}};
        // Only the first nine records are compared, because the other sections' records follow the
        // SIM section.
        QCOMPARE(section_rig::record_sequence(text).mid(0, 9), expected);
        // A record is a four-digit count, the command and "%%%OK^^^". Here 0020 matches the 20
        // characters of at$sim_apn1=beta.apn.
        QVERIFY(text.startsWith("0020at$sim_apn1=beta.apn%%%OK^^^"));
        QVERIFY(!text.contains("sim_pin") && !text.contains("4321"));
        // Unlike a write to the modem, which sends placeholders, the file gets no credential
        // records at all for SIM 2.
        QVERIFY(!text.contains("sim_apn2"));
        QCOMPARE(rig.w->sim_user, QString("kept"));

        // Every modal dialog counts as a question, and none may appear because Beta's stored
        // credentials match a profile.
        int questions = 0;
        modal_driver driver([&](QWidget *) { ++questions; });
        rig.offline();
        QVERIFY(rig.open());
        ui = rig.w->ui;
        QCOMPARE(questions, 0);
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 2);
        QCOMPARE(ui->comboBox_operator_sim2->currentIndex(), 0);
        QVERIFY(ui->radioButton_main_sim2->isChecked());
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), 5);
        QCOMPARE(ui->spinBox_sim_change_interval->value(), 6);
        QVERIFY(ui->pushButton_roaming_sim1->isChecked() && ui->pushButton_roaming_sim2->isChecked());
        QCOMPARE(ui->comboBox_change_sim_on_gpio->currentIndex(), 1);
        // SIM 2's empty credentials are the last applied
        QVERIFY(rig.w->sim_user.isEmpty() && rig.w->sim_apn.isEmpty());
    }

    // Each row is a file's command list and seven expected values in the order the column names.
    // Before opening, the form has SIM 1 at entry 5 and roaming 1 on, so rows show what the file
    // replaced.
    void appliers_odd_values_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("expect");  // main,list1,roam1,roam2,rtn,chg,gpio
        // A missing sim_gpio leaves its list without an item and nothing
        // kept: it is not sent.
        QTest::newRow("no records") << QStringList{} << "2,0,0,0,0,0,-1";
        // Only the exact text "1" selects SIM 1. "x" and "01" leave SIM 2 as main, the same as no
        // record.
        QTest::newRow("main 1") << QStringList{"at$sim_main=1"} << "1,0,0,0,0,0,-1";
        QTest::newRow("main x") << QStringList{"at$sim_main=x"} << "2,0,0,0,0,0,-1";
        QTest::newRow("main 01") << QStringList{"at$sim_main=01"} << "2,0,0,0,0,0,-1";
        // Roaming is on only for exactly "1", so "01" reads as off.
        QTest::newRow("roaming exactly 1") << QStringList{"at$sim_roam1=01", "at$sim_roam2=1"} << "2,0,0,1,0,0,-1";
        // Any roaming value other than "1", such as "2", also reads as off.
        QTest::newRow("roaming 2") << QStringList{"at$sim_roam1=2"} << "2,0,0,0,0,0,-1";
        // rtn 300 is clamped to the top of 255, and a chg that is no number gives 0.
        QTest::newRow("intervals clamped") << QStringList{"at$sim_rtn=300", "at$sim_chg=abc"} << "2,0,0,0,255,0,-1";
        // Values 0 to 3 pick a GPIO list entry; 9 leaves the list with no item.
        QTest::newRow("gpio 3") << QStringList{"at$sim_gpio=3"} << "2,0,0,0,0,0,3";
        QTest::newRow("gpio 9") << QStringList{"at$sim_gpio=9"} << "2,0,0,0,0,0,-1";
        // These three credentials match the profile at entry 4, so the list moves there.
        QTest::newRow("credentials of Delta and Echo")
            << QStringList{"at$sim_apn1=delta.apn", "at$sim_pwd1=d_pw", "at$sim_user1=d_u"} << "2,4,0,0,0,0,-1";
        // The placeholder triple selects entry 0, "Without operator", without asking anything.
        QTest::newRow("credentials of Without operator")
            << QStringList{"at$sim_apn1=no apn", "at$sim_pwd1=no password", "at$sim_user1=no login"}
            << "2,0,0,0,0,0,-1";
        // An apn with no user or password records matches Gamma, the profile whose credentials are
        // empty.
        QTest::newRow("empty user and password") << QStringList{"at$sim_apn1=gamma.apn"} << "2,3,0,0,0,0,-1";
    }
    // Starts from a form with non-factory SIM values, writes the row's commands as a framed file,
    // opens it, and compares the result with the row.
    void appliers_odd_values()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, expect);
        section_rig rig;
        QVERIFY(prepared(rig));
        rig.offline();
        auto *ui = rig.w->ui;
        ui->comboBox_operator_sim1->setCurrentIndex(5);
        set_on(ui->pushButton_roaming_sim1, true);
        set_on(ui->pushButton_not_change_pin1, true);
        ui->lineEdit_pin_sim1->setText("99");
        int questions = 0;
        // No row may bring up a dialog; in particular, unknown credentials are never asked about
        // here.
        modal_driver driver([&](QWidget *) { ++questions; });
        QVERIFY(rig.write_file(section_rig::framed_file(commands)));
        QVERIFY(rig.open());
        QCOMPARE(questions, 0);
        // expect is split into seven fields that line up with the column's documented order.
        const QStringList e = expect.split(',');
        QCOMPARE(ui->radioButton_main_sim1->isChecked(), e[0] == "1");
        QCOMPARE(ui->radioButton_main_sim2->isChecked(), e[0] == "2");
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), e[1].toInt());
        QCOMPARE(ui->pushButton_roaming_sim1->isChecked(), e[2] == "1");
        QCOMPARE(ui->pushButton_roaming_sim2->isChecked(), e[3] == "1");
        QCOMPARE(ui->spinBox_main_sim_return_interval->value(), e[4].toInt());
        QCOMPARE(ui->spinBox_sim_change_interval->value(), e[5].toInt());
        QCOMPARE(ui->comboBox_change_sim_on_gpio->currentIndex(), e[6].toInt());
        // the PIN is the user's, never a file's
        QVERIFY(ui->pushButton_not_change_pin1->isChecked());
        QCOMPARE(ui->lineEdit_pin_sim1->text(), QString("99"));
    }

    // When the modem fails one of SIM 1's credential keys, the read fails without a question and
    // the list keeps entry 4. The log says the credentials were incomplete.
    void unanswered_credentials_leave_the_list()
    {
        section_rig rig;
        QVERIFY(prepared(rig));
        QVERIFY(rig.connect());
        rig.w->ui->comboBox_operator_sim1->setCurrentIndex(4);
        // Only sim_pwd1 answers with an error, while apn and user still arrive.
        rig.sim->options().faults.insert("sim_pwd1", kvl_fault::error);
        int questions = 0;
        modal_driver driver([&](QWidget *) { ++questions; });
        QVERIFY(!rig.read());
        QCOMPARE(questions, 0);
        QCOMPARE(rig.w->ui->comboBox_operator_sim1->currentIndex(), 4);
        QVERIFY(log_text(rig).contains("SIM 1: credentials incomplete"));
    }

    // take_snapshot fixes the reference state and marked() reports whether the window shows the
    // change mark.
    void change_mark_follows_edits()
    {
        section_rig rig;
        QVERIFY(prepared(rig));
        QVERIFY(rig.connect());
        QVERIFY(rig.read());
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        auto *ui = rig.w->ui;
        ui->comboBox_operator_sim2->setCurrentIndex(2);
        QVERIFY(rig.marked());
        // Going back to the snapshot's value clears the mark again; it is not sticky.
        ui->comboBox_operator_sim2->setCurrentIndex(0);
        QVERIFY(!rig.marked());
        // a PIN counts only while its toggle is on
        ui->lineEdit_pin_sim1->setText("12");
        // setText and setChecked are followed by an explicit check_settings_changed call, while
        // the toggle's click() is relied on to update the mark by itself.
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
        // Turning the toggle on makes the PIN "12" typed earlier count, which sets the mark.
        ui->pushButton_not_change_pin1->click();
        QVERIFY(rig.marked());
        ui->pushButton_not_change_pin1->click();
        QVERIFY(!rig.marked());
        // The main-SIM radio buttons count too, and going back to SIM 1 clears the mark.
        ui->radioButton_main_sim2->setChecked(true);
        rig.w->check_settings_changed();
        QVERIFY(rig.marked());
        ui->radioButton_main_sim1->setChecked(true);
        rig.w->check_settings_changed();
        QVERIFY(!rig.marked());
    }
};

// QTEST_MAIN creates the application object that the windows and widgets under test need.
QTEST_MAIN(tst_sim_section)
#include "tst_sim_section.moc"
