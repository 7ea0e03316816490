/*
 * Plays the desktop for tests from scripted queues. A Platform call implemented here passes
 * through Enter, which counts it and throws if a failure is due, so a failed call uses up no
 * scripted answer. Message boxes and file dialogs then take the front of their own queue; when it
 * is empty, Unexpected fails the test and a fallback is returned. Deferred work waits in other
 * queues: pending callbacks for ProcessPendingEvents, which moves user input on to a held queue
 * for DeliverHeldInput, and opener callbacks for FinishOpener.
 */
#include "fake_platform.h"

#include <QCoreApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace kromvi {
namespace {

QString Describe(const QString& text, const QString& title) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside the message text
    // stays as it is.
    return QStringLiteral("message \"%1\" titled \"%2\"").arg(text, title);
}

} // namespace

void FakePlatform::AnswerNextMessage(MessageResult answer, const QString& expectedText) {
    answers_.push_back({answer, expectedText});
}

void FakePlatform::AnswerNextSaveDialog(const QString& path) {
    saveDialogPaths_.push_back(path);
}

void FakePlatform::AnswerNextOpenDialog(const QString& path) {
    openDialogPaths_.push_back(path);
}

void FakePlatform::AnswerNextFilteredSaveDialog(const QString& path, int filter) {
    filteredSaveChoices_.push_back({path, filter});
}

void FakePlatform::AnswerNextFilteredOpenDialog(const QString& path, int filter) {
    filteredOpenChoices_.push_back({path, filter});
}

// Replaces any earlier rule for the same operation, with its remaining counts. Fail(op, 2, 1) lets
// two calls through, throws on the third and lets the fourth through.
void FakePlatform::Fail(Op op, int skip, int times) {
    failures_[op] = {skip, times};
}

void FakePlatform::StopFailing(Op op) {
    failures_.erase(op);
}

void FakePlatform::WhenEventsProcessed(std::function<void()> callback, int skip) {
    pending_.push_back({std::move(callback), skip, false});
}

void FakePlatform::WhenUserInput(std::function<void()> callback, int skip) {
    pending_.push_back({std::move(callback), skip, true});
}

int FakePlatform::DeliverHeldInput() {
    int delivered = 0;
    while (!heldInput_.empty()) {
        // Taken out of the queue before it runs, because the input may itself process events and
        // add to heldInput_. If it throws, it is gone, while the inputs behind it stay held.
        const std::function<void()> input = std::move(heldInput_.front());
        heldInput_.pop_front();
        input();
        ++delivered;
    }
    return delivered;
}

// Includes the calls that threw, as Enter counts before it looks for a failure.
int FakePlatform::Calls(Op op) const {
    const auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
}

void FakePlatform::Enter(Op op) {
    ++calls_[op];
    const auto it = failures_.find(op);
    if (it == failures_.end())
        return;
    FailRule& rule = it->second;
    if (rule.skip > 0) {
        --rule.skip;
        return;
    }
    // A used-up rule stays in the map with times 0 and lets every later call pass. A negative
    // count is never decremented, so it keeps throwing until StopFailing or a new Fail.
    if (rule.times == 0)
        return;
    if (rule.times > 0)
        --rule.times;
    throw ScriptedFailure("scripted failure");
}

void FakePlatform::Unexpected(const QString& what) {
    unexpectedCalls.append(what);
    // Fails the running test function; the program goes on with the answer that changes nothing.
    QTest::qFail(qPrintable(QStringLiteral("unexpected modal call: ") + what), __FILE__, __LINE__);
}

