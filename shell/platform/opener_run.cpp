#include "opener_run.h"

namespace kromvi {

// What every variant shares: how a run is made and how it tells its answer once. Each variant's
// file launches and watches the opener its own way.

OpenerRun::OpenerRun(std::function<void(bool)> done, QObject* parent)
    : QObject(parent), done_(std::move(done)) {}

void OpenerRun::Start(const QByteArray& program, const QByteArray& argument,
                      std::chrono::milliseconds patience, std::function<void(bool)> done,
                      QObject* parent) {
    auto* run = new OpenerRun(std::move(done), parent);
    run->Launch(program, argument, patience);
}

void OpenerRun::Tell(bool opened) {
    if (told_)
        return;
    told_ = true;
    if (done_)
        done_(opened);
}

} // namespace kromvi
