// The change handlers of the settings pages: the table's names and counts,
// every binding joined without a warning, and a walk over the whole table
// that changes each control by the bound signal and watches the write
// button's mark follow.
#include "change_handlers.h"
#include "schedule.h"
#include "session_fixture.h"
#include "shell_services.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Holds only the warnings raised while the window is built, because the handler is installed
// around quiet_window alone.
QStringList &connect_warnings()
{
    static QStringList list;
    return list;
}

QtMessageHandler previous_handler = nullptr;

// Keeps connection warnings by text match, then hands every message to the earlier handler so
// normal output still appears.
void catch_connect_warnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("No matching signal")) || message.contains(QLatin1String("QObject::connect")))
        connect_warnings() << message;
    if (previous_handler)
        previous_handler(type, context, message);
}

// A click is tried first so the control's click handlers run as a user's would. setChecked is used
// only when the click leaves the state unchanged.
void force_on(QAbstractButton *b, bool on)
{
    if (b->isChecked() == on)
        return;
    b->click();
    if (b->isChecked() != on)
        b->setChecked(on);  // a switch its page keeps disabled for now
}

// The other radio button of a pair, to undo a click on a checked one.
QRadioButton *partner(QRadioButton *b)
{
    // Only direct children of the same parent count, so a pair must share a parent with no third
    // radio button. The result is null for a button that stands alone.
    for (QRadioButton *r : b->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (r != b)
            return r;
    return nullptr;
}

} // namespace

// One window, built once in initTestCase, is shared by all the tests, so a test sees the state the
// earlier ones left in the window.
class tst_change_handlers : public QObject
{
    Q_OBJECT

    std::unique_ptr<window_folder> folder;
    std::unique_ptr<MainWindow> w;

    bool marked() const { return w->ui->pushButton_write_settings->isChecked(); }

    // Every conditional item compared: the switches that govern them on.
    void compare_everything()
    {
        // Turning on these switches makes every conditional snapshot item compared. The loop calls
        // add_event until event_count reaches 30, so it relies on each call raising the count.
        auto *ui = w->ui;
        force_on(ui->checkBox_csd_enable, true);
        force_on(ui->checkBox_phone_number_any, false);
        force_on(ui->checkBox_sms_password_change, true);
        force_on(ui->checkBox_wait_interval, true);
        for (QPushButton *b : ui->checkBox_wait_on_call)
            force_on(b, true);
        for (QPushButton *b : ui->checkBox_wait_off_call)
            force_on(b, true);
        force_on(ui->checkBox_ping_ipp1, true);
        force_on(ui->checkBox_ping_ipp2, true);
        force_on(ui->checkBox_enable_id_protocol, true);
        force_on(ui->checkBox_wait_server_msg, true);
        force_on(ui->radioButton_wait_server_msg_first_id, true);
        force_on(ui->radioButton_id_server_custom_string, true);
        force_on(ui->checkBox_enable_keep_alive, true);
        force_on(ui->pushButton_not_change_pin1, true);
        force_on(ui->pushButton_not_change_pin2, true);
        force_on(ui->pushButton_change_service_mode_password, true);
        for (QPushButton *b : ui->checkBox_enable_sms_gpio)
            force_on(b, true);
        while (w->event_count < 30)
            w->add_event();
    }

