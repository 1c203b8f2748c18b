// Settings files made to break the window, opened for real: crafted files
// (every key of every section with values at and beyond its limits) and
// files mutated from a good one (bytes flipped, inserted and cut, records
// dropped, doubled and given wrong lengths). Whatever a file holds, the
// window must come through with its rules intact.
#include "kvl_settings.h"
#include "section_rig.h"

#include <QComboBox>
#include <QDialog>
#include <QtTest>

namespace {

// xorshift: the same files every run.
struct dice
{
    quint32 state = 0x9E3779B9u;
    quint32 next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % quint32(n)); }
};

QString record(const QString &command)
{
    return QString::number(command.size()).rightJustified(4, QLatin1Char('0')) + command
        + QStringLiteral("%%%OK^^^");
}

const QStringList &hostile_values()
{
    static const QStringList v{
        QString(), QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("-99999"),
        QStringLiteral("99999"), QStringLiteral("2147483648"), QStringLiteral("1e9"), QStringLiteral("0x10"),
        QStringLiteral("31"), QStringLiteral("255"), QStringLiteral("1,2,3,4,5,6,7,8"), QStringLiteral(",,,,,"),
        QStringLiteral("1,-1,-1,-1,-1,-1"), QStringLiteral("3,99,9,40,25,61"), QStringLiteral("-5,-5,-5,-5,-5,-5"),
        QStringLiteral("FFFFFFFF"), QStringLiteral("D800D800"), QStringLiteral("0041042"), QStringLiteral("zzzz"),
        QStringLiteral(" 1"), QStringLiteral("1 "), QStringLiteral("%"), QString(990, QLatin1Char('7')),
        QString(998, QLatin1Char('A')), QStringLiteral("\x01\x02"), QStringLiteral("1\r\nat$boot_set"),
        QString::fromUtf8("\xd0\xaf\xd0\xaf"), QStringLiteral("0,0,0,0,0,0"), QStringLiteral("1,1,1,1,1,1"),
        QStringLiteral("255.255.255.255:65536"), QStringLiteral("1.2.3.4,99999,1"),
    };
    return v;
}

// Every key the modem knows, each with a value from the hostile list.
QString crafted_file(dice &d, bool extra_events)
{
    QString text;
    for (const auto &kv : kvl_factory_settings()) {
        const QString key = QString::fromLatin1(kv.first);
        text += record(QStringLiteral("at$") + key + QLatin1Char('=')
                       + hostile_values().at(d.below(hostile_values().size())));
    }
    if (extra_events) {
        // More events than there are rows.
        for (int n = 31; n <= 40; ++n)
            text += record(QStringLiteral("at$rtc_event%1=1,1,0,0,12,0").arg(n));
    }
    return text + QStringLiteral("0011at$boot_end%%%OK");
}

QByteArray mutated(const QByteArray &good, dice &d)
{
    QByteArray b = good;
    const int steps = 1 + d.below(6);
    for (int s = 0; s < steps && !b.isEmpty(); ++s) {
        const int at = d.below(b.size());
        switch (d.below(7)) {
        case 0:  // flip a byte
            b[at] = char(b.at(at) ^ char(1 << d.below(8)));
            break;
        case 1:  // a random byte in
            b.insert(at, char(d.below(256)));
            break;
        case 2:  // cut the rest
            b.truncate(at);
            break;
        case 3: {  // a stretch doubled
            const int n = 1 + d.below(200);
            b.insert(at, b.mid(at, n));
            break;
        }
        case 4:  // a stretch gone
            b.remove(at, 1 + d.below(120));
            break;
        case 5: {  // a record length changed
            const int field = b.indexOf("at$", at);
            if (field >= 4)
                b.replace(field - 4, 4, QByteArray::number(d.below(10000)).rightJustified(4, '0'));
            break;
        }
        default: {  // a value replaced after its "="
            const int eq = b.indexOf('=', at);
            const int end = eq < 0 ? -1 : b.indexOf('%', eq);
            if (end > eq)
                b.replace(eq + 1, end - eq - 1,
                          hostile_values().at(d.below(hostile_values().size())).toUtf8());
            break;
        }
        }
    }
    return b;
}

} // namespace

