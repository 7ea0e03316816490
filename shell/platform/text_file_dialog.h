#pragma once

#include <QFileDialog>

namespace kromvi {

// The palette file dialogs: one filter, "Text Files (*.txt)", which lists "SPRING.TXT" as well as
// "spring.txt"; the save dialog asks before it replaces a file. No initial folder or name.
void ConfigureTextFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// The export and import dialogs: the filters given, the first chosen; letter case ignored as
// above.
void ConfigureFilteredFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                                 const QStringList& filters);

} // namespace kromvi
