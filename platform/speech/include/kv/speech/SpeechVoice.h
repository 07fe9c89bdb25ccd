#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QObject>
#include <QString>

namespace kv {

// An installed voice: the token the engine knows it by and the text shown to the operator.
struct VoiceToken {
    QString id;
    QString description;
};

inline bool operator==(const VoiceToken& a, const VoiceToken& b) { return a.id == b.id; }

// The speech voice the forms speak through: the installed voices, the speaking voice (an empty token
// when none), rate -10..10, volume 0..100, event interests, and speak. Without a speaking voice a speak
// does nothing. Main thread only.
class SpeechVoice : public QObject {
    Q_OBJECT
public:
    explicit SpeechVoice(QObject* parent = nullptr);
    ~SpeechVoice() override;

    virtual QList<VoiceToken> voices() const = 0;
    // The id of the voice the engine speaks with when none is chosen; empty when it names none.
    virtual QString defaultVoiceId() const { return {}; }
    virtual void setVoice(const VoiceToken& token);
    VoiceToken voice() const { return m_voice; }

    void setRate(int rate);
    int rate() const { return m_rate; }
    void setVolume(int volume);
    int volume() const { return m_volume; }
    void setEventInterests(int interests) { m_eventInterests = interests; }
    int eventInterests() const { return m_eventInterests; }

    // SpeakAsync: returns at once; a speak while one is running is queued behind it.
    virtual void speak(const QString& text, int flags) = 0;

    static constexpr int SpeakAsync = 1;
    static constexpr int AllEvents = 33790;
    static constexpr int MinRate = -10;
    static constexpr int MaxRate = 10;

private:
    VoiceToken m_voice;
    int m_rate = 0;
    int m_volume = 100;
    int m_eventInterests = 0;
};

// The voice of this machine: the one the factory makes (setSpeechVoiceFactory), else the speech engine's
// voice; when the engine cannot start, a voice with no voices installed.
std::unique_ptr<SpeechVoice> createSpeechVoice(QObject* parent = nullptr);

// Test seam: the factory createSpeechVoice uses (empty: the machine's engine).
using SpeechVoiceFactory = std::function<std::unique_ptr<SpeechVoice>(QObject* parent)>;
void setSpeechVoiceFactory(SpeechVoiceFactory factory);

// A voice for tests with 0..5 installed voices ("Voice 1", id "voice-1", ...) that records every speak
// with the speaking voice instead of sounding it.
class RecordingSpeechVoice : public SpeechVoice {
    Q_OBJECT
public:
    struct Spoken {
        QString voiceId;
        QString text;
        int flags = 0;
        int rate = 0;
        int volume = 0;
    };

    explicit RecordingSpeechVoice(int voiceCount, QObject* parent = nullptr);
    // These voices installed, the engine's default named by its id (empty: none).
    RecordingSpeechVoice(const QList<VoiceToken>& voices, const QString& defaultId, QObject* parent = nullptr);
    ~RecordingSpeechVoice() override;

    QList<VoiceToken> voices() const override { return m_voices; }
    QString defaultVoiceId() const override { return m_defaultId; }
    void speak(const QString& text, int flags) override;

    const QList<Spoken>& spoken() const { return m_spoken; }
    void clearSpoken() { m_spoken.clear(); }

private:
    QList<VoiceToken> m_voices;
    QString m_defaultId;
    QList<Spoken> m_spoken;
};

} // namespace kv
