#pragma once

// A Wayland compositor of the test's own: weston nested in an Xvfb of its
// own (weston's headless backend has no seat, and a nested one gets its
// keyboard and pointer from the X server, which xdotool drives), with a
// private runtime folder. Started before the application object, stopped
// with the test program. With Xwayland, weston starts the X server on the
// first free display number and tells it in its log.

#include "../Vyber/VlastniXvfb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

class TVlastniKompozitor {
public:
    TVlastniKompozitor() = default;
    TVlastniKompozitor(const TVlastniKompozitor &) = delete;
    TVlastniKompozitor &operator=(const TVlastniKompozitor &) = delete;
    ~TVlastniKompozitor()
    {
        if (m_weston > 0) {
            ::kill(m_weston, SIGTERM);
            ::waitpid(m_weston, nullptr, 0);
        }
    }

    // What is missing for the compositor, or an empty text once it runs.
    QString spust(bool sXwaylandem)
    {
        for (const char *program : {"weston", "Xvfb", "xdotool", "wl-copy", "wl-paste"})
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                return QStringLiteral("%1 is not installed").arg(QLatin1String(program));
        if (sXwaylandem && QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty())
            return QStringLiteral("Xwayland is not installed");
        if (!m_runtime.isValid() ||
            !QFile::setPermissions(m_runtime.path(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("no runtime folder");
        if (!m_xvfb.spust("1280x800x24"))
            return QStringLiteral("Xvfb did not start");

        m_socket = QStringLiteral("wayland-pigmo-test");
        const QString log = m_runtime.filePath(QStringLiteral("weston.log"));
        QStringList argumenty = {QStringLiteral("--backend=x11-backend.so"),
                                 QStringLiteral("--use-pixman"),
                                 QStringLiteral("--socket=") + m_socket,
                                 QStringLiteral("--width=1024"),
                                 QStringLiteral("--height=700"),
                                 QStringLiteral("--idle-time=0"),
                                 QStringLiteral("--log=") + log};
        if (sXwaylandem)
            argumenty << QStringLiteral("--xwayland");
        // Started without an application object: fork and exec, as Xvfb is.
        std::vector<QByteArray> bajty;
        bajty.push_back("weston");
        for (const QString &a : argumenty)
            bajty.push_back(a.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &b : bajty)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        const QByteArray runtime = QFile::encodeName(m_runtime.path());
        const QByteArray displej = m_xvfb.displej();
        const pid_t test = ::getpid();
        m_weston = ::fork();
        if (m_weston == 0) {
            SkonciSRodicem(test);
            ::setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
            ::setenv("DISPLAY", displej.constData(), 1);
            ::unsetenv("WAYLAND_DISPLAY");
            const int nic = ::open("/dev/null", O_WRONLY);
            if (nic >= 0) {
                ::dup2(nic, 1);
                ::dup2(nic, 2);
            }
            ::execvp("weston", argv.data());
            ::_exit(127);
        }
        if (m_weston < 0)
            return QStringLiteral("weston did not start");
        const QString socket = m_runtime.filePath(m_socket);
        const QRegularExpression xserver(QStringLiteral("xserver listening on display (:\\d+)"));
        for (int i = 0; i < 300; ++i) {
            if (::waitpid(m_weston, nullptr, WNOHANG) == m_weston) {
                m_weston = -1;
                return QStringLiteral("weston ended: ") + QString::fromLocal8Bit(precti(log));
            }
            if (sXwaylandem) {
                const auto shoda = xserver.match(QString::fromLocal8Bit(precti(log)));
                if (shoda.hasMatch())
                    m_xwayland = shoda.captured(1).toLatin1();
            }
            // The shell is the last thing weston starts.
            if (QFile::exists(socket) && precti(log).contains("desktop-shell") &&
                (!sXwaylandem || !m_xwayland.isEmpty()))
                break;
            QThread::msleep(50);
        }
        if (!QFile::exists(socket) || (sXwaylandem && m_xwayland.isEmpty()))
            return QStringLiteral("weston did not come up: ") + QString::fromLocal8Bit(precti(log));
        // Clients started later (wl-copy, the program under test) find it.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("WAYLAND_DISPLAY", m_socket.toLatin1());
        return QString();
    }

    // The X server weston runs in: its seat's keyboard and pointer.
    QByteArray displejSedadla() const { return m_xvfb.displej(); }
    // Weston's Xwayland, when started with it.
    QByteArray displejXwaylandu() const { return m_xwayland; }

private:
    static QByteArray precti(const QString &cesta)
    {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TVlastniXvfb m_xvfb;
    QTemporaryDir m_runtime;
    QString m_socket;
    QByteArray m_xwayland;
    pid_t m_weston = -1;
};
