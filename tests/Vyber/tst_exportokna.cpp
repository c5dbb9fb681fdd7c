// The window the desktop portal's dialog belongs to, under a real Wayland
// compositor with Pigmo as a native client: sway (PIGMO_TEST_KOMPOZITOR=sway),
// which exports window handles (xdg-foreign), or weston, which does not. A
// fake portal (python-dbusmock) on a session bus of the test's own records
// the parent window of each request; another Wayland client imports the
// handle, as the portal would, to see whether the compositor still knows it.
#include "../wayland/VlastniKompozitor.h"
#include "../wayland/VlastniSway.h"
#include "VlastniSbernice.h"
#include "Vyber/ExportOkna.h"
#include "Vyber/VyberZObrazovky.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>

#ifdef PIGMO_XDG_FOREIGN
#include "xdg-foreign-unstable-v2-client-protocol.h"
#include <wayland-client.h>
#endif

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
const QString nazevPortalu = QStringLiteral("org.freedesktop.portal.Desktop");
const QString cestaPortalu = QStringLiteral("/org/freedesktop/portal/desktop");
const QString rozhrani = QStringLiteral("org.freedesktop.portal.Screenshot");

QString *chybiKompozitor = nullptr;

bool naSway()
{
    return qEnvironmentVariable("PIGMO_TEST_KOMPOZITOR") == QLatin1String("sway");
}

// Another client of the compositor importing handles, as the portal does.
class TDovozce {
public:
    TDovozce()
    {
#ifdef PIGMO_XDG_FOREIGN
        m_displej = wl_display_connect(nullptr);
        if (!m_displej)
            return;
        m_registr = wl_display_get_registry(m_displej);
        static const wl_registry_listener posluchac = {
            [](void *data, wl_registry *r, uint32_t jmeno, const char *nazev, uint32_t) {
                if (qstrcmp(nazev, zxdg_importer_v2_interface.name) == 0)
                    static_cast<TDovozce *>(data)->m_dovozce = static_cast<zxdg_importer_v2 *>(
                        wl_registry_bind(r, jmeno, &zxdg_importer_v2_interface, 1));
            },
            [](void *, wl_registry *, uint32_t) {}};
        wl_registry_add_listener(m_registr, &posluchac, this);
        wl_display_roundtrip(m_displej);
#endif
    }
    ~TDovozce()
    {
#ifdef PIGMO_XDG_FOREIGN
        if (m_dovozce)
            zxdg_importer_v2_destroy(m_dovozce);
        if (m_registr)
            wl_registry_destroy(m_registr);
        if (m_displej)
            wl_display_disconnect(m_displej);
#endif
    }
    TDovozce(const TDovozce &) = delete;
    TDovozce &operator=(const TDovozce &) = delete;

    bool muze() const
    {
#ifdef PIGMO_XDG_FOREIGN
        return m_dovozce != nullptr;
#else
        return false;
#endif
    }

    // Whether the compositor knows the window by `oznaceni` ("wayland:<handle>").
    bool zna(const QString &oznaceni)
    {
#ifdef PIGMO_XDG_FOREIGN
        if (!m_dovozce || !oznaceni.startsWith(QLatin1String("wayland:")))
            return false;
        const QByteArray handle = oznaceni.mid(8).toUtf8();
        zxdg_imported_v2 *dovezeny =
            zxdg_importer_v2_import_toplevel(m_dovozce, handle.constData());
        bool zanikl = false;
        static const zxdg_imported_v2_listener posluchac = {
            [](void *data, zxdg_imported_v2 *) { *static_cast<bool *>(data) = true; }};
        zxdg_imported_v2_add_listener(dovezeny, &posluchac, &zanikl);
        wl_display_roundtrip(m_displej);
        zxdg_imported_v2_destroy(dovezeny);
        wl_display_flush(m_displej);
        return !zanikl;
#else
        Q_UNUSED(oznaceni);
        return false;
#endif
    }

private:
#ifdef PIGMO_XDG_FOREIGN
    wl_display *m_displej = nullptr;
    wl_registry *m_registr = nullptr;
    zxdg_importer_v2 *m_dovozce = nullptr;
#endif
};

// One request the fake portal received.
struct TPozadavek {
    QString metoda, rodic, cesta;
};

} // namespace

class TestExportOkna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void oznaceniOkna_data();
    void oznaceniOkna();
    void rodicPozadavku_data();
    void rodicPozadavku();

private:
    bool spustPortal();
    QList<TPozadavek> pozadavky() const;
    bool odpovez(const QString &cesta, uint odpoved);

    std::unique_ptr<TDovozce> m_dovozce;
    QTemporaryDir m_slozka;
    std::unique_ptr<QProcess> m_portal;
};

