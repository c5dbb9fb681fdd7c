// Picking through the desktop portal, against the real portal front end
// with a fake desktop backend (python-dbusmock) on a session bus of the
// test's own: a pick with the channels rounded, a cancel, a backend that
// fails or never answers, an old portal and no portal at all, on the picker
// and through the main window; the frozen frame (a screenshot of a known
// pattern) with its magnifier, and its fall back to the desktop's picker.
// Also which picker a session gets.
#include "../Hlavni_f/HlavniPomucky.h"
#include "VlastniSbernice.h"
#include "Vyber/Lupa.h"
#include "Vyber/PortalPozadavek.h"
#include "Vyber/PortalVyber.h"
#include "Vyber/VyberZObrazovky.h"
#include "util/Sluzba.h"
#include "Vyber/ZmrazenyObraz.h"

#include <QAction>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

using HlavniPomucky::TLapacZprav;
using HlavniPomucky::TOkno;
using HlavniPomucky::TRGB;

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
const QString frontEnd = QStringLiteral("/usr/libexec/xdg-desktop-portal");
const QString nazevPortalu = QStringLiteral("org.freedesktop.portal.Desktop");
const QString nazevBackendu = QStringLiteral("org.freedesktop.impl.portal.desktop.fake");
const QString cestaPortalu = QStringLiteral("/org/freedesktop/portal/desktop");

bool naSbernici(const QString &nazev)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(nazev);
}

bool cekejNaNazev(const QString &nazev, bool pritomen)
{
    return QTest::qWaitFor([&] { return naSbernici(nazev) == pritomen; }, 15000);
}

// A method of a dbusmock object, whose reply is the Python code `kod`.
bool pridejMetodu(const QString &sluzba, const QString &rozhrani, const QString &nazev,
                  const QString &vstup, const QString &vystup, const QString &kod)
{
    QDBusMessage m = QDBusMessage::createMethodCall(sluzba, cestaPortalu,
                                                    QStringLiteral("org.freedesktop.DBus.Mock"),
                                                    QStringLiteral("AddMethod"));
    m << rozhrani << nazev << vstup << vystup << kod;
    const QDBusMessage odpoved = QDBusConnection::sessionBus().call(m);
    if (odpoved.type() == QDBusMessage::ErrorMessage)
        qWarning("AddMethod %s: %s", qPrintable(nazev), qPrintable(odpoved.errorMessage()));
    return odpoved.type() != QDBusMessage::ErrorMessage;
}

// A process that is stopped with the object.
struct TSluzba {
    std::unique_ptr<QProcess> proces;
    void zastav()
    {
        if (!proces)
            return;
        proces->terminate();
        if (!proces->waitForFinished(5000))
            proces->kill();
        proces->waitForFinished(5000);
        proces.reset();
    }
    bool bezi() const { return proces && proces->state() == QProcess::Running; }
    ~TSluzba() { zastav(); }
};

} // namespace

class TestVyberPortal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void volbaDruhu_data();
    void volbaDruhu();

    void bezPortalu();
    void staraVerzePortalu();

    void vyberZaokrouhli_data();
    void vyberZaokrouhli();
    void zruseni();
    void selhaniBackendu_data();
    void selhaniBackendu();
    void portalZmiziBehemVyberu();
    void druhyPozadavekZavrePrvni();
    void limitOdpovedi();

    void zmrazenyObrazPresnyPixel_data();
    void zmrazenyObrazPresnyPixel();
    void zmrazenyObrazNahradi_data();
    void zmrazenyObrazNahradi();
    void zmrazenyObrazLupa();
    void zmrazenyObrazNecinnost();

    void hlavniOknoPrevezmeBarvu();
    void hlavniOknoPriZruseni();
    void hlavniOknoBezPortalu();
    void hlavniOknoNeodpovidajiciPortal();
    void hlavniOknoZmrazenyObraz();

    void vyberNaVystup_data();
    void vyberNaVystup();
    void pickDoBezicihoPigma();

private:
    bool spustPortal();
    void zastavPortal();
    bool nastavOdpoved(const QString &kod);
    // Runs one pick on a fresh picker and waits for its one report.
    struct TVysledek {
        QList<QColor> vybrano;
        int zruseno = 0;
        QStringList nedostupny;
    };
    TVysledek vyber();
    // The pattern as a PNG the size of the screens, and a Screenshot of the
    // backend that hands out a fresh copy of it (or runs `kod` instead).
    bool nastavSnimek(const QString &kod = QString());
    QString cestaSnimku() const { return m_slozkaPortalu.filePath(QStringLiteral("snimek.png")); }
    QString zaznamSnimku() const { return m_slozkaPortalu.filePath(QStringLiteral("volby.txt")); }
    // A frozen frame on the screen, once its windows are exposed.
    bool cekejNaSnimek(TZmrazenyObraz &vyber);

    QTemporaryDir m_slozkaPortalu;
    TSluzba m_backend;
    TSluzba m_frontEnd;
    TSluzba m_staryPortal;
};

