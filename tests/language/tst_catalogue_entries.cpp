// The built catalogues: their names in the application folder, and what
// they show for the texts whose wording the two languages settle.
#include "catalogues.h"

#include <QFileInfo>
#include <QTranslator>
#include <QtTest>

namespace {

// This is empty when the variable is unset; initTestCase then fails and prints the folder it was
// given.
QString folder()
{
    return qEnvironmentVariable("TERVAN_BUILD_APP_DIR");
}

// What a catalogue shows for a text: its entry, or the source without one.
QString shown(const QTranslator &t, const char *context, const QString &source)
{
    // QTranslator::translate returns an empty string when it has no entry, so this falls back to
    // the source, as the window would show it. An entry identical to its source cannot be told
    // apart from a missing one.
    const QString entry = t.translate(context, source.toUtf8().constData());
    return entry.isEmpty() ? source : entry;
}

// The tooltips are stored as this rich-text wrapping. The source and both expected texts are
// wrapped the same way, so the whole strings are compared.
QString short_tip(const QString &text)
{
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:10pt;\">%1</span></p></body></html>")
        .arg(text);
}

} // namespace

// The two catalogues are loaded once and used read-only by every row.
class tst_catalogue_entries : public QObject
{
    Q_OBJECT
    QTranslator ru, en;

private slots:
    // Both catalogue names must be found, their versions must be equal, and each version must be a
    // six-digit number, from 100000 to 999999.
    void initTestCase()
    {
        const catalogue_scan scan = scan_catalogues(folder());
        QVERIFY2(!scan.en_name.isEmpty() && !scan.ru_name.isEmpty(), qPrintable(folder()));
        QCOMPARE(scan.en_version, scan.ru_version);
        QVERIFY(scan.en_version >= 100000 && scan.en_version <= 999999);
        // QTranslator::load returns false when the file cannot be read, which ends the whole test
        // here.
        QVERIFY(ru.load(folder() + "/" + scan.ru_name));
        QVERIFY(en.load(folder() + "/" + scan.en_name));
    }

    // Each row gives a context, a source text and what each catalogue must show for it. When an
    // expectation equals the source, the row passes whether the entry is missing or repeats the
    // source.
    void entries_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        const auto row = [](const char *name, const char *context, const QString &source, const QString &russian,
                            const QString &english) {
            QTest::newRow(name) << context << source << russian << english;
        };
        // The fold captions carry leading spaces that must match exactly. The space count can
        // change across languages: a client caption goes from 58 spaces to 64, and the server
        // caption from 64 to 65.
        const QString s58(58, ' '), s59(59, ' '), s64(64, ' '), s65(65, ' ');