void TestExportOkna::initTestCase()
{
    if (!chybiKompozitor->isEmpty())
        QSKIP(qPrintable(*chybiKompozitor));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_dovozce = std::make_unique<TDovozce>();
    if (naSway()) {
        if (!TExportOkna::Podporovano())
            QSKIP("built without xdg-foreign (libwayland-dev, wayland-protocols, "
                  "qt6-base-private-dev)");
        QVERIFY2(m_dovozce->muze(), "sway offers no zxdg_importer_v2");
    } else {
        // The negative case needs a compositor without the protocol.
        QVERIFY2(!m_dovozce->muze(), "weston offers xdg-foreign now: the test needs another");
    }
    QVERIFY(m_slozka.isValid());
}

void TestExportOkna::cleanupTestCase()
{
    if (m_portal) {
        m_portal->terminate();
        if (!m_portal->waitForFinished(5000))
            m_portal->kill();
        m_portal->waitForFinished(5000);
    }
}

// A shown top-level window gets a handle where the compositor offers the
// protocol, one the compositor knows while the export lives and forgets once
// it is gone. No window, a hidden one or a popup (whose export is a protocol
// error that would end Pigmo's connection) get none, and where the
// compositor has no exporter the answer comes at once, not after the limit.
void TestExportOkna::oznaceniOkna_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<bool>("vyveze");
    QTest::newRow("ukazane okno") << "ukazane" << naSway();
    QTest::newRow("skryte okno") << "skryte" << false;
    QTest::newRow("zadne okno") << "zadne" << false;
    QTest::newRow("vyskakovaci okno") << "vyskakovaci" << false;
}

void TestExportOkna::oznaceniOkna()
{
    QFETCH(QString, okno);
    QFETCH(bool, vyveze);
    QWidget hlavni;
    hlavni.resize(300, 200);
    QWidget vyskakovaci(&hlavni, Qt::Popup);
    vyskakovaci.resize(100, 100);
    const QWidget *cil = nullptr;
    if (okno == QLatin1String("ukazane") || okno == QLatin1String("vyskakovaci")) {
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
        cil = &hlavni;
    }
    if (okno == QLatin1String("skryte")) {
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
        hlavni.hide();
        cil = &hlavni;
    }
    if (okno == QLatin1String("vyskakovaci")) {
        vyskakovaci.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vyskakovaci));
        cil = &vyskakovaci;
    }

    const int limit = 30000;
    QElapsedTimer hodiny;
    hodiny.start();
    auto e = std::make_unique<TExportOkna>(cil, limit);
    const QString oznaceni = e->Oznaceni();
    if (!vyveze) {
        QCOMPARE(oznaceni, QString());
        // Not the limit's wait: the compositor said at once there is nothing.
        QVERIFY2(hodiny.elapsed() < limit / 2, qPrintable(QString::number(hodiny.elapsed())));
        return;
    }
    QVERIFY2(oznaceni.startsWith(QLatin1String("wayland:")) && oznaceni.size() > 8,
             qPrintable(oznaceni));
    QVERIFY(m_dovozce->zna(oznaceni));
    // Pigmo's connection lives on.
    QCOMPARE(QTest::qWaitForWindowExposed(&hlavni), true);
    e.reset();
    QTRY_VERIFY(!m_dovozce->zna(oznaceni));
}

bool TestExportOkna::spustPortal()
{
    if (m_portal)
        return true;
    m_portal = std::make_unique<QProcess>();
    m_portal->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_portal->start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"), nazevPortalu,
                             cestaPortalu, rozhrani});
    if (!m_portal->waitForStarted() ||
        !QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(nazevPortalu);
            },
            15000))
        return false;
    auto mock = [](const QString &metoda, const QVariantList &argumenty) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            nazevPortalu, cestaPortalu, QStringLiteral("org.freedesktop.DBus.Mock"), metoda);
        m.setArguments(argumenty);
        const QDBusMessage odpoved = QDBusConnection::sessionBus().call(m);
        if (odpoved.type() == QDBusMessage::ErrorMessage)
            qWarning("%s: %s", qPrintable(metoda), qPrintable(odpoved.errorMessage()));
        return odpoved.type() == QDBusMessage::ReplyMessage;
    };
    if (!mock(QStringLiteral("AddProperty"),
              {rozhrani, QStringLiteral("version"), QVariant::fromValue(QDBusVariant(uint(2)))}))
        return false;
    // Each request is written down with its parent window and stays open
    // until the test answers it on the request's own object, at the path the
    // portal's convention gives (the caller, here this process, and its token).
    const QString zaznam = m_slozka.filePath(QStringLiteral("pozadavky.txt"));
    QString volajici = QDBusConnection::sessionBus().baseService().mid(1);
    volajici.replace(QLatin1Char('.'), QLatin1Char('_'));
    for (const QString &metoda : {QStringLiteral("PickColor"), QStringLiteral("Screenshot")}) {
        const QString kod =
            QStringLiteral("path = '/org/freedesktop/portal/desktop/request/%3/' + "
                           "args[1]['handle_token']\n"
                           "self.AddObject(path, 'org.freedesktop.portal.Request', {}, [])\n"
                           "open('%1', 'a').write('%2\\t' + args[0] + '\\t' + path + '\\n')\n"
                           "ret = path\n")
                .arg(zaznam, metoda, volajici);
        if (!mock(QStringLiteral("AddMethod"),
                  {rozhrani, metoda, QStringLiteral("sa{sv}"), QStringLiteral("o"), kod}))
            return false;
    }
    return true;
}

