/*
 * Writes a palette as a swatch exchange file and reads the colours of such a file back. Both
 * directions share one layout: a header with a block count, then blocks of a type, a length and
 * content. Writing builds each block's content first, since its length comes before it. Reading
 * cuts each block out of the file and gives it a Reader of its own, so a bad length inside one
 * block cannot reach into the next. The first broken part rejects the whole file, and colours read
 * up to then are dropped.
 */
#include "ase_format.h"

#include <QString>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kromvi {
namespace {

constexpr QByteArrayView Signature("ASEF");
constexpr std::uint16_t GroupStart = 0xC001;
constexpr std::uint16_t GroupEnd = 0xC002;
constexpr std::uint16_t ColorEntry = 0x0001;
constexpr std::uint16_t GlobalColor = 0;
// A name's length field counts its terminating zero as well.
constexpr qsizetype MaxNameUnits = 0xFFFF - 1;

// The high byte goes first on every platform: 0xC001 becomes the bytes C0 01.
void Put16(QByteArray& out, std::uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

void Put32(QByteArray& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value >> 16));
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

QByteArray NameField(const std::string& name) {
    QString text = DecodeUtf8(name);
    if (text.size() > MaxNameUnits) {
        // The last unit kept is at cut - 1; if it is a high surrogate, its partner lies beyond the
        // cut, so it goes too.
        qsizetype cut = MaxNameUnits;
        // Never half a surrogate pair.
        if (text[cut - 1].isHighSurrogate())
            --cut;
        text.truncate(cut);
    }
    QByteArray field;
    // "Red" gives a count of 4, three units and the zero, 10 bytes in all. The cut above keeps the
    // count within 16 bits.
    Put16(field, static_cast<std::uint16_t>(text.size() + 1));
    // A zero would end the name early; no control character means anything in a name.
    for (const QChar unit : text)
        Put16(field, unit.unicode() < 0x20 ? u' ' : unit.unicode());
    Put16(field, 0);
    return field;
}

// The length covers the content alone, not the six bytes of type and length before it.
void PutBlock(QByteArray& out, std::uint16_t type, const QByteArray& content) {
    Put16(out, type);
    Put32(out, static_cast<std::uint32_t>(content.size()));
    out += content;
}

// Reads big-endian numbers from a span of bytes; every read checks that the span holds it.
class Reader {
  public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype Left() const { return bytes_.size() - at_; }

    // On failure the position stays where it was. The view taken points into the caller's bytes,
    // which must outlive it.
    bool Take(qsizetype count, QByteArrayView& taken) {
        if (count < 0 || count > Left())
            return false;
        taken = bytes_.sliced(at_, count);
        at_ += count;
        return true;
    }
    bool U16(std::uint16_t& value) {
        QByteArrayView b;
        if (!Take(2, b))
            return false;
        // Each byte is made unsigned before it is widened: where char is signed, a byte such as
        // 0xC0 would otherwise turn negative and set the upper bits.
        value = static_cast<std::uint16_t>((std::uint8_t(b[0]) << 8) | std::uint8_t(b[1]));
        return true;
    }
    bool U32(std::uint32_t& value) {
        std::uint16_t high = 0;
        std::uint16_t low = 0;
        if (!U16(high) || !U16(low))
            return false;
        value = (std::uint32_t{high} << 16) | low;
        return true;
    }
    bool Float(float& value) {
        std::uint32_t bits = 0;
        if (!U32(bits))
            return false;
        value = std::bit_cast<float>(bits);
        // NaN and infinity count as a failed read, so Channel gets finite numbers only.
        return std::isfinite(value);
    }
    // A name field: the length in UTF-16 units, the terminating zero included, then the units.
    bool Name(std::string& name) {
        std::uint16_t count = 0;
        QByteArrayView units;
        // Counts units, not bytes, so the span has an even size and the loop can read units[i +
        // 1].
        if (!U16(count) || !Take(qsizetype{count} * 2, units))
            return false;
        QString text;
        text.reserve(count);
        for (qsizetype i = 0; i < units.size(); i += 2)
            text += QChar(
                static_cast<char16_t>((std::uint8_t(units[i]) << 8) | std::uint8_t(units[i + 1])));
        // A count of 0, without even the terminating zero, is accepted as an empty name.
        if (count > 0) {
            if (text.back() != QChar(0))
                return false;
            text.chop(1);
        }
        // A zero inside the name ends it: no name box could show what follows.
        if (const qsizetype zero = text.indexOf(QChar(0)); zero >= 0)
            text.truncate(zero);
        name = text.toStdString();
        return true;
    }

