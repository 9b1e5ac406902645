#include "base/qtsound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quindle {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer()
{
    qDeleteAll(m_effects);
}

bool QtSoundPlayer::hasOutput()
{
    // Asked once: without a sound device every request stays silent and costs nothing.
    if (m_hasOutput < 0)
        m_hasOutput = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
    return m_hasOutput == 1;
}

void QtSoundPlayer::play(const QString &wavPath)
{
    if (!hasOutput())
        return;
    QSoundEffect *effect = m_effects.value(wavPath);
    if (!effect) {
        effect = new QSoundEffect;
        effect->setLoopCount(1);
        effect->setSource(QUrl::fromLocalFile(wavPath));
        m_effects.insert(wavPath, effect);
    }
    if (m_current && m_current != effect)
        m_current->stop();
    // Replaying the same effect restarts it from the beginning.
    effect->stop();
    effect->play();
    m_current = effect;
}

} // namespace quindle
