#pragma once

#include <QByteArray>
#include <QObject>
#include <chrono>
#include <functional>

namespace kromvi {

// One run of the desktop's opener with one argument, never through a shell. `done` hears, once
// and always later from the event loop, whether it worked: false when the opener cannot start or
// exits with a failure, true when it exits with success or is still running once `patience` is
// over, since an opener may wait for the program it started until that closes. Nothing waits
// meanwhile. The run watches the opener until it ends, also after `done`, so that no finished
// opener is left behind; destroying the run (with its parent) leaves the opener running and
// `done` unsaid.
class OpenerRun : public QObject {
    Q_OBJECT

  public:
    static void Start(const QByteArray& program, const QByteArray& argument,
                      std::chrono::milliseconds patience, std::function<void(bool)> done,
                      QObject* parent);
    ~OpenerRun() override;

  private:
    OpenerRun(std::function<void(bool)> done, QObject* parent);
    void Launch(const QByteArray& program, const QByteArray& argument,
                std::chrono::milliseconds patience);
    // Reaps the opener if it has ended; true once it has.
    bool Reap();
    void Tell(bool opened);

    std::function<void(bool)> done_;
    long long pid_ = 0;
    int pidFd_ = -1;
    bool told_ = false;
};

} // namespace kromvi
