// The keyboard tab chain of the main form: 587 widgets, chained pair by pair.
// A pair naming a widget without focus changes nothing, so such a widget's
// neighbours keep their creation-order place; every other pair must be
// adjacent in the window's focus chain.
#include "form_fixture.h"

using form_fixture::Form;

namespace {

// Builds one phone's cell names in the given group order: cells(2, {6, 12}) gives
// checkBox_tel2_group_6 then checkBox_tel2_group_12.
QStringList cells(int phone, std::initializer_list<int> groups)
{
    QStringList l;
    for (int g : groups)
        l << QStringLiteral("checkBox_tel%1_group_%2").arg(phone).arg(g);
    return l;
}

// SkipEmptyParts drops the pieces left by the trailing spaces of the joined literals and by double
// spaces.
QStringList split(const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The chain as the form's tab order lists it.
QStringList expected_chain()
{
    // The order of this list is the expected tab order. the_list checks that it holds 587 distinct
    // names.
    QStringList c = split("lineEdit_device_name lineEdit_imei lineEdit_hard_version lineEdit_soft_version "
                          "timeEdit_current_time_hh timeEdit_current_time_mm dateTimeEdit_current_date "
                          "lineEdit_pin_sim1 lineEdit_pin_sim2 spinBox_sim_change_interval spinBox_main_sim_return_interval "
                          "lineEdit_wdt_interval "
                          "lineEdit_ping_ip1 lineEdit_ping_ip2 spinBox_connect_attempt_interval "
                          "spinBox_connect_check_interval spinBox_disconnect_interval_send_sms "
                          "lineEdit_zelvo_protocol_password lineEdit_id_protocol lineEdit_id_server_string "
                          "spinBox_period_send_keep_alive_mm spinBox_period_send_keep_alive_ss lineEdit_keep_alive_text "
                          "spinBox_adc_voltage spinBox_adc_period_hh spinBox_adc_period_mm spinBox_adc_period_ss "
                          "spinBox_adc_period_count");
    for (int n = 1; n <= 14; ++n)
        c << QStringLiteral("lineEdit_phone_number_%1").arg(n);
    for (int n = 1; n <= 14; ++n)
        c << QStringLiteral("lineEdit_phone_number_name_%1").arg(n);
    c << split("lineEdit_sms_password lineEdit_sms_text lineEdit_sms_resending_timeout");
    // The suffix loop is outer, so each suffix's four spin boxes stay together: runtime hh,
    // runtime mm, period hh and period mm of "1", then of "2", and so on.
    for (const char *x : {"1", "2", "3", "4", "5", "server"})
        for (const char *f : {"spinBox_wait_runtime_hh_", "spinBox_wait_runtime_mm_",
                              "spinBox_wait_period_hh_", "spinBox_wait_period_mm_"})
            c << QString::fromLatin1(f) + QString::fromLatin1(x);
    c << split("lineEdit_wait_word lineEdit_wait_interval");
    // Events 6 to 30 add 25 × 9 = 225 names in a fixed field order. Events 1 to 5 appear scattered
    // in the hand-written runs.
    for (int n = 6; n <= 30; ++n)
        for (const char *f : {"comboBox_schedule_event_type_", "comboBox_schedule_event_sim_",
                              "comboBox_schedule_server_number_on_", "comboBox_schedule_server_number_off_",
                              "comboBox_schedule_wdt_", "comboBox_schedule_event_gpio_", "lineEdit_schedule_event_",
                              "pushButton_schedule_event_", "pushButton_delete_event_"})
            c << QString::fromLatin1(f) + QString::number(n);
    // Row buttons and matrix cells here are never focused, so pairs touching them are skipped. The
    // focusable names around them must still be adjacent in the focus chain.
    c << split("pushButton_delete_event_5 lineEdit_schedule_event_5 lineEdit_modbus_intv_232 "
               "lineEdit_modbus_intv_485 comboBox_schedule_server_number_on_5 comboBox_schedule_server_number_off_5 "
               "comboBox_schedule_event_sim_5 lineEdit_cap_time_232 lineEdit_cap_time_485 "
               "pushButton_schedule_event_5 toolButton_number_row_group_9 toolButton_number_row_group_12 "
               "toolButton_number_row_group_5 toolButton_number_row_group_10 comboBox_schedule_wdt_5 "
               "toolButton_number_row_group_1 checkBox_tel1_group_12 toolButton_number_row_group_8 "
               "checkBox_tel1_group_14 comboBox_schedule_event_type_4 checkBox_tel1_group_7 "
               "checkBox_tel1_group_5 checkBox_tel1_group_11 checkBox_tel1_group_13 "
               "toolButton_number_row_group_13 lineEdit_schedule_event_3 checkBox_tel1_group_6 "
               "checkBox_tel1_group_10 pushButton_schedule_event_3 toolButton_number_row_group_4 "
               "checkBox_tel1_group_9 toolButton_number_row_group_2 pushButton_delete_event_3 "
               "toolButton_number_row_group_6 checkBox_tel1_group_8 toolButton_number_row_group_14 "
               "toolButton_number_row_group_3 toolButton_number_row_group_11 comboBox_schedule_wdt_3 "
               "toolButton_number_row_group_7 checkBox_tel1_group_4 checkBox_tel1_group_2 "
               "checkBox_tel1_group_1 checkBox_tel1_group_3");
    c << cells(2, {6, 12, 4, 5, 7, 14, 3, 8, 9, 1, 13, 11, 2, 10});
    c << cells(3, {5, 9, 4, 7, 10, 8, 11, 1, 3, 6, 13, 14, 2, 12});
    c << QStringLiteral("comboBox_schedule_event_sim_4");
    // Phones 4 to 14 all use the same group order.
    for (int t = 4; t <= 14; ++t)
        c << cells(t, {11, 10, 7, 5, 14, 8, 6, 3, 9, 12, 13, 1, 2, 4});
    c << split("pushButton_delete_event_4 lineEdit_schedule_event_4 pushButton_schedule_event_4 "
               "comboBox_schedule_event_gpio_4 comboBox_schedule_server_number_on_4 comboBox_schedule_event_gpio_5 "
               "timeEdit_pulse_width_gpio1 lineEdit_pulse_counter_gpio1_reset spinBox_pulse_counter_gpio1 "
               "lineEdit_sms_gpio1 spinBox_data_absence_gpio1 timeEdit_pulse_width_gpio2 "
               "spinBox_pulse_counter_gpio2 lineEdit_pulse_counter_gpio2_reset lineEdit_sms_gpio2 "
               "spinBox_data_absence_gpio2 timeEdit_pulse_width_gpio3 spinBox_pulse_counter_gpio3 "
               "lineEdit_pulse_counter_gpio3_reset comboBox_schedule_event_type_5 spinBox_data_absence_gpio3 "
               "spinBox_adc_current lineEdit_sms_gpio3 spinBox_data_absence_gpio4 timeEdit_pulse_width_gpio4 "
               "scrollArea_events comboBox_schedule_event_sim_1 comboBox_schedule_wdt_1 "
               "comboBox_schedule_server_number_off_1 lineEdit_schedule_event_1 comboBox_schedule_event_gpio_1 "
               "comboBox_schedule_server_number_on_1 pushButton_delete_event_2 pushButton_schedule_event_1 "
               "pushButton_delete_event_1 comboBox_schedule_event_type_3 comboBox_schedule_event_type_2 "
               "comboBox_schedule_event_sim_2 comboBox_schedule_event_sim_3 comboBox_schedule_server_number_on_2 "
               "comboBox_schedule_server_number_off_2 comboBox_schedule_server_number_on_3 comboBox_schedule_wdt_2 "
               "comboBox_schedule_event_gpio_2 comboBox_schedule_server_number_off_3 lineEdit_schedule_event_2 "
               "pushButton_schedule_event_2 comboBox_schedule_event_gpio_3 comboBox_schedule_server_number_off_4 "
               "comboBox_schedule_wdt_4");
    return c;
}

// The phone book's matrix cells and row buttons take no focus, so pairs with
// them are no-ops.
bool never_focused(const QString &name)
{
    // Every matrix cell starts with "checkBox_tel". focus_policies requires NoFocus for exactly
    // the names matched here.
    return name.startsWith(QLatin1String("checkBox_tel")) || name.startsWith(QLatin1String("toolButton_number_row_group_"));
}

QString owner_name(QWidget *w, const QStringList &names)
{
    for (; w; w = w->parentWidget())
        if (names.contains(w->objectName()))
            return w->objectName();
    return QStringLiteral("<none>");
}

} // namespace

// One Form is shared by all slots. missing is filled once, and the slots test what exists, then
// skip to report what does not.
class TabOrder : public QObject
{
    Q_OBJECT
    std::unique_ptr<Form> f;
    QStringList chain;
    QStringList missing;

private slots:
    void initTestCase()
    {
        f.reset(new Form);
        chain = expected_chain();
        for (const QString &n : chain)
            if (!f->find(n))
                missing << n;
    }
    void cleanupTestCase() { f.reset(); }

