#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "kv/speech/SpeechVoice.h"

namespace kvtest {

// While it lives, the forms made speak through a recording voice of that many installed voices.
class RecordedVoices {
public:
    explicit RecordedVoices(int voices = 4)
    {
        kv::setSpeechVoiceFactory([this, voices](QObject* parent) {
            auto voice = std::make_unique<kv::RecordingSpeechVoice>(voices, parent);
            last = voice.get();
            return std::unique_ptr<kv::SpeechVoice>(std::move(voice));
        });
    }
    ~RecordedVoices() { kv::setSpeechVoiceFactory({}); }
    RecordedVoices(const RecordedVoices&) = delete;
    RecordedVoices& operator=(const RecordedVoices&) = delete;

    // What the last voice made said, each as "voice id:text", joined by ",".
    QString spoken() const
    {
        QStringList texts;
        for (const auto& t : last->spoken())
            texts << t.voiceId + QLatin1Char(':') + t.text;
        return texts.join(u',');
    }

    kv::RecordingSpeechVoice* last = nullptr;
};

} // namespace kvtest
