// Picking through the desktop portal, against the real portal front end
// with a fake desktop backend (python-dbusmock) on a session bus of the
// test's own: a pick with the channels rounded, a cancel, a backend that
// fails, an old portal and no portal at all, on the picker and through the
// main window. Also which picker a session gets.
#include "../Hlavni_f/HlavniPomucky.h"
#include "VlastniSbernice.h"
#include "Vyber/PortalVyber.h"
#include "Vyber/VyberZObrazovky.h"
#include "util/Sluzba.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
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
    void selhaniBackendu();
    void portalZmiziBehemVyberu();

    void hlavniOknoPrevezmeBarvu();
    void hlavniOknoPriZruseni();
    void hlavniOknoBezPortalu();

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
    QTest::addColumn<QString>("promenna");
    QTest::addColumn<TDruhVyberu>("druh");
    QTest::newRow("xcb") << "xcb"
                         << "" << TDruhVyberu::Prekryv;
    QTest::newRow("wayland") << "wayland"
                             << "" << TDruhVyberu::Portal;
    QTest::newRow("wayland-egl") << "wayland-egl"
                                 << "" << TDruhVyberu::Portal;
    QTest::newRow("offscreen") << "offscreen"
                               << "" << TDruhVyberu::Prekryv;
    QTest::newRow("xcb, portal") << "xcb"
                                 << "portal" << TDruhVyberu::Portal;
    QTest::newRow("wayland, x11") << "wayland"
                                  << "x11" << TDruhVyberu::Prekryv;
    QTest::newRow("velka pismena") << "xcb"
                                   << " Portal " << TDruhVyberu::Portal;
    QTest::newRow("neznama volba") << "wayland"
                                   << "gtk" << TDruhVyberu::Portal;
}

void TestVyberPortal::volbaDruhu()
{
    QFETCH(QString, platforma);
    QFETCH(QString, promenna);
    QFETCH(TDruhVyberu, druh);
    QCOMPARE(ZvolDruhVyberu(platforma, promenna), druh);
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

// Response 2 (the desktop could not pick), and a colour of a wrong shape.
void TestVyberPortal::selhaniBackendu()
{
    QVERIFY(spustPortal());
    for (const char *kod :
         {"ret = (2, {})", "ret = (0, {'color': dbus.String('red', variant_level=1)})"}) {
        QVERIFY(nastavOdpoved(QString::fromLatin1(kod)));
        const TVysledek v = vyber();
        QCOMPARE(v.nedostupny, QStringList{TPortalVyber::ZpravaNedostupny()});
        QVERIFY(v.vybrano.isEmpty());
        QCOMPARE(v.zruseno, 0);
    }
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

// --- Through the main window ------------------------------------------------

void TestVyberPortal::hlavniOknoPrevezmeBarvu()
{
    qputenv("PIGMO_PICKER", "portal");
    QVERIFY(spustPortal());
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
