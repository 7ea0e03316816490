#pragma once

#include <QFileDialog>

namespace kromvi {

// The palette file dialogs: one filter, "Text Files (*.txt)", which lists "SPRING.TXT" as well as
// "spring.txt". The save dialog does not ask before it replaces a file: the program does, about the
// name it writes. Where Qt draws the dialog itself, it lists the files with their name, size, type
// and date, every column in view at the dialog's size.
void ConfigureTextFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// Where a file dialog starts: `start` is a folder, or a file whose folder it shows and whose name
// a save dialog proposes; empty text leaves it in the working folder.
void StartTextFileDialogAt(QFileDialog& dialog, const QString& start);

// The export and import dialogs: the filters given, the first chosen; letter case ignored as
// above.
void ConfigureFilteredFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                                 const QStringList& filters);

} // namespace kromvi
