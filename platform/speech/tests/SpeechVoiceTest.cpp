/*
 * Checks the speech voices from both sides: the recording voice, which needs no sound, and the
 * real speech engine. The recording tests set a voice, rate and volume, speak, and compare the
 * entries kept by spoken(). The engine tests check the rate conversion by itself and then go
 * through createSpeechVoice, so they depend on an empty factory and on voices installed on the
 * machine.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSet>

#include "kv/speech/SpeechVoice.h"

#include "EspeakVoice_p.h"

namespace {

using kv::RecordingSpeechVoice;
using kv::SpeechVoice;
using kv::VoiceToken;

class SpeechVoiceTest : public ::testing::Test {
protected:
    // The factory is shared by the whole process and may capture a test's local variables by
    // reference, so it is emptied even after a failed test.
    void TearDown() override { kv::setSpeechVoiceFactory({}); }
};

TEST_F(SpeechVoiceTest, RecordingVoiceHasItsVoicesAndSpeaksOnlyWithOne)
{
    for (int count = 0; count <= 5; ++count) {
        SCOPED_TRACE(count);
        RecordingSpeechVoice voice(count);
        const auto voices = voice.voices();
        ASSERT_EQ(voices.size(), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(voices[i].id, QStringLiteral("voice-%1").arg(i + 1));
            EXPECT_EQ(voices[i].description, QStringLiteral("Voice %1").arg(i + 1));
        }
        EXPECT_TRUE(voice.voice().id.isEmpty());
        voice.speak(QStringLiteral("错误"), SpeechVoice::SpeakAsync);
        EXPECT_TRUE(voice.spoken().isEmpty()); // no speaking voice yet
        // One past the largest possible count, so this id is unknown in each round.
        voice.setVoice({QStringLiteral("voice-6"), QStringLiteral("Voice 6")});
        EXPECT_TRUE(voice.voice().id.isEmpty()); // not installed
        // Without voices there is no last one to choose below.
        if (count == 0)
            continue;
        voice.setVoice(voices.last());
        voice.speak(QStringLiteral("正确"), SpeechVoice::SpeakAsync);
        ASSERT_EQ(voice.spoken().size(), 1);
        EXPECT_EQ(voice.spoken()[0].voiceId, voices.last().id);
    }
}

TEST_F(SpeechVoiceTest, EachSpeakKeepsTheVoiceRateVolumeAndFlagsOfItsTime)
{
    RecordingSpeechVoice voice(4);
    // The first four members go in, the last two are what must be recorded after clamping: rate 12
    // becomes 10, volume -5 becomes 0.
    struct Case {
        int voiceIndex;
        int rate;
        int volume;
        int flags;
        int recordedRate;
        int recordedVolume;
    };
    const Case cases[] = {
        {3, 7, 100, SpeechVoice::SpeakAsync, 7, 100},
        {0, -3, 40, 0, -3, 40},
        {1, 12, 150, SpeechVoice::SpeakAsync, 10, 100},
        {2, -11, -5, SpeechVoice::SpeakAsync, -10, 0},
    };
    for (const Case& c : cases) {
        voice.setVoice(voice.voices()[c.voiceIndex]);
        voice.setRate(c.rate);
        voice.setVolume(c.volume);
        voice.speak(QStringLiteral("text %1").arg(c.voiceIndex), c.flags);
    }
    // Stops here on a wrong count, as the loop indexes both lists together.
    ASSERT_EQ(voice.spoken().size(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        const auto& s = voice.spoken()[i];
        EXPECT_EQ(s.voiceId, QStringLiteral("voice-%1").arg(cases[i].voiceIndex + 1));
        EXPECT_EQ(s.text, QStringLiteral("text %1").arg(cases[i].voiceIndex));
        EXPECT_EQ(s.flags, cases[i].flags);
        EXPECT_EQ(s.rate, cases[i].recordedRate);
        EXPECT_EQ(s.volume, cases[i].recordedVolume);
    }
    voice.setEventInterests(SpeechVoice::AllEvents);
    EXPECT_EQ(voice.eventInterests(), 33790);
    voice.setVoice({});
    voice.speak(QStringLiteral("after"), SpeechVoice::SpeakAsync);
    EXPECT_EQ(voice.spoken().size(), int(std::size(cases))); // the empty token silences it
}

TEST_F(SpeechVoiceTest, TheFactoryMakesTheMachinesVoice)
{
    RecordingSpeechVoice* made = nullptr;
    kv::setSpeechVoiceFactory([&](QObject* parent) {
        auto voice = std::make_unique<RecordingSpeechVoice>(2, parent);
        made = voice.get();
        return voice;
    });
    // Declared before the voice so that it is destroyed after it. The unique_ptr then deletes the
    // voice, which leaves its parent's child list; the other way round the voice would be deleted
    // twice.
    QObject parent;
    auto voice = kv::createSpeechVoice(&parent);
    EXPECT_EQ(voice.get(), made);
    EXPECT_EQ(voice->parent(), &parent);
    EXPECT_EQ(voice->voices().size(), 2);
}

TEST_F(SpeechVoiceTest, RatesSpanTheEnginesSpeeds)
{
    // Each half of the scale has its own slope and integer division cuts towards zero. Rate -5
    // gives 175 - 5 * 95 / 10 = 175 - 47 = 128, rate 7 gives 175 + 7 * 275 / 10 = 175 + 192 = 367.
    // Rates outside -10..10 end at the limits.
    const std::pair<int, int> cases[] = {{-20, 80}, {-10, 80}, {-5, 128}, {0, 175}, {7, 367}, {10, 450}, {30, 450}};
    for (const auto& [rate, wpm] : cases)
        EXPECT_EQ(kv::EspeakVoice::wordsPerMinute(rate), wpm) << rate;
}

// The real engine: its installed voices, a token that becomes the speaking voice, and speaking that
// returns at once (silent at volume 0; without an audio output the engine speaks into nothing).
TEST_F(SpeechVoiceTest, TheEngineListsItsVoicesAndSpeaksWithoutWaiting)
{
    auto voice = kv::createSpeechVoice();
    const auto voices = voice->voices();
    ASSERT_FALSE(voices.isEmpty()) << "the speech engine lists no voice";
    QSet<QString> ids;
    for (const VoiceToken& token : voices) {
        EXPECT_FALSE(token.id.isEmpty());
        EXPECT_FALSE(token.description.isEmpty()) << token.id.toStdString();
        ids.insert(token.id);
    }
    // The set drops duplicates, so equal sizes mean unique ids; setVoice finds a voice by its id
    // alone.
    EXPECT_EQ(ids.size(), voices.size());

    voice->setVolume(0);
    voice->speak(QStringLiteral("no voice yet"), SpeechVoice::SpeakAsync); // does nothing

    // The fourth voice, or the last one when fewer are installed: with two voices the index is 1.
    const VoiceToken chosen = voices[std::min<qsizetype>(3, voices.size() - 1)];
    voice->setVoice(chosen);
    EXPECT_EQ(voice->voice().id, chosen.id);
    EXPECT_EQ(voice->voice().description, chosen.description);
    voice->setRate(7);

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i)
        voice->speak(QStringLiteral("one two three four five six seven eight nine ten"), SpeechVoice::SpeakAsync);
    // Only the queueing is timed. Five utterances stay well below the queue's limit of 32, above
    // which further ones are dropped.
    EXPECT_LT(timer.elapsed(), 100) << "five asynchronous speaks blocked the caller";

    voice->speak(QStringLiteral("one"), 0); // waits until the queue has been spoken
    auto second = kv::createSpeechVoice();  // shares the running engine
    EXPECT_EQ(second->voices().size(), voices.size());
    // Destroying one voice object leaves the shared engine running, so the first can go on
    // speaking.
    second.reset();
    voice->speak(QStringLiteral("still speaking"), SpeechVoice::SpeakAsync);
    // The queue holds its own UTF-8 copies of the voice id and text, so a pending utterance does
    // not need the voice object.
    voice.reset(); // with speech queued
}

} // namespace
