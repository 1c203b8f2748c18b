// The GPIO page of the main form: the four pin panels, their stacked pages in
// the order the form's reactions switch them, the lists whose positions are
// the modem's values, limits, and the styles that must reach their widgets.
#include "form_fixture.h"

using namespace form_fixture;

namespace {

// One expected widget of the census: its object name, its class name as a string and the object
// name of the widget it must hang under. Both name and parent go through pin_name when GPIO1's
// rows are repeated for GPIO2 and GPIO3.
struct Node
{
    const char *name;
    const char *cls;
    const char *parent;
};

// GPIO1's widgets (separators apart); GPIO2 and GPIO3 follow by the pin rule.
const Node pin_block[] = {
    {"groupBox_gpio1", "QGroupBox", "scrollAreaWidgetContents_gpio"},
    {"pushButton_fold_unfold_gpio1", "QPushButton", "groupBox_gpio1"},
    {"label_direction_gpio1", "QLabel", "groupBox_gpio1"},
    {"comboBox_direction_gpio1", "QComboBox", "groupBox_gpio1"},
    {"stackedWidget_pull_up_down_label_gpio1", "QStackedWidget", "groupBox_gpio1"},
    {"pull_up_down_label_gpio1_in", "QWidget", "stackedWidget_pull_up_down_label_gpio1"},
    {"label_pull_up_down_gpio1_in", "QLabel", "pull_up_down_label_gpio1_in"},
    {"pull_up_down_label_gpio1_out", "QWidget", "stackedWidget_pull_up_down_label_gpio1"},
    {"label_pull_up_down_gpio1_out", "QLabel", "pull_up_down_label_gpio1_out"},
    {"comboBox_pull_up_down_gpio1", "QComboBox", "groupBox_gpio1"},
    {"stackedWidget_gpio1_in_out", "QStackedWidget", "groupBox_gpio1"},
    {"gpio1_in", "QWidget", "stackedWidget_gpio1_in_out"},
    {"label_auto_send_status_gpio1", "QLabel", "gpio1_in"},
    {"comboBox_auto_send_status_gpio1", "QComboBox", "gpio1_in"},
    {"label_pulse_counter_gpio1", "QLabel", "gpio1_in"},
    {"spinBox_pulse_counter_gpio1", "QSpinBox", "gpio1_in"},
    {"gpio1_out", "QWidget", "stackedWidget_gpio1_in_out"},
    {"label_active_level_gpio1", "QLabel", "gpio1_out"},
    {"comboBox_active_level_gpio1", "QComboBox", "gpio1_out"},
    {"label_output_type_gpio1", "QLabel", "gpio1_out"},
    {"comboBox_output_type_gpio1", "QComboBox", "gpio1_out"},
    {"label_status_save_gpio1", "QLabel", "gpio1_out"},
    {"comboBox_status_save_gpio1", "QComboBox", "gpio1_out"},
    {"label_pulse_width_gpio1", "QLabel", "gpio1_out"},
    {"timeEdit_pulse_width_gpio1", "QTimeEdit", "gpio1_out"},
    {"checkBox_enable_sms_gpio1", "QPushButton", "groupBox_gpio1"},
    {"label_enable_sms_gpio1", "QLabel", "groupBox_gpio1"},
    {"label_sms_gpio1", "QLabel", "groupBox_gpio1"},
    {"lineEdit_sms_gpio1", "QLineEdit", "groupBox_gpio1"},
    {"label_front_trigger_gpio1", "QLabel", "groupBox_gpio1"},
    {"comboBox_front_trigger_gpio1", "QComboBox", "groupBox_gpio1"},
    {"label_phone_number_gpio1", "QLabel", "groupBox_gpio1"},
    {"comboBox_phone_number_gpio1", "QComboBox", "groupBox_gpio1"},
    {"stackedWidget_oper_alg_label_gpio1", "QStackedWidget", "groupBox_gpio1"},
    {"oper_alg_in_1", "QWidget", "stackedWidget_oper_alg_label_gpio1"},
    {"label_gpio1_oper_alg_in", "QLabel", "oper_alg_in_1"},
    {"oper_alg_out_1", "QWidget", "stackedWidget_oper_alg_label_gpio1"},
    {"label_gpio1_oper_alg_out", "QLabel", "oper_alg_out_1"},
    {"stackedWidget_oper_alg_gpio1", "QStackedWidget", "groupBox_gpio1"},
    {"operating_algorithm_gpio1_in", "QWidget", "stackedWidget_oper_alg_gpio1"},
    {"comboBox_gpio1_oper_alg_in", "QComboBox", "operating_algorithm_gpio1_in"},
    {"operating_algorithm_gpio1_out", "QWidget", "stackedWidget_oper_alg_gpio1"},
    {"comboBox_gpio1_oper_alg_out", "QComboBox", "operating_algorithm_gpio1_out"},
    {"stackedWidget_oper_alg_mode_gpio1", "QStackedWidget", "groupBox_gpio1"},
    {"pulse_counter_gpio1", "QWidget", "stackedWidget_oper_alg_mode_gpio1"},
    {"pushButton_pulse_counter_gpio1_reset", "QToolButton", "pulse_counter_gpio1"},
    {"lineEdit_pulse_counter_gpio1_reset", "QLineEdit", "pulse_counter_gpio1"},
    {"adc_gpio1", "QWidget", "stackedWidget_oper_alg_mode_gpio1"},
    {"data_absence", "QWidget", "stackedWidget_oper_alg_mode_gpio1"},
    {"label_data_absence_gpio1", "QLabel", "data_absence"},
    {"spinBox_data_absence_gpio1", "QSpinBox", "data_absence"},
    {"empty", "QWidget", "stackedWidget_oper_alg_mode_gpio1"},
};

// GPIO1's name as it stands in panel `pin`: pages take a _2/_3 suffix (the
// label-stack pages of the algorithm caption carry the pin number already),
// everything else swaps gpio1 for gpio2/gpio3.
QString pin_name(const QString &name, int pin)
{
    // The table is written in GPIO1's names, so pin 1 needs no renaming.
    if (pin == 1)
        return name;
    // These names are matched whole, not as substrings, and keep their "gpio1" while gaining a
    // suffix. For example, "gpio1_in" for pin 2 becomes "gpio1_in_2" and "data_absence" for pin 3
    // becomes "data_absence_3". "label_data_absence_gpio1" is not in the list, so it falls through
    // to the replace below and becomes "label_data_absence_gpio3".
    static const QStringList suffixed = {"gpio1_in", "gpio1_out", "operating_algorithm_gpio1_in",
                                         "operating_algorithm_gpio1_out", "pulse_counter_gpio1", "adc_gpio1",
                                         "data_absence", "empty"};
    if (suffixed.contains(name))
        return name + QLatin1Char('_') + QString::number(pin);
    // Dropping the last character and appending the pin turns "oper_alg_out_1" into
    // "oper_alg_out_3" for pin 3. This relies on the trailing pin number being a single digit.
    if (name == QLatin1String("oper_alg_in_1") || name == QLatin1String("oper_alg_out_1"))
        return name.left(name.size() - 1) + QString::number(pin);
    // QString::replace works in place and `name` is a const reference, so the rename is done on a
    // copy. Every "gpio1" in the name is swapped. For example, "comboBox_gpio1_oper_alg_in"
    // becomes "comboBox_gpio2_oper_alg_in" and "pushButton_pulse_counter_gpio1_reset" becomes
    // "pushButton_pulse_counter_gpio2_reset".
    QString out = name;
    return out.replace(QLatin1String("gpio1"), QLatin1String("gpio") + QString::number(pin));
}

// Separators by their irregular names: name, parent, geometry.
struct Line
{
    const char *name;
    const char *parent;
    // Position and size in the parent's coordinates, compared exactly by
    // separators_are_sunken_lines.
    QRect geo;
};

// Every separator is listed by hand because its number follows no pin rule. The table feeds the
// census as QFrame rows and the sunken-line check. Some entries differ across the pins: GPIO1's
// in-page separator sits at y 64 but GPIO2's and GPIO3's at 62. Only GPIO3 has one on its ADC
// page. GPO4 has six separators of its own in a different layout.
const Line lines[] = {
    {"line_80", "groupBox_gpio1", {123, 80, 211, 6}},   {"line_81", "groupBox_gpio1", {470, 80, 211, 6}},
    {"line_82", "groupBox_gpio1", {17, 264, 664, 6}},   {"line_89", "groupBox_gpio1", {26, 352, 249, 6}},
    {"line_248", "groupBox_gpio1", {432, 352, 249, 6}}, {"line_88", "groupBox_gpio1", {17, 405, 664, 6}},
    {"line_83", "gpio1_in", {369, 64, 211, 6}},         {"line_85", "gpio1_out", {123, 60, 211, 6}},
    {"line_86", "gpio1_out", {470, 60, 211, 6}},        {"line_87", "gpio1_out", {123, 139, 211, 6}},

    {"line_90", "groupBox_gpio2", {123, 80, 211, 6}},   {"line_91", "groupBox_gpio2", {470, 80, 211, 6}},
    {"line_92", "groupBox_gpio2", {17, 264, 664, 6}},   {"line_94", "groupBox_gpio2", {26, 352, 249, 6}},
    {"line_249", "groupBox_gpio2", {432, 352, 249, 6}}, {"line_98", "groupBox_gpio2", {17, 405, 664, 6}},
    {"line_93", "gpio1_in_2", {369, 62, 211, 6}},       {"line_95", "gpio1_out_2", {123, 60, 211, 6}},
    {"line_96", "gpio1_out_2", {470, 60, 211, 6}},      {"line_97", "gpio1_out_2", {123, 139, 211, 6}},

    {"line_100", "groupBox_gpio3", {123, 80, 211, 6}},  {"line_101", "groupBox_gpio3", {470, 80, 211, 6}},
    {"line_102", "groupBox_gpio3", {17, 264, 664, 6}},  {"line_99", "groupBox_gpio3", {26, 352, 249, 6}},
    {"line_250", "groupBox_gpio3", {432, 352, 249, 6}}, {"line_108", "groupBox_gpio3", {17, 405, 664, 6}},
    {"line_103", "gpio1_in_3", {369, 62, 211, 6}},      {"line_105", "gpio1_out_3", {123, 60, 211, 6}},
    {"line_106", "gpio1_out_3", {470, 60, 211, 6}},     {"line_107", "gpio1_out_3", {123, 139, 211, 6}},
    {"line_120", "adc_gpio1_3", {367, 27, 312, 6}},

    {"line_110", "groupBox_gpio4", {123, 80, 211, 6}},  {"line_111", "groupBox_gpio4", {470, 80, 211, 6}},
    {"line_113", "groupBox_gpio4", {123, 160, 211, 6}}, {"line_114", "groupBox_gpio4", {470, 160, 211, 6}},
    {"line_115", "groupBox_gpio4", {123, 239, 211, 6}}, {"line_112", "groupBox_gpio4", {17, 273, 664, 6}},
};

// These widgets are listed literally rather than derived. They are the contents of GPIO3's ADC
// page, whose parent is "adc_gpio1_3", and the whole GPO4 panel. GPO4 has no in/out stack, pull
// list, SMS, phone, front or counter widgets, and its mode pages carry irregular suffixes such as
// "data_absence_5".
const Node adc_and_gpo4[] = {
    {"label_adc_voltage_current", "QLabel", "adc_gpio1_3"},
    {"stackedWidget_voltage_current", "QStackedWidget", "adc_gpio1_3"},
    {"voltage", "QWidget", "stackedWidget_voltage_current"},
    {"spinBox_adc_voltage", "QSpinBox", "voltage"},
    {"current", "QWidget", "stackedWidget_voltage_current"},
    {"spinBox_adc_current", "QSpinBox", "current"},
    {"comboBox_adc_voltage_current", "QComboBox", "adc_gpio1_3"},
    {"label_adc_period", "QLabel", "adc_gpio1_3"},
    {"spinBox_adc_period_hh", "QSpinBox", "adc_gpio1_3"},
    {"spinBox_adc_period_mm", "QSpinBox", "adc_gpio1_3"},
    {"spinBox_adc_period_ss", "QSpinBox", "adc_gpio1_3"},
    {"label_adc_period_count", "QLabel", "adc_gpio1_3"},
    {"spinBox_adc_period_count", "QSpinBox", "adc_gpio1_3"},
    {"groupBox_gpio4", "QGroupBox", "scrollAreaWidgetContents_gpio"},
    {"pushButton_fold_unfold_gpio4", "QPushButton", "groupBox_gpio4"},
    {"label_direction_gpio4", "QLabel", "groupBox_gpio4"},
    {"comboBox_direction_gpio4", "QComboBox", "groupBox_gpio4"},
    {"label_pull_up_down_gpio4", "QLabel", "groupBox_gpio4"},
    {"comboBox_vcc_gpio4", "QComboBox", "groupBox_gpio4"},
    {"label_active_level_gpio4", "QLabel", "groupBox_gpio4"},
    {"comboBox_active_level_gpio4", "QComboBox", "groupBox_gpio4"},
    {"label_output_type_gpio4", "QLabel", "groupBox_gpio4"},
    {"comboBox_output_type_gpio4", "QComboBox", "groupBox_gpio4"},
    {"label_status_save_gpio4", "QLabel", "groupBox_gpio4"},
    {"comboBox_status_save_gpio4", "QComboBox", "groupBox_gpio4"},
    {"label_pulse_width_gpio4", "QLabel", "groupBox_gpio4"},
    {"timeEdit_pulse_width_gpio4", "QTimeEdit", "groupBox_gpio4"},
    {"label_gpio4_oper_alg", "QLabel", "groupBox_gpio4"},
    {"comboBox_gpio4_oper_alg_out", "QComboBox", "groupBox_gpio4"},
    {"stackedWidget_oper_alg_mode_gpio4", "QStackedWidget", "groupBox_gpio4"},
    {"pulse_counter_gpio1_4", "QWidget", "stackedWidget_oper_alg_mode_gpio4"},
    {"adc_gpio1_4", "QWidget", "stackedWidget_oper_alg_mode_gpio4"},
    {"data_absence_5", "QWidget", "stackedWidget_oper_alg_mode_gpio4"},
    {"label_data_absence_gpio4", "QLabel", "data_absence_5"},
    {"spinBox_data_absence_gpio4", "QSpinBox", "data_absence_5"},
    {"empty_4", "QWidget", "stackedWidget_oper_alg_mode_gpio4"},
};

// Fourteen phone groups, "1" to "14", expected in each of GPIO1 to GPIO3's phone-number lists.
const QStringList phone_groups = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"};
// The seven output-algorithm texts, shared by all four pins' output lists including GPO4's.
const QStringList alg_out = {"Command mode (by SMS)", "Net state", "Active SIM", "SIM presence", "CSD",
                             "Activity in the channel", "Module error signal"};

} // namespace

