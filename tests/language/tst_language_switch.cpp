// The language button: a switch shows what a fresh start in that language
// shows, keeps every value of the form, and a catalogue that does not load
// changes nothing.
#include "access_settings.h"
#include "client_settings.h"
#include "language.h"
#include "language_fixture.h"
#include "schedule.h"
#include "translucent_window.h"
#include "ui_access_settings.h"
#include "ui_client_settings.h"
#include "ui_mainwindow.h"
#include "ui_schedule.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

using namespace language_fixture;

namespace {

// Stands for a start-up catalogue: it translates one probe text only.
class probe_translator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "probe" && QByteArray(source) == "text" ? QStringLiteral("start-up")
                                                                            : QString();
    }
    bool isEmpty() const override { return false; }
};

// Long lists of differences are cut in a failure message: each goes to the
// output on its own line as well.
QString report(const QString &step, const QString &diff)
{
    if (diff.isEmpty())
        return QString();
    for (const QString &line : diff.split('\n'))
        qWarning().noquote() << step << line;
    return step + ": the window differs from a fresh start (lines above)";
}

// After a switch the GPIO panels rest where a fold puts them (y 11, 79, 149,
// 219), a few pixels above where the start places them (11, 83, 155, 226).
QMap<QString, QString> as_after_a_switch(QMap<QString, QString> fresh)
{
    const int rest_y[] = {11, 79, 149, 219};
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        for (int n = 1; n <= 4; ++n)
            if (it.key().endsWith(QString("/groupBox_gpio%1.geometry").arg(n))) {
                const QStringList parts = it.value().split(' ');  // "x,y wxh"
                it.value() = QString("%1,%2 %3").arg(parts[0].section(',', 0, 0)).arg(rest_y[n - 1]).arg(parts[1]);
            }
    return fresh;
}

QString log_text(MainWindow &w)
{
    return w.ui->textEdit_logs->toPlainText();
}

// Lets the log view lay out all of its text; its bar's range then stops
// changing.
void settle_log(MainWindow &w)
{
    QTextEdit *view = w.ui->textEdit_logs;
    view->document()->documentLayout()->documentSize();
    QScrollBar *bar = view->verticalScrollBar();
    int seen = -1;
    for (int i = 0; i < 100 && bar->maximum() != seen; ++i) {
        seen = bar->maximum();
        QTest::qWait(50);
    }
}

} // namespace

class tst_language_switch : public QObject
{
    Q_OBJECT

