/*
 * Checks the pieces that decide whether a published version list and the files it names are
 * trusted. These are a detached signature over the exact list bytes, hex digests and hex public
 * keys parsed from settings text, a file compared on disk against a digest, and the public key
 * built into the program. Each *_data table feeds its slot one row at a time, so each row is an
 * independent case with one compared result. Signing keys are made fresh with
 * test_signing_key::make, so no key material lives in the test.
 */
#include "signed_list.h"
#include "test_keys.h"
#include "updater_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_signed_list : public QObject
{
    Q_OBJECT

private slots:
    void signature_data();
    void signature();
    void digest_text_data();
    void digest_text();
    void public_key_text_data();
    void public_key_text();
    void file_digest();
    void build_default_key_usable();
};

void tst_signed_list::signature_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("valid");

    // A second, unrelated key is made so the "other key" row has a well-formed key that did not
    // sign the list.
    const test_signing_key k = test_signing_key::make();
    const test_signing_key other = test_signing_key::make();
    const QByteArray list = "[General]\ntervan=110131\ntervan_en=110131\ntervan_ru=110131\n"
                            "firmware=1.2.3-46\n";
    const QByteArray sig = k.sign(list);

    QByteArray tampered = list;
    // indexOf finds the first "110131", and +5 is its last digit, so the list then reads
    // "tervan=110132" while its length stays the same.
    tampered[tampered.indexOf("110131") + 5] = '2';
    QByteArray flipped_sig = sig;
    // XOR with 0x01 flips only the lowest bit of one signature byte, the smallest possible change.
    flipped_sig[10] = static_cast<char>(flipped_sig[10] ^ 0x01);

    QTest::newRow("signed") << list << sig << k.public_key << true;
    QTest::newRow("one byte of the list changed") << tampered << sig << k.public_key << false;
    // A single added newline must break the signature: the check covers the raw bytes, not the
    // parsed settings.
    QTest::newRow("line ending added") << list + "\n" << sig << k.public_key << false;
    QTest::newRow("signature bit flipped") << list << flipped_sig << k.public_key << false;
    QTest::newRow("other key") << list << sig << other.public_key << false;
    // Keeps all but the last byte of the real signature, so both a shorter and a longer signature
    // (next row) are refused.
    QTest::newRow("signature cut short") << list << sig.left(63) << k.public_key << false;
    QTest::newRow("signature too long") << list << sig + "x" << k.public_key << false;
    QTest::newRow("no signature") << list << QByteArray() << k.public_key << false;
    // An empty key must simply fail the check rather than be treated as some default.
    QTest::newRow("no key") << list << sig << QByteArray() << false;
    QTest::newRow("all-zero key") << list << sig << QByteArray(32, '\0') << false;
}

void tst_signed_list::signature()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, key);
    QFETCH(bool, valid);
    QCOMPARE(list_signature_valid(list, signature, key), valid);
}

void tst_signed_list::digest_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("digest");
    // A 64-digit lower-case hex digest, the form sha256_from_list returns.
    const QByteArray d = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    QTest::newRow("lower case") << QString::fromLatin1(d) << d;
    // Upper-case input is returned as the lower-case d, so the result can be compared byte for
    // byte with computed digests.
    QTest::newRow("upper case") << QString::fromLatin1(d.toUpper()) << d;
    // Surrounding spaces are trimmed before the length and hex checks.
    QTest::newRow("spaces around") << " " + QString::fromLatin1(d) + " " << d;
    // Every malformed or absent value yields an empty QByteArray rather than a partial digest.
    QTest::newRow("one digit short") << QString::fromLatin1(d.left(63)) << QByteArray();
    QTest::newRow("not hex") << QString::fromLatin1(d.left(63) + "g") << QByteArray();
    QTest::newRow("missing") << QString() << QByteArray();
}

void tst_signed_list::digest_text()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, digest);
    QCOMPARE(sha256_from_list(text), digest);
}

void tst_signed_list::public_key_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    // 64 hex digits decode to 32 bytes; anything else, including an empty string, gives an empty
    // result, which signature() above refuses.
    QTest::newRow("64 hex digits") << QString(64, QLatin1Char('a')) << 32;
    QTest::newRow("upper case") << QString(64, QLatin1Char('F')) << 32;
    QTest::newRow("63 digits") << QString(63, QLatin1Char('a')) << 0;
    QTest::newRow("not hex") << QString(63, QLatin1Char('a')) + "z" << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_signed_list::public_key_text()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(public_key_from_hex(text).size(), bytes);
}

void tst_signed_list::file_digest()
{
    // The file lives in a QTemporaryDir, so it is removed when the test ends.
    QTemporaryDir dir;
    QFile f(dir.filePath("tervan.tmp"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("test");
    f.close();
    const QByteArray d = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    // The four bytes written must match d, while a different 64-digit digest, an empty digest and
    // a missing file must all fail.
    QVERIFY(file_matches(f.fileName(), d));
    QVERIFY(!file_matches(f.fileName(), QByteArray(64, 'a')));
    QVERIFY(!file_matches(f.fileName(), QByteArray()));
    QVERIFY(!file_matches(dir.filePath("missing"), d));
}

void tst_signed_list::build_default_key_usable()
{
    // A mistyped build setting would make every update fail without a word.
    QCOMPARE(public_key_from_hex(default_public_key_hex()).size(), 32);
}

QTEST_GUILESS_MAIN(tst_signed_list)
#include "tst_signed_list.moc"
