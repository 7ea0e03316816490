#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kromvi {

// Palette files hold one byte per character in Windows-1252, so that files made on Windows open
// here and back. Every byte decodes, the five that the code page leaves undefined included.
QString DecodePaletteText(QByteArrayView bytes);

// A character that Windows-1252 cannot hold is written as "?", one per character (a surrogate
// pair is one character). CR and LF are written as "?" as well: they would end the line and make
// the file unreadable.
QByteArray EncodePaletteText(QStringView text);

// The characters of text that Windows-1252 cannot hold and EncodePaletteText writes as "?", each
// once, in the order met (a surrogate pair is one character). Line ends are not among them.
QStringList UnwritableCharacters(QStringView text);

} // namespace kromvi
