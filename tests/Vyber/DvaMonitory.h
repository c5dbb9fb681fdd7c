#pragma once

// Two monitors side by side on one X screen, as a desktop with two outputs
// shows them to programs. Xvfb has a single output, so the test declares
// the two monitors with RandR 1.5 (`xrandr --setmonitor`), which is what Qt
// builds its screens from. Two Xvfb screens joined by +xinerama do not do
// it: RandR then describes the first screen only, and Qt sees one monitor.
//
// The server runs with -noreset: an X server resets when its last client
// leaves, which xrandr is, and the reset forgets the monitors.

#include "VlastniXvfb.h"

#include <QByteArray>
#include <QRect>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class TDvaMonitory {
public:
    // Device pixels of the root window. The right monitor is smaller and
    // lower, as a laptop's beside a desktop monitor often is, so its edges
    // are not the root window's. Its first column is a multiple of 256,
    // where a pattern repeating every 256 pixels would look the same as the
    // left one's first column.
    static QRect Levy() { return QRect(0, 0, 1280, 720); }
    static QRect Pravy() { return QRect(1280, 60, 1024, 600); }
    static constexpr const char *JmenoLeveho = "LEVY";
    static constexpr const char *JmenoPraveho = "PRAVY";

    // Starts the server and declares the monitors, the left one primary and
    // holding the screen's only output (so RandR adds no monitor of its own
    // for it). Returns why it could not, or an empty string; DISPLAY then
    // names the server.
    std::string spust()
    {
        const QRect vse = Levy() | Pravy();
        const std::string rozmer =
            std::to_string(vse.width()) + "x" + std::to_string(vse.height()) + "x24";
        if (!m_xvfb.spust(rozmer.c_str(), {"-noreset"}))
            return "Xvfb is not installed or did not start";
        ::setenv("DISPLAY", m_xvfb.displej().constData(), 1);
        const int vysledek = spustProgram({"xrandr", "--setmonitor", std::string("*") + JmenoLeveho,
                                           geometrie(Levy()), "screen", "--setmonitor",
                                           JmenoPraveho, geometrie(Pravy()), "none"});
        if (vysledek == 127)
            return "xrandr is not installed (package x11-xserver-utils)";
        if (vysledek != 0)
            return "xrandr --setmonitor failed";
        return std::string();
    }

    QByteArray displej() const { return m_xvfb.displej(); }

private:
    // xrandr's "W/mmWxH/mmH+X+Y" of a monitor at 96 dpi.
    static std::string geometrie(const QRect &r)
    {
        return std::to_string(r.width()) + "/" + std::to_string(r.width() * 254 / 960) + "x" +
               std::to_string(r.height()) + "/" + std::to_string(r.height() * 254 / 960) + "+" +
               std::to_string(r.x()) + "+" + std::to_string(r.y());
    }

    static int spustProgram(std::vector<std::string> volby)
    {
        std::vector<char *> argv;
        for (std::string &v : volby)
            argv.push_back(v.data());
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // xrandr reports each monitor it sets.
            const int nic = ::open("/dev/null", O_WRONLY);
            if (nic >= 0)
                ::dup2(nic, 1);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        int stav = 0;
        if (pid < 0 || ::waitpid(pid, &stav, 0) != pid || !WIFEXITED(stav))
            return -1;
        return WEXITSTATUS(stav);
    }

    TVlastniXvfb m_xvfb;
};
