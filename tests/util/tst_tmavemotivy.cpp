// Under a dark desktop palette every text of every window reads on what is
// behind it (WCAG 2 contrast of at least 4.5:1), also where the design
// forces a colour; under the light palette the designed colours stay.
#include "Dialogy/Dialogy.h"
#include "Hlavni_f/Hlavni.h"
#include "Jadro/Kontrast.h"
#include "Konfig_f/Konfig.h"
#include "TabulkaBarev_f/TabulkaBarev.h"
#include "Web_f/Web.h"
#include "util/Platforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QPalette tmava()
{
    QPalette p;
    const QColor okno(53, 53, 53), pole(35, 35, 35), text(230, 230, 230);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, okno);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, pole);
        p.setColor(g, QPalette::AlternateBase, okno);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, okno);
        p.setColor(g, QPalette::ButtonText, text);
        p.setColor(g, QPalette::Link, QColor(138, 180, 248));
        p.setColor(g, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    return p;
}

// The colour behind `w`: the nearest widget that paints its background.
QColor pozadi(const QWidget *w, QPalette::ColorRole role)
{
    for (const QWidget *v = w; v; v = v->parentWidget())
        if (v->autoFillBackground() || v->isWindow())
            return v->palette().color(role);
    return w->palette().color(role);
}

struct TDvojice {
    QString popis;
    QColor text, pozadi;
};

QList<TDvojice> dvojice(QWidget *okno)
{
    QList<TDvojice> vysledek;
    for (QWidget *w : okno->findChildren<QWidget *>()) {
        // WCAG asks nothing of a disabled control's text.
        if (!w->isVisibleTo(okno) || !w->isEnabled())
            continue;
        const QString jmeno = w->objectName();
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty())
            vysledek << TDvojice{jmeno, l->palette().color(l->foregroundRole()), pozadi(l, QPalette::Window)};
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            vysledek << TDvojice{jmeno, e->palette().color(QPalette::Text), e->palette().color(QPalette::Base)};
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty())
            vysledek << TDvojice{jmeno, b->palette().color(b->foregroundRole()),
                                 b->palette().color(b->backgroundRole())};
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            vysledek << TDvojice{jmeno, g->palette().color(QPalette::WindowText), pozadi(g, QPalette::Window)};
    }
    return vysledek;
}

} // namespace

class TestTmaveMotivy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textyCitelne_data();
    void textyCitelne();
    void odkazVeSvetlemMotivuModry();

private:
    QWidget *otevri(const QString &okno);

    std::unique_ptr<QTemporaryDir> m_adresar;
    std::unique_ptr<THlavni> m_hlavni;
    std::unique_ptr<QWidget> m_dialog;
};

void TestTmaveMotivy::init()
{
    m_adresar = std::make_unique<QTemporaryDir>();
    Platforma::NastavAdresarProTesty(m_adresar->path());
}

void TestTmaveMotivy::cleanup()
{
    m_dialog.reset();
    m_hlavni.reset();
    Platforma::NastavAdresarProTesty(QString());
    m_adresar.reset();
    QApplication::setPalette(QPalette());
}

QWidget *TestTmaveMotivy::otevri(const QString &okno)
{
    m_hlavni = std::make_unique<THlavni>(QStringList{QStringLiteral("#808080")});
    if (okno == "Konfig")
        m_dialog = std::make_unique<TKonfig>(m_hlavni->IniHodnoty, m_adresar->filePath("Pigmo.ini"), m_hlavni.get());
    else if (okno == "Web")
        m_dialog = std::make_unique<TWeb>(m_hlavni->IniHodnoty, m_hlavni.get());
    else if (okno == "OProgramu")
        m_dialog = std::make_unique<TOProgramu>(QPixmap(), true, RGBBarva(0, 0, 128), QStringLiteral("1.1"),
                                                QStringLiteral("2016-12-17"), QStringLiteral("1.0"),
                                                QStringLiteral("MIT"));
    else if (okno == "TabulkaBarev")
        m_dialog = std::make_unique<TTabulkaBarev>(m_hlavni->IniHodnoty, m_adresar->path(), m_hlavni.get());
    QWidget *w = m_dialog ? m_dialog.get() : m_hlavni.get();
    w->show();
    return w;
}

void TestTmaveMotivy::textyCitelne_data()
{
    QTest::addColumn<bool>("tmavy");
    QTest::addColumn<QString>("okno");
    for (bool tmavy : {true, false})
        for (const char *okno : {"Hlavni", "Konfig", "Web", "OProgramu", "TabulkaBarev"})
            QTest::addRow("%s %s", okno, tmavy ? "dark" : "light") << tmavy << QString::fromLatin1(okno);
}

void TestTmaveMotivy::textyCitelne()
{
    QFETCH(bool, tmavy);
    QFETCH(QString, okno);
    if (tmavy)
        QApplication::setPalette(tmava());
    QWidget *w = otevri(okno);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QList<TDvojice> seznam = dvojice(w);
    QVERIFY(!seznam.isEmpty());
    QStringList necitelne;
    for (const TDvojice &d : seznam) {
        const double pomer = KontrastniPomer(ZQColor(d.text), ZQColor(d.pozadi));
        if (pomer < 4.5)
            necitelne << QStringLiteral("%1 %2 on %3 (%4)")
                             .arg(d.popis, d.text.name(), d.pozadi.name(), TextPomeru(pomer));
    }
    QVERIFY2(necitelne.isEmpty(), qPrintable(necitelne.join(QStringLiteral("; "))));
}

// The designed blue where it reads; the dark palette's link colour where not.
void TestTmaveMotivy::odkazVeSvetlemMotivuModry()
{
    otevri(QStringLiteral("Hlavni"));
    auto *odkaz = m_hlavni->findChild<QLabel *>(QStringLiteral("La_OnLine"));
    QCOMPARE(odkaz->palette().color(QPalette::WindowText), QColor(Qt::blue));
    m_hlavni.reset();

    QApplication::setPalette(tmava());
    otevri(QStringLiteral("Hlavni"));
    odkaz = m_hlavni->findChild<QLabel *>(QStringLiteral("La_OnLine"));
    QCOMPARE(odkaz->palette().color(QPalette::WindowText), tmava().color(QPalette::Link));
}

QTEST_MAIN(TestTmaveMotivy)

#include "tst_tmavemotivy.moc"
