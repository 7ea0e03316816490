#include "code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kromvi {
namespace {

constexpr const char* CodePageName = "windows-1252";

bool IsLineEnd(QChar ch) {
    return ch == u'\r' || ch == u'\n';
}

// Windows-1252 agrees with ASCII, and most files and names are plain ASCII: they skip the codec.
bool IsAscii(QByteArrayView bytes) {
    for (char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 0x80)
            return false;
    }
    return true;
}

bool IsAsciiWithoutLineEnds(QStringView text) {
    for (QChar ch : text) {
        if (ch.unicode() >= 0x80 || IsLineEnd(ch))
            return false;
    }
    return true;
}

// Whether Windows-1252 holds the one character (one code unit or a surrogate pair).
bool Writable(QStringView character) {
    if (character.size() == 1 && character.front().unicode() < 0x80)
        return true;
    // A fresh encoder each time: its error flag does not reset.
    QStringEncoder single(CodePageName, QStringEncoder::Flag::Stateless);
    const QByteArray encoded = single.encode(character);
    return !single.hasError() && encoded.size() == 1;
}

qsizetype CharacterLength(QStringView text, qsizetype at) {
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
}

} // namespace

QString DecodePaletteText(QByteArrayView bytes) {
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(CodePageName, QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray EncodePaletteText(QStringView text) {
    if (IsAsciiWithoutLineEnds(text))
        return text.toLatin1();
    QStringEncoder encoder(CodePageName, QStringEncoder::Flag::Stateless);
    if (!text.contains(u'\r') && !text.contains(u'\n')) {
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError())
            return bytes;
    }
    // Slow path, one character at a time: the encoder's own substitute would be the control
    // character SUB, which a reader cannot tell from a real one.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QStringView character = text.sliced(i, CharacterLength(text, i));
        i += character.size();
        if (IsLineEnd(character.front()) || !Writable(character))
            bytes.append('?');
        else
            bytes.append(EncodePaletteText(character));
    }
    return bytes;
}

QStringList UnwritableCharacters(QStringView text) {
    QStringList found;
    if (IsAsciiWithoutLineEnds(text))
        return found;
    for (qsizetype i = 0; i < text.size();) {
        const QStringView character = text.sliced(i, CharacterLength(text, i));
        i += character.size();
        if (!IsLineEnd(character.front()) && !Writable(character) &&
            !found.contains(character.toString()))
            found.append(character.toString());
    }
    return found;
}

} // namespace kromvi
