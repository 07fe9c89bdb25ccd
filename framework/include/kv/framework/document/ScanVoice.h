#pragma once

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;

namespace kv {

class SpeechVoice;
struct VoiceToken;

// The spoken feedback of a document form's barcode entry: the two texts of Config\VoiceConfig.ini
// ([Config] error, default "错误", and Correct, default "正确"), the installed voices listed in a box,
// the voice rule (the fourth voice; with fewer installed, the first; none without any), and the speech
// settings of a scan (rate 7, volume 100, every event). A form may leave fewer than four voices unchosen,
// so the default voice speaks.
class ScanVoice {
public:
    // Every speech event the forms listen to.
    static constexpr int AllEvents = 33790;

    struct Texts {
        QString error;
        QString correct;
    };
    static Texts readTexts();

    // With fewer than four voices: the first, or none (the default voice).
    enum class FewerVoices { First, Default };

    // The voice index the rule picks of this many installed voices; -1 without any.
    static int chosenIndex(int installedVoices, FewerVoices fewer = FewerVoices::First);
    // The voice a form speaks with: a Chinese one where installed (Mandarin "cmn" before another
    // "zh"), else the engine's default voice, else the rule by their number.
    static int chosenIndex(const QList<VoiceToken>& voices, const QString& defaultId,
                           FewerVoices fewer = FewerVoices::First);

    // Lists the voice's installed voices in the box and makes the rule's pick the speaking voice.
    static void listVoices(SpeechVoice& voice, QComboBox& box, FewerVoices fewer = FewerVoices::First);
    // Makes the box's current voice the speaking voice.
    static void useChosen(SpeechVoice& voice, const QComboBox& box);
    // The settings of a scan, then the box's voice.
    static void prepare(SpeechVoice& voice, const QComboBox& box);
    // Speaks the text without waiting when the switch is ticked.
    static void speak(SpeechVoice& voice, const QString& text, const QCheckBox& when);
};

} // namespace kv
