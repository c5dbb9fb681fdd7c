// Copy and paste of the colour as text through the system clipboard: the
// four copy formats in both letter cases, the shortcuts that win over an
// edit field's own copy and paste, and the paste of what is not a colour.
#include "Hlavni_f/Hlavni.h"
#include "Jadro/ImportBarvy.h"
#include "Jadro/KonstantyBarev.h"
#include "HlidacZprav.h"
#include "TestPomucky.h"
#include "Jadro/Barva.h"
#include "util/Platforma.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QClipboard *schranka() { return QGuiApplication::clipboard(); }

// The corners of the RGB cube, the standard and extended named colours and
// a few thousand others from a fixed seed.
QList<TColor> vzorekBarev(int nahodnych)
{
    QList<TColor> barvy;
    for (int r : {0, 255})
        for (int g : {0, 255})
            for (int b : {0, 255})
                barvy << RGBBarva(r, g, b);
    for (int i = 0; i < PrvniSystemovaBarva; ++i)
        barvy << KonstantaBarvy(i).hodnota;
    barvy << RGBBarva(1, 0, 0) << RGBBarva(0, 0, 1) << RGBBarva(16, 15, 160) << RGBBarva(254, 255, 171);
    QRandomGenerator nahoda(20240611);
    for (int i = 0; i < nahodnych; ++i)
        barvy << TColor(nahoda.bounded(int(MaxBarva) + 1));
    return barvy;
}

} // namespace

class TestSchranka : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textKopie_data();
    void textKopie();
    void kopieSeVratiStejnouBarvou();

    void kopirovani_data() { textKopie_data(); }
    void kopirovani();
    void kopirujeTextPoleJakTedJe();
    void zkratkyVyhravajiNadPolem_data();
    void zkratkyVyhravajiNadPolem();
    void tlacitkaSpousteji();
    void kopieAVlozeniPresSchranku();

    void vlozeni_data();
    void vlozeni();
    void vlozeniBezTextu_data();
    void vlozeniBezTextu();

private:
    template <class T> T *najdi(const char *jmeno) const
    {
        return TestPomucky::Najdi<T>(m_hlavni.get(), jmeno);
    }
    void nastavBarvu(int r, int g, int b);
    QList<int> barva() const;
    void ukazOkno();

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
    QStringList m_puvody;
};

void TestSchranka::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    QVERIFY(m_adresar->isValid());
    Platforma::NastavAdresarProTesty(m_adresar->path());
    m_hlavni = std::make_unique<THlavni>();
    m_puvody.clear();
    m_hlavni->SledovaniSynchronizace = [this](const QString &puvod) { m_puvody << puvod; };
    schranka()->setText(QStringLiteral("před testem"));
}

void TestSchranka::cleanup()
{
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
}

void TestSchranka::nastavBarvu(int r, int g, int b)
{
    najdi<QSlider>("RTrack")->setValue(r);
    najdi<QSlider>("GTrack")->setValue(g);
    najdi<QSlider>("BTrack")->setValue(b);
    m_hlavni->SynchronZobrazeni(EPuvodZmeny::Create);
    m_puvody.clear();
}

QList<int> TestSchranka::barva() const
{
    return {najdi<QSlider>("RTrack")->value(), najdi<QSlider>("GTrack")->value(),
            najdi<QSlider>("BTrack")->value()};
}

void TestSchranka::ukazOkno()
{
    m_hlavni->show();
    QApplication::setActiveWindow(m_hlavni.get());
    QVERIFY(QTest::qWaitForWindowActive(m_hlavni.get()));
}

// --- The copied text ------------------------------------------------------

