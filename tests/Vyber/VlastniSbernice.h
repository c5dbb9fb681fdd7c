#pragma once

// Runs the test program again inside a session bus of its own
// (dbus-run-session), so that the desktop services it starts and stops do
// not meet the developer's. The bus can start the permission store and the
// document store, which the portal front end asks for, but never the front
// end itself: the test decides when there is a portal.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace VlastniSbernice {

constexpr const char *Znacka = "PIGMO_TEST_VLASTNI_SBERNICE";

inline bool uvnitr()
{
    return qEnvironmentVariableIsSet(Znacka);
}

// Returns the exit code of the run inside the bus, or -1 when no bus could
// be started (the caller then runs the tests here and they skip).
inline int spustUvnitr(int argc, char *argv[])
{
    const QString spoustec = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    QTemporaryDir slozka;
    if (spoustec.isEmpty() || !slozka.isValid())
        return -1;
    const QString sluzby = slozka.filePath(QStringLiteral("services"));
    QDir().mkpath(sluzby);
    for (const char *nazev : {"org.freedesktop.impl.portal.PermissionStore.service",
                              "org.freedesktop.portal.Documents.service"}) {
        const QString zdroj = QStringLiteral("/usr/share/dbus-1/services/") + QLatin1String(nazev);
        if (QFile::exists(zdroj))
            QFile::link(zdroj, sluzby + QLatin1Char('/') + QLatin1String(nazev));
    }
    const QString konfigurace = slozka.filePath(QStringLiteral("session.conf"));
    QFile f(konfigurace);
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    f.write(
        QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:tmpdir=%1</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <servicedir>%2</servicedir>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n")
            .arg(slozka.path(), sluzby)
            .toUtf8());
    f.close();

    const QByteArray cestaSpoustece = spoustec.toLocal8Bit();
    const QByteArray volba = "--config-file=" + konfigurace.toLocal8Bit();
    std::vector<char *> argumenty = {const_cast<char *>(cestaSpoustece.constData()),
                                     const_cast<char *>(volba.constData()),
                                     const_cast<char *>("--")};
    for (int i = 0; i < argc; ++i)
        argumenty.push_back(argv[i]);
    argumenty.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv(Znacka, "1", 1);
        ::execv(argumenty[0], argumenty.data());
        ::_exit(127);
    }
    if (pid < 0)
        return -1;
    int stav = 0;
    if (::waitpid(pid, &stav, 0) < 0 || !WIFEXITED(stav))
        return 1;
    return WEXITSTATUS(stav);
}

} // namespace VlastniSbernice
