// Start-up as the user feels it: the real pigmo executable started as a new
// process, timed from exec until its main window is viewable, and its
// resident memory 0.3 s later; the same for a plain Qt window with one
// control of each kind (referencni_okno), in interleaved rounds. Both run
// under an Xvfb of the benchmark's own (1920 x 1080, no window manager) and a
// private session bus, so nothing of the desktop that runs the benchmark
// takes part.
//
//   build/bench/bench_start [--rounds 3] [--starts 5] [--display :N] [--no-bus]
//                           [--pigmo PATH] [--reference PATH] [-- PIGMO-ARGUMENTS]
//
// Without --display the X server takes the first free display number.
// Before the rounds, each program starts once unmeasured (disk cache).
// Plain POSIX and xcb: the benchmark itself loads nothing of Qt.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Hodiny = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto ZpozdeniPameti = 300ms;
constexpr auto LhutaOkna = 30s;

struct TVolby {
    int kola = 3;
    int starty = 5;
    std::string displej;
    bool sbernice = true;
    std::string pigmo = PIGMO_CESTA;
    std::string vzor = REFERENCNI_CESTA;
    std::vector<std::string> argumentyPigma;
};

struct TChyba : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A child process spawned with `argv` and `prostredi`; its stdout and stderr
// go to /dev/null unless `vystupy` is set.
pid_t spust(const std::vector<std::string> &argv, const std::vector<std::string> &prostredi,
            bool vystupy = false)
{
    std::vector<char *> a;
    for (const std::string &s : argv)
        a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    std::vector<char *> e;
    for (const std::string &s : prostredi)
        e.push_back(const_cast<char *>(s.c_str()));
    e.push_back(nullptr);

    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    if (!vystupy) {
        posix_spawn_file_actions_addopen(&akce, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&akce, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int chyba = posix_spawnp(&pid, a[0], &akce, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&akce);
    if (chyba != 0)
        throw TChyba("cannot start " + argv[0] + ": " + std::strerror(chyba));
    return pid;
}

void ukonci(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int stav = 0;
    while (waitpid(pid, &stav, 0) < 0 && errno == EINTR) {
    }
}

std::vector<std::string> prostrediProcesu()
{
    std::vector<std::string> v;
    for (char **p = environ; *p; ++p)
        v.emplace_back(*p);
    return v;
}

// `prostredi` with `jmeno` set to `hodnota`, or removed when it is null.
std::vector<std::string> sPromennou(std::vector<std::string> prostredi, const std::string &jmeno,
                                    const char *hodnota)
{
    const std::string klic = jmeno + '=';
    prostredi.erase(std::remove_if(prostredi.begin(), prostredi.end(),
                                   [&](const std::string &s) { return s.rfind(klic, 0) == 0; }),
                    prostredi.end());
    if (hodnota)
        prostredi.push_back(klic + hodnota);
    return prostredi;
}

// Runs `argv` with a pipe whose write end the child gets as descriptor
// number `argv` names by "{fd}"; returns the child and the first line it
// writes there (a server's "I am ready" answer).
std::pair<pid_t, std::string> spustSOdpovedi(std::vector<std::string> argv)
{
    int trubka[2];
    if (pipe(trubka) != 0)
        throw TChyba("pipe failed");
    fcntl(trubka[0], F_SETFD, FD_CLOEXEC);
    for (std::string &s : argv) {
        const auto i = s.find("{fd}");
        if (i != std::string::npos)
            s.replace(i, 4, std::to_string(trubka[1]));
    }
    pid_t pid = 0;
    try {
        pid = spust(argv, prostrediProcesu());
    } catch (...) {
        close(trubka[0]);
        close(trubka[1]);
        throw;
    }
    close(trubka[1]);
    std::string radek;
    char c = 0;
    ssize_t n = 0;
    while ((n = read(trubka[0], &c, 1)) == 1 && c != '\n')
        radek += c;
    close(trubka[0]);
    if (radek.empty()) {
        ukonci(pid);
        throw TChyba(argv[0] + " did not start");
    }
    return {pid, radek};
}

class TServer {
public:
    explicit TServer(const std::string &displej)
    {
        std::vector<std::string> argv{"Xvfb"};
        if (!displej.empty())
            argv.push_back(displej);
        for (const char *a :
             {"-displayfd", "{fd}", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"})
            argv.emplace_back(a);
        auto [pid, cislo] = spustSOdpovedi(argv);
        m_pid = pid;
        m_displej = ':' + cislo;
    }
    ~TServer() { ukonci(m_pid); }
    TServer(const TServer &) = delete;
    TServer &operator=(const TServer &) = delete;

    const std::string &displej() const { return m_displej; }

private:
    pid_t m_pid = 0;
    std::string m_displej;
};

class TSbernice {
public:
    TSbernice()
    {
        auto [pid, adresa] = spustSOdpovedi(
            {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"});
        m_pid = pid;
        m_adresa = adresa;
    }
    ~TSbernice() { ukonci(m_pid); }
    TSbernice(const TSbernice &) = delete;
    TSbernice &operator=(const TSbernice &) = delete;

    const std::string &adresa() const { return m_adresa; }

private:
    pid_t m_pid = 0;
    std::string m_adresa;
};

struct TMereni {
    double ms = 0;
    double cpuMs = 0;
    long rssKb = 0;
};

// The processor time all threads of `pid` have run so far (the scheduler's
// own count, in nanoseconds): what of the wall time was the program's work
// rather than waiting on the disk, the X server or the scheduler.
double casProcesoru(pid_t pid)
{
    const std::string slozka = "/proc/" + std::to_string(pid) + "/task";
    std::unique_ptr<DIR, int (*)(DIR *)> vlakna(opendir(slozka.c_str()), closedir);
    if (!vlakna)
        throw TChyba("no threads for process " + std::to_string(pid));
    double ns = 0;
    while (dirent *v = readdir(vlakna.get())) {
        if (v->d_name[0] == '.')
            continue;
        std::ifstream schedstat(slozka + "/" + v->d_name + "/schedstat");
        double bezelo = 0;
        if (schedstat >> bezelo)
            ns += bezelo;
    }
    return ns / 1e6;
}

long rezidentniPamet(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string radek;
    while (std::getline(status, radek))
        if (radek.rfind("VmRSS:", 0) == 0)
            return std::strtol(radek.c_str() + 6, nullptr, 10);
    throw TChyba("no VmRSS for process " + std::to_string(pid));
}

// Watches the X server for top-level windows being mapped. Without a window
// manager a mapped child of the root is viewable.
class TPozorovatel {
public:
    explicit TPozorovatel(const std::string &displej)
        : m_spojeni(xcb_connect(displej.c_str(), nullptr))
    {
        if (xcb_connection_has_error(m_spojeni))
            throw TChyba("cannot connect to the X server " + displej);
        m_koren = xcb_setup_roots_iterator(xcb_get_setup(m_spojeni)).data->root;
        const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_spojeni, m_koren, XCB_CW_EVENT_MASK, &maska);
        const char jmeno[] = "_NET_WM_PID";
        auto *atom = xcb_intern_atom_reply(
            m_spojeni, xcb_intern_atom(m_spojeni, 0, sizeof jmeno - 1, jmeno), nullptr);
        if (!atom)
            throw TChyba("cannot intern _NET_WM_PID");
        m_atomPid = atom->atom;
        free(atom);
    }
    ~TPozorovatel() { xcb_disconnect(m_spojeni); }
    TPozorovatel(const TPozorovatel &) = delete;
    TPozorovatel &operator=(const TPozorovatel &) = delete;

    // Events of windows before this call belong to processes already gone.
    void zahodUdalosti()
    {
        free(xcb_get_input_focus_reply(m_spojeni, xcb_get_input_focus(m_spojeni), nullptr));
        while (xcb_generic_event_t *u = xcb_poll_for_event(m_spojeni))
            free(u);
    }

    // The moment a top-level window of `pid` was mapped; throws when the
    // process ends or the time limit passes first.
    Hodiny::time_point cekejNaOkno(pid_t pid)
    {
        const auto konec = Hodiny::now() + LhutaOkna;
        pollfd p{xcb_get_file_descriptor(m_spojeni), POLLIN, 0};
        while (Hodiny::now() < konec) {
            while (xcb_generic_event_t *u = xcb_poll_for_event(m_spojeni)) {
                const auto kdy = Hodiny::now();
                const bool mapovano = (u->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t okno =
                    mapovano ? reinterpret_cast<xcb_map_notify_event_t *>(u)->window : 0;
                free(u);
                if (mapovano && pidOkna(okno) == uint32_t(pid))
                    return kdy;
            }
            if (xcb_connection_has_error(m_spojeni))
                throw TChyba("lost the X server");
            int stav = 0;
            if (waitpid(pid, &stav, WNOHANG) == pid)
                throw TChyba("the program ended before it showed a window");
            poll(&p, 1, 20);
        }
        throw TChyba("no window within the time limit");
    }

private:
    uint32_t pidOkna(xcb_window_t okno)
    {
        auto *odpoved = xcb_get_property_reply(
            m_spojeni, xcb_get_property(m_spojeni, 0, okno, m_atomPid, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        uint32_t pid = 0;
        if (odpoved && xcb_get_property_value_length(odpoved) == 4)
            pid = *static_cast<uint32_t *>(xcb_get_property_value(odpoved));
        free(odpoved);
        return pid;
    }

    xcb_connection_t *m_spojeni;
    xcb_window_t m_koren = 0;
    xcb_atom_t m_atomPid = 0;
};

TMereni zmer(TPozorovatel &pozorovatel, const std::vector<std::string> &argv,
             const std::vector<std::string> &prostredi)
{
    pozorovatel.zahodUdalosti();
    const auto zacatek = Hodiny::now();
    const pid_t pid = spust(argv, prostredi);
    TMereni m;
    try {
        const auto viditelne = pozorovatel.cekejNaOkno(pid);
        m.ms = std::chrono::duration<double, std::milli>(viditelne - zacatek).count();
        m.cpuMs = casProcesoru(pid);
        std::this_thread::sleep_until(viditelne + ZpozdeniPameti);
        m.rssKb = rezidentniPamet(pid);
    } catch (...) {
        ukonci(pid);
        throw;
    }
    ukonci(pid);
    return m;
}

template <class T> double median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}

struct TRada {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<long> rssKb;
    void pridej(const TMereni &m)
    {
        ms.push_back(m.ms);
        cpuMs.push_back(m.cpuMs);
        rssKb.push_back(m.rssKb);
    }
};

TVolby rozeberVolby(int argc, char *argv[])
{
    TVolby v;
    auto hodnota = [&](int &i) -> std::string {
        if (i + 1 >= argc)
            throw TChyba(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds")
            v.kola = std::stoi(hodnota(i));
        else if (a == "--starts")
            v.starty = std::stoi(hodnota(i));
        else if (a == "--display")
            v.displej = hodnota(i);
        else if (a == "--no-bus")
            v.sbernice = false;
        else if (a == "--pigmo")
            v.pigmo = hodnota(i);
        else if (a == "--reference")
            v.vzor = hodnota(i);
        else if (a == "--") {
            v.argumentyPigma.assign(argv + i + 1, argv + argc);
            break;
        } else
            throw TChyba("unknown option " + a);
    }
    if (v.kola < 1 || v.starty < 1)
        throw TChyba("--rounds and --starts must be at least 1");
    return v;
}

// The median of the ratios of the starts made side by side: a drift of the
// machine's speed within the run shifts both starts of a pair alike.
template <class T> double medianPodilu(const std::vector<T> &a, const std::vector<T> &b)
{
    std::vector<double> podily;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        podily.push_back(double(a[i]) / double(b[i]));
    return median(podily);
}

void vypis(const char *nazev, const TRada &r)
{
    std::printf("%-14s %10.1f %8.1f %8.1f %8.1f %10.2f\n", nazev, median(r.ms),
                *std::min_element(r.ms.begin(), r.ms.end()),
                *std::max_element(r.ms.begin(), r.ms.end()), median(r.cpuMs),
                median(r.rssKb) / 1024.0);
}

int behni(const TVolby &volby)
{
    TServer server(volby.displej);
    std::unique_ptr<TSbernice> sbernice;
    if (volby.sbernice)
        sbernice = std::make_unique<TSbernice>();

    auto prostredi = sPromennou(prostrediProcesu(), "DISPLAY", server.displej().c_str());
    prostredi = sPromennou(prostredi, "QT_QPA_PLATFORM", "xcb");
    prostredi = sPromennou(prostredi, "WAYLAND_DISPLAY", nullptr);
    prostredi = sPromennou(prostredi, "DBUS_SESSION_BUS_ADDRESS",
                           sbernice ? sbernice->adresa().c_str() : nullptr);

    std::vector<std::string> pigmo{volby.pigmo};
    pigmo.insert(pigmo.end(), volby.argumentyPigma.begin(), volby.argumentyPigma.end());
    const std::vector<std::string> vzor{volby.vzor};

    TPozorovatel pozorovatel(server.displej());
    zmer(pozorovatel, pigmo, prostredi);
    zmer(pozorovatel, vzor, prostredi);

    // Alternating the two, and which of them leads each round, spreads the
    // machine's drifts over both alike.
    TRada rPigmo, rVzor;
    for (int kolo = 0; kolo < volby.kola; ++kolo)
        for (int i = 0; i < volby.starty; ++i) {
            if (kolo % 2 == 0) {
                rPigmo.pridej(zmer(pozorovatel, pigmo, prostredi));
                rVzor.pridej(zmer(pozorovatel, vzor, prostredi));
            } else {
                rVzor.pridej(zmer(pozorovatel, vzor, prostredi));
                rPigmo.pridej(zmer(pozorovatel, pigmo, prostredi));
            }
        }

    std::printf("Start-up, exec to a viewable main window; resident memory %lld ms later.\n"
                "Xvfb %s 1920x1080, no window manager, %s; %d rounds of %d starts each.\n\n",
                static_cast<long long>(ZpozdeniPameti.count()), server.displej().c_str(),
                sbernice ? "private session bus" : "no session bus", volby.kola, volby.starty);
    std::printf("%-14s %10s %8s %8s %8s %10s\n", "", "time ms", "min", "max", "CPU ms",
                "RSS MiB");
    vypis("pigmo", rPigmo);
    vypis("reference", rVzor);
    std::printf("%-14s %10.3f %8s %8s %8.3f %10.3f\n", "ratio", median(rPigmo.ms) / median(rVzor.ms),
                "", "", median(rPigmo.cpuMs) / median(rVzor.cpuMs),
                median(rPigmo.rssKb) / median(rVzor.rssKb));
    std::printf("%-14s %10.3f %8s %8s %8.3f %10.3f\n", "paired ratio",
                medianPodilu(rPigmo.ms, rVzor.ms), "", "", medianPodilu(rPigmo.cpuMs, rVzor.cpuMs),
                medianPodilu(rPigmo.rssKb, rVzor.rssKb));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    signal(SIGPIPE, SIG_IGN);
    try {
        return behni(rozeberVolby(argc, argv));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_start: %s\n", e.what());
        return 1;
    }
}
