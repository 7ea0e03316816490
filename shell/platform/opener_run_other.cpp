#include "opener_run.h"

#include <QProcess>
#include <QString>
#include <QTimer>

namespace kromvi {

OpenerRun::~OpenerRun() = default;

// Where no exit status can be waited for, the start is the result.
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

} // namespace kromvi