void TestVyberPortal::initTestCase()
{
    if (!VlastniSbernice::uvnitr())
        QSKIP("dbus-run-session is not installed; the portal cannot be tested here");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    for (const QString &program : {python, frontEnd})
        if (!QFile::exists(program))
            QSKIP(qPrintable(program + QStringLiteral(" is not installed")));
    QVERIFY(m_slozkaPortalu.isValid());
    QFile popis(m_slozkaPortalu.filePath(QStringLiteral("fake.portal")));
    QVERIFY(popis.open(QIODevice::WriteOnly));
    popis.write("[portal]\n"
                "DBusName=org.freedesktop.impl.portal.desktop.fake\n"
                "Interfaces=org.freedesktop.impl.portal.Screenshot;"
                "org.freedesktop.impl.portal.Access;\n"
                "UseIn=fake\n");
}

void TestVyberPortal::cleanupTestCase()
{
    zastavPortal();
}

bool TestVyberPortal::spustPortal()
{
    if (m_frontEnd.bezi())
        return true;
    m_backend.proces = std::make_unique<QProcess>();
    m_backend.proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_backend.proces->start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                     nazevBackendu, cestaPortalu,
                                     QStringLiteral("org.freedesktop.impl.portal.Screenshot")});
    if (!m_backend.proces->waitForStarted() || !cekejNaNazev(nazevBackendu, true))
        return false;
    // The front end offers Screenshot only when the backend also has Access.
    if (!pridejMetodu(nazevBackendu, QStringLiteral("org.freedesktop.impl.portal.Access"),
                      QStringLiteral("AccessDialog"), QStringLiteral("osssssa{sv}"),
                      QStringLiteral("ua{sv}"), QStringLiteral("ret = (0, {})")) ||
        !nastavOdpoved(QStringLiteral("ret = (1, {})")))
        return false;

    m_frontEnd.proces = std::make_unique<QProcess>();
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), m_slozkaPortalu.path());
    prostredi.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("fake"));
    m_frontEnd.proces->setProcessEnvironment(prostredi);
    m_frontEnd.proces->setStandardOutputFile(QProcess::nullDevice());
    m_frontEnd.proces->setStandardErrorFile(QProcess::nullDevice());
    m_frontEnd.proces->start(frontEnd, {QStringLiteral("--replace")});
    return m_frontEnd.proces->waitForStarted() && cekejNaNazev(nazevPortalu, true);
}

void TestVyberPortal::zastavPortal()
{
    m_frontEnd.zastav();
    m_backend.zastav();
    m_staryPortal.zastav();
    cekejNaNazev(nazevPortalu, false);
}

bool TestVyberPortal::nastavOdpoved(const QString &kod)
{
    return pridejMetodu(nazevBackendu, QStringLiteral("org.freedesktop.impl.portal.Screenshot"),
                        QStringLiteral("PickColor"), QStringLiteral("ossa{sv}"),
                        QStringLiteral("ua{sv}"), kod);
}

TestVyberPortal::TVysledek TestVyberPortal::vyber()
{
    TVysledek v;
    TPortalVyber vyber;
    connect(&vyber, &TPortalVyber::Vybrano, this, [&](const QColor &c) { v.vybrano << c; });
    connect(&vyber, &TPortalVyber::Zruseno, this, [&] { ++v.zruseno; });
    connect(&vyber, &TPortalVyber::Nedostupny, this, [&](const QString &z) { v.nedostupny << z; });
    vyber.Zacni();
    (void)QTest::qWaitFor([&] { return v.vybrano.size() + v.zruseno + v.nedostupny.size() > 0; },
                          15000);
    // Nothing more may follow the one report.
    QTest::qWait(100);
    return v;
}

// --- Which picker -----------------------------------------------------------

void TestVyberPortal::volbaDruhu_data()
{
    QTest::addColumn<QString>("platforma");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<bool>("izolovane");
    QTest::addColumn<QString>("promenna");
    QTest::addColumn<TDruhVyberu>("druh");
    const auto P = TDruhVyberu::Portal, X = TDruhVyberu::Prekryv;
    QTest::newRow("xcb") << "xcb" << false << false << false << "" << X;
    QTest::newRow("wayland") << "wayland" << true << false << false << "" << P;
    QTest::newRow("wayland-egl") << "wayland-egl" << false << false << false << "" << P;
    QTest::newRow("offscreen") << "offscreen" << false << false << false << "" << X;
    // Qt on Xwayland: the session decides, not the platform.
    QTest::newRow("xcb ve waylandu") << "xcb" << true << false << false << "" << P;
    QTest::newRow("xcb na xwaylandu") << "xcb" << false << true << false << "" << P;
    QTest::newRow("flatpak") << "xcb" << false << false << true << "" << P;
    QTest::newRow("xcb, portal") << "xcb" << false << false << false << "portal" << P;
    QTest::newRow("wayland, x11") << "wayland" << true << false << false << "x11" << X;
    QTest::newRow("xwayland, x11") << "xcb" << true << true << false << "x11" << X;
    QTest::newRow("velka pismena") << "xcb" << false << false << false << " Portal " << P;
    QTest::newRow("neznama volba") << "wayland" << true << false << false << "gtk" << P;
}

void TestVyberPortal::volbaDruhu()
{
    QFETCH(QString, platforma);
    QFETCH(bool, wayland);
    QFETCH(bool, xwayland);
    QFETCH(bool, izolovane);
    QFETCH(QString, promenna);
    QFETCH(TDruhVyberu, druh);
    TSezeni sezeni;
    sezeni.platforma = platforma;
    sezeni.wayland = wayland;
    sezeni.xwayland = xwayland;
    sezeni.izolovane = izolovane;
    QCOMPARE(ZvolDruhVyberu(sezeni, promenna), druh);
}

