#pragma once

#include "kv/speech/SpeechVoice.h"

namespace kv {

// The speech engine's voice. The engine is shared by every voice object of the process; without an
// audio output it speaks into nothing, so speaking stays asynchronous.
class EspeakVoice : public SpeechVoice {
    Q_OBJECT
public:
    explicit EspeakVoice(QObject* parent = nullptr);
    ~EspeakVoice() override;

    QList<VoiceToken> voices() const override { return m_voices; }
    QString defaultVoiceId() const override; // espeak-ng's default voice, "en"
    void speak(const QString& text, int flags) override;

    // The engine's words per minute for a rate of -10..10 (0: the engine's normal speed).
    static int wordsPerMinute(int rate);

private:
    bool m_started = false;
    QList<VoiceToken> m_voices;
};

} // namespace kv
