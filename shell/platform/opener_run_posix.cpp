#include "opener_run.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/syscall.h>
#endif

extern char** environ;

namespace kromvi {
namespace {

// A descriptor that becomes readable when the process ends, where the kernel gives one.
int OpenPidFd(pid_t pid) {
#if defined(__linux__) && defined(SYS_pidfd_open)
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Polled where no descriptor tells of the end: often while the answer is awaited, seldom after.
constexpr std::chrono::milliseconds EarlyPoll{50};
constexpr std::chrono::milliseconds LatePoll{1000};

} // namespace

OpenerRun::~OpenerRun() {
    if (pidFd_ >= 0)
        ::close(pidFd_);
}

void OpenerRun::Launch(const QByteArray& program, const QByteArray& argument,
                       std::chrono::milliseconds patience) {
    // The opener starts with the signals as a fresh program has them, whatever this one ignores
    // or blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    QByteArray programCopy = program;
    QByteArray argumentCopy = argument;
    char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, programCopy.constData(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        QTimer::singleShot(0, this, [this] {
            Tell(false);
            deleteLater();
        });
        return;
    }
    pid_ = pid;

    // Each watch is off while `done` runs: it may show a message and so run the event loop.
    pidFd_ = OpenPidFd(pid);
    if (pidFd_ >= 0) {
        auto* notifier = new QSocketNotifier(pidFd_, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            notifier->setEnabled(false);
            if (Reap())
                deleteLater();
            else
                notifier->setEnabled(true);
        });
    } else {
        auto* poll = new QTimer(this);
        poll->setSingleShot(true);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (Reap())
                deleteLater();
            else
                poll->start(told_ ? LatePoll : EarlyPoll);
        });
        poll->start(EarlyPoll);
    }
    QTimer::singleShot(patience, this, [this] { Tell(true); });
}

bool OpenerRun::Reap() {
    int status = 0;
    pid_t reaped = 0;
    do {
        reaped = ::waitpid(static_cast<pid_t>(pid_), &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0)
        return false;
    // Reaped by someone else (reaped < 0): its status is lost; nothing says it failed.
    Tell(reaped < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return true;
}

} // namespace kromvi