// --- The picker against the bus ---------------------------------------------

void TestVyberPortal::bezPortalu()
{
    zastavPortal();
    QVERIFY(!naSbernici(nazevPortalu));
    const TVysledek v = vyber();
    QCOMPARE(v.nedostupny, QStringList{TPortalVyber::ZpravaNedostupny()});
    QVERIFY(v.vybrano.isEmpty());
    QCOMPARE(v.zruseno, 0);
    QVERIFY(v.nedostupny.first().contains(QStringLiteral("xdg-desktop-portal")));
}

// A portal whose Screenshot interface predates PickColor.
void TestVyberPortal::staraVerzePortalu()
{
    zastavPortal();
    m_staryPortal.proces = std::make_unique<QProcess>();
    m_staryPortal.proces->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_staryPortal.proces->start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                         nazevPortalu, cestaPortalu,
                                         QStringLiteral("org.freedesktop.portal.Screenshot")});
    QVERIFY(m_staryPortal.proces->waitForStarted());
    QVERIFY(cekejNaNazev(nazevPortalu, true));
    QDBusMessage m = QDBusMessage::createMethodCall(nazevPortalu, cestaPortalu,
                                                    QStringLiteral("org.freedesktop.DBus.Mock"),
                                                    QStringLiteral("AddProperty"));
    m << QStringLiteral("org.freedesktop.portal.Screenshot") << QStringLiteral("version")
      << QVariant::fromValue(QDBusVariant(uint(1)));
    QCOMPARE(QDBusConnection::sessionBus().call(m).type(), QDBusMessage::ReplyMessage);
    // Were PickColor called anyway, it would pick.
    QVERIFY(pridejMetodu(nazevPortalu, QStringLiteral("org.freedesktop.portal.Screenshot"),
                         QStringLiteral("PickColor"), QStringLiteral("sa{sv}"), QStringLiteral("o"),
                         QStringLiteral("ret = '/x'")));

    const TVysledek v = vyber();
    QCOMPARE(v.nedostupny, QStringList{TPortalVyber::ZpravaNedostupny()});
    QVERIFY(v.vybrano.isEmpty());
    zastavPortal();
}

// Each channel is rounded to the nearest of 0-255: 0.5 × 255 = 127.5 is 128,
// 0.25 × 255 = 63.75 is 64; values outside 0-1 are held at the ends.
void TestVyberPortal::vyberZaokrouhli_data()
{
    QTest::addColumn<QString>("trojice");
    QTest::addColumn<QColor>("barva");
    QTest::newRow("polovina") << "0.2, 0.5, 1.0" << QColor(51, 128, 255);
    QTest::newRow("ctvrtina") << "0.25, 0.502, 0.498" << QColor(64, 128, 127);
    QTest::newRow("okraje") << "0.0, 0.001, 0.999" << QColor(0, 0, 255);
    QTest::newRow("mimo rozsah") << "-0.5, 1.5, 0.0039" << QColor(0, 255, 1);
    QTest::newRow("obrovske") << "1e300, -1e300, 0.5" << QColor(255, 0, 128);
}

void TestVyberPortal::vyberZaokrouhli()
{
    QFETCH(QString, trojice);
    QFETCH(QColor, barva);
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(
        QStringLiteral("ret = (0, {'color': dbus.Struct((%1), signature='ddd', variant_level=1)})")
            .arg(trojice)));
    const TVysledek v = vyber();
    QCOMPARE(v.nedostupny, QStringList());
    QCOMPARE(v.zruseno, 0);
    QCOMPARE(v.vybrano, QList<QColor>{barva});
}

void TestVyberPortal::zruseni()
{
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(QStringLiteral("ret = (1, {})")));
    const TVysledek v = vyber();
    QCOMPARE(v.zruseno, 1);
    QVERIFY(v.vybrano.isEmpty());
    QVERIFY(v.nedostupny.isEmpty());
}

// Response 2: the desktop could not pick, though it is there. A colour of a
// wrong shape, or one that is no number, is no colour at all.
void TestVyberPortal::selhaniBackendu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("odpoved 2") << "ret = (2, {})" << TPortalVyber::ZpravaSelhani();
    QTest::newRow("text misto barvy") << "ret = (0, {'color': dbus.String('red', variant_level=1)})"
                                      << TPortalVyber::ZpravaNedostupny();
    for (const char *hodnota : {"float('inf')", "float('nan')", "float('-inf')"})
        QTest::newRow(hodnota) << QStringLiteral("ret = (0, {'color': dbus.Struct((0.5, %1, 0.5), "
                                                 "signature='ddd', variant_level=1)})")
                                      .arg(QLatin1String(hodnota))
                               << TPortalVyber::ZpravaNedostupny();
}

void TestVyberPortal::selhaniBackendu()
{
    QFETCH(QString, kod);
    QFETCH(QString, zprava);
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(kod));
    const TVysledek v = vyber();
    QCOMPARE(v.nedostupny, QStringList{zprava});
    QVERIFY(v.vybrano.isEmpty());
    QCOMPARE(v.zruseno, 0);
    QVERIFY(!zprava.contains(QStringLiteral("xdg-desktop-portal")) ||
            zprava == TPortalVyber::ZpravaNedostupny());
}