void TestSchranka::textKopie_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("pismena");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("text");
    QTest::newRow("RGB lower black") << 2 << 1 << QList<int>{0, 0, 0} << QStringLiteral("rgb(0, 0, 0)");
    QTest::newRow("RGB upper black") << 2 << 0 << QList<int>{0, 0, 0} << QStringLiteral("RGB(0, 0, 0)");
    QTest::newRow("RGB other case value") << 2 << 2 << QList<int>{255, 128, 0} << QStringLiteral("RGB(255, 128, 0)");
    QTest::newRow("list red upper") << 3 << 0 << QList<int>{255, 0, 0} << QStringLiteral("255, 0, 0");
    QTest::newRow("list red lower") << 3 << 1 << QList<int>{255, 0, 0} << QStringLiteral("255, 0, 0");
    QTest::newRow("HEX red upper") << 1 << 0 << QList<int>{255, 0, 0} << QStringLiteral("#FF0000");
    QTest::newRow("HEX red lower") << 1 << 1 << QList<int>{255, 0, 0} << QStringLiteral("#ff0000");
    QTest::newRow("HEX all letters lower") << 1 << 1 << QList<int>{171, 205, 239} << QStringLiteral("#abcdef");
    QTest::newRow("DEC white") << 0 << 0 << QList<int>{255, 255, 255} << QStringLiteral("16777215");
    QTest::newRow("DEC white lower") << 0 << 1 << QList<int>{255, 255, 255} << QStringLiteral("16777215");
    QTest::newRow("DEC orange") << 0 << 0 << QList<int>{255, 128, 0} << QStringLiteral("33023");
    QTest::newRow("format 4 is empty") << 4 << 0 << QList<int>{255, 128, 0} << QString();
    QTest::newRow("format -1 is empty") << -1 << 1 << QList<int>{255, 128, 0} << QString();
}

void TestSchranka::textKopie()
{
    QFETCH(int, format);
    QFETCH(int, pismena);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, text);
    const int r = rgb[0], g = rgb[1], b = rgb[2];
    QCOMPARE(TextKopie(format, pismena, QString::number(RGBBarva(r, g, b)), HexText(r, g, b), r, g, b), text);
}

// Every format in both letter cases reads back as the colour it was made
// from; an upper-case copy keeps the views' upper case, a lower-case one has
// no capital left.
void TestSchranka::kopieSeVratiStejnouBarvou()
{
    const QList<TColor> barvy = vzorekBarev(4000);
    for (TColor c : barvy) {
        const int r = CervenaZ(c), g = ZelenaZ(c), b = ModraZ(c);
        for (int format = 0; format <= 3; ++format)
            for (int pismena : {0, 1}) {
                const QString text = TextKopie(format, pismena, QString::number(c), HexText(r, g, b), r, g, b);
                const TImportBarvy zpet = ImportujTextBarvy(text, ZdrojSchranka);
                const bool stejna = zpet.chyba == EChybaImportu::Zadna && zpet.zapisy.size() == 3
                                    && zpet.zapisy[0].hodnota == r && zpet.zapisy[1].hodnota == g
                                    && zpet.zapisy[2].hodnota == b;
                QVERIFY2(stejna, qPrintable(QStringLiteral("%1 (format %2, case %3) -> %4")
                                                .arg(c).arg(format).arg(pismena).arg(text)));
                if (pismena == 1)
                    QVERIFY2(text == text.toLower(), qPrintable(text));
                else if (format == 1)
                    QCOMPARE(text, HexText(r, g, b));
            }
    }
}

// --- Copy through the window ----------------------------------------------

void TestSchranka::kopirovani()
{
    QFETCH(int, format);
    QFETCH(int, pismena);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, text);
    nastavBarvu(rgb[0], rgb[1], rgb[2]);
    m_hlavni->IniHodnoty.FormatUkladani = format;
    m_hlavni->IniHodnoty.VelikostPismenUkladani = pismena;

    QTest::mouseClick(najdi<QPushButton>("Tl_Kopirovat"), Qt::LeftButton);

    QVERIFY(schranka()->mimeData()->hasText());
    QCOMPARE(schranka()->text(), text);
    QCOMPARE(barva(), rgb);
    QVERIFY(m_puvody.isEmpty());
}

