#pragma once

// Sway of the test's own, on its headless backend (no screen, no input
// devices): a wlroots compositor, which offers what weston does not, such as
// exporting a window's handle to another client (xdg-foreign). Started before
// the application object, stopped with the test program.
//
// Sway refuses to run as root; under root (CI) it runs as the user nobody,
// in a runtime folder of that user, and the clients reach its socket by its
// full path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TVlastniSway {
public:
    TVlastniSway() = default;
    TVlastniSway(const TVlastniSway &) = delete;
    TVlastniSway &operator=(const TVlastniSway &) = delete;
    ~TVlastniSway()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // What is missing for the compositor, or an empty text once it runs.
    QString spust()
    {
        const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
        if (sway.isEmpty())
            return QStringLiteral("sway is not installed");
        const bool root = ::geteuid() == 0;
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (root && setpriv.isEmpty())
            return QStringLiteral("setpriv is not installed (sway does not run as root)");
        if (!m_klient.isValid() || !m_sway.isValid() ||
            !QFile::setPermissions(m_klient.path(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("no runtime folder");
        const QString konfigurace = m_sway.filePath(QStringLiteral("config"));
        QFile f(konfigurace);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write("output HEADLESS-1 resolution 1024x700\nxwayland disable\n") < 0)
            return QStringLiteral("no sway configuration");
        f.close();
        const QByteArray slozka = QFile::encodeName(m_sway.path());
        if (root && ::chown(slozka.constData(), Nikdo, Nikdo) != 0)
            return QStringLiteral("the runtime folder cannot be given to nobody");
        ::chmod(slozka.constData(), 0700);

        const QByteArray log = QFile::encodeName(m_sway.filePath(QStringLiteral("sway.log")));
        const QByteArray cestaSway = QFile::encodeName(sway);
        const QByteArray cestaSetpriv = QFile::encodeName(setpriv);
        const QByteArray cestaKonfigurace = QFile::encodeName(konfigurace);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setenv("XDG_RUNTIME_DIR", slozka.constData(), 1);
            ::setenv("HOME", slozka.constData(), 1);
            ::setenv("WLR_BACKENDS", "headless", 1);
            ::setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
            ::setenv("WLR_RENDERER", "pixman", 1);
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("DISPLAY");
            const int vystup = ::open(log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (vystup >= 0) {
                ::dup2(vystup, 1);
                ::dup2(vystup, 2);
            }
            if (root)
                ::execl(cestaSetpriv.constData(), "setpriv", "--reuid=65534", "--regid=65534",
                        "--clear-groups", cestaSway.constData(), "-c", cestaKonfigurace.constData(),
                        static_cast<char *>(nullptr));
            else
                ::execl(cestaSway.constData(), "sway", "-c", cestaKonfigurace.constData(),
                        static_cast<char *>(nullptr));
            ::_exit(127);
        }
        if (m_pid < 0)
            return QStringLiteral("sway did not start");

        // Sway takes the first free wayland-N in its own folder.
        QString socket;
        for (int i = 0; i < 300 && socket.isEmpty(); ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return QStringLiteral("sway ended: ") + QString::fromLocal8Bit(precti(log));
            }
            const QStringList zamky = QDir(m_sway.path())
                                          .entryList({QStringLiteral("wayland-*.lock")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
            for (const QString &zamek : zamky) {
                const QString kandidat = m_sway.filePath(zamek.chopped(5));
                if (QFile::exists(kandidat))
                    socket = kandidat;
            }
            if (socket.isEmpty())
                QThread::msleep(50);
        }
        if (socket.isEmpty())
            return QStringLiteral("sway did not come up: ") + QString::fromLocal8Bit(precti(log));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_klient.path()));
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(socket));
        return QString();
    }

private:
    static constexpr uid_t Nikdo = 65534;

    static QByteArray precti(const QByteArray &cesta)
    {
        QFile f(QFile::decodeName(cesta));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_klient;
    QTemporaryDir m_sway;
    pid_t m_pid = -1;
};
