// The service-mode password dialog: what each way out leaves in `password`.
#include "service_mode_access.h"
#include "session_fixture.h"
#include "ui_service_mode_access.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// Each test drives the service-mode dialog and checks the widget setup and what `password` and the
// field hold after the dialog closes.
class tst_service_mode_dialog : public QObject
{
    Q_OBJECT

    // Runs the dialog modally and lets `act` leave it.
    static int run(service_mode_access &d, const std::function<void(service_mode_access &)> &act)
    {
        // The zero-delay timer fires only once exec() has started its event loop. `act` therefore
        // works on a dialog that is already running modally. Capturing by reference is fine
        // because exec() blocks until the dialog closes.
        QTimer::singleShot(0, &d, [&] { act(d); });
        return d.exec();
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void form()
    {
        service_mode_access d;
        // The dialog has a fixed 358×219 size and must carry both the Dialog and
        // FramelessWindowHint flags.
        QCOMPARE(d.size(), QSize(358, 219));
        QCOMPARE(d.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
        // The field accepts at most 6 characters, which typing_stops_at_six checks through real
        // key clicks.
        QCOMPARE(d.ui->lineEdit_service_pwd->maxLength(), 6);
        QCOMPARE(d.ui->lineEdit_service_pwd->echoMode(), QLineEdit::Password);
        QCOMPARE(d.ui->lineEdit_service_pwd->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(d.ui->lineEdit_service_pwd->placeholderText(), QString("Enter service mode password"));
        QCOMPARE(d.ui->label_device_operator_add->text(), QString("ENTER PASSWORD"));
        QCOMPARE(d.ui->label_headline_service_mode->text(), QString("Service mode"));
        QCOMPARE(d.ui->toolButton_ok->text(), QString("&OK"));
        QCOMPARE(d.ui->lineEdit_service_pwd->geometry(), QRect(30, 129, 291, 21));
        QVERIFY(d.password.isEmpty());
    }

    void ways_out_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QString>("field_after");
        // OK and Return both copy the field into `password` as UTF-8 and empty the field, so
        // non-ASCII text gives its UTF-8 bytes. The close button stores the placeholder "6039" and
        // Escape leaves the earlier value. Both of these keep the typed text.
        QTest::newRow("OK") << "1234" << "ok" << QByteArray("1234") << "";
        QTest::newRow("Return") << "12ab" << "return" << QByteArray("12ab") << "";
        QTest::newRow("OK with nothing") << "" << "ok" << QByteArray("") << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("пароль") << "ok" << QString::fromUtf8("пароль").toUtf8()
                                   << "";
        QTest::newRow("close button") << "1234" << "close" << QByteArray("6039") << "1234";
        QTest::newRow("Escape") << "1234" << "escape" << QByteArray("previous") << "1234";
    }

    void ways_out()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QByteArray, password);
        QFETCH(QString, field_after);
        window_folder folder;
        service_mode_access d;
        // Presetting "previous" lets the Escape row show that leaving that way does not touch
        // `password`.
        d.password = "previous";
        QSignalSpy finished(&d, &QDialog::finished);
        const int code = run(d, [&](service_mode_access &dialog) {
            dialog.ui->lineEdit_service_pwd->setText(typed);
            if (how == "ok")
                dialog.ui->toolButton_ok->click();
            else if (how == "return")
                QTest::keyClick(dialog.ui->lineEdit_service_pwd, Qt::Key_Return);
            else if (how == "close")
                dialog.ui->toolButton_close_window->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // Every way out, OK included, ends with result code 0, and `finished` fires exactly once
        // with that 0.
        QCOMPARE(code, 0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(d.password, password);
        QCOMPARE(d.ui->lineEdit_service_pwd->text(), field_after);
    }

    void typing_stops_at_six()
    {
        service_mode_access d;
        QTest::keyClicks(d.ui->lineEdit_service_pwd, "12345678");
        QCOMPARE(d.ui->lineEdit_service_pwd->text(), QString("123456"));
    }

    void placeholder_is_a_setting()
    {
        window_folder folder;
        // A four-digit setting replaces the "6039" placeholder that the close button would
        // otherwise store.
        folder.set_ini("prog.ini", "close_placeholder_password", "1357");
        service_mode_access d;
        run(d, [](service_mode_access &dialog) { dialog.ui->toolButton_close_window->click(); });
        QCOMPARE(d.password, QByteArray("1357"));
    }

    void retranslate_empties_the_field()
    {
        service_mode_access d;
        d.ui->lineEdit_service_pwd->setText("12");
        // retranslate() must clear a half-typed password.
        d.retranslate();
        QVERIFY(d.ui->lineEdit_service_pwd->text().isEmpty());
    }
};

QTEST_MAIN(tst_service_mode_dialog)
#include "tst_service_mode_dialog.moc"