QList<TPozadavek> TestExportOkna::pozadavky() const
{
    QFile f(m_slozka.filePath(QStringLiteral("pozadavky.txt")));
    QList<TPozadavek> vysledek;
    if (!f.open(QIODevice::ReadOnly))
        return vysledek;
    for (const QByteArray &radek : f.readAll().split('\n')) {
        const QList<QByteArray> casti = radek.split('\t');
        if (casti.size() == 3)
            vysledek.append({QString::fromUtf8(casti[0]), QString::fromUtf8(casti[1]),
                             QString::fromUtf8(casti[2])});
    }
    return vysledek;
}

bool TestExportOkna::odpovez(const QString &cesta, uint odpoved)
{
    QDBusMessage m = QDBusMessage::createMethodCall(nazevPortalu, cesta,
                                                    QStringLiteral("org.freedesktop.DBus.Mock"),
                                                    QStringLiteral("EmitSignal"));
    m << QStringLiteral("org.freedesktop.portal.Request") << QStringLiteral("Response")
      << QStringLiteral("ua{sv}") << QVariantList{QVariant(odpoved), QVariant(QVariantMap())};
    return QDBusConnection::sessionBus().call(m).type() == QDBusMessage::ReplyMessage;
}

// Through the picker the main window makes: every request to the portal
// names the window (a handle of its own where the compositor exports, empty
// where it does not), and the handle is revoked when the request ends. The
// frozen frame's screenshot, refused, falls back to the desktop's picker,
// which gets a handle of its own.
void TestExportOkna::rodicPozadavku_data()
{
    QTest::addColumn<bool>("vyberDesktopu");
    QTest::addColumn<QStringList>("metody");
    QTest::newRow("vyber desktopu") << true << QStringList{QStringLiteral("PickColor")};
    QTest::newRow("zmrazeny obraz")
        << false << QStringList{QStringLiteral("Screenshot"), QStringLiteral("PickColor")};
}

void TestExportOkna::rodicPozadavku()
{
    QFETCH(bool, vyberDesktopu);
    QFETCH(QStringList, metody);
    if (!VlastniSbernice::uvnitr())
        QSKIP("dbus-run-session is not installed; the portal cannot be tested here");
    if (!QFile::exists(python))
        QSKIP("python3 (python3-dbusmock) is not installed");
    QVERIFY(spustPortal());
    QFile::remove(m_slozka.filePath(QStringLiteral("pozadavky.txt")));

    QWidget hlavni;
    hlavni.resize(300, 200);
    hlavni.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
    qputenv("PIGMO_PICKER", "portal");
    TVolbyVyberu volby;
    volby.vyberDesktopu = vyberDesktopu;
    std::unique_ptr<TVyberZObrazovky> vyber = VytvorVyberZObrazovky(&hlavni, volby);
    qunsetenv("PIGMO_PICKER");
    QSignalSpy zruseno(vyber.get(), &TVyberZObrazovky::Zruseno);
    vyber->Zacni();

    QStringList oznaceni;
    for (int i = 0; i < metody.size(); ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(pozadavky().size(), i + 1, 15000);
        const TPozadavek p = pozadavky().at(i);
        QCOMPARE(p.metoda, metody.at(i));
        if (naSway()) {
            QVERIFY2(p.rodic.startsWith(QLatin1String("wayland:")) && p.rodic.size() > 8,
                     qPrintable(p.rodic));
            QVERIFY(!oznaceni.contains(p.rodic));
            QVERIFY(m_dovozce->zna(p.rodic));
        } else {
            QCOMPARE(p.rodic, QString());
        }
        oznaceni << p.rodic;
        // The user cancels (a refused screenshot makes way for the picker).
        QVERIFY(odpovez(p.cesta, 1));
        if (naSway())
            QTRY_VERIFY(!m_dovozce->zna(p.rodic));
    }
    QTRY_COMPARE(zruseno.size(), 1);
    QCOMPARE(pozadavky().size(), metody.size());
}

int main(int argc, char *argv[])
{
    if (!VlastniSbernice::uvnitr()) {
        const int vysledek = VlastniSbernice::spustUvnitr(argc, argv);
        if (vysledek >= 0)
            return vysledek;
    }
    TVlastniKompozitor weston;
    TVlastniSway sway;
    QString chybi = naSway() ? sway.spust() : weston.spust(false);
    chybiKompozitor = &chybi;
    // Qt's Wayland client comes in a package of its own; without it the test
    // runs offscreen and skips.
    qputenv("QT_QPA_PLATFORM", chybi.isEmpty() ? "wayland;offscreen" : "offscreen");
    QTemporaryDir domov;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(domov.path()));
    QApplication aplikace(argc, argv);
    if (chybi.isEmpty() && QGuiApplication::platformName() != QLatin1String("wayland"))
        chybi = QStringLiteral("Qt's Wayland plugin (qt6-wayland) is not installed");
    TestExportOkna test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exportokna.moc"
