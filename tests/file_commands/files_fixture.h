#pragma once

#include "app/application.h"
#include "palette_file/palette_file.h"
#include "shell/file_commands/file_commands.h"
#include "tests/main_window/window_fixture.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace kromvi {

// The file commands' own texts.
inline const QString ChangedQuestion =
    QStringLiteral("The palette has been changed. Do you want to save it?");
inline const QString SaveFailedText = QStringLiteral("Could not save. Check if file is read-only.");
inline const QString NotepadFailedText = QStringLiteral("Could not open file in Notepad.");
inline const QString RefusedVerdict =
    QStringLiteral("This file has not been made in Kromvi and cannot be opened in Kromvi");
inline const QString UnreadableVerdict = QStringLiteral("This file could not be read.");

// The message of an Open that did not take the file at path.
inline QString OpenMessage(const QString& path, const QString& verdict) {
    return QStringLiteral("You tried to open the file\r\n\r\n") + path +
           QStringLiteral("\r\n\r\n") + verdict;
}

// A palette file's content: six colours and six names.
struct TestPalette {
    MarkColors colors;
    MarkNames names;
};

// Two palettes unlike the new one and unlike each other in every colour and name.
inline const TestPalette PaletteA{
    {{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(1, 2, 3), MakeRGB(255, 255, 255),
      MakeRGB(25, 25, 112), MakeRGB(255, 128, 0)}},
    {{"Sky", "Night", "Almost black", "White", "Midnight", "A name longer than 21 letters"}}};
inline const TestPalette PaletteB{
    {{MakeRGB(10, 20, 30), MakeRGB(40, 50, 60), MakeRGB(70, 80, 90), MakeRGB(100, 110, 120),
      MakeRGB(130, 140, 150), MakeRGB(160, 170, 180)}},
    {{"b1", "b2", "b3", "b4", "b5", "b6"}}};

// The new palette's colours and names.
inline TestPalette NewPaletteContent() {
    TestPalette palette{DefaultPalette(), {}};
    for (std::string& name : palette.names)
        name = "Type a colour name";
    return palette;
}

inline QString Describe(const MarkColors& colors) {
    QStringList parts;
    for (const ColorRGB& c : colors)
        parts.append(QStringLiteral("%1,%2,%3").arg(c.Red).arg(c.Green).arg(c.Blue));
    return parts.join(QLatin1Char(' '));
}

inline QString Describe(const MarkNames& names) {
    QStringList parts;
    for (const std::string& name : names)
        parts.append(QString::fromStdString(name));
    return parts.join(QLatin1Char('|'));
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drags `data` from another program over the widget and drops it there; false when the widget
// refuses it.
inline bool DropOn(QWidget* widget, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(10, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

inline QByteArray FileBytes(const TestPalette& palette) {
    return PaletteFileBytes(palette.colors, palette.names);
}

// A main window on the fake platform with the file commands wired to it as the program wires
// them, and a folder of its own for files.
struct FilesFixture : WindowFixture {
    FileState fileState{core_};
    FileCommands files{platform, core_, fileState,
                       FileCommandWindow{window.get(), ui().hsbRed, ui().picSampleContainer}};
    QTemporaryDir dir;

    FilesFixture() { ConnectFileCommands(*window, files); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A palette file in the fixture's folder; returns its path.
    QString Write(const QString& name, const TestPalette& palette) {
        const QString path = Path(name);
        WriteBytes(path, FileBytes(palette));
        return path;
    }

    // Opens a file through Open and its dialog, the palette unchanged.
    void Open(const QString& path) {
        platform.AnswerNextOpenDialog(path);
        menus().mnuFileOpen->trigger();
    }

    // Changes the selected mark's colour, as a slider drag would.
    void Edit() { core().ApplyColor(MakeRGB(12, 34, 56)); }

    QString Caption() const { return window->windowTitle(); }

    // The six marks and their saved state are exactly the palette's.
    bool Holds(const TestPalette& palette) {
        MarkNames names;
        for (int k = 1; k <= MarkCount; ++k)
            names[k] = core().Name(k);
        return core().CurrentColors == palette.colors && core().SavedColors == palette.colors &&
               names == palette.names && core().SavedNames == palette.names;
    }
};

} // namespace kromvi