MessageResult FakePlatform::ShowMessage(const QString& text, MessageButtons buttons,
                                        MessageIcon icon, const QString& title) {
    Enter(Op::ShowMessage);
    messages.append({text, buttons, icon, title});
    if (answers_.empty()) {
        Unexpected(Describe(text, title));
        // Button sets not named here fall through to No, so a set without a No button would need
        // its own case.
        return buttons == MessageButtons::OK            ? ResultOK
               : buttons == MessageButtons::YesNoCancel ? ResultCancel
                                                        : ResultNo;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    // A wrong text fails the test, but the scripted answer is still used up and returned, so later
    // answers stay in step. An empty expectedText accepts any message.
    if (!answer.expectedText.isEmpty() && answer.expectedText != text)
        Unexpected(Describe(text, title) +
                   QStringLiteral(" instead of \"%1\"").arg(answer.expectedText));
    return answer.result;
}

void FakePlatform::ClipboardClear() {
    Enter(Op::ClipboardClear);
    clipboard.reset();
}

void FakePlatform::ClipboardSetText(const QString& text) {
    Enter(Op::ClipboardSetText);
    clipboard = text;
    clipboardHistory.append(text);
}

QString FakePlatform::ClipboardText() {
    Enter(Op::ClipboardText);
    // An emptied clipboard and one holding an empty text read the same here; only the clipboard
    // field tells them apart.
    return clipboard.value_or(QString());
}

// When Enter throws, no callback runs and no skip count moves, so the scripted events shift to
// later calls. A callback added while the due ones run waits for a later call, even with skip 0.
void FakePlatform::ProcessPendingEvents() {
    ++processPendingEventsCalls;
    Enter(Op::ProcessPendingEvents);
    // Take the due callbacks out first: a callback may script more.
    std::deque<std::function<void()>> due;
    // Each pass lowers the skip of entries not yet due: one added with skip 2 drops to 1, then 0,
    // and is taken out in the third call.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->skip == 0 && it->userInput) {
            heldInput_.push_back(std::move(it->callback));
            it = pending_.erase(it);
        } else if (it->skip == 0) {
            due.push_back(std::move(it->callback));
            it = pending_.erase(it);
        } else {
            --it->skip;
            ++it;
        }
    }
    for (std::size_t i = 0; i < due.size(); ++i) {
        // Whatever a callback throws leaves here; the callbacks after it stay queued.
        try {
            due[i]();
        } catch (...) {
            // Runs backwards because push_front reverses the order. If the second of four throws,
            // the fourth is pushed and then the third, leaving third, fourth, then whatever was
            // pending; skip 0 makes them due in the next call.
            for (std::size_t j = due.size(); j-- > i + 1;)
                pending_.push_front({std::move(due[j]), 0, false});
            throw;
        }
    }
    if (processQtEvents)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FakePlatform::UnloadWindow(QWidget* window) {
    Enter(Op::UnloadWindow);
    if (!window)
        return;
    // Recorded before close(), since closing can run program code that unloads further windows.
    // The name is kept even if the window refuses to close.
    unloadedWindows.append(window->objectName());
    window->close();
}

void FakePlatform::LockWindowUpdate(QWidget* window) {
    Enter(Op::LockWindowUpdate);
    lockedWindow = window;
    lockHistory.append(window ? window->objectName() : QString());
}

QString FakePlatform::GetSaveFileName(QWidget* owner, const QString& title, const QString& start) {
    Enter(Op::GetSaveFileName);
    // Recorded before the queue is checked, so a dialog nobody scripted is listed too.
    fileDialogs.append({title, owner, {}, start});
    if (saveDialogPaths_.empty()) {
        Unexpected(QStringLiteral("save dialog \"%1\"").arg(title));
        return {};
    }
    const QString path = saveDialogPaths_.front();
    saveDialogPaths_.pop_front();
    return path;
}

QString FakePlatform::GetOpenFileName(QWidget* owner, const QString& title, const QString& start) {
    Enter(Op::GetOpenFileName);
    fileDialogs.append({title, owner, {}, start});
    if (openDialogPaths_.empty()) {
        Unexpected(QStringLiteral("open dialog \"%1\"").arg(title));
        return {};
    }
    const QString path = openDialogPaths_.front();
    openDialogPaths_.pop_front();
    return path;
}

Platform::FileChoice FakePlatform::GetFilteredSaveFileName(QWidget* owner, const QString& title,
                                                           const QStringList& filters,
                                                           const QString& start) {
    Enter(Op::GetFilteredSaveFileName);
    fileDialogs.append({title, owner, filters, start});
    // Dialogs with filters have queues of their own; an answer scripted for a plain save dialog is
    // not used here.
    if (filteredSaveChoices_.empty()) {
        Unexpected(QStringLiteral("save dialog \"%1\"").arg(title));
        return {};
    }
    const FileChoice choice = filteredSaveChoices_.front();
    filteredSaveChoices_.pop_front();
    return choice;
}

Platform::FileChoice FakePlatform::GetFilteredOpenFileName(QWidget* owner, const QString& title,
                                                           const QStringList& filters,
                                                           const QString& start) {
    Enter(Op::GetFilteredOpenFileName);
    fileDialogs.append({title, owner, filters, start});
    if (filteredOpenChoices_.empty()) {
        Unexpected(QStringLiteral("open dialog \"%1\"").arg(title));
        return {};
    }
    const FileChoice choice = filteredOpenChoices_.front();
    filteredOpenChoices_.pop_front();
    return choice;
}

void FakePlatform::OpenInTextViewer(const QString& path, OpenerDone done) {
    Enter(Op::OpenInTextViewer);
    textViewerPaths.append(path);
    // Only stored, not called. Text viewers and addresses share this queue, so FinishOpener
    // answers them in the order they were opened.
    openers_.push_back(std::move(done));
}