// Formats 0 and 1 copy what the field shows, even when the sliders hold
// another colour, as while the user is still typing.
void TestSchranka::kopirujeTextPoleJakTedJe()
{
    nastavBarvu(255, 0, 0);
    {
        const QSignalBlocker b1(najdi<QLineEdit>("HEXEdit"));
        const QSignalBlocker b2(najdi<QLineEdit>("DECEdit"));
        najdi<QLineEdit>("HEXEdit")->setText(QStringLiteral("#12"));
        najdi<QLineEdit>("DECEdit")->setText(QStringLiteral("0123"));
    }
    m_hlavni->IniHodnoty.FormatUkladani = 1;
    m_hlavni->IniHodnoty.VelikostPismenUkladani = 0;
    QTest::mouseClick(najdi<QPushButton>("Tl_Kopirovat"), Qt::LeftButton);
    QCOMPARE(schranka()->text(), QStringLiteral("#12"));
    m_hlavni->IniHodnoty.FormatUkladani = 0;
    QTest::mouseClick(najdi<QPushButton>("Tl_Kopirovat"), Qt::LeftButton);
    QCOMPARE(schranka()->text(), QStringLiteral("0123"));
    // The other formats render the sliders.
    m_hlavni->IniHodnoty.FormatUkladani = 3;
    QTest::mouseClick(najdi<QPushButton>("Tl_Kopirovat"), Qt::LeftButton);
    QCOMPARE(schranka()->text(), QStringLiteral("255, 0, 0"));
}

// Ctrl+C and Ctrl+V are the window's, also while an edit field has the focus
// and has text selected: the field neither copies its selection nor pastes
// the clipboard into itself.
void TestSchranka::zkratkyVyhravajiNadPolem_data()
{
    QTest::addColumn<QString>("fokus");
    for (const char *jmeno : {"HEXEdit", "DECEdit", "RDECEdit", "BHEXEdit", "RTrack", "ColorBox", "Tl_Konec"})
        QTest::newRow(jmeno) << QString::fromLatin1(jmeno);
}

void TestSchranka::zkratkyVyhravajiNadPolem()
{
    QFETCH(QString, fokus);
    ukazOkno();
    nastavBarvu(255, 128, 0);
    m_hlavni->IniHodnoty.FormatUkladani = 2;
    m_hlavni->IniHodnoty.VelikostPismenUkladani = 1;
    auto *w = m_hlavni->findChild<QWidget *>(fokus);
    QVERIFY(w);
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->selectAll();

    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(schranka()->text(), QStringLiteral("rgb(255, 128, 0)"));

    schranka()->setText(QStringLiteral(" RGB(1, 2, 3)\n"));
    m_puvody.clear();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->selectAll();
    {
        THlidacZprav hlidac;
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(hlidac.texty(), QStringList());
    }
    QCOMPARE(barva(), (QList<int>{1, 2, 3}));
    QVERIFY(!m_puvody.isEmpty());
    QCOMPARE(m_puvody.last(), QStringLiteral("Akce_Vlozit"));
    QCOMPARE(m_puvody.count(QStringLiteral("Akce_Vlozit")), 1);
    QCOMPARE(najdi<QLineEdit>("HEXEdit")->text(), QStringLiteral("#010203"));
    QCOMPARE(najdi<QLineEdit>("DECEdit")->text(), QStringLiteral("197121"));
    QCOMPARE(najdi<QLineEdit>("RDECEdit")->text(), QStringLiteral("1"));
    QCOMPARE(najdi<QLineEdit>("BHEXEdit")->text(), QStringLiteral("#03"));
    QCOMPARE(schranka()->text(), QStringLiteral(" RGB(1, 2, 3)\n"));
}