// The backend never answers and the portal goes away: the pick ends with
// the message instead of waiting forever.
void TestVyberPortal::portalZmiziBehemVyberu()
{
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(QStringLiteral("import time; time.sleep(30); ret = (1, {})")));
    TPortalVyber vyber;
    QSignalSpy nedostupny(&vyber, &TPortalVyber::Nedostupny);
    QSignalSpy zruseno(&vyber, &TPortalVyber::Zruseno);
    vyber.Zacni();
    QTest::qWait(500);
    QCOMPARE(nedostupny.size(), 0);
    m_frontEnd.zastav();
    QTRY_COMPARE_WITH_TIMEOUT(nedostupny.size(), 1, 10000);
    QCOMPARE(zruseno.size(), 0);
    zastavPortal();
}

// A desktop that never answers: a second request closes the first and asks
// again; the answer that comes late for the first changes nothing. The fake
// desktop answers each call after a while, the first red, the second blue.
void TestVyberPortal::druhyPozadavekZavrePrvni()
{
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(QStringLiteral(
        "import time; self.pocet = getattr(self, 'pocet', 0) + 1; n = self.pocet; "
        "time.sleep(1.5); "
        "ret = (0, {'color': dbus.Struct((1.0, 0.0, 0.0) if n == 1 else (0.0, 0.0, 1.0), "
        "signature='ddd', variant_level=1)})")));
    TPortalVyber vyber;
    QSignalSpy vybrano(&vyber, &TPortalVyber::Vybrano);
    QSignalSpy nedostupny(&vyber, &TPortalVyber::Nedostupny);
    vyber.Zacni();
    auto *prvni = vyber.findChild<TPortalPozadavek *>();
    QVERIFY(prvni);
    QTRY_VERIFY(!prvni->Cesta().isEmpty());
    const QString prvniCesta = prvni->Cesta();
    QTest::qWait(300);
    vyber.Znovu();
    QTRY_VERIFY(vyber.findChild<TPortalPozadavek *>() &&
                !vyber.findChild<TPortalPozadavek *>()->Cesta().isEmpty());
    QVERIFY(vyber.findChild<TPortalPozadavek *>()->Cesta() != prvniCesta);
    QTRY_COMPARE_WITH_TIMEOUT(vybrano.size(), 1, 15000);
    QCOMPARE(vybrano.first().first().value<QColor>(), QColor(0, 0, 255));
    QTest::qWait(300);
    QCOMPARE(vybrano.size(), 1);
    QCOMPARE(nedostupny.size(), 0);
    // Blue is the second call's answer: both reached the desktop.
    zastavPortal();
}

// No answer within the limit: the pick ends with a clear message, and the
// answer that comes after it changes nothing.
void TestVyberPortal::limitOdpovedi()
{
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(QStringLiteral(
        "import time; time.sleep(2); "
        "ret = (0, {'color': dbus.Struct((1.0, 0.0, 0.0), signature='ddd', variant_level=1)})")));
    TPortalVyber vyber;
    vyber.NastavLimit(500);
    QSignalSpy vybrano(&vyber, &TPortalVyber::Vybrano);
    QSignalSpy nedostupny(&vyber, &TPortalVyber::Nedostupny);
    vyber.Zacni();
    QTRY_COMPARE_WITH_TIMEOUT(nedostupny.size(), 1, 10000);
    QCOMPARE(nedostupny.first().first().toString(), TPortalVyber::ZpravaBezOdpovedi());
    QTest::qWait(2500);
    QCOMPARE(vybrano.size(), 0);
    QCOMPARE(nedostupny.size(), 1);
    zastavPortal();
}

// --- The frozen frame -------------------------------------------------------

bool TestVyberPortal::nastavSnimek(const QString &kod)
{
    const QSize velikost = TZmrazenyObraz::PlochaZarizeni().size();
    QImage vzor(velikost, QImage::Format_RGB32);
    for (int y = 0; y < velikost.height(); ++y)
        for (int x = 0; x < velikost.width(); ++x)
            vzor.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x5A));
    const QString zdroj = m_slozkaPortalu.filePath(QStringLiteral("vzor.png"));
    if (!vzor.save(zdroj, "PNG"))
        return false;
    QFile::remove(zaznamSnimku());
    const QString vychozi =
        QStringLiteral("import shutil; shutil.copy('%1', '%2'); "
                       "open('%3', 'w').write(repr(bool(args[3].get('interactive', True)))); "
                       "ret = (0, {'uri': dbus.String('file://%2', variant_level=1)})")
            .arg(zdroj, cestaSnimku(), zaznamSnimku());
    return pridejMetodu(nazevBackendu, QStringLiteral("org.freedesktop.impl.portal.Screenshot"),
                        QStringLiteral("Screenshot"), QStringLiteral("ossa{sv}"),
                        QStringLiteral("ua{sv}"), kod.isEmpty() ? vychozi : kod);
}

bool TestVyberPortal::cekejNaSnimek(TZmrazenyObraz &vyber)
{
    if (!QTest::qWaitFor([&] { return !vyber.Okna().isEmpty(); }, 10000))
        return false;
    for (QWidget *okno : vyber.Okna())
        if (!QTest::qWaitForWindowExposed(okno))
            return false;
    return true;
}

