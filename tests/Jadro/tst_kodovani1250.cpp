#include "Jadro/Kodovani1250.h"

#include <QSet>
#include <QTest>

class TestKodovani1250 : public QObject {
    Q_OBJECT

private slots:
    // Any file, even one with bytes that Windows-1250 leaves undefined, must
    // come back byte for byte after a read and a write.
    void kazdyBajtTamAZpet()
    {
        QByteArray vsechny;
        for (int b = 0; b < 256; ++b)
            vsechny.append(char(b));
        const QString text = DekodujCp1250(vsechny);
        QCOMPARE(text.size(), 256);
        QCOMPARE(QSet<QChar>(text.cbegin(), text.cend()).size(), 256);
        QVERIFY(LzeZakodovatCp1250(text));
        QCOMPARE(ZakodujCp1250(text), vsechny);
    }

    void ceskaPismena()
    {
        const QString text =
            QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ĚŠČŘŽÝÁÍÉÚŮŤĎŇ");
        const QByteArray bajty("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
                               "belsk\xE9 \xF3"
                               "dy \xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xDA\xD9\x8D"
                               "\xCF\xD2");
        QCOMPARE(ZakodujCp1250(text), bajty);
        QCOMPARE(DekodujCp1250(bajty), text);
        QCOMPARE(DekodujCp1250(QByteArray("\x80\x84\x93\x94\x96")), QStringLiteral("€„“”–"));
    }

    void znakMimoCp1250()
    {
        QVERIFY(!LzeZakodovatCp1250(QStringLiteral("a颜b")));
        QVERIFY(!LzeZakodovatCp1250(QStringLiteral("🎨")));
        QCOMPARE(ZakodujCp1250(QStringLiteral("a颜b")), QByteArray("a?b"));
    }

    void rozpoznaniSouboru_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("a=1\n") << QStringLiteral("a=1\n");
        QTest::newRow("utf-8 s BOM")
            << QByteArray("\xEF\xBB\xBFk\xC5\xAF\xC5\x88") << QStringLiteral("kůň");
        QTest::newRow("utf-8 bez BOM") << QByteArray("k\xC5\xAF\xC5\x88") << QStringLiteral("kůň");
        QTest::newRow("cp1250") << QByteArray("k\xF9\xF2") << QStringLiteral("kůň");
        QTest::newRow("useknuta utf-8 je cp1250") << QByteArray("k\xC5") << QStringLiteral("kĹ");
        QTest::newRow("utf-8 se zbloudilym bajtem")
            << QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1 \xE1") << QStringLiteral("Příliš á");
        QTest::newRow("utf-8 s BOM a radkem ve cp1250")
            << QByteArray("\xEF\xBB\xBFk\xC5\xAF\xC5\x88\nk\xF9\xF2") << QStringLiteral("kůň\nkůň");
        QTest::newRow("nula") << QByteArray("a\0b", 3)
                              << QString(QChar(u'a')) + QChar(0) + QChar(u'b');
        QTest::newRow("prazdny") << QByteArray() << QString();
    }

    void rozpoznaniSouboru()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, text);
        QCOMPARE(DekodujTextovySoubor(bajty), text);
    }

    // Valid UTF-8 sequences against bytes that begin none.
    void odhadKodovani_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<int>("kodovani");
        const int ascii = int(EKodovani::Ascii);
        const int utf8 = int(EKodovani::Utf8);
        const int cp1250 = int(EKodovani::Cp1250);
        QTest::newRow("prazdny") << QByteArray() << ascii;
        QTest::newRow("ascii") << QByteArray("[Formular]\r\na=1\0", 15) << ascii;
        QTest::newRow("utf-8") << QByteArray("k\xC5\xAF\xC5\x88") << utf8;
        QTest::newRow("cp1250") << QByteArray("k\xF9\xF2") << cp1250;
        QTest::newRow("ctyrbajtovy znak") << QByteArray("\xF0\x9F\x8E\xA8") << utf8;
        QTest::newRow("nejvyssi znak") << QByteArray("\xF4\x8F\xBF\xBF") << utf8;
        // Windows-1250 "ÚŠ": the guess cannot tell, hence the marker.
        QTest::newRow("cp1250 platna jako utf-8") << QByteArray("\xDA\x8A") << utf8;
        QTest::newRow("zbloudily bajt v utf-8")
            << QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1 \xE1") << utf8;
        QTest::newRow("remiza je cp1250") << QByteArray("\xC4\x8C\xE1") << cp1250;
        QTest::newRow("vic zbloudilych") << QByteArray("\xC4\x8C\xE1\xE8") << cp1250;
        QTest::newRow("useknuta na konci") << QByteArray("k\xC5") << cp1250;
        QTest::newRow("pretazena forma") << QByteArray("\xC0\xAF\xE0\x80\xAF") << cp1250;
        QTest::newRow("nahradnik") << QByteArray("\xED\xA0\x80") << cp1250;
        QTest::newRow("nad U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << cp1250;
        QTest::newRow("osamely pokracovaci bajt") << QByteArray("\x9A") << cp1250;
    }

    void odhadKodovani()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(int, kodovani);
        QCOMPARE(int(OdhadniKodovani(bajty)), kodovani);
    }

    // A byte that begins no valid sequence is a Windows-1250 character; the
    // valid sequences around it decode as UTF-8.
    void utf8SBajty1250_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("text");
        QTest::newRow("ciste utf-8") << QByteArray("k\xC5\xAF\xC5\x88") << QStringLiteral("kůň");
        QTest::newRow("zbloudily bajt") << QByteArray("k\xC5\xAF\xF2") << QStringLiteral("kůň");
        QTest::newRow("cely radek ve cp1250")
            << QByteArray("\xC8"
                          "erven\xE1")
            << QStringLiteral("Červená");
        QTest::newRow("mimo zakladni rovinu")
            << QByteArray("a\xF0\x9F\x8E\xA8") << QStringLiteral("a🎨");
        QTest::newRow("pretazena forma") << QByteArray("\xC0\xAF") << QStringLiteral("ŔŻ");
        QTest::newRow("nahradnik") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
        QTest::newRow("useknuta na konci") << QByteArray("a\xE2\x82") << QStringLiteral("aâ‚");
        QTest::newRow("nula") << QByteArray("a\0\xE1", 3)
                              << QString(QChar(u'a')) + QChar(0) + QChar(u'á');
    }

    void utf8SBajty1250()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, text);
        QCOMPARE(DekodujUtf8S1250(bajty), text);
    }

    void volbaKodovaniPriZapisu_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("ascii") << QStringLiteral("a=1\n") << QByteArray("a=1\n");
        QTest::newRow("cestina je cp1250") << QStringLiteral("kůň") << QByteArray("k\xF9\xF2");
        QTest::newRow("cinstina je utf-8 s BOM")
            << QStringLiteral("kůň颜") << QByteArray("\xEF\xBB\xBFk\xC5\xAF\xC5\x88\xE9\xA2\x9C");
        QTest::newRow("emoji je utf-8 s BOM")
            << QStringLiteral("🎨") << QByteArray("\xEF\xBB\xBF\xF0\x9F\x8E\xA8");
    }

    void volbaKodovaniPriZapisu()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bajty);
        QCOMPARE(ZakodujTextovySoubor(text), bajty);
        QCOMPARE(DekodujTextovySoubor(bajty), text);
    }
};

QTEST_APPLESS_MAIN(TestKodovani1250)
#include "tst_kodovani1250.moc"