void TestSchranka::tlacitkaSpousteji()
{
    QCOMPARE(najdi<QPushButton>("Tl_Vlozit")->text(), QStringLiteral("Vložit"));
    QCOMPARE(najdi<QPushButton>("Tl_Kopirovat")->text(), QStringLiteral("Kopírovat"));
    nastavBarvu(0, 128, 255);
    m_hlavni->IniHodnoty.FormatUkladani = 1;
    QTest::mouseClick(najdi<QPushButton>("Tl_Kopirovat"), Qt::LeftButton);
    QCOMPARE(schranka()->text(), QStringLiteral("#0080FF"));
    nastavBarvu(9, 9, 9);
    QTest::mouseClick(najdi<QPushButton>("Tl_Vlozit"), Qt::LeftButton);
    QCOMPARE(barva(), (QList<int>{0, 128, 255}));
    QCOMPARE(m_puvody.last(), QStringLiteral("Akce_Vlozit"));
}

// A smaller sample through the real clipboard and the shortcuts: every
// format and letter case pastes back to the colour that was copied.
void TestSchranka::kopieAVlozeniPresSchranku()
{
    ukazOkno();
    QWidget *fokus = najdi<QLineEdit>("HEXEdit");
    fokus->setFocus();
    QTRY_VERIFY(fokus->hasFocus());
    THlidacZprav hlidac;
    for (TColor c : vzorekBarev(12)) {
        const int r = CervenaZ(c), g = ZelenaZ(c), b = ModraZ(c);
        for (int format = 0; format <= 3; ++format)
            for (int pismena : {0, 1}) {
                nastavBarvu(r, g, b);
                m_hlavni->IniHodnoty.FormatUkladani = format;
                m_hlavni->IniHodnoty.VelikostPismenUkladani = pismena;
                QTest::keyClick(fokus, Qt::Key_C, Qt::ControlModifier);
                const QString text = schranka()->text();
                nastavBarvu(255 - r, 255 - g, (b + 1) % 256);
                QTest::keyClick(fokus, Qt::Key_V, Qt::ControlModifier);
                QVERIFY2(barva() == (QList<int>{r, g, b}),
                         qPrintable(QStringLiteral("%1 (format %2, case %3) -> %4").arg(c).arg(format).arg(pismena).arg(text)));
                QCOMPARE(najdi<QLineEdit>("HEXEdit")->text(), HexText(r, g, b));
            }
    }
    QCOMPARE(hlidac.texty(), QStringList());
}

// --- Paste ------------------------------------------------------------------

