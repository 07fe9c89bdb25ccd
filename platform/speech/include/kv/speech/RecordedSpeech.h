#pragma once

#include <QPointer>
#include <QStringList>

namespace kv {

class RecordingSpeechVoice;

// Test seam: while it lives, createSpeechVoice makes recording voices with voiceCount installed voices
// (RecordingSpeechVoice); afterwards the machine's engine again.
class RecordedSpeech {
public:
    explicit RecordedSpeech(int voiceCount = 5);
    ~RecordedSpeech();
    RecordedSpeech(const RecordedSpeech&) = delete;
    RecordedSpeech& operator=(const RecordedSpeech&) = delete;

    RecordingSpeechVoice* last() const; // the voice made last; nullptr before the first or once it is gone
    QStringList texts() const;          // what the last voice spoke, in order

private:
    QPointer<RecordingSpeechVoice> m_last;
};

} // namespace kv
