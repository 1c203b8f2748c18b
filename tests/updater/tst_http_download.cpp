/*
 * Runs http_download::fetch against a local test_http_server, one table row per server behaviour,
 * and checks the returned outcome and, when it is ok, the bytes written to a QBuffer. Each row
 * gives the route served at /upload/tervan/file, a max_bytes cap and the expected outcome. The
 * transfer and overall timeouts are fixed at 1000 ms and 20000 ms. After the checked call the same
 * http_download object fetches a second route, so a failed download must leave it ready for reuse.
 */
#include "http_download.h"
#include "test_http_server.h"

#include <QBuffer>
#include <QtTest>

using outcome = http_download::outcome;
// Registers route as a metatype so it can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(test_http_server::route)

class tst_http_download : public QObject
{
    Q_OBJECT

private slots:
    void fetch_data();
    void fetch();
};

void tst_http_download::fetch_data()
{
    QTest::addColumn<test_http_server::route>("route");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<int>("expected");

    using mode = test_http_server::mode;
    // The 5000-byte body is what the cap rows bracket: a cap of 5000 passes and 4999 fails. This
    // holds whether the length is announced or only counted while reading, so max_bytes is an
    // inclusive limit.
    const QByteArray body(5000, 'b');
    QTest::newRow("200") << test_http_server::route{200, body, mode::normal, {}} << qint64(5000)
                         << int(outcome::ok);
    QTest::newRow("200 without length") << test_http_server::route{200, body, mode::no_length, {}}
                                        << qint64(5000) << int(outcome::ok);
    QTest::newRow("empty 200") << test_http_server::route{200, {}, mode::normal, {}} << qint64(10)
                               << int(outcome::ok);
    QTest::newRow("404") << test_http_server::route{404, "gone", mode::normal, {}} << qint64(5000)
                         << int(outcome::bad_status);
    QTest::newRow("500") << test_http_server::route{500, "", mode::normal, {}} << qint64(5000)
                         << int(outcome::bad_status);
    // The redirect points at the /ok route, and fetch checks that /ok got no hits, so a 301 is
    // reported as bad_status and never followed.
    QTest::newRow("redirect, not followed")
        << test_http_server::route{301, "", mode::normal, "/upload/tervan/ok"} << qint64(5000)
        << int(outcome::bad_status);
    // A 204 has no body and is refused like any other non-200 status, even though it is a 2xx
    // code.
    QTest::newRow("204 no content") << test_http_server::route{204, {}, mode::normal, {}}
                                    << qint64(5000) << int(outcome::bad_status);
    QTest::newRow("cut off") << test_http_server::route{200, body, mode::truncated, {}}
                             << qint64(5000) << int(outcome::network_error);
    QTest::newRow("announced over the cap") << test_http_server::route{200, body, mode::normal, {}}
                                            << qint64(4999) << int(outcome::too_large);
    QTest::newRow("unannounced over the cap")
        << test_http_server::route{200, body, mode::no_length, {}} << qint64(4999)
        << int(outcome::too_large);
    // This row must end as timed_out within the 1000 ms transfer timeout that fetch sets, well
    // before the 20000 ms deadline.
    QTest::newRow("silent server") << test_http_server::route{200, body, mode::silent, {}}
                                   << qint64(5000) << int(outcome::timed_out);
}

void tst_http_download::fetch()
{
    QFETCH(test_http_server::route, route);
    QFETCH(qint64, cap);
    QFETCH(int, expected);

    test_http_server server;
    QVERIFY(server.listening());
    server.set("/upload/tervan/file", route);
    // This route is both the redirect target of one row and the second download every row makes
    // afterwards.
    server.set("/upload/tervan/ok", QByteArray("elsewhere"));

    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    http_download d;
    http_download::limits lim;
    lim.max_bytes = cap;
    lim.transfer_timeout_ms = 1000;
    lim.deadline_ms = 20000;
    const outcome got = d.fetch(QUrl(server.origin() + "/upload/tervan/file"), &sink, lim);
    QCOMPARE(int(got), expected);
    if (got == outcome::ok)
        QCOMPARE(sink.data(), route.body);
    // This is checked before the second fetch, which itself requests /ok and would add a hit.
    QCOMPARE(server.hits("/upload/tervan/ok"), 0);

    // The same object serves the next download after a failure.
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    // The sink and limits from the first call are not reused for output; only the http_download
    // object carries over between the two calls.
    QCOMPARE(d.fetch(QUrl(server.origin() + "/upload/tervan/ok"), &again, lim), outcome::ok);
    QCOMPARE(again.data(), QByteArray("elsewhere"));
}

QTEST_GUILESS_MAIN(tst_http_download)
#include "tst_http_download.moc"
