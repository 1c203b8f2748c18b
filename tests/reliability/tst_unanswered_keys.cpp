// A key the modem answers without a value (ERROR, or a bare OK) changes
// nothing: not its own widgets, and not what is derived from it (the
// connection switches, their rows, the server count, the dialogs' stores).
// Over every query of the read batch, one key at a time: a form that a
// normal read filled with values unlike the fresh form's, read again with
// that one key unanswered, is the same form, and the key is named among
// the failed commands.
#include "batch_result.h"
#include "form_state.h"
#include "section_rig.h"

#include <QPushButton>
#include <QSet>

#include <QtTest>

namespace {

constexpr int slices = 8;

} // namespace

class tst_unanswered_keys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
    }

    void unanswered_key_changes_nothing_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("slice");
        for (const char *name : {"error", "bare_ok"})
            for (int slice = 0; slice < slices; ++slice)
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(slice)))
                    << int(QLatin1String(name) == QLatin1String("error") ? kvl_fault::error : kvl_fault::untagged)
                    << slice;
    }

    void unanswered_key_changes_nothing()
    {
        QFETCH(int, fault);
        QFETCH(int, slice);
        section_rig rig;
        QVERIFY(rig.connect());
        // The modem gets values unlike the fresh form's everywhere, with
        // connections in both modes.
        const QStringList fresh = without_clock(form_state(*rig.w));
        change_everything(*rig.w);
        // the login stays as it is
        if (rig.w->ui->pushButton_change_service_mode_password->isChecked())
            rig.w->ui->pushButton_change_service_mode_password->click();
        rig.w->access_settings_dialog->identifier_index = 2;
        const batch_result written = rig.w->write_settings_to_modem();
        QVERIFY2(written.ok(), qPrintable(written.failed_commands.join(' ') + written.left_out.join(' ')));
        rig.sim->set_value("clnt_set1", "1,0,1,0");
        rig.sim->set_value("clnt_set3", "1,1,0,0");
        rig.sim->set_value("clnt_set2", "0,0,0,0");
        rig.sim->set_value("clnt_set4", "0,0,0,0");
        rig.sim->set_value("clnt_set5", "0,1,1,1");
        rig.sim->set_value("srv_rccnt", "2");
        rig.sim->set_value("srv_rcpwd2", "secret");

        QVERIFY(rig.reconnect());
        MainWindow &w = *rig.w;
        QVERIFY(w.read_settings_from_modem().ok());
        const QStringList queries = w.queried_keys;
        QCOMPARE(queries.size(), 224);
        const QStringList filled = without_clock(form_state(w));
        QCOMPARE(filled.size(), fresh.size());
        QVERIFY(state_changes(fresh, filled).size() > 300);
        QCOMPARE(w.enabled_connections, 2);
        // a second read of the same values gives the same form
        QVERIFY(w.read_settings_from_modem().ok());
        {
            const QStringList again = state_changes(filled, without_clock(form_state(w)));
            QVERIFY2(again.isEmpty(), qPrintable(again.join('\n')));
        }

        QStringList wrong;
        for (int i = slice; i < queries.size(); i += slices) {
            const QString key = queries.at(i);
            rig.sim->options().faults.insert(key.toLatin1(), kvl_fault(fault));
            const batch_result result = w.read_settings_from_modem();
            rig.sim->options().faults.clear();
            const QString query = QStringLiteral("at$%1?").arg(key);
            if (result.ok() || !result.failed_commands.contains(query))
                wrong << query + QStringLiteral(": not named among the failed commands (%1)")
                                     .arg(result.failed_commands.join(QLatin1Char(' ')));
            const QStringList changes = state_changes(filled, without_clock(form_state(w)));
            if (!changes.isEmpty()) {
                wrong << query + QStringLiteral(" changed:\n  ") + changes.join(QStringLiteral("\n  "));
                // back to the filled form for the next key
                QVERIFY(w.read_settings_from_modem().ok());
                const QStringList again = state_changes(filled, without_clock(form_state(w)));
                QVERIFY2(again.isEmpty(), qPrintable(wrong.join('\n') + QStringLiteral("\nnot restored:\n  ")
                                                      + again.join(QStringLiteral("\n  "))));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // A connection whose mode came without a value never costs the modem
    // its servers: one that is off is free for them, one that is on keeps
    // its state. From a fresh window and over a form a read filled from the
    // same modem, ERROR on each at$clnt_setN? in turn, with every server
    // count and clients in several places: the write gives the modem its
    // own server count back, and over the filled form every mode too.
    void unanswered_mode_keeps_servers_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("servers");
        for (bool filled : {false, true})
            for (int servers = 0; servers <= 5; ++servers)
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(filled ? "filled" : "fresh")).arg(servers)))
                    << filled << servers;
    }

    void unanswered_mode_keeps_servers()
    {
        QFETCH(bool, filled);
        QFETCH(int, servers);
        // The clients as bits of connections 1 to 5 (bit 0 connection 1):
        // none, the first, the last, every other one, as many as the
        // servers leave room for.
        const int room = 5 - servers;
        const auto clients_from = [room](std::initializer_list<int> order) {
            int mask = 0, placed = 0;
            for (int c : order)
                if (placed < room) {
                    mask |= 1 << c;
                    ++placed;
                }
            return mask;
        };
        QSet<int> masks{0, clients_from({0, 1, 2, 3, 4}), clients_from({4, 3, 2, 1, 0}),
                        clients_from({1, 3, 0, 2, 4})};
        section_rig rig;
        QStringList wrong;
        for (int mask : masks) {
            const auto modem_modes = [&] {
                for (int c = 0; c < 5; ++c)
                    rig.sim->set_value(QByteArray("clnt_set") + QByteArray::number(c + 1),
                                       mask & (1 << c) ? "1,0,0,0" : "0,0,0,0");
                rig.sim->set_value("srv_rccnt", QByteArray::number(servers));
            };
            if (filled)
                QVERIFY(rig.connect());
            for (int n = 1; n <= 5; ++n) {
                modem_modes();
                if (filled)
                    QVERIFY(rig.read());
                else
                    QVERIFY(rig.connect());
                const QString key = QStringLiteral("clnt_set%1").arg(n);
                rig.sim->options().faults.insert(key.toLatin1(), kvl_fault::error);
                const batch_result result = rig.w->read_settings_from_modem();
                rig.sim->options().faults.clear();
                const QString where = QStringLiteral("clients %1, at$%2? unanswered: ").arg(mask, 5, 2, QLatin1Char('0')).arg(key);
                if (!result.failed_commands.contains(QStringLiteral("at$%1?").arg(key)))
                    wrong << where + QStringLiteral("not named among the failed commands");
                const QMap<QString, QString> sent = rig.write();
                if (sent.value("srv_rccnt") != QString::number(servers))
                    wrong << where + QStringLiteral("srv_rccnt sent as %1").arg(sent.value("srv_rccnt"));
                if (!filled)
                    continue;
                for (int c = 1; c <= 5; ++c) {
                    const QString mode = sent.value(QStringLiteral("clnt_set%1").arg(c)).left(1);
                    if (mode != QLatin1String(mask & (1 << (c - 1)) ? "1" : "0"))
                        wrong << where + QStringLiteral("clnt_set%1 sent as %2").arg(c).arg(mode);
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(tst_unanswered_keys)
#include "tst_unanswered_keys.moc"