        // one source text reads differently in two contexts
        row("operator caption of the form", "MainWindow", "Operator:", "Профиль оператора:", "Operator profile:");
        // The same "Operator:" source gives a different text here than in MainWindow, because
        // entries are looked up per context.
        row("operator caption of the dialog", "add_operator_class", "Operator:", "Оператор:", "Operator:");
        row("operator dialog headline", "add_operator_class", "Add new operator", "Добавить новый профиль",
            "Add new profile");
        row("APN caption", "add_operator_class", "APN:", "APN:", "APN:");
        row("DNS caption", "add_operator_class", "DNS 2:", "DNS 2:", "DNS 2:");
        row("operator dialog title", "add_operator_class", "New operator", "New operator", "New operator");
        row("user caption", "add_operator_class", "User:", "Логин:", "User:");
        // device page, frame, help page
        row("operator of the signal", "MainWindow", "Operator1:", "Оператор:", "Operator:");
        // The four leading spaces are part of both the source and the translations.
        row("COM menu entry", "MainWindow", "    COM", "    Интерфейсы", "    Interfaces");
        row("CSD menu entry", "MainWindow", "    CSD", "    CSD", "    CSD");
        // Only the Russian text breaks onto two lines.
        row("service password on two lines", "MainWindow", "Service mode password:", "Пароль\nсервисного режима:",
            "Service mode password:");
        row("what's this of the device", "MainWindow", "<html><head/><body><p><br/></p></body></html>",
            "<html><head/><body><p>Записать настройки в модем</p></body></html>",
            "<html><head/><body><p>Write settings to modem</p></body></html>");
        row("language button tip", "MainWindow", short_tip("Переключение языка"), short_tip("Переключение языка"),
            short_tip("Switch language"));
        row("hint switch tip", "MainWindow", short_tip("Включение и отключение всплывающих подсказок"),
            short_tip("Включение и отключение всплывающих подсказок"), short_tip("Turn on/off hints"));
        row("update link", "MainWindow", "UPDATE APP", "UPDATE APP", "UPDATE APP");
        row("knowledge base stays english", "MainWindow", "\n\nKnowledge base", "\n\nKnowledge base",
            "\n\nKnowledge base");
        // SIM, connections, protocols
        row("no operator chosen", "MainWindow", "Without operator", "Не выбран ", "Not choosen");
        row("SMS on IP change", "MainWindow", "Phone group:", "SMS при смене IP:", "SMS in case of IP change:");
        row("phone group of the alarm", "MainWindow", "Phone group", "Группа номеров", "Phone group");
        row("server buttons", "MainWindow", "Server", "Сервер", "Server");
        row("client buttons", "MainWindow", "Client", "Client", "Client");
        row("keep alive", "MainWindow", "Keep alive", "Keep alive", "Keep alive");
        row("custom protocol", "MainWindow", "Custom protocol", "Мой протокол", "My protocol");
        row("attempt interval on two lines", "MainWindow", "Connection attempt interval, min",
            "Интервал для повторной\nпопытки соединения, мин", "Connection attempt interval, min");
        // GPIO
        row("automatic sending item", "MainWindow", "Server 3", "Соединение 3", "Connection 3");
        row("first output algorithm", "MainWindow", "Command mode (by SMS)", "Нет функции для выхода",
            "No function for output");
        row("pull down", "MainWindow", "Down", "GND", "Down");
        row("pull up", "MainWindow", "Up", "Uвх", "Up");
        row("pulse", "MainWindow", "Pulse", "Импульс", "Impulse");
        row("channel activity", "MainWindow", "Activity in the channel", "Активность в канале ",
            "Activity in the channel");
        row("GPIO 3 fold caption", "MainWindow", s59 + "GPIO 3 / ADC", s59 + "GPIO 3 / АЦП", s59 + "GPIO 3 / ADC");
        row("GPIO 1 fold caption", "MainWindow", s64 + "GPIO 1", s64 + "GPIO 1", s64 + "GPIO 1");
        row("SMS text placeholder", "MainWindow", "Enter SMS text", "Введите SMS текст", "Enter SMS text");
        // events
        row("leaving wait mode", "MainWindow", "Подключение к серверу", "Выход из ждущего режима", "Exit wait mode");
        row("entering wait mode", "MainWindow", "Отключение от сервера", "Вход в ждущий режим",
            "Switch to wait mode");
        row("SIM event", "MainWindow", "Перейти на SIM2", "Перейти на SIM2", "Switch to SIM2");
        row("restart event", "MainWindow", "Перезагрузка модема", "Перезагрузка модема", "Restart modem");
        row("output event", "MainWindow", "Уст. GPIO3 в \"0\"", "Уст. GPIO3 в \"0\"", "Set GPIO3 to \"0\"");
        row("row 19 item", "MainWindow", "Disconnect Server", "Disconnect Server", "Disconnect Server");
        row("SIM group", "MainWindow", "SIM", "SIM", "SIM");
        // COM, CSD, SMS, watchdog
        row("flow control", "MainWindow", "Hardware flow control:", "Управление потоком:", "Hardware flow control:");
        row("capture time stays english", "MainWindow", "Capture time, ms:", "Capture time, ms:",
            "Capture time, ms:");
        row("no parity", "MainWindow", "none", "нет", "none");
        row("GPIO edge mark", "MainWindow", "Add extension\nfor GPIO event", "Добавить фронт\nсрабатывания по GPIO",
            "Add trigger front\non GPIO");
        row("restart period", "MainWindow", "Timer reset interval, h:", "Период перезагрузки, ч:",
            "Timer reset interval, h:");
        // wait mode
        row("client block", "MainWindow", s58 + "Connection 2", s64 + "Клиент 2", s64 + "Client 2");
        row("server block", "MainWindow", s64 + "Server", s65 + "Сервер", s65 + "Server");
        row("code word", "MainWindow", "Switch to wait mode on codeword:", "Кодовое слово:",
            "Switch to wait mode on codeword:");
        row("code word placeholder", "MainWindow", "Enter codeword", "Введите кодовое слово", "Enter codeword");
        // texts of the window's code
        row("operator name", "MainWindow", "Beeline", "Билайн", "Beeline");
        row("open dialog caption", "MainWindow", "Open file", "Открыть файл c настройками", "Open settings file");
        row("save dialog caption", "MainWindow", "Save file", "Сохранить файл с настройками", "Save settings file");
        row("connected read tip", "MainWindow", "Read settings from modem", "Считать настройки из модема",
            "Read settings from modem");
        row("message without entry", "MainWindow", "Settings were successfully read",
            "Settings were successfully read", "Settings were successfully read");
        // schedule
        row("calendar headline", "schedule", "The calendar", "Расписание", "Schedule");
        row("even/odd mode", "schedule", "Odd/even day of the month", "Четныe/нечетныe дни месяца",
            "Even/odd days of the month");
        row("day 13", "schedule", "Day 13/", "День 13/", "Day 13/");
        row("monday", "schedule", "Mon/", "Пн/", "Mon/");
        // message, service mode, wait
        row("error title", "warning_class", "Error", "Ошибка", "Error");
        row("ok button", "warning_class", "&OK", "&OK", "&OK");
        row("pass button", "warning_class", "PASS", "PASS", "PASS");
        row("service headline", "service_mode_access", "Service mode", "Сервисный режим", "Service mode");
        row("service ok", "service_mode_access", "&OK", "&OK", "&OK");
        row("wait title", "wait_loading", "Wait", "Ожидание", "Wait");
        // a context without entries
        row("client dialog", "client_settings", "Client 1", "Client 1", "Client 1");
    }

    void entries()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // The UTF-8 context is kept in a variable so that its constData stays valid across both
        // lookups.
        const QByteArray ctx = context.toUtf8();
        QCOMPARE(shown(ru, ctx.constData(), source), russian);
        QCOMPARE(shown(en, ctx.constData(), source), english);
    }

    // Each day of the month has its description part in both languages.
    void day_descriptions()
    {
        // These rows call translate directly, without shown(), so an empty result fails. This
        // means the English catalogue must hold an entry for each of the 31 days, even where that
        // entry repeats the source.
        for (int day = 1; day <= 31; ++day) {
            const QByteArray source = QStringLiteral("Day %1/").arg(day).toUtf8();
            QCOMPARE(en.translate("schedule", source.constData()), QString::fromUtf8(source));
            QCOMPARE(ru.translate("schedule", source.constData()), QStringLiteral("День %1/").arg(day));
        }
    }
};

// Only translators are used here, so a non-GUI application object is enough.
QTEST_GUILESS_MAIN(tst_catalogue_entries)
#include "tst_catalogue_entries.moc"
