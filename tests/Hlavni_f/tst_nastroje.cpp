// The one-click colour tools: inversion, the colour dialog, the full-screen
// preview, the list count and the contrast colour.

#include "HlavniPomucky.h"

#include "Cely_f/Cely.h"
#include "Jadro/KonstantyBarev.h"
#include "TestPomucky.h"
#include "util/SystemoveBarvy.h"

#include <QColorDialog>
#include <QDirIterator>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using namespace HlavniPomucky;

Q_DECLARE_METATYPE(HlavniPomucky::TRGB)

namespace {

// The user's config folder of this test run (XDG_CONFIG_HOME, set in main).
QTemporaryDir &konfigurace()
{
    static QTemporaryDir adresar;
    return adresar;
}

QStringList souboryKonfigurace()
{
    QStringList soubory;
    QDirIterator it(konfigurace().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        soubory << it.next();
    soubory.sort();
    return soubory;
}

QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char *const cizinastaveni = "[Qt]\ncustomColors\\0=4278255360\n";

} // namespace

class TestNastroje : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_okno = std::make_unique<TOkno>(); }
    void cleanup() { m_okno.reset(); }

    // Runs first: Qt reads its stored custom colours when the first colour
    // dialog of the process is made.
    void colorDialogNepisNastaveni();
    void colorDialogOk();
    void colorDialogStejnaBarvaObnovi();
    void colorDialogStorno();

    void inverze_data();
    void inverze();
    void inverzeDvakrat();

    void nahledZavira_data();
    void nahledZavira();
    void nahledOstatniKlavesyNeZaviraji();

    void pocetKonstant();

    void kontrast_data();
    void kontrast();
    void kontrastCtrlK();

private:
    std::unique_ptr<TOkno> m_okno;
};

void TestNastroje::initTestCase()
{
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
             konfigurace().path());
    // Custom colours another Qt program stored for the user.
    QFile f(konfigurace().path() + QStringLiteral("/QtProject.conf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(cizinastaveni);
}

void TestNastroje::colorDialogNepisNastaveni()
{
    const QStringList predtim = souboryKonfigurace();
    QRgb vlastni0 = 0;
    bool pridano = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        auto *dialog = qobject_cast<QColorDialog *>(okno);
        if (!dialog) {
            okno->close();
            return;
        }
        vlastni0 = QColorDialog::customColor(0).rgba();
        dialog->setCurrentColor(QColor(1, 2, 3));
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text().contains(QLatin1String("Custom"))) {
                b->click(); // "Add to Custom Colors"
                pridano = true;
            }
        dialog->accept();
    });
    QTest::mouseClick(m_okno->prvek<QPushButton>("TL_ColorDialog"), Qt::LeftButton);

    QVERIFY(pridano);
    QCOMPARE(m_okno->rgb(), (TRGB{1, 2, 3}));
    // No custom colour comes from the stored ones ...
    QCOMPARE(vlastni0, qRgb(255, 255, 255));
    // ... and none is written, neither to the user's folder nor anywhere else
    // that Qt's settings would look.
    QCOMPARE(souboryKonfigurace(), predtim);
    QCOMPARE(obsah(konfigurace().path() + QStringLiteral("/QtProject.conf")),
             QByteArray(cizinastaveni));
    QCOMPARE(QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                 QStringLiteral("QtProject"))
                           .fileName())
                 .path(),
             konfigurace().path());

    // Custom colours last for the run.
    QRgb vlastniPozdeji = 0;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        vlastniPozdeji = QColorDialog::customColor(0).rgba();
        qobject_cast<QDialog *>(okno)->reject();
    });
    QTest::mouseClick(m_okno->prvek<QPushButton>("TL_ColorDialog"), Qt::LeftButton);
    QCOMPARE(vlastniPozdeji, qRgb(1, 2, 3));
    QCOMPARE(souboryKonfigurace(), predtim);
}

void TestNastroje::colorDialogOk()
{
    m_okno->nastav(10, 20, 30);
    QColor otevreno;
    QString jmeno;
    bool nenativni = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        auto *dialog = qobject_cast<QColorDialog *>(okno);
        if (!dialog) {
            okno->close();
            return;
        }
        otevreno = dialog->currentColor();
        jmeno = dialog->objectName();
        nenativni = dialog->testOption(QColorDialog::DontUseNativeDialog);
        dialog->setCurrentColor(QColor(255, 128, 0));
        dialog->accept();
    });
    QTest::mouseClick(m_okno->prvek<QPushButton>("TL_ColorDialog"), Qt::LeftButton);

    QCOMPARE(otevreno, QColor(10, 20, 30));
    QCOMPARE(jmeno, QStringLiteral("ColorDialog1"));
    QVERIFY(nenativni);
    QCOMPARE(m_okno->rgb(), (TRGB{255, 128, 0}));
    QCOMPARE(m_okno->text("HEXEdit"), QStringLiteral("#FF8000"));
    QVERIFY(m_okno->pohledySouhlasi());
}

