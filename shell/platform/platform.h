#pragma once

#include "core/color.h"
#include "core/message.h"
#include "registry.h"
#include "screen_pixels.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace kromvi {

// Every desktop service the windows use goes through here, so tests can script the desktop and
// read what the program showed, copied or started. One Qt implementation serves the program.
class Platform {
  public:
    virtual ~Platform() = default;

    // Modal message box; returns 1 OK, 2 Cancel, 6 Yes, 7 No.
    virtual MessageResult ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon,
                                      const QString& title) = 0;

    // Either may throw when the clipboard cannot be used.
    virtual void ClipboardClear() = 0;
    virtual void ClipboardSetText(const QString& text) = 0;
    // The clipboard's plain text; empty when it holds none. May throw.
    virtual QString ClipboardText() = 0;

    // Runs the queued events of the program (timer ticks, repaints, a window's close request).
    // User input stays queued until the program is back in its event loop.
    virtual void ProcessPendingEvents() = 0;

    // Closes the window (its close event runs).
    virtual void UnloadWindow(QWidget* window) = 0;
    // Freezes redrawing of one window; nullptr releases any freeze.
    virtual void LockWindowUpdate(QWidget* window) = 0;

    // Every file dialog starts at `start`: a folder, or a file whose folder it shows and whose
    // name a save dialog proposes; empty text for the working folder.
    //
    // File dialogs with the filter "Text Files (*.txt)". Empty text when the user cancels.
    virtual QString GetSaveFileName(QWidget* owner, const QString& title, const QString& start) = 0;
    virtual QString GetOpenFileName(QWidget* owner, const QString& title, const QString& start) = 0;

    // File dialogs with a list of filters ("GIMP Palette (*.gpl)", ...), the first chosen at
    // first; the save dialog asks before it replaces a file. The path is empty when the user
    // cancels; the filter is the index of the one chosen when the dialog closed.
    struct FileChoice {
        QString path;
        int filter = 0;
    };
    virtual FileChoice GetFilteredSaveFileName(QWidget* owner, const QString& title,
                                               const QStringList& filters,
                                               const QString& start) = 0;
    virtual FileChoice GetFilteredOpenFileName(QWidget* owner, const QString& title,
                                               const QStringList& filters,
                                               const QString& start) = 0;

    // What the desktop's opener made of a file or address: false when it could not start or
    // failed; true when it worked, or was still running a few seconds after its start (it may
    // wait for the program it started until that closes). Runs once, always later, from the
    // event loop, and never once the platform is gone.
    using OpenerDone = std::function<void(bool opened)>;
    // Shows a text file in the desktop's text viewer. The path is one argument, never a command
    // line. May throw.
    virtual void OpenInTextViewer(const QString& path, OpenerDone done) = 0;
    // Opens a web address or a "mailto:" address with the user's program for it. May throw.
    virtual void OpenAddress(const QString& address, OpenerDone done) = 0;

    // Bits per pixel of the primary screen. May throw.
    virtual int ColorDepth() = 0;

    // All mouse input goes to `widget` until ReleaseCapture, wherever the pointer is; the pointer
    // shows a crosshair over every window meanwhile.
    virtual void SetCapture(QWidget* widget) = 0;
    virtual void ReleaseCapture() = 0;

    // --- Help and About ---
    // The name/value pairs of one key of the system's registration under `root`, the key path
    // given with "\\" between its parts. nullopt when the key cannot be opened. May throw.
    virtual std::optional<QList<RegistryValue>> ListRegistryValues(RegistryRoot root,
                                                                   const QString& keyPath) = 0;
    // The current colour of system colour number 0..24 (the desktop's numbering); black for any
    // other number.
    virtual PackedColor SystemColor(int index) = 0;
    // The folder that holds the program's executable, without a trailing separator.
    virtual QString ProgramDirectory() = 0;

    // --- Screen colour picker ---
    // The screen around the pointer in device pixels: the pixel under it (in the native
    // coordinates of the whole desktop, whatever each monitor's scale) and the square of
    // 2 * radius + 1 pixels around it. Pixels at a screen's edge can be read.
    virtual ScreenPixels ReadScreenAroundPointer(int radius) = 0;
    // Moves the pointer by dx, dy device pixels of the screen it is on, held inside the screen;
    // the program sees the move as a mouse move. Does nothing where the pointer cannot be moved.
    virtual void MovePointerBy(int dx, int dy) = 0;
    // True where the screen cannot be read directly (a Wayland session, no X connection): a pick
    // then asks the desktop for a colour with PickColorOnDesktop.
    virtual bool PickThroughDesktop() = 0;
    // Asks the desktop to let the user pick one colour on the screen. A request that still runs
    // is closed first and its `done` never runs. `done` runs once, later, from the event loop,
    // also when the desktop turns out to have no picker or fails. False when nothing was asked.
    virtual bool PickColorOnDesktop(QWidget* parent,
                                    std::function<void(const DesktopPick&)> done) = 0;
    // Takes the pointer and the keyboard for a pick that starts without a press: every mouse and
    // key event goes to the program, wherever the pointer is, and the pointer shows `window`'s
    // cursor (a shown window of the program's) until ReleaseInputForPick. False when another
    // program holds either; nothing is held then.
    virtual bool TakeInputForPick(QWidget* window) = 0;
    virtual void ReleaseInputForPick() = 0;
};

} // namespace kromvi
