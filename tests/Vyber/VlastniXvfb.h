#pragma once

// An X server of the test's own: Xvfb on a free display, started before the
// application object and stopped with the test program. CI runs with no
// display at all, and a developer's desktop must not be disturbed.

#include "../common/Potomek.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class TVlastniXvfb {
public:
    TVlastniXvfb() = default;
    TVlastniXvfb(const TVlastniXvfb &) = delete;
    TVlastniXvfb &operator=(const TVlastniXvfb &) = delete;
    ~TVlastniXvfb()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // Starts Xvfb with one screen of `rozmer` (e.g. "1280x800x24") and the
    // server options `dalsi`; returns false when there is no Xvfb or it does
    // not come up.
    bool spust(const char *rozmer, const std::vector<std::string> &dalsi = {})
    {
        std::vector<std::string> volby = {"Xvfb", "-displayfd", "",          "-screen",
                                          "0",    rozmer,       "-nolisten", "tcp"};
        volby.insert(volby.end(), dalsi.begin(), dalsi.end());
        int roura[2];
        if (::pipe(roura) != 0)
            return false;
        volby[2] = std::to_string(roura[1]);
        // Built before fork(): the child of a threaded program must not allocate.
        std::vector<char *> argv;
        for (std::string &v : volby)
            argv.push_back(v.data());
        argv.push_back(nullptr);
        const pid_t test = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            SkonciSRodicem(test);
            ::close(roura[0]);
            const int nic = ::open("/dev/null", O_WRONLY);
            if (nic >= 0) {
                ::dup2(nic, 1);
                ::dup2(nic, 2);
            }
            ::execvp("Xvfb", argv.data());
            ::_exit(127);
        }
        ::close(roura[1]);
        if (m_pid < 0) {
            ::close(roura[0]);
            return false;
        }
        // The server writes its display number once it accepts clients.
        std::string cislo;
        pollfd p{roura[0], POLLIN, 0};
        while (::poll(&p, 1, 15000) > 0) {
            char znak;
            const ssize_t n = ::read(roura[0], &znak, 1);
            if (n <= 0 || znak == '\n')
                break;
            cislo += znak;
        }
        ::close(roura[0]);
        if (cislo.empty())
            return false;
        m_displej = QByteArray(":") + QByteArray::fromStdString(cislo);
        return true;
    }

    QByteArray displej() const { return m_displej; }

private:
    pid_t m_pid = -1;
    QByteArray m_displej;
};
