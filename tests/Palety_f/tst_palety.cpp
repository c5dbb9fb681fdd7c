// The palettes window as a user meets it: opened from the tools window,
// colours added with the key, named in place, dragged into a new order,
// clicked into the main window, kept in files across a restart, and files
// of other programs imported and exported through the real dialogs.
#include "../Hlavni_f/HlavniPomucky.h"
#include "../Vyber/VlastniXvfb.h"
#include "Jadro/SkladPalet.h"
#include "Nastroje_f/Nastroje.h"
#include "Palety_f/MaticeKontrastu.h"
#include "Palety_f/Palety.h"
#include "SouborPomucky.h"
#include "TestPomucky.h"

#include "Jadro/Kontrast.h"
#include "Jadro/SouboryPalet.h"
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using TestPomucky::Najdi;
using TestPomucky::PriModalnimOkne;

namespace {

using SouborPomucky::obsahSouboru;
using SouborPomucky::zapisSoubor;

constexpr int dlouhoNaDialog = 60000;

class TProgram {
public:
    TProgram() { spust(); }
    ~TProgram()
    {
        hlavni.reset();
        Platforma::NastavAdresarProTesty(QString());
    }
    void spust()
    {
        Platforma::NastavAdresarProTesty(m_adresar.path());
        hlavni = std::make_unique<THlavni>();
        hlavni->show();
    }
    void restart()
    {
        hlavni->close();
        hlavni.reset();
        spust();
    }
    QString cesta(const QString &jmeno) const { return m_adresar.filePath(jmeno); }

    // Tools window, then its palettes button, as a user goes.
    TPalety *otevriPalety()
    {
        QTest::mouseClick(Najdi<QPushButton>(hlavni.get(), "Tl_Nastroje"), Qt::LeftButton);
        auto *n = hlavni->findChild<TNastroje *>(QStringLiteral("Nastroje"));
        if (!n)
            qFatal("the tools window did not open");
        QTest::mouseClick(Najdi<QPushButton>(n, "Tl_Palety"), Qt::LeftButton);
        auto *p = hlavni->findChild<TPalety *>(QStringLiteral("Palety"));
        if (!p || !p->isVisible())
            qFatal("the palettes window did not open");
        QApplication::setActiveWindow(p);
        if (!QTest::qWaitForWindowActive(p))
            qFatal("the palettes window is not active");
        return p;
    }
    void nastav(int r, int g, int b) const
    {
        Najdi<QSlider>(hlavni.get(), "RTrack")->setValue(r);
        Najdi<QSlider>(hlavni.get(), "GTrack")->setValue(g);
        Najdi<QSlider>(hlavni.get(), "BTrack")->setValue(b);
    }
    QString hex() const { return Najdi<QLineEdit>(hlavni.get(), "HEXEdit")->text(); }

