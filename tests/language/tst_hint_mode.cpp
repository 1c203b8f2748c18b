// Hint mode as its user meets it: the switch in the headline, the pointer
// over the explained labels, and the tool tips that only show while it is on.
#include "access_settings.h"
#include "add_operator_class.h"
#include "client_settings.h"
#include "language.h"
#include "language_fixture.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QToolTip>
#include <QtTest>

using namespace language_fixture;

namespace {

// Asks for `target`'s tool tip as the pointer resting on it does; the text
// shown, or nothing.
QString tool_tip_shown(QWidget *target)
{
    QToolTip::hideText();
    const QPoint at(target->width() / 2, target->height() / 2);
    QHelpEvent e(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// The explained labels of the operator, access and client dialogs.
QList<QLabel *> dialog_labels(MainWindow &w)
{
    QList<QLabel *> out;
    const auto take = [&out](QWidget *dialog, const QStringList &names) {
        for (const QString &name : names)
            out << dialog->findChild<QLabel *>(name);
    };
    take(w.add_operator_dialog,
         {"label_headline_2", "label_headline_4", "label_device_operator_add", "label_device_user_add",
          "label_device_password_add", "label_device_apn_add", "label_device_dns1_add", "label_device_dns2_add",
          "label_device_operator_add_2", "label_device_user_add_2", "label_device_password_add_2",
          "label_device_apn_add_2", "label_device_dns1_add_2", "label_device_dns2_add_2"});
    take(w.access_settings_dialog, {"label_server_interface", "label_ip_identifier", "label_on_off_ip_identifier",
                                    "label_password_identifier", "label_on_off_password_identifier"});
    for (QWidget *client : w.client_settings_dialogs)
        take(client, {"label_client_main_address", "label_client_main_ip", "label_client_main_port",
                      "label_client_reserve_address", "label_client_reserve_ip", "label_client_reserve_port",
                      "label_client_interface", "label_client_protocol", "label_client_encapsulation"});
    return out;
}

QStringList cursors_not(MainWindow &w, Qt::CursorShape shape)
{
    QStringList wrong;
    for (const QString &name : hint_labels()) {
        auto *label = w.ui->centralWidget->findChild<QLabel *>(name);
        if (!label || label->cursor().shape() != shape)
            wrong << name;
    }
    const QList<QLabel *> labels = dialog_labels(w);
    for (int i = 0; i < labels.size(); ++i)
        if (!labels[i] || labels[i]->cursor().shape() != shape)
            wrong << QString("dialog label %1").arg(i);
    return wrong;
}

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

class tst_hint_mode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
    }

    void the_explained_labels()
    {
        const QStringList names = hint_labels();
        QCOMPARE(names.size(), 218);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 218);
        window_in_folder f;
        QCOMPARE(dialog_labels(f.window).size(), 14 + 5 + 5 * 9);
        QVERIFY(!dialog_labels(f.window).contains(nullptr));
        QStringList missing;
        for (const QString &name : names) {
            auto *label = f.window.ui->centralWidget->findChild<QLabel *>(name);
            if (!label || label->toolTip().isEmpty())
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable("no label or no tool tip: " + missing.join(' ')));
    }

    // Off and on again with the mouse: pointers and tool tips follow, and the
    // switch shows its state.
    void switching_with_the_mouse()
    {
        window_in_folder f;
        MainWindow &w = f.window;
        QVERIFY(f.show());
        QPushButton *hint = w.ui->pushButton_switch_hint;
        QLabel *label = w.ui->label_hard_version;
        QVERIFY(hint->isChecked());  // first start: hint mode on
        QVERIFY2(cursors_not(w, Qt::WhatsThisCursor).isEmpty(), qPrintable(cursors_not(w, Qt::WhatsThisCursor).join(' ')));
        QVERIFY(!tool_tip_shown(label).isEmpty());
        const QImage on = hint->grab().toImage();

        click(hint);
        QVERIFY(!hint->isChecked());
        QVERIFY2(cursors_not(w, Qt::ArrowCursor).isEmpty(), qPrintable(cursors_not(w, Qt::ArrowCursor).join(' ')));
        QVERIFY(tool_tip_shown(label).isEmpty());
        // the switch's own tool tip always shows
        QCOMPARE(tool_tip_shown(hint), hint->toolTip());
        const QImage off = hint->grab().toImage();
        QVERIFY2(on != off, "the switch looks the same in both states");

        click(hint);
        QVERIFY(hint->isChecked());
        QVERIFY(cursors_not(w, Qt::WhatsThisCursor).isEmpty());
        QCOMPARE(tool_tip_shown(label), label->toolTip());
        QCOMPARE(hint->grab().toImage(), on);
    }

    // Labels that are not explained keep the pointer of the form.
    void other_labels_keep_their_pointer()
    {
        window_in_folder f;
        MainWindow &w = f.window;
        QLabel *const others[] = {w.ui->label_CSQ_plot_3, w.ui->label_events_number, w.ui->label_build_version};
        QStringList before;
        for (QLabel *l : others)
            before << cursor_of(l);
        QCOMPARE(before.first(), QString::number(Qt::WhatsThisCursor));
        for (int i = 0; i < 2; ++i) {
            w.ui->pushButton_switch_hint->click();
            QStringList now;
            for (QLabel *l : others)
                now << cursor_of(l);
            QCOMPARE(now, before);
        }
    }

    // Stored off: the start ends with the switch off and arrows everywhere.
    void stored_off()
    {
        window_folder folder;
        folder.set_ini("prog.ini", "hints", "false");
        MainWindow w;
        QVERIFY(!w.ui->pushButton_switch_hint->isChecked());
        QVERIFY(cursors_not(w, Qt::ArrowCursor).isEmpty());
        w.close();
        QCOMPARE(folder.ini("prog.ini", "hints"), QString("false"));
    }

    // Hint mode and the language are independent: a switch keeps the pointers.
    void language_switch_keeps_hint_mode()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        w.ui->pushButton_switch_hint->click();
        w.ui->pushButton_change_language->click();
        QVERIFY(!w.ui->pushButton_switch_hint->isChecked());
        QVERIFY(cursors_not(w, Qt::ArrowCursor).isEmpty());
    }
};

QTEST_MAIN(tst_hint_mode)
#include "tst_hint_mode.moc"