    // Changes the control the way its signal reports; the undo puts it back.
    std::function<void()> change(QObject *control, const change_binding &b)
    {
        // The row is the number after the last underscore, counted from 1. For example,
        // lineEdit_schedule_event_3 uses schedule_dialogs[2]. Advancing the hour modulo 24 (23
        // becomes 0) changes the description, and renew_event_row redraws it.
        if (b.object.startsWith(QLatin1String("lineEdit_schedule_event_"))) {
            // The row's description follows its schedule.
            const int row = b.object.section(QLatin1Char('_'), -1).toInt();
            schedule *d = w->schedule_dialogs[size_t(row - 1)];
            const int hour = d->hour;
            d->hour = (hour + 1) % 24;
            w->renew_event_row(row, 0);
            return [this, d, hour, row] {
                d->hour = hour;
                w->renew_event_row(row, 0);
            };
        }
        // Moves to the next item, wrapping from the last to the first; for example, index 4 of 5
        // becomes 0.
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            const int index = list->currentIndex();
            list->setCurrentIndex((index + 1) % list->count());
            return [list, index] { list->setCurrentIndex(index); };
        }
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            const QString text = edit->text();
            // Empty text or a lone plus becomes 5; any other text loses its last character, so
            // +7912 becomes +791.
            edit->setText(text.isEmpty() || text == QLatin1String("+") ? QStringLiteral("5") : text.left(text.size() - 1));
            return [edit, text] { edit->setText(text); };
        }
        if (auto *spin = qobject_cast<QSpinBox *>(control)) {
            const int value = spin->value();
            // Steps up by one unless already at the maximum, then down by one, so the value
            // changes either way.
            spin->setValue(value < spin->maximum() ? value + 1 : value - 1);
            return [spin, value] { spin->setValue(value); };
        }
        if (auto *time = qobject_cast<QTimeEdit *>(control)) {
            const QTime value = time->time();
            // Adds a second unless at the maximum time, otherwise takes one away, so the time
            // always differs from before.
            time->setTime(value < time->maximumTime() ? value.addSecs(1) : value.addSecs(-1));
            return [time, value] { time->setTime(value); };
        }
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            QRadioButton *other = partner(radio);
            if (radio->isChecked()) {
                // A click can only check it: move away with its partner
                // first, then its own click is the one that brings the form
                // back, and its handler must take the mark off.
                other->click();
                return [radio] { radio->click(); };
            }
            radio->click();
            return [other] { other->click(); };
        }
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            // A second click on the same button puts a plain toggle or checkbox back.
            button->click();
            return [button] { button->click(); };
        }
        // A null undo makes the walk report the binding's object, because no control type matched.
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        folder = std::make_unique<window_folder>();
        // The handler is installed only while the window is built, so later warnings from the
        // tests are not collected.
        previous_handler = qInstallMessageHandler(catch_connect_warnings);
        w = quiet_window();
        qInstallMessageHandler(previous_handler);
    }
    void cleanupTestCase() { w.reset(); }

    void no_connect_warning_at_start() { QCOMPARE(connect_warnings(), QStringList()); }

    void counts_per_page_and_signal()
    {
        // Named signals_ because signals is a Qt macro and cannot serve as a variable name.
        QMap<QString, int> pages, signals_;
        QSet<QString> names;
        for (const change_binding &b : change_bindings()) {
            ++pages[b.page];
            ++signals_[b.signal];
            // The key is the handler name plus the signal's parameter list, for example a handler
            // joined to clicked(bool) gives name(bool). Thus 425 distinct keys means no handler
            // and signal pair appears twice.
            names.insert(b.handler() + b.signal.mid(b.signal.indexOf('(')));
        }
        QCOMPARE(int(change_bindings().size()), 425);
        QCOMPARE(names.size(), 425);
        // The page counts add up to 425, as do the signal counts below, so every binding falls in
        // exactly one page and one signal.
        const QMap<QString, int> expected_pages{
            {"page_device", 1},     {"page_sim", 9},      {"page_server_settings", 3}, {"page_connect_control", 6},
            {"page_id_settings", 8}, {"page_gpio_settings", 44}, {"page_events", 30}, {"page_com", 13},
            {"page_phone_no", 224}, {"page_csd", 3},      {"page_sms", 8},             {"page_wait_mode", 74},
            {"page_wdt", 2}};
        QCOMPARE(pages, expected_pages);
        const QMap<QString, int> expected_signals{
            {"clicked()", 205},          {"clicked(bool)", 4},          {"currentIndexChanged(int)", 87},
            {"textChanged(QString)", 77}, {"valueChanged(QString)", 42}, {"valueChanged(int)", 6},
            {"timeChanged(QTime)", 4}};
        QCOMPARE(signals_, expected_signals);
    }

    void each_binding_on_its_page_with_its_signal()
    {
        for (const change_binding &b : change_bindings()) {
            // The control is looked up by object name and must lie under the page widget the
            // binding names.
            QWidget *control = w->findChild<QWidget *>(b.object);
            QVERIFY2(control, qPrintable(b.object));
            QWidget *page = w->findChild<QWidget *>(b.page);
            QVERIFY2(page && page->isAncestorOf(control), qPrintable(b.object + " on " + b.page));
            // indexOfSignal gives -1 for an unknown signature, and method(-1) yields an invalid
            // QMetaMethod, which the next check catches.
            const QMetaMethod signal = control->metaObject()->method(control->metaObject()->indexOfSignal(qPrintable(b.signal)));
            QVERIFY2(signal.isValid(), qPrintable(b.handler()));
            // no hand-written slot of the same name answers the same signal twice
            const QByteArray own = (b.handler() + b.signal.mid(b.signal.indexOf('('))).toLatin1();
            QVERIFY2(w->metaObject()->indexOfSlot(own.constData()) < 0, own.constData());
        }
    }

    void walking_the_table_marks_and_unmarks_the_write_button()
    {
        // The snapshot is saved only after the switches are on, so the saved state covers every
        // conditional item, and the mark starts off.
        compare_everything();
        services().finish_settings_exchange(*w);
        QVERIFY(w->snapshot_saved);
        w->check_settings_changed();
        QVERIFY(!marked());

        // Controls whose change reaches no compared item: the counter reset
        // fields are not settings.
        const QSet<QString> unmarked{"lineEdit_pulse_counter_gpio1_reset", "lineEdit_pulse_counter_gpio2_reset",
                                     "lineEdit_pulse_counter_gpio3_reset"};
        for (const change_binding &b : change_bindings()) {
            QObject *control = w->findChild<QObject *>(b.object);
            // Each change must set the mark, except on the three reset fields. The undo must clear
            // it again, so every binding is judged against the same saved snapshot.
            const auto undo = change(control, b);
            QVERIFY2(undo, qPrintable(b.object));
            QVERIFY2(marked() == !unmarked.contains(b.object), qPrintable(b.handler() + " did not mark"));
            undo();
            QVERIFY2(!marked(), qPrintable(b.handler() + " left the mark on"));
        }
    }

    void before_a_snapshot_nothing_marks()
    {
        // check_settings_changed returns at once while snapshot_saved is false, so neither change
        // below can set the mark.
        w->snapshot_saved = false;
        w->ui->pushButton_write_settings->setChecked(false);
        w->ui->lineEdit_sms_text->setText("changed");
        w->ui->comboBox_phone_group_reboot->setCurrentIndex(3);
        QVERIFY(!marked());
    }
};

QTEST_MAIN(tst_change_handlers)
#include "tst_change_handlers.moc"
