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

#include <QtTest>

namespace {

// The clock shown is read again after every read, and may have moved on a
// minute.
QStringList without_clock(const QStringList &state)
{
    QStringList out;
    for (const QString &line : state)
        if (!line.startsWith(QLatin1String("dateTimeEdit_current_date "))
            && !line.startsWith(QLatin1String("timeEdit_current_time_")))
            out << line;
    return out;
}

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
};

QTEST_MAIN(tst_unanswered_keys)
#include "tst_unanswered_keys.moc"
