#include "text_file_dialog.h"

namespace kromvi {

void ConfigureTextFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Text Files (*.txt)"));
    // Files made on Windows are often named in capitals: the filter ignores letter case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // The program appends ".txt" to a name without it, so the file the dialog would ask about is
    // not always the one written: the program asks itself, about the file it writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, mode == QFileDialog::AcceptSave);
}

void ConfigureFilteredFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                                 const QStringList& filters) {
    ConfigureTextFileDialog(dialog, mode);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
}

} // namespace kromvi
