// Hint mode as its user meets it: the switch in the headline, the pointer
// over the explained labels, and the tool tips that only show while it is on.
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

QStringList cursors_not(MainWindow &w, Qt::CursorShape shape)
{
    QStringList wrong;
    for (const QString &name : hint_labels()) {
        auto *label = w.ui->centralWidget->findChild<QLabel *>(name);
        if (!label || label->cursor().shape() != shape)
            wrong << name;
    }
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
