/*
 * Installs a speech voice factory for the object's lifetime and reads back what the newest
 * recording voice it made has spoken.
 */
#include "kv/speech/RecordedSpeech.h"

#include "kv/speech/SpeechVoice.h"

namespace kv {

RecordedSpeech::RecordedSpeech(int voiceCount)
{
    setSpeechVoiceFactory([this, voiceCount](QObject* parent) {
        auto voice = std::make_unique<RecordingSpeechVoice>(voiceCount, parent);
        m_last = voice.get();
        return std::unique_ptr<SpeechVoice>(std::move(voice));
    });
}

// The installed lambda captures this object, so it has to be gone before the object is.
RecordedSpeech::~RecordedSpeech() { setSpeechVoiceFactory({}); }

RecordingSpeechVoice* RecordedSpeech::last() const { return m_last.data(); }

QStringList RecordedSpeech::texts() const
{
    QStringList spoken;
    if (m_last)
        for (const RecordingSpeechVoice::Spoken& s : m_last->spoken())
            spoken << s.text;
    return spoken;
}

} // namespace kv