void TestSchranka::vlozeni_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("zprava");
    const QList<int> beze = {10, 20, 30};
    QTest::newRow("HEX") << QStringLiteral("#FF8000") << QList<int>{255, 128, 0} << QString();
    QTest::newRow("RGB function") << QStringLiteral("RGB(255, 128, 0)") << QList<int>{255, 128, 0} << QString();
    QTest::newRow("DEC") << QStringLiteral("33023") << QList<int>{255, 128, 0} << QString();
    QTest::newRow("blanks and line ends around")
        << QStringLiteral(" \t#ff8000\r\n") << QList<int>{255, 128, 0} << QString();
    QTest::newRow("control characters around") << QStringLiteral("\x01\x1f" "33023\x7f")
                                               << beze << QStringLiteral("Ve schránce je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.");
    QTest::newRow("blanks only are black") << QStringLiteral("  \t\n ") << QList<int>{0, 0, 0} << QString();
    QTest::newRow("empty text is black") << QString() << QList<int>{0, 0, 0} << QString();
    QTest::newRow("other characters") << QStringLiteral("+5") << beze
                                      << QStringLiteral("Ve schránce je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.");
    QTest::newRow("bad blue pair") << QStringLiteral("#ff00gg") << QList<int>{255, 0, 30}
                                   << QStringLiteral("Neočekávaná chyba při pokusu zpracovat textový obsah schránky.");
    QTest::newRow("megabytes of digits") << QString(4 * 1024 * 1024, QLatin1Char('7')) << beze
                                         << QStringLiteral("Ve schránce je text formátu pro RGB vyjádření odstínu barvy, ale po konverzi má hodnotu mimo povolený rozsah 0 až 16777215.");
    QTest::newRow("megabytes of commas") << QString(4 * 1024 * 1024, QLatin1Char(',')) << beze
                                         << QStringLiteral("Ve schránce je text formátu pro RGB vyjádření odstínu barvy, ale obsahuje i jiné znaky než čísla.");
    // The forms with their own marker.
    QTest::newRow("HSL") << QStringLiteral("hsl(210, 50%, 40%)") << QList<int>{51, 102, 153} << QString();
    QTest::newRow("HSL as the tools write it") << QStringLiteral("HSL(30, 100%, 50%)\n") << QList<int>{255, 128, 0} << QString();
    QTest::newRow("HSV") << QStringLiteral("hsv(210deg 67% 60%)") << QList<int>{50, 102, 153} << QString();
    QTest::newRow("CSS space form") << QStringLiteral("rgb(255 128 0)") << QList<int>{255, 128, 0} << QString();
    QTest::newRow("0-1 floats") << QStringLiteral("0.5, 0.5, 0.5") << QList<int>{128, 128, 128} << QString();
    QTest::newRow("HTML name") << QStringLiteral("RebeccaPurple") << QList<int>{102, 51, 153} << QString();
    QTest::newRow("HSL out of range") << QStringLiteral("hsl(30, 100%, 150%)") << beze
                                      << QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy ve formátu funkce HSL, ale má nevyhovující strukturu, nebo některý parametr funkce je mimo povolený rozsah (odstín 0 - 360, sytost a světlost 0 - 100 %).");
    QTest::newRow("float out of range") << QStringLiteral("1.5, 0, 0") << beze
                                        << QStringLiteral("Ve schránce je text pro vyjádření odstínu barvy jako trojice desetinných čísel, ale některé číslo je mimo povolený rozsah (0 - 1).");
    QTest::newRow("megabytes of decimals") << QStringLiteral("0.") + QString(4 * 1024 * 1024, QLatin1Char('5')) + QStringLiteral(", 0, 1")
                                           << QList<int>{142, 0, 255} << QString();
    QTest::newRow("hsl with megabytes of blanks") << QStringLiteral("hsl(210,") + QString(4 * 1024 * 1024, QLatin1Char(' ')) + QStringLiteral("50%, 40%)")
                                                  << QList<int>{51, 102, 153} << QString();
}

void TestSchranka::vlozeni()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, zprava);
    nastavBarvu(10, 20, 30);
    schranka()->setText(text);
    QString videno = QStringLiteral("<no message>");
    if (!zprava.isEmpty())
        TestPomucky::ZavriZpravu(&videno);
    QTest::mouseClick(najdi<QPushButton>("Tl_Vlozit"), Qt::LeftButton);
    if (!zprava.isEmpty())
        QCOMPARE(videno, zprava);
    QCOMPARE(barva(), rgb);
    QCOMPARE(najdi<QLineEdit>("HEXEdit")->text(), HexText(rgb[0], rgb[1], rgb[2]));
}

// A clipboard without text (holding a picture, or nothing) gives its own
// message and touches neither the colour nor the views.
void TestSchranka::vlozeniBezTextu_data()
{
    QTest::addColumn<bool>("obrazek");
    QTest::newRow("picture only") << true;
    QTest::newRow("empty clipboard") << false;
}

void TestSchranka::vlozeniBezTextu()
{
    QFETCH(bool, obrazek);
    nastavBarvu(10, 20, 30);
    if (obrazek) {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        schranka()->setImage(img);
    } else {
        schranka()->clear();
    }
    QVERIFY(!schranka()->mimeData() || !schranka()->mimeData()->hasText());

    QString text;
    QMessageBox::Icon ikona = QMessageBox::Critical;
    QString titulek;
    TestPomucky::ZavriZpravu(&text, &ikona, &titulek);
    QTest::mouseClick(najdi<QPushButton>("Tl_Vlozit"), Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("Schránka neobsahuje text."));
    QCOMPARE(ikona, QMessageBox::NoIcon);
    QCOMPARE(titulek, QStringLiteral("Pigmo"));
    QCOMPARE(barva(), (QList<int>{10, 20, 30}));
    QVERIFY(m_puvody.isEmpty());
}

QTEST_MAIN(TestSchranka)
#include "tst_schranka.moc"
