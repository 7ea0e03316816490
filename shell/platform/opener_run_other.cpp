#include "opener_run.h"

#include <QProcess>
#include <QString>
#include <QTimer>

namespace kromvi {

// Where no exit status can be waited for, the start is the result.
OpenerRun::OpenerRun(std::function<void(bool)> done, QObject* parent)
    : QObject(parent), done_(std::move(done)) {}

OpenerRun::~OpenerRun() = default;

void OpenerRun::Start(const QByteArray& program, const QByteArray& argument,
                      std::chrono::milliseconds patience, std::function<void(bool)> done,
                      QObject* parent) {
    auto* run = new OpenerRun(std::move(done), parent);
    run->Launch(program, argument, patience);
}

void OpenerRun::Launch(const QByteArray& program, const QByteArray& argument,
                       std::chrono::milliseconds) {
    const bool started = QProcess::startDetached(QString::fromLocal8Bit(program),
                                                 {QString::fromLocal8Bit(argument)});
    QTimer::singleShot(0, this, [this, started] {
        Tell(started);
        deleteLater();
    });
}

bool OpenerRun::Reap() {
    return true;
}

void OpenerRun::Tell(bool opened) {
    if (told_)
        return;
    told_ = true;
    if (done_)
        done_(opened);
}

} // namespace kromvi