    void the_list();
    void focus_policies();
    void focus_chain_follows_the_list();
    void tab_key_data();
    void tab_key();
};

void TabOrder::the_list()
{
    // The set of names has the same size as the list, so no name appears twice.
    QCOMPARE(chain.size(), 587);
    QCOMPARE(QSet<QString>(chain.begin(), chain.end()).size(), 587);
    QCOMPARE(chain.first(), QStringLiteral("lineEdit_device_name"));
    QCOMPARE(chain.last(), QStringLiteral("comboBox_schedule_wdt_4"));
    QVERIFY(!chain.contains(QStringLiteral("comboBox_schedule_event_type_1")));
}

void TabOrder::focus_policies()
{
    QStringList wrong;
    for (const QString &n : chain) {
        QWidget *w = f->find(n);
        // Flags a widget that has NoFocus without matching never_focused, or one that takes focus
        // while matching it. Widgets that are not found are passed over.
        if (w && (w->focusPolicy() == Qt::NoFocus) != never_focused(n))
            wrong << n;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    // The skip comes after the verification, so a wrong policy still fails before the result is
    // marked incomplete.
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 widgets of the chain not built yet, first %2")
                             .arg(missing.size()).arg(missing.first())));
}

void TabOrder::focus_chain_follows_the_list()
{
    // The window's focus chain, walked once round from its first widget. Only
    // widgets that can hold focus themselves count: Qt leaves widgets without
    // focus (frames, labels) wherever they are and hands a widget with a focus
    // proxy (a spin box's editor, a scroll area's viewport) on to its owner.
    QWidget *start = nullptr;
    for (const QString &n : chain)
        if ((start = f->find(n)))
            break;
    QVERIFY(start);
    QList<QWidget *> walk;
    QWidget *w = start;
    int steps = 0;
    // More steps than there are widgets (plus 2) means the chain never came back to start. The
    // QCOMPARE below then fails, as it does when the chain ends at null.
    const int bound = f->window.findChildren<QWidget *>().size() + 2;
    do {
        // Widgets without focus and widgets with a focus proxy are left out of walk.
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            walk << w;
        w = w->nextInFocusChain();
    } while (w && w != start && ++steps < bound);
    QCOMPARE(w, start);

    QStringList broken;
    int checked = 0;
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget *a = f->find(chain[i]);
        QWidget *b = f->find(chain[i + 1]);
        // These pairs change nothing in the chain, so they are not checked.
        if (!a || !b || a->focusPolicy() == Qt::NoFocus || b->focusPolicy() == Qt::NoFocus)
            continue;
        // The modulo wraps walk's last widget round to its first. If a is not in walk, indexOf
        // returns -1 and the pair is compared with walk's first widget.
        QWidget *next = walk.value((walk.indexOf(a) + 1) % walk.size());
        if (next != b)
            broken << chain[i] + QLatin1String(" -> ") + chain[i + 1] + QLatin1String(" (found ")
                    + next->objectName() + QLatin1Char(')');
        ++checked;
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String("; "))));
    // Checking at least one pair keeps the test from passing on an empty walk.
    QVERIFY(checked > 0);
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("checked %1 pairs; %2 widgets of the chain not built yet, first %3")
                             .arg(checked).arg(missing.size()).arg(missing.first())));
}

