#include "kv/framework/document/ScanVoice.h"

#include <QCheckBox>
#include <QComboBox>

#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/speech/SpeechVoice.h"

namespace kv {

static_assert(ScanVoice::AllEvents == SpeechVoice::AllEvents);

ScanVoice::Texts ScanVoice::readTexts()
{
    const IniFile config(programFile(u"Config\\VoiceConfig.ini"));
    return {config.readString(QStringLiteral("Config"), QStringLiteral("error"), QStringLiteral("错误")),
            config.readString(QStringLiteral("Config"), QStringLiteral("Correct"), QStringLiteral("正确"))};
}

int ScanVoice::chosenIndex(int installedVoices, FewerVoices fewer)
{
    if (installedVoices <= 0)
        return -1;
    if (installedVoices > 3)
        return 3;
    return fewer == FewerVoices::First ? 0 : -1;
}

int ScanVoice::chosenIndex(const QList<VoiceToken>& voices, const QString& defaultId, FewerVoices fewer)
{
    // The language of an engine's voice id such as "sit/cmn".
    const auto language = [](const VoiceToken& v) { return v.id.section(u'/', -1).toLower(); };
    for (const bool mandarin : {true, false})
        for (qsizetype i = 0; i < voices.size(); ++i)
            if (mandarin ? language(voices[i]) == u"cmn" : language(voices[i]).startsWith(u"zh"))
                return int(i);
    if (!defaultId.isEmpty())
        for (qsizetype i = 0; i < voices.size(); ++i)
            if (voices[i].id == defaultId)
                return int(i);
    return chosenIndex(int(voices.size()), fewer);
}

void ScanVoice::listVoices(SpeechVoice& voice, QComboBox& box, FewerVoices fewer)
{
    voice.setEventInterests(AllEvents);
    const QList<VoiceToken> voices = voice.voices();
    for (const VoiceToken& token : voices)
        box.addItem(token.description, token.id);
    const int chosen = chosenIndex(voices, voice.defaultVoiceId(), fewer);
    if (chosen < 0) {
        box.setCurrentIndex(-1);
        return;
    }
    box.setCurrentIndex(chosen);
    useChosen(voice, box);
}

void ScanVoice::useChosen(SpeechVoice& voice, const QComboBox& box)
{
    const QString id = box.currentData().toString();
    for (const VoiceToken& token : voice.voices())
        if (token.id == id)
            voice.setVoice(token);
}

void ScanVoice::prepare(SpeechVoice& voice, const QComboBox& box)
{
    voice.setRate(7);
    voice.setVolume(100);
    voice.setEventInterests(AllEvents);
    useChosen(voice, box);
}

void ScanVoice::speak(SpeechVoice& voice, const QString& text, const QCheckBox& when)
{
    if (when.isChecked())
        voice.speak(text, SpeechVoice::SpeakAsync);
}

} // namespace kv
