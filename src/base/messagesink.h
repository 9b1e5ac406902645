#pragma once
// Every modal message of the program goes through this interface: the program shows
// real message boxes, tests record what was asked and answer questions themselves.

#include <QString>
#include <QStringList>
#include <deque>

namespace quindle {

class MessageSink {
public:
    enum class Kind { Information, Warning, Question, Error };
    virtual ~MessageSink() = default;
    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    // A warning with Yes and No; true for Yes.
    virtual bool question(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // The system's default beep (a mistype, a wrong password).
    virtual void beep() = 0;
};

// Records every message; answers questions from a queue (No when it is empty).
class RecordingMessageSink final : public MessageSink {
public:
    struct Shown {
        Kind kind;
        QString text;
    };
    void information(const QString &text) override { m_shown.push_back({Kind::Information, text}); }
    void warning(const QString &text) override { m_shown.push_back({Kind::Warning, text}); }
    bool question(const QString &text) override
    {
        m_shown.push_back({Kind::Question, text});
        if (m_answers.empty())
            return false;
        const bool a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    void error(const QString &text) override { m_shown.push_back({Kind::Error, text}); }
    void beep() override { ++m_beeps; }

    void setNextAnswer(bool yes) { m_answers.push_back(yes); }
    const std::vector<Shown> &shown() const { return m_shown; }
    QStringList texts() const
    {
        QStringList l;
        for (const Shown &s : m_shown)
            l << s.text;
        return l;
    }
    int beeps() const { return m_beeps; }
    void clear()
    {
        m_shown.clear();
        m_beeps = 0;
    }

private:
    std::vector<Shown> m_shown;
    std::deque<bool> m_answers;
    int m_beeps = 0;
};

} // namespace quindle
