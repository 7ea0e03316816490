#pragma once

#include <QFileDialog>

namespace kromvi {

// The palette file dialogs: one filter, "Text Files (*.txt)", which lists "SPRING.TXT" as well as
// "spring.txt"; the save dialog asks before it replaces a file. No initial folder or name.
void ConfigureTextFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

} // namespace kromvi