class tst_settings_file_fuzz : public QObject
{
    Q_OBJECT

    // The rules the window keeps whatever it was given.
    static QString broken_rule(MainWindow &w)
    {
        if (w.busy)
            return QStringLiteral("still busy");
        if (w.event_count < 0 || w.event_count > 30)
            return QStringLiteral("event rows: %1").arg(w.event_count);
        int server_mode = 0;
        for (int n = 1; n <= 5; ++n) {
            auto *on = w.findChild<QAbstractButton *>(QStringLiteral("checkBox_connections_connection_%1").arg(n));
            auto *server = w.findChild<QAbstractButton *>(QStringLiteral("pushButton_enable_server_%1").arg(n));
            if (on && server && on->isChecked() && server->isChecked())
                ++server_mode;
        }
        if (w.enabled_connections != server_mode)
            return QStringLiteral("enabled_connections %1, counted %2").arg(w.enabled_connections).arg(server_mode);
        for (QComboBox *c : w.findChildren<QComboBox *>()) {
            if (c->currentIndex() < -1 || c->currentIndex() >= c->count())
                return QStringLiteral("%1 at index %2 of %3").arg(c->objectName()).arg(c->currentIndex()).arg(c->count());
        }
        return QString();
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void crafted_and_mutated_files()
    {
        section_rig rig;
        rig.offline();
        MainWindow &w = *rig.w;
        // A good file to start from: the form as it comes, with a few edits.
        w.ui->lineEdit_phone_number_1->setText(QStringLiteral("79161234567"));
        const QString good = rig.save();
        QVERIFY(good.endsWith(QStringLiteral("0011at$boot_end%%%OK")));

        // Questions a file raises (add its unknown operator to the list?)
        // are declined, as a user may.
        int asked = 0;
        modal_driver decline([&asked](QWidget *shown) {
            if (auto *dialog = qobject_cast<QDialog *>(shown)) {
                ++asked;
                dialog->reject();
            }
        });

        dice d;
        int opened = 0;
        const auto open_and_check = [&](const QByteArray &bytes, const QString &what) {
            QFile f(rig.file_path(QStringLiteral("fuzz.kvl2")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            // Applied or refused: either way the window goes on.
            opened += w.read_settings_file(f.fileName()) ? 1 : 0;
            const QString broken = broken_rule(w);
            QVERIFY2(broken.isEmpty(), qPrintable(what + ": " + broken));
            // and can still save what it shows
            QVERIFY2(w.write_settings_file(rig.file_path(QStringLiteral("after.kvl2"))), qPrintable(what));
        };

        for (int i = 0; i < 40; ++i) {
            open_and_check(crafted_file(d, i % 4 == 0).toUtf8(), QStringLiteral("crafted file %1").arg(i));
            if (QTest::currentTestFailed())
                return;
        }
        const QByteArray base = crafted_file(d, true).toUtf8();
        for (int i = 0; i < 400; ++i) {
            open_and_check(mutated(i % 2 ? good.toUtf8() : base, d), QStringLiteral("mutated file %1").arg(i));
            if (QTest::currentTestFailed())
                return;
        }
        // Most files were taken: the rules were tested on applied values.
        QVERIFY2(opened >= 40, qPrintable(QString::number(opened)));
        // The window still takes a good file whole: what it saves after
        // opening it, it opens and saves again unchanged.
        QVERIFY(rig.write_file(good));
        QVERIFY(rig.open());
        const QString again = rig.save();
        QVERIFY(rig.write_file(again));
        QVERIFY(rig.open());
        QCOMPARE(rig.save(), again);
    }
};

QTEST_MAIN(tst_settings_file_fuzz)
#include "tst_settings_file_fuzz.moc"
