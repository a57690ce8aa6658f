// Child processes of a test (orvik-cloud, simulated centrals) end with the
// test, even when the test crashes or ctest kills it on a time-out.
#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

inline void morreComOTeste(QProcess& p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
