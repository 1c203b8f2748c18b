// A settings file that holds no setting (0 bytes, or only the closing
// record) is refused even when it is the first file the tool reads since it
// started: through the open button and as the default settings. Each case
// runs in a process of its own, so that nothing was parsed before it.
#include "file_dialogs.h"
#include "mainwindow.h"
#include "settings_prompts.h"
#include "ui_mainwindow.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace {

struct shown_prompt
{
    int mode;
    QString text;
};

QByteArray file_bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a saved file holds: every setting of the form, in one text.
QByteArray form_state(MainWindow &w, const QString &path)
{
    return w.write_settings_file(path) ? file_bytes(path) : QByteArray("not saved");
}

int fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

// One case in this process: the form is filled, the file is given to the
// window as the first file it ever reads, and the form must not change.
int run_case(const QString &content, const QString &way)
{
    app_folder folder;
    process_end_counter ends;
    MainWindow w;
    w.busy = false;

    // Values that an applier given empty values would wipe.
    w.add_event();
    w.ui->lineEdit_phone_number_1->setText(QStringLiteral("79161234567"));
    set_on(w.ui->checkBox_connections_connection_1, true);
    w.ui->lineEdit_sms_text->setText(QStringLiteral("Alarm"));
    w.ui->lineEdit_wait_word->setText(QStringLiteral("wake"));
    const int events_before = w.event_count;
    const QByteArray before = form_state(w, folder.path("/before.kvl2"));

    const bool as_default = way == QLatin1String("default");
    const QString path = folder.path(as_default ? "/config/default_settings.kvl2" : "/first.kvl2");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return fail("cannot write " + path);
        if (content == QLatin1String("end record"))
            f.write("0011at$boot_end%%%OK");
    }

    QList<shown_prompt> prompts;
    settings_prompt = [&](MainWindow &, int mode, const QString &, const QString &text) {
        prompts << shown_prompt{mode, text};
        return true;
    };
    open_file_dialog = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };

    if (as_default)
        w.ui->pushButton_default_settings->click();
    else
        w.on_pushButton_open_settings_clicked();

    const QString reason = content == QLatin1String("end record") ? QStringLiteral("The file holds no settings.")
                                                                   : QStringLiteral("The file is empty.");
    const int refusal = as_default ? 1 : 0;  // the default settings ask first
    if (prompts.size() != refusal + 1)
        return fail(QStringLiteral("%1 messages, the last: %2").arg(prompts.size()).arg(
            prompts.isEmpty() ? QString() : prompts.last().text));
    if (prompts.at(refusal).mode != 0 || prompts.at(refusal).text != reason + "\nNothing was changed.")
        return fail("not refused: " + prompts.at(refusal).text);
    if (w.event_count != events_before)
        return fail(QStringLiteral("event rows: %1, before %2").arg(w.event_count).arg(events_before));
    const QByteArray after = form_state(w, folder.path("/after.kvl2"));
    if (after != before)
        return fail("the form changed:\n" + QString::fromUtf8(before) + "\n" + QString::fromUtf8(after));
    if (w.busy)
        return fail("still busy");
    return 0;
}

} // namespace

class test_first_settings_file : public QObject
{
    Q_OBJECT

private slots:
    void refused_as_the_first_file_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("way");
        for (const char *content : {"empty", "end record"})
            for (const char *way : {"open", "default"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(content, way))) << content << way;
    }

    void refused_as_the_first_file()
    {
        QFETCH(QString, content);
        QFETCH(QString, way);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), content, way});
        QVERIFY(child.waitForFinished(300000));
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, output.constData());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);
    if (argc == 4 && qstrcmp(argv[1], "--case") == 0)
        return run_case(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    test_first_settings_file t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_first_settings_file.moc"