namespace {

// The pattern of the fake screenshot.
QColor barvaVzoru(QPoint zarizeni)
{
    return QColor(zarizeni.x() & 0xFF, zarizeni.y() & 0xFF, 0x5A);
}

// A pointer event at a logical position that may fall between whole pixels,
// as a compositor reports it at a scale factor of 2.
void mys(QWidget *okno, QEvent::Type typ, QPointF kde, Qt::MouseButton tlacitko = Qt::NoButton,
         Qt::KeyboardModifiers modifikatory = {})
{
    QMouseEvent udalost(typ, kde, okno->mapToGlobal(kde), tlacitko,
                        typ == QEvent::MouseButtonPress ? Qt::MouseButtons(tlacitko)
                                                        : Qt::MouseButtons(),
                        modifikatory);
    QApplication::sendEvent(okno, &udalost);
}

void kolecko(QWidget *okno, int delta, Qt::KeyboardModifiers modifikatory = {})
{
    QWheelEvent udalost(QPointF(5, 5), okno->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, modifikatory, Qt::NoScrollPhase, false);
    QApplication::sendEvent(okno, &udalost);
}

// The logical position inside device pixel `zarizeni`.
QPointF stredPixelu(QPoint zarizeni, qreal pomer)
{
    return (QPointF(zarizeni) + QPointF(0.5, 0.5)) / pomer;
}

} // namespace

// The colour is the screenshot's device pixel under the pointer; the
// portal was asked for no dialog, and its file is gone after the pick.
void TestVyberPortal::zmrazenyObrazPresnyPixel_data()
{
    QTest::addColumn<QPoint>("bod");
    const QRect r = TZmrazenyObraz::PlochaZarizeni();
    QTest::newRow("lichy") << QPoint(351, 177);
    QTest::newRow("sudy") << QPoint(352, 178);
    QTest::newRow("levy horni roh") << r.topLeft();
    QTest::newRow("pravy dolni roh") << r.bottomRight();
}

void TestVyberPortal::zmrazenyObrazPresnyPixel()
{
    QFETCH(QPoint, bod);
    QVERIFY(spustPortal());
    QVERIFY(nastavSnimek());
    // Were the desktop's picker asked, it would give black.
    QVERIFY(nastavOdpoved(QStringLiteral(
        "ret = (0, {'color': dbus.Struct((0.0, 0.0, 0.0), signature='ddd', variant_level=1)})")));
    TZmrazenyObraz vyber;
    QSignalSpy vybrano(&vyber, &TZmrazenyObraz::Vybrano);
    QSignalSpy zruseno(&vyber, &TZmrazenyObraz::Zruseno);
    vyber.Zacni();
    QVERIFY(cekejNaSnimek(vyber));
    QVERIFY(!vyber.Nahrada());
    QVERIFY(!QFile::exists(cestaSnimku()));
    QFile zaznam(zaznamSnimku());
    QVERIFY(zaznam.open(QIODevice::ReadOnly));
    QCOMPARE(zaznam.readAll(), QByteArray("False"));

    QWidget *okno = vyber.Okna().first();
    const QPointF kde = stredPixelu(bod, okno->devicePixelRatioF());
    mys(okno, QEvent::MouseMove, kde);
    QCOMPARE(vyber.Cil(), bod);
    QCOMPARE(vyber.Lupa()->Barva(), barvaVzoru(bod));
    // The magnifier shows it, and stays whole in the window.
    QVERIFY(okno->rect().contains(vyber.Lupa()->geometry()));
    mys(okno, QEvent::MouseButtonPress, kde, Qt::LeftButton);
    mys(okno, QEvent::MouseButtonRelease, kde, Qt::LeftButton);
    QTRY_COMPARE(vybrano.size(), 1);
    QCOMPARE(vybrano.first().first().value<QColor>(), barvaVzoru(bod));
    QCOMPARE(zruseno.size(), 0);
    QVERIFY(vyber.Okna().isEmpty());
}

// The desktop's picker takes over where the frozen frame cannot be exact:
// no Screenshot, a refused or failed one, a picture that does not match the
// screens or is no picture at all, an address that is no local file.
void TestVyberPortal::zmrazenyObrazNahradi_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("souborZmizi");
    const QString soubor = cestaSnimku();
    QTest::newRow("chybi") << "raise dbus.exceptions.DBusException('none', "
                              "name='org.freedesktop.DBus.Error.UnknownMethod')"
                           << false;
    QTest::newRow("odmitnuto") << "ret = (1, {})" << false;
    QTest::newRow("selhalo") << "ret = (2, {})" << false;
    QTest::newRow("jina velikost")
        << QStringLiteral("import shutil; shutil.copy('%1', '%2'); "
                          "ret = (0, {'uri': dbus.String('file://%2', variant_level=1)})")
               .arg(m_slozkaPortalu.filePath(QStringLiteral("maly.png")), soubor)
        << true;
    QTest::newRow("neni obrazek")
        << QStringLiteral("open('%1', 'w').write('no picture'); "
                          "ret = (0, {'uri': dbus.String('file://%1', variant_level=1)})")
               .arg(soubor)
        << true;
    QTest::newRow("vzdalena adresa")
        << "ret = (0, {'uri': dbus.String('https://example.org/a.png', variant_level=1)})" << false;
}

