// Input held while the program's own procedures run: what runs again once they have ended, in
// which order, and that nothing runs before the event loop has its turn.

#include "shell/drops/held_input.h"

#include <QStringList>
#include <QtTest>

using namespace kromvi;
using Kind = HeldInput::Kind;

class TestHeldInput : public QObject {
    Q_OBJECT

  private slots:
    void replay_data();
    void replay();
    void replayRunsFromTheEventLoopOnce();
    void inputHeldDuringTheReplayWaitsForTheNext();
};

namespace {

// One act a line: "file A" / "colour A" / "close" holds that input; the replay's record names
// what ran, in order.
void Hold(HeldInput& held, QStringList& ran, const QString& act) {
    const QString what = act.section(u' ', 0, 0);
    const Kind kind = what == "file"     ? Kind::DroppedFile
                      : what == "colour" ? Kind::DroppedColor
                                         : Kind::Close;
    held.Hold(kind, [&ran, act] { ran.append(act); });
}

} // namespace

void TestHeldInput::replay_data() {
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("nothing held") << QStringList() << QStringList();
    QTest::newRow("a close comes after the drops that came after it")
        << QStringList{"close", "colour A", "file A"} << QStringList{"file A", "colour A", "close"};
    QTest::newRow("only the latest file and the latest colour")
        << QStringList{"file A", "colour A", "file B", "colour B", "colour C"}
        << QStringList{"file B", "colour C"};
    QTest::newRow("two closes are one")
        << QStringList{"close", "file A", "close"} << QStringList{"file A", "close"};
}

void TestHeldInput::replay() {
    QFETCH(QStringList, held);
    QFETCH(QStringList, ran);
    HeldInput input;
    QStringList record;
    for (const QString& act : held)
        Hold(input, record, act);
    input.Replay();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(record, ran);
}

// The replay runs from the event loop, after the handler that ended the procedures; a second
// replay finds nothing left.
void TestHeldInput::replayRunsFromTheEventLoopOnce() {
    HeldInput input;
    QStringList record;
    Hold(input, record, "file A");
    input.Replay();
    QVERIFY(record.isEmpty());
    input.Replay();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(record, QStringList{"file A"});
    input.Replay();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(record, QStringList{"file A"});
}

// A replayed drop that meets another procedure is held again, and runs with the next replay.
void TestHeldInput::inputHeldDuringTheReplayWaitsForTheNext() {
    HeldInput input;
    QStringList record;
    input.Hold(Kind::DroppedFile, [&] {
        record.append("file A, busy");
        Hold(input, record, "file A");
    });
    input.Replay();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(record, QStringList{"file A, busy"});
    input.Replay();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(record, (QStringList{"file A, busy", "file A"}));
}

QTEST_MAIN(TestHeldInput)
#include "test_held_input.moc"
