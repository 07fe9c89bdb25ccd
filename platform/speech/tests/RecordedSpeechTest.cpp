#include <gtest/gtest.h>

#include <QObject>

#include "kv/speech/RecordedSpeech.h"
#include "kv/speech/SpeechVoice.h"

namespace {

// While it lives every voice made records; the last one's texts are read, also after it is gone.
TEST(RecordedSpeech, VoicesMadeWhileItLivesRecord)
{
    {
        kv::RecordedSpeech recorded(3);
        EXPECT_EQ(recorded.last(), nullptr);
        EXPECT_TRUE(recorded.texts().isEmpty());
        QObject parent;
        auto first = kv::createSpeechVoice(&parent);
        first->setVoice(first->voices().at(0));
        first->speak(QStringLiteral("一"), kv::SpeechVoice::SpeakAsync);
        auto second = kv::createSpeechVoice(&parent);
        EXPECT_EQ(recorded.last(), second.get());
        EXPECT_EQ(second->voices().size(), 3);
        second->setVoice(second->voices().at(2));
        second->speak(QStringLiteral("正确"), kv::SpeechVoice::SpeakAsync);
        second->speak(QStringLiteral("错误"), kv::SpeechVoice::SpeakAsync);
        EXPECT_EQ(recorded.texts(), (QStringList{QStringLiteral("正确"), QStringLiteral("错误")}));
        second.reset();
        EXPECT_EQ(recorded.last(), nullptr);
        EXPECT_TRUE(recorded.texts().isEmpty());
    }
    // Afterwards the machine's voice again: not a recording one.
    auto voice = kv::createSpeechVoice();
    EXPECT_EQ(qobject_cast<kv::RecordingSpeechVoice*>(voice.get()), nullptr);
}

} // namespace