void TestVyberPortal::zmrazenyObrazNahradi()
{
    QFETCH(QString, kod);
    QFETCH(bool, souborZmizi);
    QVERIFY(spustPortal());
    QVERIFY(QImage(10, 10, QImage::Format_RGB32)
                .save(m_slozkaPortalu.filePath(QStringLiteral("maly.png")), "PNG"));
    QVERIFY(nastavSnimek(kod));
    QVERIFY(nastavOdpoved(QStringLiteral(
        "ret = (0, {'color': dbus.Struct((1.0, 0.5, 0.0), signature='ddd', variant_level=1)})")));
    TZmrazenyObraz vyber;
    QSignalSpy vybrano(&vyber, &TZmrazenyObraz::Vybrano);
    QSignalSpy nedostupny(&vyber, &TZmrazenyObraz::Nedostupny);
    vyber.Zacni();
    QTRY_COMPARE_WITH_TIMEOUT(vybrano.size(), 1, 15000);
    QCOMPARE(vybrano.first().first().value<QColor>(), QColor(255, 128, 0));
    QCOMPARE(nedostupny.size(), 0);
    QVERIFY(vyber.Nahrada());
    QVERIFY(vyber.Okna().isEmpty());
    if (souborZmizi)
        QVERIFY(!QFile::exists(cestaSnimku()));
    QFile::remove(cestaSnimku());
}

