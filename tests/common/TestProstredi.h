#pragma once

// The desktop a GUI test runs on, set up before the application object
// exists: the face fontconfig gives for "sans-serif", the logical DPI (text-
// only enlargement) and the screens of the offscreen platform.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace TestProstredi {

struct TNastaveni {
    QString pismo = QStringLiteral("DejaVu Sans");
    int dpi = 96;
    QList<QRect> obrazovky = {QRect(0, 0, 1280, 800)};
};

// The face and DPI from PIGMO_TEST_PISMO and PIGMO_TEST_DPI, when set.
inline TNastaveni ZProstredi(TNastaveni n = {})
{
    if (qEnvironmentVariableIsSet("PIGMO_TEST_PISMO"))
        n.pismo = qEnvironmentVariable("PIGMO_TEST_PISMO");
    if (const int dpi = qEnvironmentVariableIntValue("PIGMO_TEST_DPI"); dpi > 0)
        n.dpi = dpi;
    return n;
}

// Writes the configuration into `adresar` and points fontconfig and Qt at it.
inline bool Priprav(const QTemporaryDir &adresar, const TNastaveni &n)
{
    if (!adresar.isValid() || !QDir(adresar.path()).mkpath(QStringLiteral("fontconfig")))
        return false;
    // The user's file is read before the system's preferences, so its
    // preferred face comes first for both names Qt may ask for.
    QString alias;
    for (const char *jmeno : {"sans-serif", "Sans Serif"})
        alias += QStringLiteral("<alias binding=\"strong\"><family>%1</family>"
                                "<prefer><family>%2</family></prefer></alias>\n")
                     .arg(QLatin1String(jmeno), n.pismo);
    QFile fc(adresar.filePath(QStringLiteral("fontconfig/fonts.conf")));
    if (!fc.open(QIODevice::WriteOnly))
        return false;
    fc.write(("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
              + alias + "</fontconfig>\n")
                 .toUtf8());
    fc.close();

    QJsonArray obrazovky;
    int cislo = 0;
    for (const QRect &r : n.obrazovky)
        obrazovky.append(QJsonObject{{"name", QStringLiteral("Obrazovka%1").arg(++cislo)},
                                     {"x", r.x()},
                                     {"y", r.y()},
                                     {"width", r.width()},
                                     {"height", r.height()},
                                     {"logicalDpi", n.dpi},
                                     {"logicalBaseDpi", 96},
                                     {"dpr", 1}});
    const QString json = adresar.filePath(QStringLiteral("obrazovky.json"));
    QFile f(json);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(QJsonObject{{"screens", obrazovky}}).toJson());
    f.close();

    qputenv("XDG_CONFIG_HOME", QFile::encodeName(adresar.path()));
    // Text-only enlargement: a higher DPI makes the texts larger, not the
    // whole desktop, as Qt would scale it by default.
    if (n.dpi != 96)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(json));
    return true;
}

} // namespace TestProstredi

// A test main for a desktop set up by TestProstredi.
#define PIGMO_TEST_MAIN_PROSTREDI(Trida, nastaveni)                                                \
    int main(int argc, char *argv[])                                                           \
    {                                                                                          \
        QTemporaryDir adresar;                                                                 \
        if (!TestProstredi::Priprav(adresar, nastaveni))                                       \
            qFatal("cannot prepare the test desktop");                                         \
        QApplication aplikace(argc, argv);                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        Trida test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                \
    }
