#pragma once
// Plays the sound effects through Qt Multimedia. Each file gets one QSoundEffect,
// created on its first use so that start-up loads nothing. Playback is asynchronous and
// never awaited; a new sound stops the one still playing.

#include "base/soundsink.h"

#include <QHash>
#include <QString>
#include <memory>

class QSoundEffect;

namespace quindle {

class QtSoundPlayer final : public SoundSink {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString &wavPath) override;

private:
    bool hasOutput();

    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_current = nullptr;
    int m_hasOutput = -1; // unknown until the first sound
};

} // namespace quindle