// The magnifier on the frozen frame: the wheel zooms, Shift+wheel and + / -
// set the averaging area whose mean is picked; Shift+click and Shift+Enter
// keep a colour and go on picking. At x = 256 the pattern's red runs 255,
// 0, 1: the 3 × 3 mean there is 85, not the centre's 0.
void TestVyberPortal::zmrazenyObrazLupa()
{
    QVERIFY(spustPortal());
    QVERIFY(nastavSnimek());
    TZmrazenyObraz vyber;
    QSignalSpy vybrano(&vyber, &TZmrazenyObraz::Vybrano);
    QSignalSpy pridano(&vyber, &TZmrazenyObraz::Pridano);
    vyber.Zacni();
    QVERIFY(cekejNaSnimek(vyber));
    QWidget *okno = vyber.Okna().first();
    const QPoint bod(256, 100);
    const QPointF kde = stredPixelu(bod, okno->devicePixelRatioF());
    mys(okno, QEvent::MouseMove, kde);
    TLupa *lupa = vyber.Lupa();
    QCOMPARE(lupa->Zvetseni(), 10);
    QList<int> zvetseni;
    for (int delta : {120, 120, 120, -120, -120, -120, -120, -120}) {
        kolecko(okno, delta);
        zvetseni << lupa->Zvetseni();
    }
    QCOMPARE(zvetseni, (QList<int>{16, 32, 32, 16, 10, 8, 4, 4}));

    kolecko(okno, 120, Qt::ShiftModifier);
    QCOMPARE(lupa->Prumer(), 3);
    const QColor prumer(85, 100, 0x5A);
    QCOMPARE(lupa->Barva(), prumer);
    mys(okno, QEvent::MouseButtonPress, kde, Qt::LeftButton, Qt::ShiftModifier);
    mys(okno, QEvent::MouseButtonRelease, kde, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(pridano.size(), 1);
    QCOMPARE(pridano.last().first().value<QColor>(), prumer);
    QVERIFY(!vyber.Okna().isEmpty());

    // Shift+Right moves ten pixels: red 9, 10, 11 there.
    QTest::keyClick(okno, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(vyber.Cil(), bod + QPoint(10, 0));
    QTest::keyClick(okno, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(pridano.size(), 2);
    QCOMPARE(pridano.last().first().value<QColor>(), QColor(10, 100, 0x5A));
    QTest::keyClick(okno, Qt::Key_Minus);
    QCOMPARE(lupa->Prumer(), 1);
    QTest::keyClick(okno, Qt::Key_Left);
    QTest::keyClick(okno, Qt::Key_Return);
    QCOMPARE(vybrano.size(), 1);
    QCOMPARE(vybrano.first().first().value<QColor>(), barvaVzoru(bod + QPoint(9, 0)));
    QCOMPARE(pridano.size(), 2);
    QVERIFY(vyber.Okna().isEmpty());
}

// Left alone, the frame cancels itself as Escape does; input keeps it.
void TestVyberPortal::zmrazenyObrazNecinnost()
{
    QVERIFY(spustPortal());
    QVERIFY(nastavSnimek());
    TZmrazenyObraz vyber;
    vyber.NastavLimitNecinnosti(1500);
    QSignalSpy zruseno(&vyber, &TZmrazenyObraz::Zruseno);
    QSignalSpy vybrano(&vyber, &TZmrazenyObraz::Vybrano);
    vyber.Zacni();
    QVERIFY(cekejNaSnimek(vyber));
    QTest::qWait(800);
    QTest::keyClick(vyber.Okna().first(), Qt::Key_Right);
    QTest::qWait(1000);
    QCOMPARE(zruseno.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(zruseno.size(), 1, 5000);
    QCOMPARE(vybrano.size(), 0);
    QVERIFY(vyber.Okna().isEmpty());
}

// --- Through the main window ------------------------------------------------

void TestVyberPortal::hlavniOknoPrevezmeBarvu()
{
    qputenv("PIGMO_PICKER", "portal");
    QVERIFY(spustPortal());
    // No screenshot: the desktop's picker gives the colour.
    QVERIFY(nastavSnimek(QStringLiteral("ret = (2, {})")));
    QVERIFY(nastavOdpoved(QStringLiteral(
        "ret = (0, {'color': dbus.Struct((1.0, 0.5, 0.0), signature='ddd', variant_level=1)})")));
    QGuiApplication::clipboard()->setText(QStringLiteral("beze změny"));
    TOkno okno;
    okno.hlavni->IniHodnoty.KopirovatPoVyberu = true;
    okno.hlavni->IniHodnoty.FormatUkladani = 1;
    QStringList puvody;
    okno.hlavni->SledovaniSynchronizace = [&](const QString &p) { puvody << p; };
    QVERIFY(okno.ukaz());
    TLapacZprav zpravy;
    QTest::keyClick(okno.hlavni.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(okno.rgb(), (TRGB{255, 128, 0}), 10000);
    QVERIFY(okno.pohledySouhlasi());
    QCOMPARE(puvody.last(), QStringLiteral("Akce_VyberZObrazovky"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));
    QCOMPARE(zpravy.pocet(), 0);
}

void TestVyberPortal::hlavniOknoPriZruseni()
{
    qputenv("PIGMO_PICKER", "portal");
    QVERIFY(spustPortal());
    QVERIFY(nastavSnimek(QStringLiteral("ret = (2, {})")));
    QVERIFY(nastavOdpoved(QStringLiteral("ret = (1, {})")));
    TOkno okno;
    okno.nastav(1, 2, 3);
    QStringList puvody;
    okno.hlavni->SledovaniSynchronizace = [&](const QString &p) { puvody << p; };
    QVERIFY(okno.ukaz());
    TLapacZprav zpravy;
    auto *tlacitko = okno.prvek<QWidget>("Tl_VyberZObrazovky");
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    QTRY_VERIFY(okno.hlavni->findChild<TVyberZObrazovky *>() != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(okno.hlavni->findChild<TVyberZObrazovky *>() == nullptr, 10000);
    QCOMPARE(okno.rgb(), (TRGB{1, 2, 3}));
    QCOMPARE(puvody, QStringList());
    QCOMPARE(zpravy.pocet(), 0);
}

// One clear message, and the colour stays.
void TestVyberPortal::hlavniOknoBezPortalu()
{
    qputenv("PIGMO_PICKER", "portal");
    zastavPortal();
    TOkno okno;
    okno.nastav(1, 2, 3);
    QVERIFY(okno.ukaz());
    TLapacZprav zpravy;
    QTest::keyClick(okno.hlavni.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(zpravy.pocet(), 1, 10000);
    QTest::qWait(100);
    QCOMPARE(zpravy.texty, QStringList{TPortalVyber::ZpravaNedostupny()});
    QCOMPARE(okno.rgb(), (TRGB{1, 2, 3}));
}

// --- The command line --------------------------------------------------------

namespace {
struct TBeh {
    int kod = -1;
    QString vystup, chyby;
};

// The built program with `argumenty`, offscreen, picking through the portal,
// reading no settings: its folder is empty.
TBeh spustProgram(const QStringList &argumenty, int limitMs = 20000)
{
    QTemporaryDir domov;
    QProcess p;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("PIGMO_PICKER"), QStringLiteral("portal"));
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"), domov.path());
    prostredi.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(prostredi);
    p.start(QStringLiteral(PIGMO_PROGRAM), argumenty);
    TBeh b;
    // Events are handled meanwhile: the program may ask this one over the bus.
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, limitMs)) {
        p.kill();
        p.waitForFinished();
        return b;
    }
    b.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    b.vystup = QString::fromUtf8(p.readAllStandardOutput());
    b.chyby = QString::fromUtf8(p.readAllStandardError());
    return b;
}
} // namespace

void TestVyberPortal::vyberNaVystup_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("odpoved");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("vystup");
    const QString oranzova = QStringLiteral(
        "ret = (0, {'color': dbus.Struct((1.0, 0.5, 0.0), signature='ddd', variant_level=1)})");
    QTest::newRow("hex") << QStringList{"--pick", "--to", "hex"} << oranzova << 0 << "#FF8000\n";
    QTest::newRow("lower rgb") << QStringList{"--pick", "--lower", "--to", "rgb"} << oranzova << 0
                               << "rgb(255, 128, 0)\n";
    QTest::newRow("cancelled") << QStringList{"--pick", "--to", "hex"} << "ret = (1, {})" << 4
                               << "";
    QTest::newRow("failed") << QStringList{"--pick", "--to", "hex"} << "ret = (2, {})" << 5 << "";
    QTest::newRow("unknown format") << QStringList{"--pick", "--to", "cmyk"} << oranzova << 2 << "";
    QTest::newRow("format missing") << QStringList{"--pick", "--to"} << oranzova << 2 << "";
}

// No main window: the colour on standard output, the status says the rest.
void TestVyberPortal::vyberNaVystup()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, odpoved);
    QFETCH(int, kod);
    QFETCH(QString, vystup);
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(odpoved));
    const TBeh b = spustProgram(argumenty);
    QCOMPARE(b.kod, kod);
    QCOMPARE(b.vystup, vystup);
    QVERIFY2(b.chyby.contains(QStringLiteral("pigmo: ")) == (kod != 0 && kod != 4),
             qPrintable(b.chyby));
}

