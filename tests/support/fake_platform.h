#pragma once

#include "shell/platform/platform.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

namespace kromvi {

// A scripted desktop for tests. Message boxes and file dialogs answer from queues the test fills;
// a modal call that nobody scripted fails the running test (and is recorded). Everything the
// program shows, copies, opens or closes is recorded. Any operation can be made to throw, and
// ProcessPendingEvents runs scripted callbacks, so tests reach the error paths and the events that
// arrive in the middle of a command.
class FakePlatform : public Platform {
  public:
    enum class Op {
        ShowMessage,
        ClipboardClear,
        ClipboardSetText,
        ClipboardText,
        ProcessPendingEvents,
        UnloadWindow,
        LockWindowUpdate,
        GetSaveFileName,
        GetOpenFileName,
        GetFilteredSaveFileName,
        GetFilteredOpenFileName,
        OpenInTextViewer,
        OpenAddress,
        ColorDepth,
        SetCapture,
        ReleaseCapture,
        // Help and About
        ListRegistryValues,
        SystemColor,
        ProgramDirectory,
        // --- Screen colour picker ---
        ReadScreenAroundPointer,
        MovePointerBy,
        PickColorOnDesktop,
        TakeInputForPick,
        ReleaseInputForPick,
    };

    // The error a scripted failure throws.
    struct ScriptedFailure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Message {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
        QString title;
    };

    // --- Script -------------------------------------------------------------------------------
    // The answer to the next message box; with `expectedText`, the text it must show.
    void AnswerNextMessage(MessageResult answer, const QString& expectedText = {});
    // The path the next file dialog returns (empty: the user cancels).
    void AnswerNextSaveDialog(const QString& path);
    void AnswerNextOpenDialog(const QString& path);
    // The answer of the next dialog with filters: the path (empty: the user cancels) and the
    // index of the filter chosen.
    void AnswerNextFilteredSaveDialog(const QString& path, int filter = 0);
    void AnswerNextFilteredOpenDialog(const QString& path, int filter = 0);

    // Makes `op` throw ScriptedFailure: after `skip` successful calls, for `times` calls (-1: for
    // every call from then on).
    void Fail(Op op, int skip = 0, int times = -1);
    void StopFailing(Op op);

    // A program event (a timer tick, a window's close request, an error): runs `callback` inside
    // a later ProcessPendingEvents, the `skip`-th call from now (0: the next one). A callback may
    // throw; the error leaves ProcessPendingEvents.
    void WhenEventsProcessed(std::function<void()> callback, int skip = 0);
    // User input (a click, a key): arrives during the `skip`-th ProcessPendingEvents from now but,
    // as on the real desktop, is held there and runs only when the program is back in its event
    // loop, which a test says with DeliverHeldInput().
    void WhenUserInput(std::function<void()> callback, int skip = 0);
    // Back in the event loop: runs the held user input in the order it arrived, and any input that
    // arrives while it runs, until none is left. Returns how many ran.
    int DeliverHeldInput();
    int HeldInput() const { return static_cast<int>(heldInput_.size()); }
    // Also run the real Qt event queue in ProcessPendingEvents.
    bool processQtEvents = false;

    int colorDepth = 32;
    // The text viewers and addresses asked for whose opener has not answered yet, oldest first.
    // FinishOpener answers the oldest, as the desktop's opener would from the event loop.
    int OpenersRunning() const { return static_cast<int>(openers_.size()); }
    void FinishOpener(bool opened);

    // --- Records ------------------------------------------------------------------------------
    QList<Message> messages;
    // What the clipboard holds now (nullopt: empty), and every text ever set on it.
    std::optional<QString> clipboard;
    QStringList clipboardHistory;
    QStringList textViewerPaths;
    QStringList openedAddresses;
    // objectName of each window unloaded, in order.
    QStringList unloadedWindows;
    // The window frozen now, and every lock (objectName) and release ("" ) in order.
    QWidget* lockedWindow = nullptr;
    QStringList lockHistory;
    QWidget* capturedWidget = nullptr;
    int processPendingEventsCalls = 0;
    // Calls that nobody scripted; each also failed the running test.
    QStringList unexpectedCalls;

    int Calls(Op op) const;
    int PendingMessageAnswers() const { return static_cast<int>(answers_.size()); }

