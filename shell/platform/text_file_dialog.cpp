#include "text_file_dialog.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

namespace kromvi {
namespace {

// Qt's own dialog lists files by name only, and in its detail view the date column may lie
// partly outside the view. Once the dialog's widgets exist (they are made as it shows), the
// detail view is chosen and its columns share the width: size, type and date as wide as their
// contents, the name taking the rest.
class DetailColumns : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                Arrange(*dialog);
        }
        return false;
    }

  private:
    static void Arrange(QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view)
            return;
        dialog.setViewMode(QFileDialog::Detail);
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        for (int column = 0; column < header->count(); ++column) {
            header->setSectionHidden(column, false);
            header->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch
                                                             : QHeaderView::ResizeToContents);
        }
    }
};

} // namespace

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
    dialog.setViewMode(QFileDialog::Detail);
    dialog.installEventFilter(new DetailColumns(&dialog));
}

void StartTextFileDialogAt(QFileDialog& dialog, const QString& start) {
    if (start.isEmpty())
        return;
    const QFileInfo place(start);
    if (place.isDir()) {
        dialog.setDirectory(start);
        return;
    }
    dialog.setDirectory(place.absolutePath());
    if (dialog.acceptMode() == QFileDialog::AcceptSave)
        dialog.selectFile(place.fileName());
}

void ConfigureFilteredFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                                 const QStringList& filters) {
    ConfigureTextFileDialog(dialog, mode);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
}

} // namespace kromvi
