#pragma once
// The settings of a Problem-symbols drill. The first 32 bytes and the two symbol
// texts are also the 232-byte trailer of a Problem-symbols record file.

#include <QByteArray>
#include <QByteArrayView>

namespace quindle {

struct ProblemSettings {
    static constexpr int kBlockSize = 32;
    static constexpr int kSymbolsSize = 100;
    static constexpr int kTrailerSize = kBlockSize + 2 * kSymbolsSize;

    QByteArray separators; // at most 4 of "," "." ";" ":", in that order
    qint32 separatorCount = 0;
    qint32 wordMin = 0;
    qint32 wordMax = 0;
    qint32 volume = 0;        // symbols
    qint32 concentration = 0; // percent of problem symbols; 0 = problem symbols off
    QByteArray accompanying;  // at most 99 bytes are stored
    QByteArray problem;

    // The trailer: settings block, then problem, then accompanying symbols.
    QByteArray encodeTrailer() const;
    // Reads the first kTrailerSize bytes; a shorter block reads as zero-padded.
    static ProblemSettings decodeTrailer(QByteArrayView bytes);

    bool operator==(const ProblemSettings &) const = default;
};

// What a Problem-symbols record carries after its keystrokes.
using ProblemTrailer = ProblemSettings;

} // namespace quindle
