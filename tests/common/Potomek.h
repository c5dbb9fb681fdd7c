#pragma once

#include <signal.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

// For a server a test forks (Xvfb, weston): called in the child before exec,
// so that the server ends with the test even when the test crashes or is
// killed by a timeout, instead of holding its display for the next run.
// `rodic` is the test's pid, taken before the fork.
inline void SkonciSRodicem(pid_t rodic)
{
#ifdef __linux__
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The test may have ended before the request was made.
    if (::getppid() != rodic)
        ::_exit(1);
#else
    (void)rodic;
#endif
}