// The label's list count lasts until the next refresh, so it tells whether
// the dialog refreshed.
void TestNastroje::colorDialogStejnaBarvaObnovi()
{
    m_okno->nastav(128, 128, 128);
    QTest::mouseClick(m_okno->prvek<QLabel>("BarvaCesky"), Qt::LeftButton);
    QCOMPARE(m_okno->cesky(), QStringLiteral("50"));

    TestPomucky::PriModalnimOkne([](QWidget *okno) { qobject_cast<QDialog *>(okno)->accept(); });
    QTest::mouseClick(m_okno->prvek<QPushButton>("TL_ColorDialog"), Qt::LeftButton);

    QCOMPARE(m_okno->rgb(), (TRGB{128, 128, 128}));
    QCOMPARE(m_okno->cesky(), QStringLiteral("Šedá"));
}

void TestNastroje::colorDialogStorno()
{
    m_okno->nastav(128, 128, 128);
    QTest::mouseClick(m_okno->prvek<QLabel>("BarvaCesky"), Qt::LeftButton);

    TestPomucky::PriModalnimOkne([](QWidget *okno) {
        if (auto *dialog = qobject_cast<QColorDialog *>(okno))
            dialog->setCurrentColor(Qt::red);
        qobject_cast<QDialog *>(okno)->reject();
    });
    QTest::mouseClick(m_okno->prvek<QPushButton>("TL_ColorDialog"), Qt::LeftButton);

    QCOMPARE(m_okno->rgb(), (TRGB{128, 128, 128}));
    QCOMPARE(m_okno->cesky(), QStringLiteral("50")); // nothing refreshed
}

void TestNastroje::inverze_data()
{
    QTest::addColumn<TRGB>("pred");
    QTest::addColumn<TRGB>("po");
    QTest::addColumn<QString>("seznam");

    QTest::newRow("black") << TRGB{0, 0, 0} << TRGB{255, 255, 255} << "White";
    QTest::newRow("gray") << TRGB{128, 128, 128} << TRGB{127, 127, 127} << "";
    QTest::newRow("mixed") << TRGB{255, 128, 0} << TRGB{0, 127, 255} << "";
}

void TestNastroje::inverze()
{
    QFETCH(TRGB, pred);
    QFETCH(TRGB, po);
    QFETCH(QString, seznam);

    m_okno->nastav(pred.r, pred.g, pred.b);
    QTest::mouseClick(m_okno->prvek<QPushButton>("Tl_Inverze"), Qt::LeftButton);

    QCOMPARE(m_okno->rgb(), po);
    QCOMPARE(m_okno->seznam(), seznam);
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestNastroje::inverzeDvakrat()
{
    m_okno->nastav(10, 200, 77);
    auto *tlacitko = m_okno->prvek<QPushButton>("Tl_Inverze");
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QCOMPARE(m_okno->rgb(), (TRGB{245, 55, 178}));
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QCOMPARE(m_okno->rgb(), (TRGB{10, 200, 77}));
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestNastroje::nahledZavira_data()
{
    QTest::addColumn<int>("klavesa"); // 0: a left click
    QTest::addColumn<int>("modifikatory");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Shift+Escape") << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
    QTest::newRow("left click") << 0 << int(Qt::NoModifier);
}

void TestNastroje::nahledZavira()
{
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);

    m_okno->nastav(200, 100, 50);
    bool jeNahled = false, bezRamu = false, celaObrazovka = false;
    TRGB barva{-1, -1, -1};
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        auto *cely = qobject_cast<TCely *>(okno);
        if (!cely) {
            okno->close();
            return;
        }
        jeNahled = true;
        bezRamu = cely->windowFlags().testFlag(Qt::FramelessWindowHint);
        celaObrazovka = cely->geometry() == cely->screen()->geometry();
        const QColor c = NaQColor(cely->Barva());
        barva = {c.red(), c.green(), c.blue()};
        if (klavesa)
            QTest::keyClick(cely, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
        else
            QTest::mouseClick(cely, Qt::LeftButton, {}, QPoint(5, 5));
        if (cely->isVisible())
            cely->done(99); // not closed: end it anyway, the test fails below
    });
    QTest::mouseClick(m_okno->prvek<QLabel>("Barva"), Qt::LeftButton);

    QVERIFY(jeNahled);
    QVERIFY(bezRamu);
    QVERIFY(celaObrazovka);
    QCOMPARE(barva, (TRGB{200, 100, 50}));
    QCOMPARE(m_okno->hlavni->findChildren<TCely *>().size(), 0); // destroyed after its loop
    QCOMPARE(m_okno->rgb(), (TRGB{200, 100, 50}));
    QVERIFY(m_okno->pohledySouhlasi());
}

