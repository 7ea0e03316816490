#pragma once

#include <QFileDialog>

namespace kromvi {

// The palette file dialogs: one filter, "Text Files (*.txt)", which lists "SPRING.TXT" as well as
// "spring.txt". The save dialog does not ask before it replaces a file: the program does, about the
// name it writes. No initial folder or name.
void ConfigureTextFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

} // namespace kromvi
