// The client connections and the server section through the simulated
// modem: the set commands, a read back, the access settings the modem
// reports, and the change mark.
#include "connections_fixture.h"
#include "section_rig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

using m = connection_mode;

namespace {

enum class access_steps {
    another_modem,
    typed_then_another_modem,
    raised_by_hand,
    raised_by_file,
    lowered,
    round_trip,
    unanswered_left,
    unanswered_edited,
    edited_before_unanswered_read,
    answered_again,
    retyped,
    retyped_cancelled,
    check_switched_back,
    count_unanswered,
    refused,
    touched_before_unanswered_read,
    touch_ends_with_a_write,
    touch_ends_with_a_read,
    note_ends_with_its_write,
};

constexpr int by_ip = 1;
constexpr int by_password = 2;

// The modem key of an access line under an identification.
QByteArray line_key(int identifier, int line)
{
    return (identifier == by_ip ? "srv_rcip" : "srv_rcpwd") + QByteArray::number(line);
}

// A modem that identifies clients by IP address or by password, with
// `servers` connections serving (no client connection) and these values
// on the lines of that identification.
void identify(kvl_sim &sim, int identifier, int servers, const QStringList &values)
{
    sim.set_value("srv_ident", QByteArray::number(identifier));
    sim.set_value("srv_rccnt", QByteArray::number(servers));
    for (int n = 1; n <= 5; ++n) {
        sim.set_value("clnt_set" + QByteArray::number(n), "0,0,0,0");
        sim.set_value(line_key(identifier, n), values.value(n - 1).toUtf8());
    }
}

QStringList stored_lines(const kvl_sim &sim, int identifier)
{
    QStringList out;
    for (int n = 1; n <= 5; ++n)
        out << QString::fromUtf8(sim.value(line_key(identifier, n)));
    return out;
}

// A line's address or password typed with its check switched on, as the
// dialog stores it.
void type_line(access_settings &a, int identifier, int line, const QString &text)
{
    const size_t i = size_t(line - 1);
    (identifier == by_ip ? a.ip_address[i] : a.password[i]) = text;
    (identifier == by_ip ? a.ip_enabled[i] : a.password_enabled[i]) = true;
    a.restore_values();
}

// The access lines as the form shows them: the identification, the
// connections that serve and, on each line they offer, the check of the
// identification and the address or password while it is on. Lines in
// `skip` are left out.
QString shown_access(MainWindow &w, const QString &skip = QString())
{
    const access_settings &a = access_dialog(w);
    const bool password = a.identifier_index.is(by_password);
    QStringList out{QStringLiteral("identifier %1, %2 serving")
                        .arg(choice_snapshot_text(a.identifier_index))
                        .arg(w.enabled_connections)};
    for (int line = 1; line <= w.enabled_connections; ++line) {
        if (skip.contains(QString::number(line)))
            continue;
        const size_t i = size_t(line - 1);
        const bool on = a.is_identifier_enabled(password, line) && (password ? a.password_enabled[i] : a.ip_enabled[i]);
        out << QStringLiteral("line %1: %2")
                   .arg(line)
                   .arg(on ? (password ? a.password[i] : a.ip_address[i]) : QStringLiteral("no check"));
    }
    return out.join(QStringLiteral("; "));
}

// The modem unplugged and another one (its own identity, these passwords)
// found in its place, without a read.
bool plug_another_modem(section_rig &rig, int servers, const QStringList &passwords)
{
    rig.sim->unplug();
    tick(*rig.w);
    if (rig.w->connected)
        return false;
    kvl_sim_options o = sim_modems::options(QStringLiteral("COM8"));
    o.imei = "861234567890999";
    rig.sim = rig.modems->add(o);
    if (!rig.sim)
        return false;
    identify(*rig.sim, by_password, servers, passwords);
    return tick_until_logged_in(*rig.w) && rig.w->ui->lineEdit_imei->text() == QLatin1String("861234567890999");
}

} // namespace