void TestNastroje::nahledOstatniKlavesyNeZaviraji()
{
    QStringList zavrely;
    bool otevren = false;
    TestPomucky::PriModalnimOkne([&](QWidget *okno) {
        auto *cely = qobject_cast<TCely *>(okno);
        if (!cely) {
            okno->close();
            return;
        }
        otevren = true;
        const struct {
            const char *nazev;
            Qt::Key klavesa;
        } klavesy[] = {{"Enter", Qt::Key_Enter}, {"Return", Qt::Key_Return},
                       {"Space", Qt::Key_Space}, {"A", Qt::Key_A},
                       {"Left", Qt::Key_Left},   {"Down", Qt::Key_Down},
                       {"F1", Qt::Key_F1}};
        for (const auto &k : klavesy) {
            QTest::keyClick(cely, k.klavesa);
            if (!cely->isVisible()) {
                zavrely << QString::fromLatin1(k.nazev);
                return;
            }
        }
        QTest::mouseClick(cely, Qt::RightButton, {}, QPoint(5, 5));
        if (!cely->isVisible()) {
            zavrely << QStringLiteral("right click");
            return;
        }
        QTest::keyClick(cely, Qt::Key_Escape);
    });
    QTest::mouseClick(m_okno->prvek<QLabel>("Barva"), Qt::LeftButton);

    QVERIFY(otevren);
    QCOMPARE(zavrely, QStringList());
}

void TestNastroje::pocetKonstant()
{
    m_okno->nastav(255, 0, 0);
    QTest::mouseClick(m_okno->prvek<QLabel>("BarvaCesky"), Qt::LeftButton);
    QCOMPARE(m_okno->cesky(), QStringLiteral("50"));
    QCOMPARE(m_okno->rgb(), (TRGB{255, 0, 0}));

    m_okno->slider("RTrack")->setValue(128);
    QCOMPARE(m_okno->cesky(), QStringLiteral("Tmavě červená"));
}

void TestNastroje::kontrast_data()
{
    QTest::addColumn<uint>("barva");
    QTest::addColumn<uint>("kontrast");

    QTest::newRow("(200, 50, 60)") << uint(RGBBarva(200, 50, 60)) << uint(RGBBarva(0, 255, 255));
    QTest::newRow("edges 127 and 128") << uint(RGBBarva(127, 128, 0)) << uint(RGBBarva(255, 0, 255));
    QTest::newRow("black") << 0u << uint(RGBBarva(255, 255, 255));
    QTest::newRow("white") << uint(MaxBarva) << 0u;
    const TColor tlacitko = SystemovaBarvaNaRGB(0xFF00000Fu); // button face
    auto roh = [](int c) { return c < 128 ? 255 : 0; };
    QTest::newRow("system colour")
        << 0xFF00000Fu
        << uint(RGBBarva(roh(CervenaZ(tlacitko)), roh(ZelenaZ(tlacitko)), roh(ModraZ(tlacitko))));
}

void TestNastroje::kontrast()
{
    QFETCH(uint, barva);
    QFETCH(uint, kontrast);
    QCOMPARE(uint(m_okno->hlavni->GetContrastColor(barva)), kontrast);
}

void TestNastroje::kontrastCtrlK()
{
    QVERIFY(m_okno->ukaz());
    m_okno->nastav(200, 50, 60);
    QLineEdit *edit = m_okno->edit("DECEdit");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);

    QCOMPARE(m_okno->rgb(), (TRGB{0, 255, 255}));
    QCOMPARE(m_okno->seznam(), QStringLiteral("Aqua"));
    QVERIFY(m_okno->pohledySouhlasi());

    QSlider *slider = m_okno->slider("GTrack");
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    QTest::keyClick(slider, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(m_okno->rgb(), (TRGB{255, 0, 0}));
}

int main(int argc, char *argv[])
{
    // Qt keeps its own settings in the user's config folder; this run's
    // folder is a fresh one, so the test sees every file written there.
    qputenv("XDG_CONFIG_HOME", konfigurace().path().toLocal8Bit());
    QApplication aplikace(argc, argv);
    TestNastroje test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nastroje.moc"
