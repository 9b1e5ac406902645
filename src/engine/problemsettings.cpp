/*
 * Converts drill settings to and from a fixed 232-byte block. Both directions use the same
 * offsets, so a changed offset alters the stored format for writing and reading alike.
 */
#include "engine/problemsettings.h"

#include "base/bytecodec.h"

namespace quindle {

namespace {
constexpr qsizetype kSeparators = 0;
constexpr qsizetype kSeparatorCount = 4;
constexpr qsizetype kWordMin = 8;
constexpr qsizetype kWordMax = 12;
constexpr qsizetype kVolume = 16;
constexpr qsizetype kConcentration = 20;
// 24..31 reserved, written as zero.
constexpr qsizetype kProblem = 32;
// Follows from the 100-byte problem field: 32 + 100 = 132, and 132 + 100 gives the full 232.
constexpr qsizetype kAccompanying = 132;
} // namespace

QByteArray ProblemSettings::encodeTrailer() const
{
    ByteWriter w(kTrailerSize);
    // Four separators fill the field without a terminator.
    w.raw(kSeparators, separators.left(4));
    // Stored as given, not counted from the separators.
    w.i32(kSeparatorCount, separatorCount);
    w.i32(kWordMin, wordMin);
    w.i32(kWordMax, wordMax);
    w.i32(kVolume, volume);
    w.i32(kConcentration, concentration);
    w.text(kProblem, kSymbolsSize, problem);
    w.text(kAccompanying, kSymbolsSize, accompanying);
    return w.bytes();
}

ProblemSettings ProblemSettings::decodeTrailer(QByteArrayView bytes)
{
    // Declared outside the branch because the view and the reader point into it until the last
    // field is read.
    QByteArray padded;
    if (bytes.size() < kTrailerSize) {
        padded = bytes.toByteArray();
        padded.resize(kTrailerSize, '\0');
        bytes = padded;
    }
    const ByteReader r(bytes);
    ProblemSettings s;
    s.separators = r.text(kSeparators, 4);
    s.separatorCount = r.i32(kSeparatorCount);
    s.wordMin = r.i32(kWordMin);
    s.wordMax = r.i32(kWordMax);
    s.volume = r.i32(kVolume);
    s.concentration = r.i32(kConcentration);
    s.problem = r.text(kProblem, kSymbolsSize);
    s.accompanying = r.text(kAccompanying, kSymbolsSize);
    return s;
}

} // namespace quindle