    QMap<QString, QString> fresh_ru, fresh_en;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(images);
        QVERIFY2(QFile::exists(built_catalogue("en")) && QFile::exists(built_catalogue("ru")),
                 "the build's catalogues are missing");
        {
            started_window ru("ru");
            QCOMPARE(ru.window->language, QString("ru"));
            fresh_ru = as_after_a_switch(shown(ru.window.get()));
        }
        {
            started_window en("en");
            QCOMPARE(en.window->language, QString("en"));
            fresh_en = as_after_a_switch(shown(en.window.get()));
        }
        // the two starts differ in their words, or the comparisons below prove nothing
        QCOMPARE(fresh_ru.value("centralWidget/stackedWidget_main/page_settings/stackedWidget_settings/page_sim/"
                                "groupBox_sim1_settings/label_operator_sim1.text"),
                 QString("Профиль оператора:"));
        QCOMPARE(fresh_en.value("centralWidget/stackedWidget_main/page_settings/stackedWidget_settings/page_sim/"
                                "groupBox_sim1_settings/label_operator_sim1.text"),
                 QString("Operator profile:"));
    }

    // ru -> en -> ru: each step shows what a fresh start in that language
    // shows, widget by widget (texts, lists, indexes, values, states).
    void switch_shows_what_a_fresh_start_shows()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        w.ui->pushButton_change_language->click();
        QCOMPARE(w.language, QString("en"));
        QString diff = differences(fresh_en, shown(&w));
        QVERIFY2(diff.isEmpty(), qPrintable(report("ru -> en", diff)));
        w.ui->pushButton_change_language->click();
        QCOMPARE(w.language, QString("ru"));
        diff = differences(fresh_ru, shown(&w));
        QVERIFY2(diff.isEmpty(), qPrintable(report("en -> ru", diff)));
    }

    void english_start_switches_to_russian()
    {
        started_window s("en");
        s.window->ui->pushButton_change_language->click();
        const QString diff = differences(fresh_ru, shown(s.window.get()));
        QVERIFY2(diff.isEmpty(), qPrintable(report("en -> ru", diff)));
    }

    // One translator at a time: the start-up one is gone once the window's
    // own is installed, so no text can come from the previous language.
    void start_up_translator_is_replaced()
    {
        folder_with_catalogues folder("ru");
        probe_translator start_up;
        install_translator(&start_up);
        {
            MainWindow w;
            QCOMPARE(QCoreApplication::translate("probe", "text"), QString("start-up"));
            w.ui->pushButton_change_language->click();
            QCOMPARE(QCoreApplication::translate("probe", "text"), QString("text"));
            QCOMPARE(installed_translator(), w.translator);
            QVERIFY(!w.translator->isEmpty());
        }
        install_translator(nullptr);
    }

    // Every list of the form at its last item and every kept field holding
    // a text of its own: after two switches all of it is there again, the
    // algorithm and event lists that their line or row does not use included
    // (the modem and the snapshot carry them all).
    void values_of_the_form_are_kept()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        const QList<QComboBox *> boxes = w.ui->centralWidget->findChildren<QComboBox *>();
        for (QComboBox *box : boxes)
            box->setCurrentIndex(box->count() - 1);
        // inputs on GPIO 1, events of the SIM group in row 1 and of the GPIO group in row 2
        w.ui->comboBox_direction_gpio1->setCurrentIndex(0);
        w.ui->comboBox_schedule_event_type_1->setCurrentIndex(0);
        w.ui->comboBox_schedule_event_type_2->setCurrentIndex(4);
        w.ui->comboBox_schedule_event_type_3->setCurrentIndex(3);

        int n = 0;
        QMap<QString, QString> texts;
        for (const kept_field &f : kept_fields()) {
            // the rows' descriptions are written anew (below)
            if (f.kind != kept_field::text || f.name.startsWith("lineEdit_schedule_event_"))
                continue;
            auto *edit = w.findChild<QLineEdit *>(f.name);
            QVERIFY2(edit, qPrintable(f.name));
            const QString value = QString::number(1000 + ++n);
            edit->setText(value);
            texts.insert(f.name, value);
        }
        // what the dialogs show of their stores
        w.client_settings_dialogs[2]->ui->lineEdit_client_main_ip->setText("main.example");
        w.client_settings_dialogs[2]->ui->comboBox_client_protocol->setCurrentIndex(2);
        w.access_settings_dialog->ui->comboBox_server_identifier->setCurrentIndex(2);
        w.access_settings_dialog->ui->lineEdit_ip_identifier_4->setText("192.0.2.4");
        w.schedule_dialogs[5]->form()->comboBox_mode->setCurrentIndex(3);
        w.append_log("first line <b>not bold</b>");
        w.append_log("second line");
        w.ui->pushButton_write_settings->setChecked(true);

        QMap<QString, int> expected;
        for (QComboBox *box : boxes)
            expected.insert(box->objectName(), box->currentIndex());
        const QString log = log_text(w);

        w.ui->pushButton_change_language->click();
        w.ui->pushButton_change_language->click();

        QStringList wrong;
        for (QComboBox *box : boxes)
            if (box->currentIndex() != expected.value(box->objectName()))
                wrong << QString("%1 at %2, not %3").arg(box->objectName()).arg(box->currentIndex())
                             .arg(expected.value(box->objectName()));
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (w.findChild<QLineEdit *>(it.key())->text() != it.value())
                wrong << QString("%1 reads %2").arg(it.key(), w.findChild<QLineEdit *>(it.key())->text());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QCOMPARE(log_text(w), log);
        QCOMPARE(w.client_settings_dialogs[2]->ui->lineEdit_client_main_ip->text(), QString("main.example"));
        QCOMPARE(w.client_settings_dialogs[2]->ui->comboBox_client_protocol->currentIndex(), 2);
        QCOMPARE(w.access_settings_dialog->ui->comboBox_server_identifier->currentIndex(), 2);
        QCOMPARE(w.access_settings_dialog->ui->lineEdit_ip_identifier_4->text(), QString("192.0.2.4"));
        QVERIFY(w.ui->pushButton_write_settings->isChecked());
        QScrollBar *bar = w.ui->textEdit_logs->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
    }

    // A line or row shows what its deciding list chose; the lists it does
    // not use keep their values, which the next write still sends, and the
    // write mark sees no change.
    void lists_not_in_use_keep_their_values()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        // GPIO 1 an input counting pulses, with an output algorithm set as well
        w.ui->comboBox_direction_gpio1->setCurrentIndex(0);
        w.ui->comboBox_gpio1_oper_alg_in->setCurrentIndex(1);
        w.ui->comboBox_gpio1_oper_alg_out->setCurrentIndex(5);
        w.ui->comboBox_direction_gpio1->setCurrentIndex(1);
        w.ui->comboBox_direction_gpio1->setCurrentIndex(0);
        // row 1: a GPIO event, with a SIM choice made before
        w.ui->comboBox_schedule_event_type_1->setCurrentIndex(0);
        w.ui->comboBox_schedule_event_sim_1->setCurrentIndex(1);
        w.ui->comboBox_schedule_event_type_1->setCurrentIndex(4);
        w.ui->comboBox_schedule_event_gpio_1->setCurrentIndex(6);
        const int mode_page = w.ui->stackedWidget_oper_alg_mode_gpio[0]->currentIndex();
        const int event_type = w.schedule_dialogs[0]->event_type;
        const int event_parameter = w.schedule_dialogs[0]->event_parameter;
        w.snapshot_saved = true;
        QVERIFY(w.save_set_file());
        w.check_settings_changed();
        QVERIFY(!w.ui->pushButton_write_settings->isChecked());

        for (int i = 0; i < 2; ++i) {
            w.ui->pushButton_change_language->click();
            QCOMPARE(w.ui->comboBox_gpio1_oper_alg_in->currentIndex(), 1);
            QCOMPARE(w.ui->comboBox_gpio1_oper_alg_out->currentIndex(), 5);
            QCOMPARE(w.ui->stackedWidget_oper_alg_mode_gpio[0]->currentIndex(), mode_page);
            QCOMPARE(w.ui->comboBox_schedule_event_sim_1->currentIndex(), 1);
            QCOMPARE(w.ui->comboBox_schedule_event_gpio_1->currentIndex(), 6);
            QCOMPARE(w.ui->stackedWidget_group_schedule_events[0]->currentIndex(), 4);
            QCOMPARE(w.schedule_dialogs[0]->event_type, event_type);
            QCOMPARE(w.schedule_dialogs[0]->event_parameter, event_parameter);
            w.check_settings_changed();
            QVERIFY2(!w.ui->pushButton_write_settings->isChecked(), "a switch alone marked the form changed");
        }
        // the mark still follows a real change
        w.ui->comboBox_gpio1_oper_alg_out->setCurrentIndex(2);
        w.check_settings_changed();
        QVERIFY(w.ui->pushButton_write_settings->isChecked());
    }

    // The event rows describe their schedules in the language shown.
    void event_rows_describe_their_schedules()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        struct row
        {
            int weekday, month_day, hour, minute;
            const char *en, *ru;
        };
        const row rows[] = {{1, 0, 8, 30, "Mon/08:30", "Пн/08:30"},
                            {0, 13, 0, 5, "Day 13/00:05", "День 13/00:05"},
                            {0, 32, 23, 59, "Even days/23:59", "Четные дни/23:59"},
                            {0, 0, 12, 0, "Every day/12:00", "Каждый день/12:00"}};
        for (size_t i = 0; i < std::size(rows); ++i) {
            schedule *d = w.schedule_dialogs[i];
            d->weekday = rows[i].weekday;
            d->month_day = rows[i].month_day;
            d->hour = rows[i].hour;
            d->minute = rows[i].minute;
        }
        w.ui->pushButton_change_language->click();
        for (size_t i = 0; i < std::size(rows); ++i)
            QCOMPARE(w.ui->lineEdit_schedule_event[i]->text(), QString(rows[i].en));
        w.ui->pushButton_change_language->click();
        for (size_t i = 0; i < std::size(rows); ++i)
            QCOMPARE(w.ui->lineEdit_schedule_event[i]->text(), QString::fromUtf8(rows[i].ru));
        // the stores themselves are untouched
        QCOMPARE(w.schedule_dialogs[0]->weekday, 1);
        QCOMPARE(w.schedule_dialogs[1]->month_day, 13);
    }

    // No list handler sees an emptied list on the way (index -1).
    void no_list_reports_an_empty_list()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        QStringList seen;
        QObject guard;  // the window outlives `seen`: the connections go first
        for (QComboBox *box : w.ui->centralWidget->findChildren<QComboBox *>())
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &guard, [box, &seen](int i) {
                if (i < 0)
                    seen << box->objectName();
            });
        w.ui->pushButton_change_language->click();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(' ')));
    }

    void timers_and_window_after_a_switch_data()
    {
        QTest::addColumn<bool>("plot");
        QTest::newRow("plot off") << false;
        QTest::newRow("plot on") << true;
    }

    void timers_and_window_after_a_switch()
    {
        QFETCH(bool, plot);
        started_window s("ru");
        MainWindow &w = *s.window;
        w.ui->pushButton_enable_csq_plot->setChecked(plot);
        w.ui->pushButton_change_language->click();
        QVERIFY(w.search_device_timer->isActive());
        QCOMPARE(w.search_device_timer->interval(), 500);
        QCOMPARE(w.csq_timer->isActive(), plot);
        if (plot)
            QCOMPARE(w.csq_timer->interval(), 3000);
        QVERIFY(w.window_movable);
        QVERIFY(!w.retranslating);
        QVERIFY(!w.wait_overlay->isVisible());
    }

    // The switch puts a long log back at once, and the view lays it out bit
    // by bit afterwards: the view still ends on the newest line and follows
    // the lines that come, as before the switch. One that the user scrolled
    // away stays where it is.
    void log_view_follows_after_a_switch()
    {
        started_window s("ru");
        MainWindow &w = *s.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 3000; ++i)
            w.append_log(QString("line %1").arg(i));
        QScrollBar *bar = w.ui->textEdit_logs->verticalScrollBar();
        settle_log(w);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        w.ui->pushButton_change_language->click();
        settle_log(w);
        QCOMPARE(bar->value(), bar->maximum());
        w.append_log("after the switch");
        settle_log(w);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(log_text(w).endsWith("> after the switch"));

        bar->setValue(bar->maximum() / 2);
        const int kept = bar->value();
        w.append_log("one more");
        settle_log(w);
        QCOMPARE(bar->value(), kept);
    }

    // A catalogue that is not there, or does not load, switches nothing and
    // says so in the log.
    void catalogue_that_does_not_load_changes_nothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("none installed") << "remove before start";
        QTest::newRow("removed while running") << "remove after start";
        QTest::newRow("not a catalogue") << "garbage";
    }

    void catalogue_that_does_not_load_changes_nothing()
    {
        QFETCH(QString, damage);
        folder_with_catalogues folder("ru");
        const QString en_file = QFileInfo(built_catalogue("en")).fileName();
        const QString en_path = folder.path("/" + en_file);
        if (damage == "remove before start")
            QVERIFY(QFile::remove(en_path));
        if (damage == "garbage") {
            QFile f(en_path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a catalogue");
        }
        auto start_up = start_up_translator(folder);
        {
            MainWindow w;
            if (damage == "remove after start")
                QVERIFY(QFile::remove(en_path));
            w.ui->comboBox_baud_rate_485->setCurrentIndex(7);
            const QMap<QString, QString> before = shown(&w);
            const QString log = log_text(w);
            QTranslator *const own = w.translator;

            w.ui->pushButton_change_language->click();

            QCOMPARE(w.language, QString("ru"));
            QCOMPARE(w.translator, own);
            QCOMPARE(installed_translator(), start_up.get());
            const QString diff = differences(before, shown(&w));
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
            const QString added = log_text(w).mid(log.size());
            QVERIFY2(added.contains("Language not switched"), qPrintable(added));
            QVERIFY(w.window_movable);
        }
        install_translator(nullptr);
    }

    // Every value the switch keeps names a widget of its kind, once, in the
    // order of the pages.
    void kept_fields_name_the_form()
    {
        started_window s("ru");
        QSet<QString> names;
        for (const kept_field &f : kept_fields()) {
            QVERIFY2(!names.contains(f.name), qPrintable(f.name));
            names.insert(f.name);
            QWidget *widget = s.window->ui->centralWidget->findChild<QWidget *>(f.name);
            QVERIFY2(widget, qPrintable(f.name));
            if (f.kind == kept_field::list)
                QVERIFY2(qobject_cast<QComboBox *>(widget), qPrintable(f.name));
            else
                QVERIFY2(qobject_cast<QLineEdit *>(widget), qPrintable(f.name));
            if (!f.decider.isEmpty())
                QVERIFY2(names.contains(f.decider), qPrintable(f.name + " before its decider"));
        }
        QCOMPARE(kept_fields().first().name, QString("lineEdit_device_name"));
        QCOMPARE(kept_fields().last().name, QString("build_version"));
    }
};

QTEST_MAIN(tst_language_switch)
#include "tst_language_switch.moc"
