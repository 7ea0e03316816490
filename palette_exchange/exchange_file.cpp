#include "exchange_file.h"

#include "ase_format.h"
#include "css_writer.h"
#include "gpl_format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kromvi {

QByteArray ExportBytes(ExchangeFormat format, const ExportPalette& palette) {
    switch (format) {
    case ExchangeFormat::Gpl:
        return GplBytes(palette);
    case ExchangeFormat::Css:
        return CssBytes(palette);
    case ExchangeFormat::Ase:
        return AseBytes(palette);
    }
    return {};
}

void WriteExchangeFile(const QString& path, const QByteArray& bytes) {
    // Unbuffered, so that a short write shows here: commit() in Qt 6.4 ignores a failure of its
    // own final flush and would rename a cut file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw ExchangeFileError("Cannot create " + path.toStdString() + ": " +
                                file.errorString().toStdString());
    if (file.write(bytes) != bytes.size()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw ExchangeFileError("Cannot write " + path.toStdString() + ": " + reason);
    }
    if (!file.commit())
        throw ExchangeFileError("Cannot write " + path.toStdString() + ": " +
                                file.errorString().toStdString());
}

std::optional<ImportedColors> ParseImportBytes(QByteArrayView bytes) {
    if (bytes.startsWith("ASEF"))
        return ParseAse(bytes);
    return ParseGpl(bytes);
}

std::optional<ImportedColors> ReadImportFile(const QString& path) {
    // A pipe or a device would block the open or the read, or never end: only regular files.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    // The path may have been swapped for something else since the check above.
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    const QByteArray bytes = file.read(ExchangeReadLimit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > ExchangeReadLimit)
        return std::nullopt;
    return ParseImportBytes(bytes);
}

} // namespace kromvi