  private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

// 0.5 gives 127.5 and so 128; 1.2 gives 306 and is held at 255. Clamping comes before the
// conversion to int, which could not hold a very large float.
int Channel(float value) {
    const double scaled = std::clamp(static_cast<double>(value) * 255.0, 0.0, 255.0);
    return static_cast<int>(std::nearbyint(scaled));
}

// One colour entry; false when it is broken. A CMYK or LAB colour is read but not kept.
bool ReadColor(Reader& block, ImportedColors& colors) {
    std::string name;
    QByteArrayView model;
    if (!block.Name(name) || !block.Take(4, model))
        return false;
    // The model alone tells how many floats follow; an unknown one leaves no way to find the
    // colour type after them, so the entry is refused.
    int count = 0;
    if (model == "RGB " || model == "LAB ")
        count = 3;
    else if (model == "CMYK")
        count = 4;
    else if (model == "Gray")
        count = 1;
    else
        return false;
    float values[4] = {};
    for (int i = 0; i < count; ++i) {
        if (!block.Float(values[i]))
            return false;
    }
    // The colour type must be there, but its value is not used.
    std::uint16_t type = 0;
    if (!block.U16(type))
        return false;
    if (model == "RGB ")
        colors.push_back(
            {MakeRGB(Channel(values[0]), Channel(values[1]), Channel(values[2])), std::move(name)});
    else if (model == "Gray")
        colors.push_back(
            {MakeRGB(Channel(values[0]), Channel(values[0]), Channel(values[0])), std::move(name)});
    // CMYK and LAB entries also end here, fully read but not added, so a damaged one still rejects
    // the file.
    return true;
}

} // namespace

QByteArray AseBytes(const ExportPalette& palette) {
    QByteArray out;
    out += Signature.toByteArray();
    Put16(out, 1);
    Put16(out, 0);
    // The group's start and end are blocks too: six marks make 8.
    Put32(out, MarkCount + 2);
    PutBlock(out, GroupStart, NameField(palette.Title));
    for (int k = 1; k <= MarkCount; ++k) {
        const ColorRGB& c = palette.Colors[k];
        QByteArray content = NameField(palette.Names[k]);
        content += "RGB ";
        // Channel brings the value back on reading: 51 / 255 is about 0.2, and times 255 it rounds
        // to 51. A mark named "Red" has 10 bytes of name, 4 of model, 12 of floats and 2 of type,
        // so its length is 28.
        for (const int channel : {int{c.Red}, int{c.Green}, int{c.Blue}})
            Put32(content, std::bit_cast<std::uint32_t>(static_cast<float>(channel) / 255.0f));
        Put16(content, GlobalColor);
        PutBlock(out, ColorEntry, content);
    }
    PutBlock(out, GroupEnd, {});
    return out;
}

std::optional<ImportedColors> ParseAse(QByteArrayView bytes) {
    Reader file(bytes);
    QByteArrayView signature;
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint32_t count = 0;
    if (!file.Take(4, signature) || signature != Signature || !file.U16(major) ||
        !file.U16(minor) || major != 1 || !file.U32(count))
        return std::nullopt;
    ImportedColors colors;
    std::uint32_t blocks = 0;
    while (file.Left() > 0) {
        std::uint16_t type = 0;
        std::uint32_t length = 0;
        QByteArrayView content;
        // Stops at the first block beyond the declared count; the check after the loop catches a
        // file with too few.
        if (++blocks > count || !file.U16(type) || !file.U32(length) ||
            !file.Take(static_cast<qsizetype>(length), content))
            return std::nullopt;
        Reader block(content);
        std::string groupName;
        if (type == ColorEntry && !ReadColor(block, colors))
            return std::nullopt;
        if (type == GroupStart && !block.Name(groupName))
            return std::nullopt;
        // A group end, and blocks of kinds not known here, carry nothing to import.
    }
    if (blocks != count || colors.empty())
        return std::nullopt;
    return colors;
}

} // namespace kromvi
