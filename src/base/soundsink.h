#pragma once
// Playing a WAV file asynchronously; a new sound cuts the previous one. The program
// plays through Qt Multimedia; tests record the files asked for.

#include <QString>
#include <QStringList>

namespace quindle {

class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString &wavPath) = 0;
};

class RecordingSoundSink final : public SoundSink {
public:
    void play(const QString &wavPath) override { m_played << wavPath; }
    const QStringList &played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QStringList m_played;
};

} // namespace quindle
