// Ends a forked child at once, as a power cut or the system's killer would,
// and reaps it: true when the kill, not the child itself, ended it.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <csignal>

inline bool KillChild(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}
