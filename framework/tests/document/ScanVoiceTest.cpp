#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "kv/framework/document/ScanVoice.h"
#include "kv/speech/SpeechVoice.h"

TEST(ScanVoice, TheFourthVoiceOrTheFirstOrNoneIsListedAndSpeaks)
{
    const struct {
        int installed;
        int chosen;
    } cases[] = {{0, -1}, {1, 0}, {3, 0}, {4, 3}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        EXPECT_EQ(kv::ScanVoice::chosenIndex(c.installed), c.chosen);
        kv::RecordingSpeechVoice voice(c.installed);
        QComboBox box;
        kv::ScanVoice::listVoices(voice, box);
        EXPECT_EQ(box.count(), c.installed);
        EXPECT_EQ(box.currentIndex(), c.chosen);
        EXPECT_EQ(voice.eventInterests(), 33790);
        EXPECT_EQ(voice.voice().id, c.chosen < 0 ? QString() : QStringLiteral("voice-%1").arg(c.chosen + 1));
    }
}

// Left to the default voice with fewer than four: none chosen, none set.
TEST(ScanVoice, FewerThanFourVoicesCanLeaveTheDefaultVoice)
{
    const struct {
        int installed;
        int chosen;
    } cases[] = {{0, -1}, {1, -1}, {3, -1}, {4, 3}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        constexpr auto fewer = kv::ScanVoice::FewerVoices::Default;
        EXPECT_EQ(kv::ScanVoice::chosenIndex(c.installed, fewer), c.chosen);
        kv::RecordingSpeechVoice voice(c.installed);
        QComboBox box;
        kv::ScanVoice::listVoices(voice, box, fewer);
        EXPECT_EQ(box.count(), c.installed);
        EXPECT_EQ(box.currentIndex(), c.chosen);
        EXPECT_EQ(voice.voice().id, c.chosen < 0 ? QString() : QStringLiteral("voice-%1").arg(c.chosen + 1));
        kv::ScanVoice::prepare(voice, box);
        EXPECT_EQ(voice.voice().id, c.chosen < 0 ? QString() : QStringLiteral("voice-%1").arg(c.chosen + 1));
    }
}

TEST(ScanVoice, AScanSpeaksWithTheBoxVoiceOnlyWhenItsSwitchIsTicked)
{
    kv::RecordingSpeechVoice voice(4);
    QComboBox box;
    kv::ScanVoice::listVoices(voice, box);
    box.setCurrentIndex(1);
    voice.setRate(0);
    voice.setEventInterests(0);
    kv::ScanVoice::prepare(voice, box);
    EXPECT_EQ(voice.rate(), 7);
    EXPECT_EQ(voice.volume(), 100);
    EXPECT_EQ(voice.eventInterests(), kv::ScanVoice::AllEvents);
    QCheckBox when;
    kv::ScanVoice::speak(voice, QStringLiteral("错误"), when);
    when.setChecked(true);
    kv::ScanVoice::speak(voice, QStringLiteral("正确"), when);
    ASSERT_EQ(voice.spoken().size(), 1);
    EXPECT_EQ(voice.spoken().first().text, QStringLiteral("正确"));
    EXPECT_EQ(voice.spoken().first().voiceId, QStringLiteral("voice-2"));
    EXPECT_EQ(voice.spoken().first().flags, kv::SpeechVoice::SpeakAsync);
}