void TabOrder::tab_key_data()
{
    QTest::addColumn<int>("main_page");
    QTest::addColumn<int>("settings_page");
    QTest::addColumn<QStringList>("sequence");

    // The columns hold the main stack index and the settings stack index; the phone book is 1 and
    // 8, wait mode 1 and 11.
    QTest::newRow("device page") << 0 << 0
                                 << split("lineEdit_device_name lineEdit_imei lineEdit_hard_version "
                                          "lineEdit_soft_version timeEdit_current_time_hh timeEdit_current_time_mm "
                                          "dateTimeEdit_current_date");
    QStringList phones;
    for (int n = 1; n <= 14; ++n)
        phones << QStringLiteral("lineEdit_phone_number_%1").arg(n);
    for (int n = 1; n <= 14; ++n)
        phones << QStringLiteral("lineEdit_phone_number_name_%1").arg(n);
    QTest::newRow("phone book") << 1 << 8 << phones;
    QStringList wait;
    for (const char *x : {"1", "2", "3", "4", "5", "server"})
        for (const char *s : {"spinBox_wait_runtime_hh_", "spinBox_wait_runtime_mm_",
                              "spinBox_wait_period_hh_", "spinBox_wait_period_mm_"})
            wait << QString::fromLatin1(s) + QString::fromLatin1(x);
    wait << split("lineEdit_wait_word lineEdit_wait_interval");
    QTest::newRow("wait mode") << 1 << 11 << wait;
}

void TabOrder::tab_key()
{
    QFETCH(int, main_page);
    QFETCH(int, settings_page);
    QFETCH(QStringList, sequence);
    for (const QString &n : sequence)
        if (!f->find(n))
            QSKIP(qPrintable(n + QLatin1String(" not built yet")));

    f->ui.stackedWidget_main->setCurrentIndex(main_page);
    f->ui.stackedWidget_settings->setCurrentIndex(settings_page);
    f->window.show();
    // Tab key clicks move focus only in the active window, so the test waits for activation.
    QApplication::setActiveWindow(&f->window);
    QVERIFY(QTest::qWaitForWindowActive(&f->window));

    f->find(sequence.first())->setFocus(Qt::TabFocusReason);
    // owner_name maps focus on an inner editor back to the listed widget.
    QCOMPARE(owner_name(QApplication::focusWidget(), sequence), sequence.first());
    for (int i = 1; i < sequence.size(); ++i) {
        // Each Tab goes to whichever widget holds focus, and must land on the next name in the
        // sequence.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(owner_name(QApplication::focusWidget(), sequence), sequence[i]);
    }
}

QTEST_MAIN(TabOrder)
#include "tst_tab_order.moc"
