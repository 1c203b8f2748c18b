// The text rules of the client and server keys, without a window.
#include "connection_values.h"

#include <QtTest>

using namespace connection_values;

class tst_connection_values : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("host and port") << "srv.example.com,7001" << "srv.example.com" << 7001 << false;
        QTest::newRow("no comma") << "srv.example.com" << "srv.example.com" << 0 << false;
        QTest::newRow("ends in comma") << "10.0.0.1," << "10.0.0.1" << 0 << false;
        QTest::newRow("empty host") << ",5000" << "" << 5000 << false;
        QTest::newRow("empty") << "" << "" << 0 << false;
        QTest::newRow("cut at first comma") << "a,b,80" << "a" << 0 << false;
        QTest::newRow("port up to CR") << "h,81\r\nOK" << "h" << 81 << false;
        QTest::newRow("port no number") << "h,x1" << "h" << 0 << false;
        QTest::newRow("port above range") << "h,70000" << "h" << 65535 << true;
        QTest::newRow("port below range") << "h,-5" << "h" << 0 << true;
        QTest::newRow("highest port") << "h,65535" << "h" << 65535 << false;
    }
    void addresses()
    {
        QFETCH(QString, value);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, clamped);
        const address a = parse_address(value);
        QCOMPARE(a.host, host);
        QCOMPARE(a.port, port);
        QCOMPARE(a.port_out_of_range, clamped);
    }

    void address_values()
    {
        QCOMPARE(address_value("srv.example.com", 7001), QString("srv.example.com,7001"));
        QCOMPARE(address_value("", 5000), QString(",5000"));
    }

    void hosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("ok");
        QTest::newRow("name") << "srv-1.example.com" << true;
        QTest::newRow("address") << "192.168.0.1" << true;
        QTest::newRow("IPv6") << "[fe80::1]" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("comma") << "a,b" << false;
        QTest::newRow("semicolon") << "a;b" << false;
        QTest::newRow("percent") << "a%b" << false;
        QTest::newRow("CR") << "a\rb" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("not ASCII") << QString::fromUtf8("сервер.рф") << false;
        QTest::newRow("DEL") << QString("a") + QChar(0x7F) << false;
    }
    void hosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, ok);
        QCOMPARE(host_acceptable(host), ok);
        host_validator v;
        int pos = 0;
        QCOMPARE(v.validate(host, pos) == QValidator::Acceptable, ok);
    }

    void line_checks()
    {
        QVERIFY(ip_check_on("1.2.3.4", 1));
        QVERIFY(!ip_check_on("1.2.3.4", 0));
        QVERIFY(!ip_check_on("0.0.0.0", 3));
        QVERIFY(!ip_check_on("", 3));
        QVERIFY(password_check_on("pw", 2));
        QVERIFY(!password_check_on("pw", 0));
        QVERIFY(!password_check_on("", 2));
    }
};

QTEST_MAIN(tst_connection_values)
#include "tst_connection_values.moc"