    // --- Platform -----------------------------------------------------------------------------
    MessageResult ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon,
                              const QString& title) override;
    void ClipboardClear() override;
    void ClipboardSetText(const QString& text) override;
    QString ClipboardText() override;
    void ProcessPendingEvents() override;
    void UnloadWindow(QWidget* window) override;
    void LockWindowUpdate(QWidget* window) override;
    QString GetSaveFileName(QWidget* owner, const QString& title, const QString& start) override;
    QString GetOpenFileName(QWidget* owner, const QString& title, const QString& start) override;
    FileChoice GetFilteredSaveFileName(QWidget* owner, const QString& title,
                                       const QStringList& filters, const QString& start) override;
    FileChoice GetFilteredOpenFileName(QWidget* owner, const QString& title,
                                       const QStringList& filters, const QString& start) override;
    void OpenInTextViewer(const QString& path, OpenerDone done) override;
    void OpenAddress(const QString& address, OpenerDone done) override;
    int ColorDepth() override;
    void SetCapture(QWidget* widget) override;
    void ReleaseCapture() override;

    // --- Help and About ---
    // The registration: the values of each key by root and key path (as the program spells it).
    std::map<std::pair<RegistryRoot, QString>, QList<RegistryValue>> registry;
    // System colours by number; a number not listed reads black.
    std::map<int, PackedColor> systemColors;
    QString programDirectory;

    std::optional<QList<RegistryValue>> ListRegistryValues(RegistryRoot root,
                                                           const QString& keyPath) override;
    PackedColor SystemColor(int index) override;
    QString ProgramDirectory() override;

    // --- Screen colour picker ---
    // The screen in device pixels: the pointer's native position and the colour of each pixel
    // (-1 where a read fails). The screen is `screenSize` pixels from the origin; reads outside
    // it are left transparent.
    QPoint nativePointer;
    QSize screenSize{1920, 1080};
    std::function<PackedColor(const QPoint&)> pixel = [](const QPoint&) { return 0; };
    // The desktop's picker: whether picks go through it, and the request waiting for an answer.
    bool pickThroughDesktop = false;
    std::function<void(const DesktopPick&)> desktopPickWaiting;
    // Requests closed because a new one replaced them before an answer.
    int desktopPicksClosed = 0;
    // Answers the waiting request, as the desktop would from the event loop.
    void AnswerDesktopPick(const DesktopPick& pick);

    ScreenPixels ReadScreenAroundPointer(int radius) override;
    // Moves nativePointer, held inside the screen.
    void MovePointerBy(int dx, int dy) override;
    bool PickThroughDesktop() override { return pickThroughDesktop; }
    bool PickColorOnDesktop(QWidget* parent, std::function<void(const DesktopPick&)> done) override;

    // Whether the next grabs for a pick hold (false: another program holds one), and the window
    // that holds them now.
    bool inputTakeSucceeds = true;
    QWidget* inputTakenBy = nullptr;
    bool TakeInputForPick(QWidget* window) override;
    void ReleaseInputForPick() override;

  private:
    struct Answer {
        MessageResult result;
        QString expectedText;
    };
    struct FailRule {
        int skip;
        int times;
    };
    struct Pending {
        std::function<void()> callback;
        int skip;
        bool userInput;
    };

    // Counts the call and throws when a failure is scripted for it.
    void Enter(Op op);
    void Unexpected(const QString& what);

    std::deque<Answer> answers_;
    std::deque<QString> saveDialogPaths_;
    std::deque<QString> openDialogPaths_;
    std::deque<FileChoice> filteredSaveChoices_;
    std::deque<FileChoice> filteredOpenChoices_;
    std::map<Op, FailRule> failures_;
    std::map<Op, int> calls_;
    std::deque<Pending> pending_;
    std::deque<std::function<void()>> heldInput_;
    std::deque<OpenerDone> openers_;

    // --- File commands ------------------------------------------------------------------------
  public:
    // Every file dialog shown, in order: its title, its owner window, its filters (none for
    // the palette file dialogs, whose one filter is fixed) and where it started.
    struct FileDialog {
        QString title;
        QWidget* owner;
        QStringList filters = {};
        QString start = {};
    };
    QList<FileDialog> fileDialogs;
    QStringList FileDialogTitles() const;
};

} // namespace kromvi