// A bare --pick reaches the Pigmo that holds the name and ends at once;
// with no such Pigmo it opens a window of its own, which keeps running.
void TestVyberPortal::pickDoBezicihoPigma()
{
    const TBeh bezSluzby = spustProgram({QStringLiteral("--pick")}, 3000);
    QCOMPARE(bezSluzby.kod, -1);

    TSluzbaAplikace sluzba;
    QSignalSpy pozadano(&sluzba, &TSluzbaAplikace::VyberPozadan);
    QVERIFY(sluzba.Zaregistruj(QDBusConnection::sessionBus()));
    QVERIFY(naSbernici(QStringLiteral("io.github.pigmo.Pigmo")));
    QCOMPARE(TSluzbaAplikace::Nazev(), QStringLiteral("io.github.pigmo.Pigmo"));
    const TBeh b = spustProgram({QStringLiteral("--pick")});
    QCOMPARE(b.kod, 0);
    QTRY_COMPARE(pozadano.size(), 1);
    QCOMPARE(b.vystup, QString());

    // A colour with it is for a window of its own, as before.
    QCOMPARE(spustProgram({QStringLiteral("--pick"), QStringLiteral("red")}, 3000).kod, -1);
    QCOMPARE(pozadano.size(), 1);
    QDBusConnection::sessionBus().unregisterService(TSluzbaAplikace::Nazev());
    QDBusConnection::sessionBus().unregisterObject(TSluzbaAplikace::Cesta());
}

// The desktop keeps its picker open and never answers: the button shows
// the pick in progress, and pressing it again asks the desktop anew.
void TestVyberPortal::hlavniOknoNeodpovidajiciPortal()
{
    qputenv("PIGMO_PICKER", "portal");
    QVERIFY(spustPortal());
    QVERIFY(nastavOdpoved(QStringLiteral(
        "import time; self.pocet = getattr(self, 'pocet', 0) + 1; n = self.pocet; "
        "time.sleep(1.5 if n == 1 else 0); "
        "ret = (0, {'color': dbus.Struct((1.0, 0.0, 0.0) if n == 1 else (0.0, 1.0, 0.0), "
        "signature='ddd', variant_level=1)})")));
    TOkno okno;
    okno.hlavni->IniHodnoty.VyberDesktopu = true;
    okno.nastav(1, 2, 3);
    QVERIFY(okno.ukaz());
    TLapacZprav zpravy;
    auto *akce = okno.hlavni->findChild<QAction *>(QStringLiteral("Akce_VyberZObrazovky"));
    QVERIFY(akce);
    QVERIFY(!akce->isChecked());
    QTest::keyClick(okno.hlavni.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(akce->isChecked());
    QTest::qWait(300);
    QCOMPARE(okno.rgb(), (TRGB{1, 2, 3}));
    QTest::mouseClick(okno.prvek<QWidget>("Tl_VyberZObrazovky"), Qt::LeftButton);
    QVERIFY(akce->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(okno.rgb(), (TRGB{0, 255, 0}), 15000);
    QVERIFY(!akce->isChecked());
    QTest::qWait(1500);
    QCOMPARE(okno.rgb(), (TRGB{0, 255, 0}));
    QCOMPARE(zpravy.pocet(), 0);
    zastavPortal();
}

// The frozen frame through the main window: Shift+click keeps a colour in
// the window and its history and goes on picking; a click ends the pick.
void TestVyberPortal::hlavniOknoZmrazenyObraz()
{
    qputenv("PIGMO_PICKER", "portal");
    QVERIFY(spustPortal());
    QVERIFY(nastavSnimek());
    TOkno okno;
    okno.nastav(1, 2, 3);
    QVERIFY(okno.ukaz());
    TLapacZprav zpravy;
    QTest::keyClick(okno.hlavni.get(), Qt::Key_P, Qt::ControlModifier);
    TZmrazenyObraz *vyber = nullptr;
    QTRY_VERIFY((vyber = okno.hlavni->findChild<TZmrazenyObraz *>()) != nullptr);
    QVERIFY(cekejNaSnimek(*vyber));
    QWidget *snimek = vyber->Okna().first();
    const qreal pomer = snimek->devicePixelRatioF();
    const QPoint a(40, 30), b(41, 31);
    mys(snimek, QEvent::MouseMove, stredPixelu(a, pomer));
    mys(snimek, QEvent::MouseButtonPress, stredPixelu(a, pomer), Qt::LeftButton, Qt::ShiftModifier);
    mys(snimek, QEvent::MouseButtonRelease, stredPixelu(a, pomer), Qt::LeftButton,
        Qt::ShiftModifier);
    QTRY_COMPARE(okno.rgb(), (TRGB{40, 30, 0x5A}));
    QVERIFY(okno.hlavni->Historie().Barvy().contains(ZQColor(barvaVzoru(a))));
    QVERIFY(!vyber->Okna().isEmpty());
    mys(snimek, QEvent::MouseMove, stredPixelu(b, pomer));
    mys(snimek, QEvent::MouseButtonPress, stredPixelu(b, pomer), Qt::LeftButton);
    mys(snimek, QEvent::MouseButtonRelease, stredPixelu(b, pomer), Qt::LeftButton);
    QTRY_COMPARE(okno.rgb(), (TRGB{41, 31, 0x5A}));
    QTRY_VERIFY(okno.hlavni->findChild<TZmrazenyObraz *>() == nullptr);
    QVERIFY(okno.hlavni->Historie().Barvy().contains(ZQColor(barvaVzoru(b))));
    QCOMPARE(zpravy.pocet(), 0);
    zastavPortal();
}

int main(int argc, char *argv[])
{
    if (!VlastniSbernice::uvnitr()) {
        const int vysledek = VlastniSbernice::spustUvnitr(argc, argv);
        if (vysledek >= 0)
            return vysledek;
    }
    // The portal needs no display; the main window runs offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    TestVyberPortal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vyberportal.moc"