void FakePlatform::OpenAddress(const QString& address, OpenerDone done) {
    Enter(Op::OpenAddress);
    openedAddresses.append(address);
    openers_.push_back(std::move(done));
}

void FakePlatform::FinishOpener(bool opened) {
    if (openers_.empty()) {
        Unexpected(QStringLiteral("an opener's answer with no opener running"));
        return;
    }
    // Removed before it is called, so the callback can start another opener without disturbing the
    // queue.
    const OpenerDone done = std::move(openers_.front());
    openers_.pop_front();
    if (done)
        done(opened);
}

int FakePlatform::ColorDepth() {
    Enter(Op::ColorDepth);
    return colorDepth;
}

void FakePlatform::SetCapture(QWidget* widget) {
    Enter(Op::SetCapture);
    capturedWidget = widget;
}

void FakePlatform::ReleaseCapture() {
    Enter(Op::ReleaseCapture);
    capturedWidget = nullptr;
}

// --- Help and About ---

std::optional<QList<RegistryValue>> FakePlatform::ListRegistryValues(RegistryRoot root,
                                                                     const QString& keyPath) {
    Enter(Op::ListRegistryValues);
    const auto it = registry.find({root, keyPath});
    // An unregistered key gives nullopt, while a key registered with no values gives an empty
    // list.
    if (it == registry.end())
        return std::nullopt;
    return it->second;
}

PackedColor FakePlatform::SystemColor(int index) {
    Enter(Op::SystemColor);
    const auto it = systemColors.find(index);
    return it == systemColors.end() ? 0 : it->second;
}

QString FakePlatform::ProgramDirectory() {
    Enter(Op::ProgramDirectory);
    return programDirectory;
}

// --- File commands --------------------------------------------------------------------------

QStringList FakePlatform::FileDialogTitles() const {
    QStringList titles;
    for (const FileDialog& dialog : fileDialogs)
        titles.append(dialog.title);
    return titles;
}

// --- Screen colour picker ---

ScreenPixels FakePlatform::ReadScreenAroundPointer(int radius) {
    Enter(Op::ReadScreenAroundPointer);
    ScreenPixels read;
    read.center = pixel(nativePointer);
    // A failed read of the centre pixel fails the whole read; a failed neighbour only leaves its
    // own pixel transparent.
    if (read.center < 0)
        return {};
    read.position = nativePointer;
    // The odd side puts the pointer's pixel in the middle: radius 2 gives 5 by 5, offset -2 lands
    // in column 0 and the pointer at (2, 2).
    read.around = QImage(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    read.around.fill(Qt::transparent);
    const QRect screen(QPoint(0, 0), screenSize);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint at = nativePointer + QPoint(dx, dy);
            const PackedColor color = screen.contains(at) ? pixel(at) : -1;
            // PackedColor holds red in the lowest byte: 0x332211 becomes red 0x11, green 0x22,
            // blue 0x33.
            if (color >= 0)
                read.around.setPixel(dx + radius, dy + radius,
                                     qRgb(color & 255, (color >> 8) & 255, (color >> 16) & 255));
        }
    }
    return read;
}

void FakePlatform::MovePointerBy(int dx, int dy) {
    Enter(Op::MovePointerBy);
    // With a width of 1920, moving 50 right from x 1910 stops at 1919. std::clamp needs its low
    // bound no greater than its high one, so screenSize must be at least 1 by 1.
    nativePointer.setX(std::clamp(nativePointer.x() + dx, 0, screenSize.width() - 1));
    nativePointer.setY(std::clamp(nativePointer.y() + dy, 0, screenSize.height() - 1));
}

bool FakePlatform::PickColorOnDesktop(QWidget*, std::function<void(const DesktopPick&)> done) {
    Enter(Op::PickColorOnDesktop);
    // The replaced request is dropped without its callback being called; only the counter shows
    // it.
    if (desktopPickWaiting)
        ++desktopPicksClosed;
    desktopPickWaiting = std::move(done);
    return true;
}

void FakePlatform::AnswerDesktopPick(const DesktopPick& pick) {
    const auto done = std::move(desktopPickWaiting);
    // Cleared before the call, so the callback can start a new pick that stays waiting; a
    // moved-from std::function is not guaranteed to be empty.
    desktopPickWaiting = nullptr;
    if (done)
        done(pick);
}

bool FakePlatform::TakeInputForPick(QWidget* window) {
    Enter(Op::TakeInputForPick);
    // A refused take leaves inputTakenBy as it was.
    if (!inputTakeSucceeds)
        return false;
    inputTakenBy = window;
    return true;
}

void FakePlatform::ReleaseInputForPick() {
    Enter(Op::ReleaseInputForPick);
    inputTakenBy = nullptr;
}

} // namespace kromvi
