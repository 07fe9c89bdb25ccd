/*
 * Holds the settings that speech voices share and decides which kind of voice a caller gets.
 * createSpeechVoice asks one process-wide factory first and falls back to the speech engine's
 * voice. The setters store checked values, which a voice's speak reads at the moment of the call.
 */
#include "kv/speech/SpeechVoice.h"

#include <algorithm>
#include <utility>

#include "EspeakVoice_p.h"

namespace kv {

namespace {

SpeechVoiceFactory& factory()
{
    static SpeechVoiceFactory f;
    return f;
}

} // namespace

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent) {}
SpeechVoice::~SpeechVoice() = default;

// Only an installed voice, or the empty token, becomes the speaking voice.
void SpeechVoice::setVoice(const VoiceToken& token)
{
    if (token.id.isEmpty()) {
        m_voice = {};
        return;
    }
    const auto installed = voices();
    const auto it = std::find(installed.begin(), installed.end(), token);
    // Tokens compare by id alone, so the installed entry is stored, with its own description. An
    // id that is not installed leaves the previous voice in place.
    if (it != installed.end())
        m_voice = *it;
}

void SpeechVoice::setRate(int rate) { m_rate = std::clamp(rate, MinRate, MaxRate); }
void SpeechVoice::setVolume(int volume) { m_volume = std::clamp(volume, 0, 100); }

std::unique_ptr<SpeechVoice> createSpeechVoice(QObject* parent)
{
    // An empty factory, or one that returns null, falls through to the engine.
    if (factory())
        if (auto voice = factory()(parent))
            return voice;
    return std::make_unique<EspeakVoice>(parent);
}

void setSpeechVoiceFactory(SpeechVoiceFactory f) { factory() = std::move(f); }

RecordingSpeechVoice::RecordingSpeechVoice(int voiceCount, QObject* parent) : SpeechVoice(parent)
{
    for (int i = 1; i <= std::clamp(voiceCount, 0, 5); ++i)
        m_voices.append({QStringLiteral("voice-%1").arg(i), QStringLiteral("Voice %1").arg(i)});
}

RecordingSpeechVoice::RecordingSpeechVoice(const QList<VoiceToken>& voices, const QString& defaultId, QObject* parent)
    : SpeechVoice(parent), m_voices(voices), m_defaultId(defaultId)
{
}

RecordingSpeechVoice::~RecordingSpeechVoice() = default;

void RecordingSpeechVoice::speak(const QString& text, int flags)
{
    if (voice().id.isEmpty())
        return;
    m_spoken.append({voice().id, text, flags, rate(), volume()});
}

} // namespace kv