    std::unique_ptr<THlavni> hlavni;

private:
    QTemporaryDir m_adresar;
};

QStringList texty(QListWidget *seznam)
{
    QStringList v;
    for (int i = 0; i < seznam->count(); ++i)
        v << seznam->item(i)->text();
    return v;
}

// Typing Czech letters, which QTest::keyClicks takes only in ASCII.
void napis(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QPoint stred(QListWidget *seznam, int radek)
{
    return seznam->visualItemRect(seznam->item(radek)).center();
}

} // namespace

class TestPalety : public QObject {
    Q_OBJECT

public:
    explicit TestPalety(bool mameX) : m_mameX(mameX) {}

private slots:
    // The file dialogs open in the home folder; the tests keep out of the
    // real one, and see there whether Qt's settings were written.
    void initTestCase()
    {
        QVERIFY(m_domov.isValid());
        qputenv("HOME", QFile::encodeName(m_domov.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void sbiraniPojmenovaniAPoRestartu();
    void klepnutiVybereBarvu();
    void pretazeniMeniPoradi();
    void importAExport();
    void historieAObrazek();
    void simulaceAKontrast();

private:
    bool m_mameX;
    QTemporaryDir m_domov;
};

void TestPalety::sbiraniPojmenovaniAPoRestartu()
{
    TProgram p;
    TPalety *okno = p.otevriPalety();
    auto *barvy = Najdi<QListWidget>(okno, "Li_Barvy");
    auto *pridat = Najdi<QPushButton>(okno, "Tl_PridatBarvu");
    QVERIFY2(pridat->toolTip().contains(QStringLiteral("Ctrl+D")), qPrintable(pridat->toolTip()));

    // The shortcut in the tooltip adds the current colour; with no palette
    // yet, a first one is made for it.
    p.nastav(255, 128, 0);
    QTest::keyClick(okno, Qt::Key_D, Qt::ControlModifier);
    p.nastav(0, 72, 255);
    QTest::mouseClick(pridat, Qt::LeftButton);
    QCOMPARE(texty(barvy), QStringList({"#FF8000", "#0048FF"}));

    // Named in place, F2 then typing, as in any list.
    barvy->setFocus();
    barvy->setCurrentRow(1);
    QTest::keyClick(barvy, Qt::Key_F2);
    auto *editor = barvy->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    napis(editor, QStringLiteral("Modrá obloha"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(texty(barvy), QStringList({"#FF8000", "Modrá obloha"}));

    // The palette renamed the same way.
    auto *palety = Najdi<QListWidget>(okno, "Li_Palety");
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_PrejmenovatPaletu"), Qt::LeftButton);
    editor = palety->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    napis(editor, QStringLiteral("Značka"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(texty(palety), QStringList({"Značka"}));

    // Removing a colour.
    barvy->setCurrentRow(0);
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_OdebratBarvu"), Qt::LeftButton);
    QCOMPARE(texty(barvy), QStringList({"Modrá obloha"}));

    const QStringList soubory = QDir(p.cesta(QStringLiteral("palety"))).entryList(QDir::Files);
    QCOMPARE(soubory.size(), 1);
    QCOMPARE(obsahSouboru(p.cesta(QStringLiteral("palety/") + soubory[0])),
             QByteArray("GIMP Palette\nName: Značka\nColumns: 8\n#\n  0  72 255\tModrá obloha\n"));

    p.restart();
    okno = p.otevriPalety();
    QCOMPARE(texty(Najdi<QListWidget>(okno, "Li_Palety")), QStringList({"Značka"}));
    QCOMPARE(texty(Najdi<QListWidget>(okno, "Li_Barvy")), QStringList({"Modrá obloha"}));
}

void TestPalety::klepnutiVybereBarvu()
{
    TProgram p;
    TPalety *okno = p.otevriPalety();
    p.nastav(1, 2, 3);
    QTest::keyClick(okno, Qt::Key_D, Qt::ControlModifier);
    p.nastav(200, 100, 50);
    QTest::keyClick(okno, Qt::Key_D, Qt::ControlModifier);
    auto *barvy = Najdi<QListWidget>(okno, "Li_Barvy");
    QTest::mouseClick(barvy->viewport(), Qt::LeftButton, {}, stred(barvy, 0));
    QCOMPARE(p.hex(), QStringLiteral("#010203"));
    // The channel writes refresh every view, the history counts it.
    QCOMPARE(p.hlavni->Historie().Barvy().value(0), RGBBarva(1, 2, 3));
    QTest::mouseClick(barvy->viewport(), Qt::LeftButton, {}, stred(barvy, 1));
    QCOMPARE(p.hex(), QStringLiteral("#C86432"));
}

// A real drag: pressed on the first colour, moved below the last, released.
void TestPalety::pretazeniMeniPoradi()
{
    // The offscreen platform's drag ends at once: a drag needs an X server.
    if (!m_mameX)
        QSKIP("no Xvfb");
    TProgram p;
    TPalety *okno = p.otevriPalety();
    for (int i = 1; i <= 3; ++i) {
        p.nastav(i, i, i);
        QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_PridatBarvu"), Qt::LeftButton);
    }
    auto *barvy = Najdi<QListWidget>(okno, "Li_Barvy");
    QCOMPARE(texty(barvy), QStringList({"#010101", "#020202", "#030303"}));
    QWidget *plocha = barvy->viewport();
    QWindow *w = okno->windowHandle();
    const QPoint od = stred(barvy, 0);
    const QRect posledni = barvy->visualItemRect(barvy->item(2));
    const QPoint kam = plocha->mapTo(okno, QPoint(posledni.center().x(), posledni.bottom() - 1));
    QTest::mousePress(plocha, Qt::LeftButton, {}, od);
    // The drag runs its own loop, which takes the rest of the gesture from
    // the window as the window system would give it.
    QTimer::singleShot(100, this, [w, kam, barvy] {
        QTest::mouseMove(w, kam);
        QTest::mouseMove(w, kam + QPoint(0, 1));
        QTest::mouseRelease(w, Qt::LeftButton, {}, kam + QPoint(0, 1));
    });
    for (int k = 1; k <= 4; ++k) {
        const QPoint bod = od + QPoint(0, k * QApplication::startDragDistance());
        QMouseEvent pohyb(QEvent::MouseMove, bod, plocha->mapToGlobal(bod), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(plocha, &pohyb);
    }
    QTRY_COMPARE(texty(barvy), QStringList({"#020202", "#030303", "#010101"}));
    const QStringList soubory = QDir(p.cesta(QStringLiteral("palety"))).entryList(QDir::Files);
    QTRY_VERIFY(
        obsahSouboru(p.cesta(QStringLiteral("palety/") + soubory.value(0)))
            .endsWith("  2   2   2\t#020202\n  3   3   3\t#030303\n  1   1   1\t#010101\n"));
}

void TestPalety::importAExport()
{
    TProgram p;
    TPalety *okno = p.otevriPalety();
    const QString zdroj = p.cesta(QStringLiteral("značka.css"));
    QVERIFY(
        zapisSoubor(zdroj, ":root { --hlavní: #ff8000; --text: rgb(0 0 0); --mezera: 4px; }\n"));
    PriModalnimOkne(
        [zdroj](QWidget *o) {
            auto *dialog = qobject_cast<QFileDialog *>(o);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(zdroj);
            static_cast<QDialog *>(dialog)->accept();
        },
        dlouhoNaDialog);
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_Importovat"), Qt::LeftButton);
    QCOMPARE(texty(Najdi<QListWidget>(okno, "Li_Palety")), QStringList({"značka"}));
    QCOMPARE(texty(Najdi<QListWidget>(okno, "Li_Barvy")), QStringList({"hlavní", "text"}));
    QVERIFY2(Najdi<QLabel>(okno, "La_Zprava")->text().contains(QStringLiteral("Vynecháno")),
             qPrintable(Najdi<QLabel>(okno, "La_Zprava")->text()));

    const QString cil = p.cesta(QStringLiteral("venku.aco"));
    PriModalnimOkne(
        [cil](QWidget *o) {
            auto *dialog = qobject_cast<QFileDialog *>(o);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(cil);
            static_cast<QDialog *>(dialog)->accept();
        },
        dlouhoNaDialog);
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_Exportovat"), Qt::LeftButton);
    TCteniPalety cteni;
    QString chyba;
    QVERIFY2(NactiSouborPalety(cil, &cteni, &chyba), qPrintable(chyba));
    QCOMPARE(cteni.paleta.barvy.size(), 2);
    QCOMPARE(cteni.paleta.barvy[0].nazev, QStringLiteral("hlavní"));

    // A damaged file: the message names it, no palette appears.
    const QString poskozeny = p.cesta(QStringLiteral("vadná.ase"));
    QVERIFY(zapisSoubor(poskozeny, "ASEF\0\1\0\0\0\0\0\x09"));
    PriModalnimOkne(
        [poskozeny](QWidget *o) {
            auto *dialog = qobject_cast<QFileDialog *>(o);
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(poskozeny);
            static_cast<QDialog *>(dialog)->accept();
        },
        dlouhoNaDialog);
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_Importovat"), Qt::LeftButton);
    QVERIFY2(Najdi<QLabel>(okno, "La_Zprava")->text().contains(QStringLiteral("vadná.ase")),
             qPrintable(Najdi<QLabel>(okno, "La_Zprava")->text()));
    QCOMPARE(texty(Najdi<QListWidget>(okno, "Li_Palety")), QStringList({"značka"}));
    // The file dialogs keep no state in Qt's settings file.
    QCOMPARE(TestPomucky::SouboryPod(m_domov.filePath(QStringLiteral(".config"))), QStringList());
}

void TestPalety::historieAObrazek()
{
    TProgram p;
    TPalety *okno = p.otevriPalety();
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_HistorieJakoPaleta"), Qt::LeftButton);
    QCOMPARE(Najdi<QListWidget>(okno, "Li_Palety")->count(), 0);
    // Colours that the history keeps: each finished choice.
    for (const char *barva : {"#FF0000", "#00FF00"}) {
        QGuiApplication::clipboard()->setText(QLatin1String(barva));
        QTest::mouseClick(Najdi<QPushButton>(p.hlavni.get(), "Tl_Vlozit"), Qt::LeftButton);
    }
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_HistorieJakoPaleta"), Qt::LeftButton);
    QCOMPARE(texty(Najdi<QListWidget>(okno, "Li_Barvy")), QStringList({"#00FF00", "#FF0000"}));

    // No picture shown by the eyedropper yet: a message, no palette.
    QTest::mouseClick(Najdi<QPushButton>(okno, "Tl_ZObrazku"), Qt::LeftButton);
    QVERIFY(!Najdi<QLabel>(okno, "La_Zprava")->text().isEmpty());
    QCOMPARE(Najdi<QListWidget>(okno, "Li_Palety")->count(), 1);
}

void TestPalety::simulaceAKontrast()
{
    TProgram p;
    TPalety *okno = p.otevriPalety();
    // Red and green of one lightness: a deuteranope loses them.
    for (const QColor &c :
         {QColor(0xB0, 0x60, 0x00), QColor(0x70, 0x80, 0x00), QColor(Qt::white)}) {
        p.nastav(c.red(), c.green(), c.blue());
        QTest::keyClick(okno, Qt::Key_D, Qt::ControlModifier);
    }
    auto *zamenitelne = Najdi<QLabel>(okno, "La_Zamenitelne");
    QVERIFY2(zamenitelne->text().contains(QStringLiteral("#B06000 – #708000")),
             qPrintable(zamenitelne->text()));
    Najdi<QComboBox>(okno, "Cb_Simulace")->setCurrentIndex(2); // tritan
    QVERIFY2(!zamenitelne->text().contains(QStringLiteral("#B06000 – #708000")),
             qPrintable(zamenitelne->text()));
    auto *matice = Najdi<TMaticeKontrastu>(okno, "Ma_Kontrast");
    QCOMPARE(matice->Pomery().size(), 9);
    QCOMPARE(matice->Pomery()[0 * 3 + 2], KontrastniPomer(RGBBarva(0xB0, 0x60, 0), MaxBarva));
}

int main(int argc, char *argv[])
{
    // Before the application object: it connects to the display at once.
    TVlastniXvfb server;
    const bool mameX = server.spust("1280x800x24");
    if (mameX) {
        qputenv("DISPLAY", server.displej());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplikace(argc, argv);
    TestPalety test(mameX);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_palety.moc"
