#pragma once

#include "exchange_palette.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <stdexcept>

namespace kromvi {

// How much of a file an import reads, as much as a palette file's Open reads. Every format here
// has to be checked whole before it is accepted, so a longer file is refused rather than cut.
inline constexpr qint64 ExchangeReadLimit = qint64{1} << 20;

// A file that could not be written.
class ExchangeFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes of a palette in a format.
QByteArray ExportBytes(ExchangeFormat format, const ExportPalette& palette);

// Writes the bytes to path, replacing the file only once the new one is complete. Throws
// ExchangeFileError on any failure and leaves the previous file as it was.
void WriteExchangeFile(const QString& path, const QByteArray& bytes);

// The colours of a file's bytes, the format told by the content alone (not the file's name):
// a swatch exchange file begins "ASEF", a GIMP palette with its header line. Nothing when the
// bytes are neither, or are refused by their format's reader.
std::optional<ImportedColors> ParseImportBytes(QByteArrayView bytes);

// The colours of the regular file at path; nothing when it is not one (a folder, a pipe, a
// device), cannot be read, is longer than ExchangeReadLimit, or is refused.
std::optional<ImportedColors> ReadImportFile(const QString& path);

} // namespace kromvi
