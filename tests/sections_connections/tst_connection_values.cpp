// The text rules of the client and server keys, without a window.
#include "connection_values.h"
#include "list_choice.h"

#include <algorithm>

#include <QtTest>

using namespace connection_values;

// Tests read_fields, read_port, host_acceptable, host_validator and the line-check helpers
// directly, with no window built.
class tst_connection_values : public QObject
{
    Q_OBJECT

private slots:
    // An address as the client keys cut it: the host as free text, then
    // the port. A value of another shape is refused as a whole.
    void addresses_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("of_shape");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("host and port") << "srv.example.com,7001" << true << "srv.example.com" << 7001 << false;
        QTest::newRow("no comma") << "srv.example.com" << true << "srv.example.com" << 0 << false;
        QTest::newRow("ends in comma") << "10.0.0.1," << true << "10.0.0.1" << 0 << false;
        QTest::newRow("empty host") << ",5000" << true << "" << 5000 << false;
        QTest::newRow("empty") << "" << true << "" << 0 << false;
        QTest::newRow("blanks around the port") << "h, 81 " << true << "h" << 81 << false;
        QTest::newRow("port above range") << "h,70000" << true << "h" << 65535 << true;
        QTest::newRow("highest port") << "h,65535" << true << "h" << 65535 << false;
        QTest::newRow("port of sixteen digits") << "h,9999999999999999" << true << "h" << 65535 << true;
        QTest::newRow("a comma in the host") << "a,b,80" << false << "" << 0 << false;
        QTest::newRow("port no number") << "h,x1" << false << "" << 0 << false;
        QTest::newRow("port below range") << "h,-5" << false << "" << 0 << false;
        QTest::newRow("more after the port") << "h,81\r\nOK" << false << "" << 0 << false;
    }
    void addresses()
    {
        QFETCH(QString, value);
        QFETCH(bool, of_shape);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, clamped);
        value_shape shape;
        // The shape has two fields. Only the first is marked as free text; the second is read as
        // digits.
        shape.count = 2;
        shape.text_fields = {true};
        const QVector<field_reading> fields = read_fields(value, shape);
        // A value is of the right shape only when no field comes back odd. Only then are fields 0
        // and 1 read below.
        const bool odd = std::any_of(fields.begin(), fields.end(),
                                     [](const field_reading &r) { return r.state == field_reading::kind::odd; });
        QCOMPARE(!odd, of_shape);
        if (odd)
            return;
        // A host field not read as text counts as an empty host, which is what the empty-host and
        // empty rows expect.
        QCOMPARE(fields.at(0).state == field_reading::kind::text ? fields.at(0).text : QString(), host);
        // read_port clamps anything above 65535 to 65535 and sets out_of_range, even for sixteen
        // digits. A missing port reads as 0 and is not clamped.
        const port_reading p = read_port(fields.at(1).digits);
        QCOMPARE(p.port, port);
        QCOMPARE(p.out_of_range, clamped);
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
        // The validator must agree with host_acceptable on every row: Acceptable exactly when the
        // function returns true.
        QCOMPARE(v.validate(host, pos) == QValidator::Acceptable, ok);
    }

    // In these cases the IP check is on only with a nonzero second argument and an address that is
    // neither empty nor 0.0.0.0. The password check needs a nonzero argument and a nonempty
    // password.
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
