#pragma once

#include <QFileDialog>

namespace kromvi {

// The palette file dialogs: one filter, "Text Files (*.txt)", which lists "SPRING.TXT" as well as
// "spring.txt". The save dialog does not ask before it replaces a file: the program does, about the
// name it writes. No initial folder or name.
void ConfigureTextFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// The export and import dialogs: the filters given, the first chosen; letter case ignored as
// above.
void ConfigureFilteredFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                                 const QStringList& filters);

} // namespace kromvi