class tst_connections_modem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void round_trip_through_the_modem()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        fill(*rig.w);
        // the single-port page, where the common interface RS232 is chosen
        set_on(rig.w->ui->checkBox_parallel_mode, false);
        QCOMPARE(rig.w->ui->lineEdit_server_clients_enabled->text(), QString("2"));
        const auto sequence = rig.write_sequence();
        const auto sent = section_rig::as_map(sequence);
        QCOMPARE(sent.value("clnt_ipp1"), QString("srv1.example.com,7001"));
        QCOMPARE(sent.value("clnt_rsv1"), QString("10.0.0.2,7002"));
        QCOMPARE(sent.value("clnt_set1"), QString("1,1,1,1"));
        QCOMPARE(sent.value("clnt_prtcl1"), QString("2"));
        // a server connection is no client; its keys still go out
        QCOMPARE(sent.value("clnt_set2"), QString("0,0,1,1"));
        QCOMPARE(sent.value("clnt_ipp2"), QString("two.example,2002"));
        // reserve off: its address goes out all the same
        QCOMPARE(sent.value("clnt_rsv4"), QString("r4,44"));
        QCOMPARE(sent.value("clnt_set4"), QString("0,1,0,0"));
        // an empty host; no encapsulation without a protocol
        QCOMPARE(sent.value("clnt_ipp5"), QString(",5000"));
        QCOMPARE(sent.value("clnt_set5"), QString("1,0,1,0"));
        QCOMPARE(sent.value("srv_rccnt"), QString("2"));
        QCOMPARE(sent.value("srv_port"), QString("6123"));
        QCOMPARE(sent.value("srv_ident"), QString("1"));
        QCOMPARE(sent.value("srv_ipsms"), QString("7"));
        QCOMPARE(sent.value("srv_intf0"), QString("1"));
        QCOMPARE(sent.value("srv_intf3"), QString("1"));
        QCOMPARE(sent.value("srv_rcip1"), QString("192.168.1.10"));
        // line 2 has an address but its check is off
        QCOMPARE(sent.value("srv_rcip2"), QString("0.0.0.0"));
        QCOMPARE(sent.value("srv_rcip3"), QString("172.16.0.3"));
        QVERIFY(!sent.contains("srv_rcpwd1"));

        // the groups' order: clients 1 to 5 by four keys, then the server
        QStringList order;
        for (int n = 1; n <= 5; ++n)
            order << QString("clnt_ipp%1").arg(n) << QString("clnt_rsv%1").arg(n) << QString("clnt_set%1").arg(n)
                  << QString("clnt_prtcl%1").arg(n);
        order << "srv_rccnt" << "srv_port" << "srv_ident" << "srv_ipsms" << "srv_intf0";
        for (int n = 1; n <= 5; ++n)
            order << QString("srv_intf%1").arg(n) << QString("srv_rcip%1").arg(n);
        const QStringList keys = section_rig::keys_of(sequence);
        const int first = keys.indexOf("clnt_ipp1");
        QVERIFY(first >= 0);
        QCOMPARE(keys.mid(first, order.size()), order);

        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        MainWindow &w = *rig.w;
        QCOMPARE(connection_states(w), QString("css-c"));
        QCOMPARE(w.enabled_connections, 2);
        QCOMPARE(w.ui->lineEdit_server_clients_enabled->text(), QString("2"));
        QVERIFY(w.ui->spinBox_server_port->isEnabled());
        compare_clients(w, {{"srv1.example.com", 7001, "10.0.0.2", 7002, true, 1, 2, true},
                            {"two.example", 2002, "r2.example", 2003, true, 0, 1, true},
                            {"three.example", 3003, "", 0, false, 0, 1, false},
                            {"h4", 4, "r4", 44, false, 1, 1, false},
                            // the modem was sent no encapsulation
                            {"", 5000, "r5.example", 5005, true, 0, 0, false}});
        QCOMPARE(w.ui->spinBox_server_port->value(), 6123);
        QCOMPARE(w.ui->comboBox_phone_group_server->currentIndex(), 7);
        QCOMPARE(w.ui->comboBox_server_interface_all->currentIndex(), 1);
        access_settings &a = access_dialog(w);
        QCOMPARE(a.identifier_index, 1);
        QCOMPARE(a.interface_index, (std::array<list_choice, 5>{1, 0, 1, 0, 1}));
        QCOMPARE(a.ip_enabled, (std::array<bool, 5>{true, false, true, false, false}));
        QCOMPARE(a.ip_address[0], QString("192.168.1.10"));
        QCOMPARE(a.ip_address[1], QString("0.0.0.0"));
        // the widgets show the members, and a line's check locks the common list
        QVERIFY(a.is_identifier_enabled(false, 1));
        QCOMPARE(a.ui->lineEdit_ip_identifier_3->text(), QString("172.16.0.3"));
        QVERIFY(!common_interface_free(w));
        QCOMPARE(client_dialog(w, 1).ui->lineEdit_client_main_ip->text(), QString("srv1.example.com"));
    }

    void line_passwords_are_written_and_never_shown()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        set_connection(w, 1, m::server);
        access_settings &a = access_dialog(w);
        a.identifier_index = 2;
        a.password_enabled = {true, false, false, false, false};
        a.password = {"s3cret-1", "other-2", "", "", ""};
        a.ip_enabled = {true, false, false, false, false};
        a.ip_address = {"1.1.1.1", "", "", "", ""};
        a.restore_values();
        const auto sent = section_rig::as_map(rig.write_sequence());
        QCOMPARE(sent.value("srv_ident"), QString("2"));
        QCOMPARE(sent.value("srv_rcpwd1"), QString("s3cret-1"));
        // a line without its check: no password
        QVERIFY(sent.contains("srv_rcpwd2"));
        QVERIFY(sent.value("srv_rcpwd2").isEmpty());
        QVERIFY(!sent.contains("srv_rcip1"));
        for (const QString &line : w.ui->textEdit_logs->toPlainText().split('\n'))
            QVERIFY2(!line.contains("s3cret") && !line.contains("other-2"), qPrintable(line));

        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        access_settings &b = access_dialog(*rig.w);
        QCOMPARE(b.identifier_index, 2);
        QCOMPARE(b.password[0], QString("s3cret-1"));
        QVERIFY(b.password_enabled[0]);
        QVERIFY(b.password[1].isEmpty());
        QVERIFY(!b.password_enabled[1]);
        QCOMPARE(b.ui->lineEdit_password_identifier_1->text(), QString("s3cret-1"));
        QVERIFY(b.is_identifier_enabled(true, 1));
        for (const QString &line : rig.w->ui->textEdit_logs->toPlainText().split('\n'))
            QVERIFY2(!line.contains("s3cret"), qPrintable(line));
    }

    // After a write a fresh read of the modem shows every access line as
    // the form showed it, its check and its address or password; a line
    // the form does not know (its query or the server count unanswered,
    // or its value refused, and nobody edited it since) keeps the modem's
    // value, and the write's message names it with the reason. A user's
    // touch lasts until the modem takes or gives the line; a held-back
    // note, only for its own write. Another modem gets what the form
    // shows, not what the first modem had. With no server connection no
    // line is written, so a plain round trip changes no line whatever the
    // count.
    void access_lines_after_a_write_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("servers");         // the modem's at the first read
        QTest::addColumn<QStringList>("values");  // the modem's lines at the first read
        QTest::addColumn<QStringList>("stored");  // the modem's lines after the write
        QTest::addColumn<QString>("sent");        // the lines the write sent
        QTest::addColumn<QString>("held");        // the message's lines after the success
        const QStringList none{"", "", "", "", ""};
        const QStringList p{"p1", "p2", "p3", "", ""};
        const QStringList p5{"p1", "p2", "p3", "p4", "p5"};
        const QStringList ip{"10.0.0.1", "10.0.0.2", "10.0.0.3", "0.0.0.0", "0.0.0.0"};
        const QStringList no_ip{"0.0.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0"};
        const auto row = [](const char *name, int identifier, access_steps steps, int servers,
                            const QStringList &values, const QStringList &stored, const QString &sent,
                            const QString &held = QString()) {
            QTest::newRow(name) << identifier << int(steps) << servers << values << stored << sent << held;
        };
        using s = access_steps;
        row("another_modem", by_password, s::another_modem, 1, {"a1", "", "", "", ""}, {"a1", "", "", "", ""},
            "12345");
        row("typed_written_another_modem", by_password, s::typed_then_another_modem, 1, none,
            {"t1", "", "", "", ""}, "12345");
        // the count rule showed every check off: the form's lines go out
        row("count_raised_by_hand", by_password, s::raised_by_hand, 0, p5, none, "12345");
        row("count_raised_by_a_file", by_password, s::raised_by_file, 0, p5, none, "12345");
        row("count_lowered_to_0", by_password, s::lowered, 3, p, p, "");
        row("round_trip_count_0", by_password, s::round_trip, 0, p5, p5, "");
        row("round_trip_count_3", by_password, s::round_trip, 3, p, p, "12345");
        row("unanswered_line_left_alone", by_password, s::unanswered_left, 2, p, p, "1345",
            "Not sent, no value read:\nat$srv_rcpwd2");
        row("unanswered_line_edited", by_password, s::unanswered_edited, 2, p, {"p1", "e2", "p3", "", ""}, "12345");
        row("edited_before_unanswered_read", by_password, s::edited_before_unanswered_read, 2, p,
            {"p1", "e2", "p3", "", ""}, "12345");
        row("answered_again", by_password, s::answered_again, 2, {"p1", "", "p3", "", ""},
            {"p1", "", "p3", "", ""}, "12345");
        row("retyped", by_password, s::retyped, 2, p, p, "12345");
        row("retyped_cancelled", by_password, s::retyped_cancelled, 2, p, {"p1", "x2", "p3", "", ""}, "1345",
            "Not sent, no value read:\nat$srv_rcpwd2");
        row("touched_before_unanswered_read", by_password, s::touched_before_unanswered_read, 2, p, p, "12345");
        row("touch_ends_with_a_write", by_password, s::touch_ends_with_a_write, 2, p, {"p1", "x2", "p3", "", ""},
            "1345", "Not sent, no value read:\nat$srv_rcpwd2");
        row("touch_ends_with_a_read", by_password, s::touch_ends_with_a_read, 2, p, {"p1", "x2", "p3", "", ""},
            "1345", "Not sent, no value read:\nat$srv_rcpwd2");
        row("note_ends_with_its_write", by_password, s::note_ends_with_its_write, 2, p, p, "12345");
        row("refused_password", by_password, s::refused, 2, {"p1", "p%2", "p3", "", ""},
            {"p1", "p%2", "p3", "", ""}, "1345", "Not sent, value read refused:\nat$srv_rcpwd2");
        row("count_unanswered", by_password, s::count_unanswered, 2, p, {"q1", "q2", "q3", "", ""}, "",
            "Not sent, server count not read:\nat$srv_rcpwd1\nat$srv_rcpwd2\nat$srv_rcpwd3\nand 2 more");
        row("ip_round_trip_count_0", by_ip, s::round_trip, 0, ip, ip, "");
        row("ip_round_trip_count_2", by_ip, s::round_trip, 2, ip, ip, "12345");
        row("ip_count_lowered_to_0", by_ip, s::lowered, 3, ip, ip, "");
        row("ip_count_raised_by_hand", by_ip, s::raised_by_hand, 0, ip, no_ip, "12345");
        row("ip_unanswered_line_left_alone", by_ip, s::unanswered_left, 2, ip, ip, "1345",
            "Not sent, no value read:\nat$srv_rcip2");
        row("ip_check_switched_back", by_ip, s::check_switched_back, 2, ip, ip, "12345");
        row("ip_retyped", by_ip, s::retyped, 2, ip, ip, "12345");
        row("ip_refused_address", by_ip, s::refused, 2, {"10.0.0.1", "10.0.0.2 x", "10.0.0.3", "0.0.0.0", "0.0.0.0"},
            {"10.0.0.1", "10.0.0.2 x", "10.0.0.3", "0.0.0.0", "0.0.0.0"}, "1345",
            "Not sent, value read refused:\nat$srv_rcip2");
        row("ip_count_unanswered", by_ip, s::count_unanswered, 2, ip,
            {"10.1.1.1", "10.1.1.2", "10.1.1.3", "0.0.0.0", "0.0.0.0"}, "",
            "Not sent, server count not read:\nat$srv_rcip1\nat$srv_rcip2\nat$srv_rcip3\nand 2 more");
    }
    void access_lines_after_a_write()
    {
        QFETCH(int, identifier);
        QFETCH(int, steps);
        QFETCH(int, servers);
        QFETCH(QStringList, values);
        QFETCH(QStringList, stored);
        QFETCH(QString, sent);
        QFETCH(QString, held);
        const auto step = access_steps(steps);
        const bool ip = identifier == by_ip;
        section_rig rig;
        QVERIFY(rig.connect());
        identify(*rig.sim, identifier, servers, values);
        if (step == access_steps::unanswered_left || step == access_steps::unanswered_edited
            || step == access_steps::answered_again || step == access_steps::note_ends_with_its_write)
            rig.sim->options().faults.insert(line_key(identifier, 2), kvl_fault::error);
        rig.read();
        rig.sim->options().faults.clear();
        MainWindow &w = *rig.w;
        access_settings &a = access_dialog(w);
        // A second read of a modem whose lines someone else changed, with a
        // query of `unanswered` going unanswered.
        const auto read_changed = [&](const QByteArray &unanswered, const QStringList &lines) {
            for (int n = 1; n <= 5; ++n)
                rig.sim->set_value(line_key(identifier, n), lines.value(n - 1).toUtf8());
            rig.sim->options().faults.insert(unanswered, kvl_fault::error);
            rig.read();
            rig.sim->options().faults.clear();
        };
        // Line 2 typed into in the access dialog, its text as the modem's
        // first read gave it, then saved (or cancelled).
        const auto retype_line_2 = [&](bool save) {
            run_dialog<access_settings>(w.ui->pushButton_access_settigns, [&](access_settings &d) {
                QLineEdit *field = ip ? d.ui->lineEdit_ip_identifier_2 : d.ui->lineEdit_password_identifier_2;
                QVERIFY(field->isEnabled());
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
                QTest::keyClicks(field, values.at(1));
                QCOMPARE(field->text(), values.at(1));
                (save ? d.ui->toolButton_access_settings_save : d.ui->toolButton_access_settings_cancel)->click();
            });
        };
        QStringList changed = values;

        QString unknown;  // the lines held back
        switch (step) {
        case access_steps::another_modem:
            QVERIFY(plug_another_modem(rig, 1, {"", "b2", "", "", ""}));
            break;
        case access_steps::typed_then_another_modem:
            type_line(a, identifier, 1, "t1");
            rig.write();
            QCOMPARE(stored_lines(*rig.sim, identifier), QStringList({"t1", "", "", "", ""}));
            QVERIFY(plug_another_modem(rig, 1, {"b1", "", "", "", ""}));
            break;
        case access_steps::raised_by_hand:
            set_connection(w, 1, m::server);
            set_connection(w, 2, m::server);
            break;
        case access_steps::raised_by_file: {
            QStringList records;
            for (const auto &kv : section_rig::record_sequence(rig.save())) {
                QString v = kv.second;
                if (kv.first == "srv_rccnt")
                    v = "2";
                else if (kv.first.startsWith("clnt_set"))
                    v = "0,0,0,0";
                records << "at$" + kv.first + "=" + v;
            }
            QVERIFY(rig.write_file(section_rig::framed_file(records)));
            QVERIFY(rig.open());
            QCOMPARE(connection_states(w), QString("ss---"));
            break;
        }
        case access_steps::lowered:
            QVERIFY(ip ? a.ip_enabled[0] && a.ip_enabled[2] : a.password_enabled[0] && a.password_enabled[2]);
            for (int n = 1; n <= 3; ++n)
                set_connection(w, n, m::off);
            break;
        case access_steps::round_trip:
            break;
        case access_steps::unanswered_left:
            unknown = "2";
            break;
        case access_steps::unanswered_edited:
            type_line(a, identifier, 2, "e2");
            break;
        case access_steps::edited_before_unanswered_read:
            type_line(a, identifier, 2, "e2");
            read_changed(line_key(identifier, 2), values);
            QCOMPARE(a.password[1], QString("e2"));
            break;
        case access_steps::answered_again:
            rig.read();
            // changed behind the form: only a write of line 2 puts it back
            rig.sim->set_value(line_key(identifier, 2), "z2");
            break;
        case access_steps::retyped:
        case access_steps::retyped_cancelled:
            changed[1] = ip ? "10.9.9.9" : "x2";
            read_changed(line_key(identifier, 2), changed);
            retype_line_2(step == access_steps::retyped);
            if (step == access_steps::retyped_cancelled) {
                // opened again and saved, line 2 untouched: still no edit
                run_dialog<access_settings>(w.ui->pushButton_access_settigns, [](access_settings &d) {
                    d.ui->toolButton_access_settings_save->click();
                });
                unknown = "2";
            }
            break;
        case access_steps::check_switched_back:
            changed[1] = "10.9.9.9";
            read_changed(line_key(identifier, 2), changed);
            run_dialog<access_settings>(w.ui->pushButton_access_settigns, [](access_settings &d) {
                d.ui->checkBox_enable_ip_2->click();
                d.ui->checkBox_enable_ip_2->click();
                QVERIFY(d.ui->checkBox_enable_ip_2->isChecked());
                d.ui->toolButton_access_settings_save->click();
            });
            break;
        case access_steps::count_unanswered: {
            changed = stored;
            const QString before = shown_access(w);
            read_changed("srv_rccnt", changed);
            // each line stays as it was, its text and its check together
            QCOMPARE(shown_access(w), before);
            unknown = "12345";
            break;
        }
        case access_steps::refused:
            unknown = "2";
            break;
        case access_steps::touched_before_unanswered_read:
            // the touch outlives a read that cannot answer the line
            retype_line_2(true);
            changed[1] = "x2";
            read_changed(line_key(identifier, 2), changed);
            break;
        case access_steps::touch_ends_with_a_write:
        case access_steps::touch_ends_with_a_read:
            // a touch lasts until the modem takes or gives the line
            retype_line_2(true);
            if (step == access_steps::touch_ends_with_a_write)
                rig.write();
            else
                rig.read();
            QCOMPARE(stored_lines(*rig.sim, identifier), values);
            changed[1] = "x2";
            read_changed(line_key(identifier, 2), changed);
            unknown = "2";
            break;
        case access_steps::note_ends_with_its_write:
            // the note is said by the write that held the line back ...
            w.ui->comboBox_operator_sim1->setCurrentIndex(1);  // no operator question
            QCOMPARE(rig.write_by_button(),
                     QString("Settings were successfully written\nNot sent, no value read:\nat$srv_rcpwd2"));
            // ... and by no later one once a read answered the line
            rig.read();
            break;
        }

        const QString form = shown_access(w, unknown);
        w.ui->comboBox_operator_sim1->setCurrentIndex(1);  // no operator question
        rig.sim->clear_transcript();
        const QString shown = rig.write_by_button();
        const QMap<QString, QString> received = section_rig::as_map(rig.received_sequence());
        QString success = "Settings were successfully written";
        QCOMPARE(shown, held.isEmpty() ? success : success + "\n" + held);
        QCOMPARE(received.value("srv_rccnt"), QString::number(w.enabled_connections));
        QCOMPARE(stored_lines(*rig.sim, identifier), stored);
        QString written;
        for (int n = 1; n <= 5; ++n)
            if (received.contains(QString::fromLatin1(line_key(identifier, n))))
                written += QString::number(n);
        QCOMPARE(written, sent);
        // the other identification's lines are never sent
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!received.contains(QString::fromLatin1(line_key(ip ? by_password : by_ip, n))));
        const QString log = w.ui->textEdit_logs->toPlainText();
        const QString why = step == access_steps::count_unanswered ? "the last read got no value for at$srv_rccnt"
            : step == access_steps::refused                        ? "the last read refused its value"
                                                                   : "the last read got no value for it";
        for (const QChar n : unknown) {
            const QString said =
                "at$" + QString::fromLatin1(line_key(identifier, n.digitValue())) + " not sent: " + why;
            QVERIFY2(log.contains(said), qPrintable(said));
        }

        // A fresh window reads what the form showed.
        QVERIFY(rig.reconnect());
        QVERIFY(rig.read());
        QCOMPARE(shown_access(*rig.w, unknown), form);
    }

    void identification_decides_the_line_keys_data()
    {
        QTest::addColumn<int>("identifier");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("without") << 0 << QStringList{"srv_intf1", "srv_intf5"}
                                 << QStringList{"srv_rcip1", "srv_rcpwd1", "srv_rcip5", "srv_rcpwd5"};
        // no connection serves: no line can check anything, none is written
        QTest::newRow("IP") << 1 << QStringList{"srv_intf1", "srv_intf5"}
                            << QStringList{"srv_rcip1", "srv_rcip5", "srv_rcpwd1", "srv_rcpwd5"};
        QTest::newRow("password") << 2 << QStringList{"srv_intf1", "srv_intf5"}
                                  << QStringList{"srv_rcip1", "srv_rcip5", "srv_rcpwd1", "srv_rcpwd5"};
    }
    void identification_decides_the_line_keys()
    {
        QFETCH(int, identifier);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        section_rig rig;
        QVERIFY(rig.connect());
        // no connection in server mode: the server keys go out all the same
        access_dialog(*rig.w).identifier_index = identifier;
        access_dialog(*rig.w).restore_values();
        const auto sent = section_rig::as_map(rig.write_sequence());
        QCOMPARE(sent.value("srv_rccnt"), QString("0"));
        QVERIFY(sent.contains("srv_port"));
        for (const QString &k : present)
            QVERIFY2(sent.contains(k), qPrintable(k));
        for (const QString &k : absent)
            QVERIFY2(!sent.contains(k), qPrintable(k));
        // the common interface is the one the page shows: in parallel mode
        // (the start state) its one choice, "RS485+RS232"
        QVERIFY(rig.w->ui->checkBox_parallel_mode->isChecked());
        QCOMPARE(sent.value("srv_intf0"), QString("2"));
    }

    void read_switches_off_exactly_the_connections_that_are_on()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        set_connection(w, 2, m::client);
        set_connection(w, 4, m::server);
        QList<QSignalSpy *> spies;
        for (QPushButton *b : w.ui->checkBox_connections_connection)
            spies << new QSignalSpy(b, &QPushButton::clicked);
        QVERIFY(rig.read());
        const QVector<int> clicks{spies[0]->count(), spies[1]->count(), spies[2]->count(), spies[3]->count(),
                                  spies[4]->count()};
        qDeleteAll(spies);
        // the modem has every connection off: nothing is switched on again
        QCOMPARE(clicks, (QVector<int>{0, 1, 0, 1, 0}));
        QCOMPARE(connection_states(w), QString("-----"));
        QCOMPARE(w.enabled_connections, 0);
        QCOMPARE(w.ui->lineEdit_server_clients_enabled->text(), QString("0"));
        QVERIFY(!w.ui->pushButton_access_settigns->isEnabled());
    }

    void access_settings_from_the_modem_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("checks");  // lines' checks follow their values
        QTest::newRow("three servers, three clients") << QByteArray("3") << "ccc--" << true;
        QTest::newRow("one server") << QByteArray("1") << "cccs-" << true;
        QTest::newRow("no server") << QByteArray("0") << "ccc--" << false;
    }
    void access_settings_from_the_modem()
    {
        QFETCH(QByteArray, count);
        QFETCH(QString, states);
        QFETCH(bool, checks);
        section_rig rig;
        for (const char *k : {"clnt_set1", "clnt_set2", "clnt_set3"})
            rig.sim->set_value(k, "1,0,0,0");
        rig.sim->set_value("srv_rccnt", count);
        rig.sim->set_value("srv_ident", "2");
        rig.sim->set_value("srv_intf3", "1");
        rig.sim->set_value("srv_intf4", "7");
        rig.sim->set_value("srv_rcip1", "1.2.3.4");
        rig.sim->set_value("srv_rcip2", "0.0.0.0");
        rig.sim->set_value("srv_rcip3", "bad;host");
        rig.sim->set_value("srv_rcpwd1", "pw1");
        rig.sim->set_value("srv_rcpwd4", "p%w%x");
        QVERIFY(rig.connect());
        access_dialog(*rig.w).ip_address[2] = "kept.example";
        access_dialog(*rig.w).password[3] = "kept";
        if (count == "3")
            QTest::ignoreMessage(QtDebugMsg, "server > 5 - clients");
        QVERIFY(rig.read());
        MainWindow &w = *rig.w;
        QCOMPARE(connection_states(w), states);
        QCOMPARE(w.enabled_connections, recount(w));
        const access_settings &a = access_dialog(w);
        QCOMPARE(a.identifier_index, 2);
        QCOMPARE(a.interface_index[2], 1);
        QCOMPARE(a.interface_index[3], 7);
        QCOMPARE(a.ui->comboBox_server_interface_4->currentIndex(), -1);
        QCOMPARE(a.ip_address[0], QString("1.2.3.4"));
        QCOMPARE(a.ip_enabled[0], checks);
        QCOMPARE(a.ip_address[1], QString("0.0.0.0"));
        QVERIFY(!a.ip_enabled[1]);
        QCOMPARE(a.password[0], QString("pw1"));
        QCOMPARE(a.password_enabled[0], checks);
        // values the modem must not be sent back as they stand are kept out
        QCOMPARE(a.ip_address[2], QString("kept.example"));
        QCOMPARE(a.password[3], QString("kept"));
        const QString log = w.ui->textEdit_logs->toPlainText();
        QVERIFY(log.contains("at$srv_rcip3 \"bad;host\""));
        QVERIFY(log.contains("at$srv_intf4 \"7\" is not in the list"));
        QVERIFY(!log.contains("p%w"));
        // identification by password with a line's check on locks the common list
        QCOMPARE(common_interface_free(w), !checks);
    }

    void unanswered_keys_leave_the_stores()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        put(client_dialog(w, 2), {"keep.example", 1234, "r.example", 4321, false, 1, 2, false});
        access_settings &a = access_dialog(w);
        a.identifier_index = 1;
        a.ip_enabled = {true, false, false, false, false};
        a.ip_address = {"9.9.9.9", "", "", "", ""};
        a.restore_values();
        for (const char *k : {"clnt_ipp2", "clnt_prtcl2", "srv_rccnt", "srv_ident", "srv_rcip1"})
            rig.sim->options().faults.insert(k, kvl_fault::error);
        QVERIFY(!rig.read());
        const client_values d2 = taken(client_dialog(w, 2));
        QCOMPARE(d2.main_host, QString("keep.example"));
        QCOMPARE(d2.main_port, 1234);
        QCOMPARE(d2.protocol, 2);
        // the others came: the modem's factory values
        QCOMPARE(d2.reserve_host, QString("0.0.0.0"));
        QCOMPARE(d2.reserve, false);
        QCOMPARE(a.identifier_index, 1);
        QCOMPARE(a.ip_address[0], QString("9.9.9.9"));
        QVERIFY(a.ip_enabled[0]);
        QCOMPARE(connection_states(w), QString("-----"));
    }

    void change_mark_follows_the_connections_and_dialogs()
    {
        section_rig rig;
        QVERIFY(rig.connect());
        MainWindow &w = *rig.w;
        fill(w);
        rig.take_snapshot();
        QVERIFY(!rig.marked());
        // the snapshot holds a password line only as its digest
        access_dialog(w).password[0] = "hidden-pw";
        rig.take_snapshot();
        const QString snapshot = section_rig::file_text(rig.folder->path("/config/set_file.ini"));
        QVERIFY(!snapshot.contains("hidden-pw"));
        QCOMPARE(QSettings(rig.folder->path("/config/set_file.ini"), QSettings::IniFormat)
                     .value("srv_pwd_ident1")
                     .toString()
                     .size(),
                 64);
        QVERIFY(snapshot.contains("clnt_ip1=srv1.example.com"));

        set_connection(w, 4, m::client);
        QVERIFY(rig.marked());
        set_connection(w, 4, m::off);
        QVERIFY(!rig.marked());
        set_connection(w, 2, m::client);
        QVERIFY(rig.marked());
        set_connection(w, 2, m::server);
        QVERIFY(!rig.marked());

        client_settings &d3 = client_dialog(w, 3);
        // the reserve address counts only while it is switched on
        d3.reserve_host = "changed.example";
        w.check_settings_changed();
        QVERIFY(!rig.marked());
        d3.reserve_enabled = true;
        w.check_settings_changed();
        QVERIFY(rig.marked());
        d3.reserve_enabled = false;
        d3.main_port = 1;
        w.check_settings_changed();
        QVERIFY(rig.marked());
        d3.main_port = 3003;
        w.check_settings_changed();
        QVERIFY(!rig.marked());

        access_settings &a = access_dialog(w);
        a.password[0] = "other-pw";
        w.check_settings_changed();
        QVERIFY(!rig.marked());  // line 1's password check is off
        a.password_enabled[0] = true;
        w.check_settings_changed();
        QVERIFY(rig.marked());
        a.password[0] = "hidden-pw";
        w.check_settings_changed();
        QVERIFY(rig.marked());  // the check itself changed
        a.password_enabled[0] = false;
        a.ip_address[1] = "7.7.7.7";  // its check is off
        w.check_settings_changed();
        QVERIFY(!rig.marked());
        w.ui->comboBox_server_interface_all->setCurrentIndex(0);
        w.check_settings_changed();
        QVERIFY(rig.marked());
    }

};

QTEST_MAIN(tst_connections_modem)
#include "tst_connections_modem.moc"
