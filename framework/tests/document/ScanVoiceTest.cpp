/*
 * Checks how a scan's voice is chosen, listed in a combo box, prepared and spoken with, using a
 * recording voice in place of a real engine. listVoices fills the box and sets the engine to the
 * chosen voice; prepare later takes over what the box shows; speak depends on a check box. The
 * choice follows the number of voices unless their ids or the engine's default decide it.
 */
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
        // The index counts from 0: with five voices the fourth is 3, with three the first is 0,
        // and with none the answer is -1.
        EXPECT_EQ(kv::ScanVoice::chosenIndex(c.installed), c.chosen);
        kv::RecordingSpeechVoice voice(c.installed);
        QComboBox box;
        kv::ScanVoice::listVoices(voice, box);
        EXPECT_EQ(box.count(), c.installed);
        EXPECT_EQ(box.currentIndex(), c.chosen);
        EXPECT_EQ(voice.eventInterests(), 33790);
        // The ids of the recording voice count from 1, so index 3 is "voice-4".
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
        // With no entry chosen in the box, prepare must also leave the voice unset and not fall
        // back to the first one.
        kv::ScanVoice::prepare(voice, box);
        EXPECT_EQ(voice.voice().id, c.chosen < 0 ? QString() : QStringLiteral("voice-%1").arg(c.chosen + 1));
    }
}

// A Chinese voice is chosen where one is installed (Mandarin first), else the engine's default voice,
// whatever their number; without either the rule by number holds.
TEST(ScanVoice, AChineseVoiceElseTheEnginesDefault)
{
    const auto voice = [](const char* id) { return kv::VoiceToken{QString::fromLatin1(id), QString::fromLatin1(id)}; };
    // The exact Mandarin id stands after another Chinese voice and after a longer id that begins
    // the same way, so neither list order nor a match on the beginning is enough.
    const QList<kv::VoiceToken> many = {
        voice("roa/an"),  voice("zlw/cs"), voice("gmw/en"), voice("sit/yue"), voice("sit/cmn-Latn-pinyin"),
        voice("sit/cmn"), voice("zh")};
    const struct {
        const char* name;
        QList<kv::VoiceToken> installed;
        const char* engineDefault;
        const char* chosen;
    } cases[] = {
        {"Mandarin among many", many, "gmw/en", "sit/cmn"},
        {"another Chinese voice", {voice("roa/an"), voice("zh"), voice("gmw/en")}, "gmw/en", "zh"},
        {"no Chinese voice", {voice("roa/an"), voice("zlw/cs"), voice("gmw/en"), voice("gmw/de")}, "gmw/en", "gmw/en"},
        {"no Chinese voice, no default", {voice("roa/an"), voice("zlw/cs")}, "", "roa/an"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the engine's default voice. Four voices with none Chinese give
        // "gmw/en" and not the fourth; with an empty default, two voices fall back to the first.
        kv::RecordingSpeechVoice engine(c.installed, QString::fromLatin1(c.engineDefault));
        QComboBox box;
        kv::ScanVoice::listVoices(engine, box);
        EXPECT_EQ(box.currentData().toString(), QString::fromLatin1(c.chosen));
        EXPECT_EQ(engine.voice().id, QString::fromLatin1(c.chosen));
    }
}

TEST(ScanVoice, AScanSpeaksWithTheBoxVoiceOnlyWhenItsSwitchIsTicked)
{
    kv::RecordingSpeechVoice voice(4);
    QComboBox box;
    kv::ScanVoice::listVoices(voice, box);
    // Moves away from the fourth voice that listVoices chose, so that "voice-2" below can come
    // from nothing but the box.
    box.setCurrentIndex(1);
    // Clears what listVoices may have set, so the values checked next are known to come from
    // prepare.
    voice.setRate(0);
    voice.setEventInterests(0);
    kv::ScanVoice::prepare(voice, box);
    EXPECT_EQ(voice.rate(), 7);
    EXPECT_EQ(voice.volume(), 100);
    EXPECT_EQ(voice.eventInterests(), kv::ScanVoice::AllEvents);
    QCheckBox when;
    // The switch is not ticked yet, so this text must leave no trace; the single record below is
    // the second one.
    kv::ScanVoice::speak(voice, QStringLiteral("错误"), when);
    when.setChecked(true);
    kv::ScanVoice::speak(voice, QStringLiteral("正确"), when);
    ASSERT_EQ(voice.spoken().size(), 1);
    EXPECT_EQ(voice.spoken().first().text, QStringLiteral("正确"));
    EXPECT_EQ(voice.spoken().first().voiceId, QStringLiteral("voice-2"));
    EXPECT_EQ(voice.spoken().first().flags, kv::SpeechVoice::SpeakAsync);
}