// Two forms are used. `form` shows the GPIO page and is mutated by the tests: reveal switches its
// stacks, and retranslateUi and value changes are applied to it. `pristine` stays as built for the
// checks of initial pages and values. QtTest runs the private slots in declaration order on these
// shared forms, so a test that disables or changes a widget restores it before asserting.
class tst_gpio_page : public QObject
{
    Q_OBJECT
    Form *form = nullptr;
    // number_limits moves spin boxes of this form to their limits after reading their values. Each
    // of its rows must therefore name a different box, or a later row would read a clamped value
    // instead of the built one.
    Form *pristine = nullptr; // as built: nothing switched or typed

    // Looks a widget up by object name on the working form, not on `pristine`, through the
    // fixture's Form::find. The widget type defaults to plain QWidget.
    template <class T = QWidget>
    T *w(const QString &name)
    {
        return form->find<T>(name);
    }

    // Shows the stacked pages that hold `widget` so that it can be drawn.
    void reveal(QWidget *widget)
    {
        // Walks from the widget up to the GPIO page. Every ancestor that sits directly in a
        // QStackedWidget is made its stack's current page, so nested stacks all show it. For
        // example, a caption in gpio1_in brings gpio1_in up in stackedWidget_gpio1_in_out.
        // Stopping at the page leaves the page switcher above it alone. The switches persist on
        // `form`, which is why stack_pages reads `pristine` instead.
        for (QWidget *p = widget; p && p != form->ui.page_gpio_settings; p = p->parentWidget())
            if (auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget()))
                stack->setCurrentWidget(p);
        // Scrolls the tall contents so the widget lies inside the viewport before it is grabbed.
        form->ui.scrollArea_gpio->ensureWidgetVisible(widget);
        // Lets the page switches and the scroll take effect before the caller grabs pixels.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // The style is set before either form exists, so every widget is drawn with it. The pixel
        // thresholds in the grey checks assume this style.
        QApplication::setStyle(QStringLiteral("Windows")); // as the tool draws
        pristine = new Form;
        pristine->window.show();
        form = new Form;
        // Only this form is brought to the GPIO page. reveal later relies on that page being the
        // top of the chain it walks.
        form->show_page(form->ui.page_gpio_settings);
    }
    void cleanupTestCase()
    {
        // Both forms are created in initTestCase and owned here, so both are deleted here.
        delete form;
        delete pristine;
    }

    // Builds one row per expected widget, tagged by its object name. The rows are the scroll area
    // and its contents, GPIO1's block renamed for pins 1 to 3, the literal ADC and GPO4 widgets,
    // and every separator as a QFrame. The row count is 2 + 3 × 52 + 36 + 37 = 231, the same
    // widgets page_holds_nothing_else counts plus the page itself.
    void census_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::newRow("scrollArea_gpio") << "scrollArea_gpio" << "QScrollArea" << "page_gpio_settings";
        QTest::newRow("scrollAreaWidgetContents_gpio")
            << "scrollAreaWidgetContents_gpio" << "QWidget" << "scrollArea_gpio";
        // Parent names are renamed with the same rule as the widget names, so GPIO2's "gpio2_in"
        // rows expect the parent "stackedWidget_gpio2_in_out".
        for (int pin = 1; pin <= 3; ++pin)
            for (const Node &n : pin_block) {
                const QString name = pin_name(QString::fromLatin1(n.name), pin);
                QTest::newRow(qPrintable(name))
                    << name << QString::fromLatin1(n.cls) << pin_name(QString::fromLatin1(n.parent), pin);
            }
        for (const Node &n : adc_and_gpo4)
            QTest::newRow(n.name) << n.name << n.cls << n.parent;
        for (const Line &l : lines)
            QTest::newRow(l.name) << l.name << "QFrame" << l.parent;
    }
    void census()
    {
        // The fixture compares the current row's name, class and parent against the built window.
        // An empty string means they agree; any other string is the failure text.
        const QString mismatch = census_row_mismatch(&form->window);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QFETCH(QString, name);
        // Also checks that the widget lies somewhere under the GPIO page, not merely that it
        // exists in the window.
        QVERIFY(form->ui.page_gpio_settings->isAncestorOf(form->find(name)));
    }

    void page_holds_nothing_else()
    {
        // pin blocks, the ADC page, GPO4, the separators, the page, its scroll area and contents
        const int expected = 3 * int(std::size(pin_block)) + int(std::size(adc_and_gpo4)) + int(std::size(lines)) + 3;
        // The expected total counts the page, so the 1 added here stands for the page itself next
        // to the widgets form_widgets lists under it. With the tables as written, that is 3 × 52 +
        // 36 + 37 + 3 = 232.
        QCOMPARE(1 + form_widgets(form->ui.page_gpio_settings).size(), expected);
    }

    void separators_are_sunken_lines()
    {
        for (const Line &l : lines) {
            auto *f = w<QFrame>(l.name);
            QVERIFY2(f, l.name);
            // QFrame::geometry is relative to the parent, so this holds only if the widget also
            // has the parent given in the table.
            QCOMPARE(f->geometry(), l.geo);
            QCOMPARE(f->frameShape(), QFrame::HLine);
            QCOMPARE(f->frameShadow(), QFrame::Sunken);
        }
    }

    void geometry_exceptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geo");
        // Panel tops step by height plus 16. For example, 11 + 514 + 16 = 541, 541 + 514 + 16 =
        // 1071 and 1071 + 592 + 16 = 1679. 1679 + 382 = 2061 is the end that panels_as_built
        // checks.
        QTest::newRow("panel 1") << "groupBox_gpio1" << QRect(6, 11, 701, 514);
        QTest::newRow("panel 2") << "groupBox_gpio2" << QRect(6, 541, 701, 514);
        QTest::newRow("panel 3, taller for the ADC") << "groupBox_gpio3" << QRect(6, 1071, 701, 592);
        QTest::newRow("panel 4") << "groupBox_gpio4" << QRect(6, 1679, 701, 382);
        for (int pin = 1; pin <= 4; ++pin)
            QTest::newRow(qPrintable(QString("fold %1").arg(pin)))
                << QString("pushButton_fold_unfold_gpio%1").arg(pin) << QRect(0, 0, 701, 56);
        // The three in/out stacks share their position, but GPIO3's is 163 high instead of 161, so
        // each pin is listed separately.
        QTest::newRow("in/out 1") << "stackedWidget_gpio1_in_out" << QRect(0, 100, 701, 161);
        QTest::newRow("in/out 2") << "stackedWidget_gpio2_in_out" << QRect(0, 100, 701, 161);
        QTest::newRow("in/out 3 two pixels taller") << "stackedWidget_gpio3_in_out" << QRect(0, 100, 701, 163);
        QTest::newRow("mode 1") << "stackedWidget_oper_alg_mode_gpio1" << QRect(0, 461, 701, 51);
        QTest::newRow("mode 2 one pixel up") << "stackedWidget_oper_alg_mode_gpio2" << QRect(0, 460, 701, 51);
        QTest::newRow("mode 3 left and tall") << "stackedWidget_oper_alg_mode_gpio3" << QRect(-2, 460, 701, 131);
        QTest::newRow("mode 4") << "stackedWidget_oper_alg_mode_gpio4" << QRect(0, 330, 701, 51);
        QTest::newRow("absence 1") << "label_data_absence_gpio1" << QRect(50, 10, 293, 21);
        QTest::newRow("absence 3 one pixel right") << "label_data_absence_gpio3" << QRect(51, 10, 293, 21);
        QTest::newRow("absence 4") << "label_data_absence_gpio4" << QRect(50, 10, 293, 21);
        QTest::newRow("voltage step") << "stackedWidget_voltage_current" << QRect(160, 0, 191, 41);
        QTest::newRow("vcc caption") << "label_pull_up_down_gpio4" << QRect(366, 50, 111, 47);
    }
    // These rows hold the sizes and positions that break the pattern between pins, together with
    // the panel-level geometry, each compared exactly.
    void geometry_exceptions()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geo);
        // The widget must exist before geometry is read from it, since the same lookup is repeated
        // on the next line.
        QVERIFY(w(name));
        QCOMPARE(w(name)->geometry(), geo);
    }

    void panels_as_built()
    {
        // unfolded panels: 16 pixels apart, the last ends at 2061, the
        // contents start 3000 high (the fold animations compare these)
        const int heights[] = {513, 513, 591, 381};
        for (int i = 0; i < 4; ++i) {
            const QRect r = form->ui.groupBox_gpio[i]->geometry();
            QCOMPARE(r.bottom() - r.top(), heights[i]);
            if (i > 0)
                QCOMPARE(r.top(), form->ui.groupBox_gpio[i - 1]->geometry().bottom() + 1 + 16);
        }
        QCOMPARE(form->ui.groupBox_gpio4->geometry().bottom() + 1, 2061);
        QCOMPARE(form->ui.scrollAreaWidgetContents_gpio->minimumHeight(), 3000);
        QCOMPARE(form->ui.scrollArea_gpio->widget(), form->ui.scrollAreaWidgetContents_gpio);
        QVERIFY(form->ui.scrollArea_gpio->widgetResizable());
    }

    // Checks that each of the form's per-pin arrays holds pin i + 1's widget at index i, so code
    // that indexes these arrays by pin reaches the right panel.
    void families_follow_pin_order()
    {
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            QCOMPARE(form->ui.groupBox_gpio[i], w<QGroupBox>("groupBox_gpio" + n));
            QCOMPARE(form->ui.pushButton_fold_unfold_gpio[i], w<QPushButton>("pushButton_fold_unfold_gpio" + n));
            QCOMPARE(form->ui.comboBox_direction_gpio[i], w<QComboBox>("comboBox_direction_gpio" + n));
            QCOMPARE(form->ui.comboBox_gpio_oper_alg_out[i], w<QComboBox>("comboBox_gpio" + n + "_oper_alg_out"));
            QCOMPARE(form->ui.stackedWidget_oper_alg_mode_gpio[i],
                     w<QStackedWidget>("stackedWidget_oper_alg_mode_gpio" + n));
            QCOMPARE(form->ui.timeEdit_pulse_width_gpio[i], w<QTimeEdit>("timeEdit_pulse_width_gpio" + n));
            QCOMPARE(form->ui.spinBox_data_absence_gpio[i], w<QSpinBox>("spinBox_data_absence_gpio" + n));
            QCOMPARE(form->ui.comboBox_active_level_gpio[i], w<QComboBox>("comboBox_active_level_gpio" + n));
            QCOMPARE(form->ui.comboBox_output_type_gpio[i], w<QComboBox>("comboBox_output_type_gpio" + n));
            QCOMPARE(form->ui.comboBox_status_save_gpio[i], w<QComboBox>("comboBox_status_save_gpio" + n));
            QCOMPARE(form->ui.label_pulse_width_gpio[i], w<QLabel>("label_pulse_width_gpio" + n));
            QCOMPARE(form->ui.label_data_absence_gpio[i], w<QLabel>("label_data_absence_gpio" + n));
            // GPO4 lacks the in/out, algorithm-caption, pull, input-algorithm, SMS, phone, front
            // and counter widgets, so those arrays are compared only for indices 0 to 2.
            if (i == 3)
                break;
            QCOMPARE(form->ui.stackedWidget_gpio_in_out[i], w<QStackedWidget>("stackedWidget_gpio" + n + "_in_out"));
            QCOMPARE(form->ui.stackedWidget_oper_alg_gpio[i], w<QStackedWidget>("stackedWidget_oper_alg_gpio" + n));
            QCOMPARE(form->ui.stackedWidget_oper_alg_label_gpio[i],
                     w<QStackedWidget>("stackedWidget_oper_alg_label_gpio" + n));
            QCOMPARE(form->ui.stackedWidget_pull_up_down_label_gpio[i],
                     w<QStackedWidget>("stackedWidget_pull_up_down_label_gpio" + n));
            QCOMPARE(form->ui.comboBox_gpio_oper_alg_in[i], w<QComboBox>("comboBox_gpio" + n + "_oper_alg_in"));
            QCOMPARE(form->ui.comboBox_pull_up_down_gpio[i], w<QComboBox>("comboBox_pull_up_down_gpio" + n));
            QCOMPARE(form->ui.comboBox_auto_send_status_gpio[i], w<QComboBox>("comboBox_auto_send_status_gpio" + n));
            QCOMPARE(form->ui.spinBox_pulse_counter_gpio[i], w<QSpinBox>("spinBox_pulse_counter_gpio" + n));
            QCOMPARE(form->ui.checkBox_enable_sms_gpio[i], w<QPushButton>("checkBox_enable_sms_gpio" + n));
            QCOMPARE(form->ui.label_enable_sms_gpio[i], w<QLabel>("label_enable_sms_gpio" + n));
            QCOMPARE(form->ui.label_sms_gpio[i], w<QLabel>("label_sms_gpio" + n));
            QCOMPARE(form->ui.lineEdit_sms_gpio[i], w<QLineEdit>("lineEdit_sms_gpio" + n));
            QCOMPARE(form->ui.label_phone_number_gpio[i], w<QLabel>("label_phone_number_gpio" + n));
            QCOMPARE(form->ui.comboBox_phone_number_gpio[i], w<QComboBox>("comboBox_phone_number_gpio" + n));
            QCOMPARE(form->ui.label_front_trigger_gpio[i], w<QLabel>("label_front_trigger_gpio" + n));
            QCOMPARE(form->ui.comboBox_front_trigger_gpio[i], w<QComboBox>("comboBox_front_trigger_gpio" + n));
            QCOMPARE(form->ui.pushButton_pulse_counter_gpio_reset[i],
                     w<QToolButton>("pushButton_pulse_counter_gpio" + n + "_reset"));
            QCOMPARE(form->ui.lineEdit_pulse_counter_gpio_reset[i],
                     w<QLineEdit>("lineEdit_pulse_counter_gpio" + n + "_reset"));
        }
    }

    // Page order is what the direction and algorithm reactions switch by
    // index; the initial page is the closing steps' choice.
    void stack_pages_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("initial");
        // Indexed by pin number, so entry 0 is never read. GPIO1 starts on its "in" page and GPIO2
        // and GPIO3 on their "out" page.
        const int in_out_initial[] = {0, 0, 1, 1};
        for (int pin = 1; pin <= 3; ++pin) {
            const QString n = QString::number(pin);
            // Pages of pins 2 and 3 carry a "_2" or "_3" suffix while GPIO1's have none, matching
            // pin_name.
            const QString s = pin == 1 ? QString() : "_" + n;
            QTest::newRow(qPrintable("in/out " + n)) << "stackedWidget_gpio" + n + "_in_out"
                                                     << QStringList{"gpio1_in" + s, "gpio1_out" + s}
                                                     << in_out_initial[pin];
            QTest::newRow(qPrintable("algorithm " + n))
                << "stackedWidget_oper_alg_gpio" + n
                << QStringList{"operating_algorithm_gpio1_in" + s, "operating_algorithm_gpio1_out" + s} << 0;
            // The caption pages already name their pin, so they are built from the pin number
            // directly rather than from the suffix.
            QTest::newRow(qPrintable("algorithm caption " + n)) << "stackedWidget_oper_alg_label_gpio" + n
                                                                << QStringList{"oper_alg_in_" + n, "oper_alg_out_" + n}
                                                                << 1;
            QTest::newRow(qPrintable("pull caption " + n))
                << "stackedWidget_pull_up_down_label_gpio" + n
                << QStringList{"pull_up_down_label_gpio" + n + "_in", "pull_up_down_label_gpio" + n + "_out"} << 1;
            QTest::newRow(qPrintable("mode " + n))
                << "stackedWidget_oper_alg_mode_gpio" + n
                << QStringList{"pulse_counter_gpio1" + s, "adc_gpio1" + s, pin == 1 ? "data_absence" : "data_absence" + s,
                               "empty" + s}
                << 0;
        }
        // GPO4's mode pages are named irregularly. It starts on index 2, the data-absence page,
        // which mode_pages_content shows to be its only page with widgets.
        QTest::newRow("mode 4") << "stackedWidget_oper_alg_mode_gpio4"
                                << QStringList{"pulse_counter_gpio1_4", "adc_gpio1_4", "data_absence_5", "empty_4"} << 2;
        QTest::newRow("ADC step") << "stackedWidget_voltage_current" << QStringList{"voltage", "current"} << 0;
    }
    void stack_pages()
    {
        QFETCH(QString, stack);
        QFETCH(QStringList, pages);
        QFETCH(int, initial);
        // Read from `pristine` because reveal and the tests on `form` switch stack pages, which
        // would make currentIndex no longer the built one.
        auto *s = pristine->window.findChild<QStackedWidget *>(stack);
        QVERIFY(s);
        QStringList names;
        // Page names are collected in index order, since the reactions pick pages by index and a
        // reordered stack would show the wrong page.
        for (int i = 0; i < s->count(); ++i)
            names << s->widget(i)->objectName();
        QCOMPARE(names, pages);
        QCOMPARE(s->currentIndex(), initial);
    }

    void mode_pages_content()
    {
        // pages 1 (ADC) of GPIO1/GPIO2 and 3 (empty) are empty; GPO4 has only data absence
        for (const char *name : {"adc_gpio1", "adc_gpio1_2", "empty", "empty_2", "empty_3", "pulse_counter_gpio1_4",
                                 "adc_gpio1_4", "empty_4"})
            QVERIFY2(w(name)->findChildren<QWidget *>().isEmpty(), name);
    }

    // List items: their positions are the values of the GPIO commands.
    void lists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // The first five lists exist on all four pins; the loop breaks on pin 4 before the lists
        // GPO4 lacks. GPO4's direction list holds only "Out".
        for (int pin = 1; pin <= 4; ++pin) {
            const QString n = QString::number(pin);
            QTest::newRow(qPrintable("direction " + n))
                << "comboBox_direction_gpio" + n << (pin == 4 ? QStringList{"Out"} : QStringList{"In", "Out"});
            QTest::newRow(qPrintable("active level " + n))
                << "comboBox_active_level_gpio" + n << QStringList{"Log. 0", "Log. 1"};
            QTest::newRow(qPrintable("output type " + n))
                << "comboBox_output_type_gpio" + n << QStringList{"Trigger", "Pulse"};
            QTest::newRow(qPrintable("status save " + n))
                << "comboBox_status_save_gpio" + n << QStringList{"Disabled", "Enabled"};
            QTest::newRow(qPrintable("output algorithm " + n)) << "comboBox_gpio" + n + "_oper_alg_out" << alg_out;
            if (pin == 4)
                break;
            QTest::newRow(qPrintable("pull " + n)) << "comboBox_pull_up_down_gpio" + n << QStringList{"Down", "Up"};
            QTest::newRow(qPrintable("auto send " + n))
                << "comboBox_auto_send_status_gpio" + n
                << QStringList{"Off", "Server 1", "Server 2", "Server 3", "Server 4", "Server 5"};
            QTest::newRow(qPrintable("phone group " + n)) << "comboBox_phone_number_gpio" + n << phone_groups;
            QTest::newRow(qPrintable("front " + n))
                << "comboBox_front_trigger_gpio" + n
                << QStringList{"On active front", "On passive front", "Any front"};
            // Only GPIO3, the pin with the ADC page, offers "ADC" as a third input algorithm.
            QStringList alg_in{"No function for input", "Pulse counter"};
            if (pin == 3)
                alg_in << "ADC";
            QTest::newRow(qPrintable("input algorithm " + n)) << "comboBox_gpio" + n + "_oper_alg_in" << alg_in;
        }
        QTest::newRow("ADC mode") << "comboBox_adc_voltage_current" << QStringList{"Voltage, mV", "Current, mA"};
        QTest::newRow("GPO4 voltage") << "comboBox_vcc_gpio4" << QStringList{"Supply voltage", "7,5 V"};
    }
    void lists()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        // Items are compared by position, so the list must also be non-editable, or typed text
        // could add entries.
        auto *box = w<QComboBox>(name);
        QVERIFY(box);
        QCOMPARE(items(box), expected);
        QVERIFY(!box->isEditable());
        // applying the texts again refills, never appends
        form->ui.retranslateUi(&form->window);
        QCOMPARE(items(box), expected);
        QCOMPARE(box->currentIndex(), 0);
    }

    void no_other_lists()
    {
        // 37 is 10 lists on each of GPIO1 to GPIO3 plus 7 in the ADC page and GPO4. That is
        // exactly the number of rows in lists_data, so no list goes unchecked.
        QCOMPARE(form->ui.page_gpio_settings->findChildren<QComboBox *>().size(), 37);
    }

    void number_limits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("initial");
        for (int pin = 1; pin <= 4; ++pin) {
            const QString n = QString::number(pin);
            QTest::newRow(qPrintable("data absence " + n)) << "spinBox_data_absence_gpio" + n << 0 << 99 << 0;
            // Only GPIO1 to GPIO3 have a pulse counter spin box; it runs from 10 to 1000 and
            // starts at 100.
            if (pin < 4)
                QTest::newRow(qPrintable("min pulse width " + n)) << "spinBox_pulse_counter_gpio" + n << 10 << 1000 << 100;
        }
        QTest::newRow("voltage step") << "spinBox_adc_voltage" << 0 << 40000 << 1000;
        QTest::newRow("current step") << "spinBox_adc_current" << 0 << 1000 << 1;
        QTest::newRow("period hours") << "spinBox_adc_period_hh" << 0 << 24 << 0;
        QTest::newRow("period minutes") << "spinBox_adc_period_mm" << 0 << 59 << 0;
        QTest::newRow("period seconds") << "spinBox_adc_period_ss" << 0 << 59 << 0;
        QTest::newRow("send count") << "spinBox_adc_period_count" << 0 << 150 << 0;
    }
    void number_limits()
    {
        QFETCH(QString, name);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, initial);
        auto *box = pristine->window.findChild<QSpinBox *>(name);
        QVERIFY(box);
        // The built value is read first, because the next steps leave the box at its maximum.
        QCOMPARE(box->value(), initial);
        // QSpinBox::setValue clamps to the range, so one step past each end must read back as that
        // end. For example, 9 becomes 10 and 1001 becomes 1000 for a pulse counter box.
        box->setValue(min - 1);
        QCOMPARE(box->value(), min);
        box->setValue(max + 1);
        QCOMPARE(box->value(), max);
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
    }

    void pulse_width_edits()
    {
        for (QTimeEdit *edit : form->ui.timeEdit_pulse_width_gpio) {
            QCOMPARE(edit->displayFormat(), QString("hh:mm:ss.zzz"));
            QCOMPARE(edit->time(), QTime(0, 0));
            QCOMPARE(edit->currentSection(), QDateTimeEdit::HourSection);
            // 1500 ms after midnight must print as "00:00:01.500" in the display format.
            edit->setTime(QTime(0, 0).addMSecs(1500));
            QCOMPARE(edit->text(), QString("00:00:01.500"));
            // The edit reads back 23:59:59, not 23:59:59.999, so its allowed range ends at
            // 23:59:59.
            edit->setTime(QTime(23, 59, 59, 999));
            QCOMPARE(edit->time(), QTime(23, 59, 59));
            // Resets the shared form's edit to its built zero time.
            edit->setTime(QTime(0, 0));
        }
    }

    void line_edits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("max_length");
        QTest::addColumn<bool>("read_only");
        QTest::addColumn<QString>("text");
        for (int pin = 1; pin <= 3; ++pin) {
            const QString n = QString::number(pin);
            QTest::newRow(qPrintable("SMS " + n)) << "lineEdit_sms_gpio" + n << 20 << false << QString();
            // only GPIO1's counter is read-only; GPIO2's and GPIO3's stay editable
            QTest::newRow(qPrintable("counter " + n)) << "lineEdit_pulse_counter_gpio" + n + "_reset"
                                                       << (pin == 1 ? 65535 : 32767) << (pin == 1) << "0";
        }
    }
    void line_edits()
    {
        QFETCH(QString, name);
        QFETCH(int, max_length);
        QFETCH(bool, read_only);
        QFETCH(QString, text);
        auto *edit = w<QLineEdit>(name);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), max_length);
        QCOMPARE(edit->isReadOnly(), read_only);
        QCOMPARE(edit->text(), text);
        QVERIFY(!edit->hasFrame());
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        if (name.startsWith("lineEdit_sms")) {
            QCOMPARE(edit->placeholderText(), QString("Enter SMS text"));
            // 25 characters set through setText are cut to the 20-character maximum.
            edit->setText(QString(25, QLatin1Char('x')));
            QCOMPARE(edit->text().size(), 20);
            // Re-applying the texts sets the SMS field back to empty, so typed SMS text does not
            // survive a retranslation.
            form->ui.retranslateUi(&form->window);
            QCOMPARE(edit->text(), QString());
        }
    }

    void switches_and_headers()
    {
        // The fold buttons start unchecked while the panels are unfolded, with a 100 × 100 icon
        // loaded from the resources.
        for (QPushButton *fold : form->ui.pushButton_fold_unfold_gpio) {
            QVERIFY(fold->isCheckable());
            QVERIFY(!fold->isChecked());
            QCOMPARE(fold->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(fold->layoutDirection(), Qt::RightToLeft);
            QVERIFY2(!fold->icon().isNull(), "arrow_client_down.png did not load");
            QCOMPARE(fold->iconSize(), QSize(100, 100));
        }
        // Only GPIO1 to GPIO3 have SMS switches and counter resets. The switches start checked and
        // draw no text of their own.
        for (int i = 0; i < 3; ++i) {
            QPushButton *sms = form->ui.checkBox_enable_sms_gpio[i];
            QVERIFY(sms->isCheckable());
            QVERIFY(sms->isChecked());
            QVERIFY(sms->text().isEmpty());
            QCOMPARE(form->ui.pushButton_pulse_counter_gpio_reset[i]->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(form->ui.pushButton_pulse_counter_gpio_reset[i]->text(), QString("RESET COUNTER"));
        }
        // Header captions are padded with leading spaces: 64 before "GPIO 1", "GPIO 2" and "GPO
        // 4", but 59 before "GPIO 3 / ADC".
        const QString spaces64(64, QLatin1Char(' '));
        QCOMPARE(form->ui.pushButton_fold_unfold_gpio1->text(), spaces64 + "GPIO 1");
        QCOMPARE(form->ui.pushButton_fold_unfold_gpio2->text(), spaces64 + "GPIO 2");
        QCOMPARE(form->ui.pushButton_fold_unfold_gpio3->text(), QString(59, QLatin1Char(' ')) + "GPIO 3 / ADC");
        QCOMPARE(form->ui.pushButton_fold_unfold_gpio4->text(), spaces64 + "GPO 4");
    }

    void keyboard_focus()
    {
        // lists, headers, switches and the scroll area take no focus; value fields and reset buttons do
        QList<QWidget *> all = form->ui.page_gpio_settings->findChildren<QWidget *>();
        for (QWidget *x : all) {
            const bool none = qobject_cast<QComboBox *>(x) || qobject_cast<QPushButton *>(x)
                || qobject_cast<QScrollArea *>(x);
            const bool some = qobject_cast<QAbstractSpinBox *>(x) || qobject_cast<QLineEdit *>(x)
                || qobject_cast<QToolButton *>(x);
            if (none)
                QVERIFY2(x->focusPolicy() == Qt::NoFocus, qPrintable(x->objectName()));
            // Names starting with "qt_" are Qt's own internal children, such as a spin box's inner
            // line edit, and are left out of the must-take-focus rule.
            if (some && !x->objectName().startsWith("qt_"))
                QVERIFY2(x->focusPolicy() != Qt::NoFocus, qPrintable(x->objectName()));
        }
    }

    void tool_tips()
    {
        // every caption explains itself in rich text; of the value widgets only
        // the counters and the ADC mode list carry a tip
        for (QLabel *label : form->ui.page_gpio_settings->findChildren<QLabel *>()) {
            // Qt::mightBeRichText is a heuristic that looks for markup. The tips must also set a
            // 10 pt font size in their rich text.
            QVERIFY2(Qt::mightBeRichText(label->toolTip()), qPrintable(label->objectName()));
            QVERIFY2(label->toolTip().contains("font-size:10pt"), qPrintable(label->objectName()));
        }
        for (QComboBox *box : form->ui.page_gpio_settings->findChildren<QComboBox *>())
            QCOMPARE(box->toolTip().isEmpty(), box != form->ui.comboBox_adc_voltage_current);
        for (QLineEdit *edit : form->ui.lineEdit_pulse_counter_gpio_reset)
            QVERIFY(Qt::mightBeRichText(edit->toolTip()));
        for (QPushButton *fold : form->ui.pushButton_fold_unfold_gpio)
            QVERIFY(Qt::mightBeRichText(fold->toolTip()));
        QVERIFY(form->ui.comboBox_adc_voltage_current->toolTip().contains("font-size:10pt"));
    }

    void styles_parse_and_images_exist()
    {
        // Both helpers return what they found, so an empty list means every style sheet under the
        // page parsed and every image it names exists.
        QCOMPARE(parse_warnings_under(form->ui.page_gpio_settings), QStringList());
        QCOMPARE(missing_images(form->ui.page_gpio_settings), QStringList());
    }

    // Disabled captions turn rgb(204, 204, 204), whether their rules name the
    // class or the widget itself.
    void disabled_captions_grey_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"label_pulse_counter_gpio2", "label_enable_sms_gpio1", "label_sms_gpio1", "label_sms_gpio3",
                              "label_phone_number_gpio1", "label_phone_number_gpio2", "label_front_trigger_gpio3",
                              "label_gpio2_oper_alg_in", "label_pulse_width_gpio3", "label_data_absence_gpio2",
                              "label_adc_period", "label_adc_voltage_current", "label_gpio4_oper_alg"})
            QTest::newRow(n) << n;
    }
    // reveal is needed because a caption on a hidden stack page or outside the viewport would not
    // be drawn where it can be grabbed. The enabled caption must have a pixel darker than 120,
    // showing that text is drawn. The disabled one must have nothing darker than 195, which is
    // close to the 204 grey.
    void disabled_captions_grey()
    {
        QFETCH(QString, name);
        QWidget *label = w(name);
        QVERIFY(label);
        reveal(label);
        QVERIFY(darkest(grab(label), label->rect()) < 120);
        label->setEnabled(false);
        const int grey = darkest(grab(label), label->rect());
        // The caption is re-enabled before the grey level is checked, because a failing QVERIFY2
        // returns at once and would leave it disabled for later tests.
        label->setEnabled(true);
        QVERIFY2(grey >= 195, qPrintable(QString::number(grey)));
    }

    void disabled_value_fields_grey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spin box") << "spinBox_data_absence_gpio4";
        QTest::newRow("ADC spin box") << "spinBox_adc_period_count";
        QTest::newRow("time edit") << "timeEdit_pulse_width_gpio2";
    }
    void disabled_value_fields_grey()
    {
        QFETCH(QString, name);
        QWidget *field = w(name);
        reveal(field);
        // The text area leaves out 2 pixels on the left, top and bottom and 22 on the right. For a
        // 100 × 30 field that is the rectangle (2, 2, 78, 26).
        const QRect text_area(2, 2, field->width() - 22, field->height() - 4);
        QImage on = grab(field);
        // Samples the field at x 1 halfway down: rgb(226, 226, 226) while enabled, rgb(245, 245,
        // 245) once disabled.
        QCOMPARE(QColor(on.pixel(1, field->height() / 2)), QColor(226, 226, 226));
        field->setEnabled(false);
        QImage off = grab(field);
        // Re-enabled before any comparison on `off`, so a failure still leaves the shared field
        // enabled.
        field->setEnabled(true);
        QCOMPARE(QColor(off.pixel(1, field->height() / 2)), QColor(245, 245, 245));
        QVERIFY(darkest(on, text_area) < 120);
        QVERIFY(darkest(off, text_area) >= 195);
    }

    // This switch starts checked, so its "on" blue is drawn. Disabled, it must show more than 20
    // pixels of the paler blue and not one pixel of the enabled blue, so a locked switch still
    // reads as on but looks different.
    void sms_switch_locked_look()
    {
        QPushButton *sms = form->ui.checkBox_enable_sms_gpio2;
        reveal(sms);
        const QColor on(0, 112, 202), on_disabled(150, 190, 225);
        QImage enabled = grab(sms);
        QVERIFY(pixels_like(enabled, on) > 20);
        sms->setEnabled(false);
        QImage disabled = grab(sms);
        // Re-enabled right after the grab, before the checks that could return early.
        sms->setEnabled(true);
        QVERIFY(pixels_like(disabled, on_disabled) > 20);
        QCOMPARE(pixels_like(disabled, on), 0);
    }
};

// QTEST_MAIN creates the application object that both forms and the style need, then runs the
// private slots. The class is declared with Q_OBJECT in this source file, so its moc output is
// included at the end.
QTEST_MAIN(tst_gpio_page)
#include "tst_gpio_page.moc"
