/*
 * Builds the strip where barcodes are scanned, with an optional quantity and spoken feedback.
 * Enter in the barcode field emits scanned(); the handler can then fetch the code with takeBarcode
 * and the count with scanQuantity, and answer with speakCorrect or speakError. The voice picked in
 * the list applies to both messages, while each has its own check box.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "kv/framework/document/ScanVoice.h"
#include "kv/rtl/Guard.h"
#include "kv/speech/SpeechVoice.h"

#include "BoxUpScanPanel_p.h"

namespace {

constexpr int kBarcodeWidth = 160; // a full barcode
constexpr int kVoiceChars = 12;

} // namespace

// The object names of the barcode field and the quantity box come from the caller, so windows
// using this panel can give them different names.
TBoxUpScanPanel::TBoxUpScanPanel(QWidget* parent, const char* barcodeName, const char* quantityName,
                                 const kv::ScanVoice::Texts& voiceTexts)
    : QWidget(parent), m_voiceTexts(voiceTexts)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("条码"), this));
    edttm = new QLineEdit(this);
    edttm->setObjectName(QString::fromLatin1(barcodeName));
    edttm->setMinimumWidth(kBarcodeWidth);
    layout->addWidget(edttm, 1);
    chksl = new QCheckBox(QStringLiteral("数量"), this);
    chksl->setObjectName(QString::fromLatin1(quantityName));
    layout->addWidget(chksl);
    edtsl = new QSpinBox(this);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    edtsl->setRange(0, 99999);
    edtsl->setValue(1);
    layout->addWidget(edtsl);
    layout->addWidget(new QLabel(QStringLiteral("语音选择"), this));
    cbVoices = new QComboBox(this);
    cbVoices->setObjectName(QStringLiteral("cbVoices"));
    // A long voice name does not take the barcode's room.
    cbVoices->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Under this size policy the width follows this character count and not the longest voice
    // name.
    cbVoices->setMinimumContentsLength(kVoiceChars);
    layout->addWidget(cbVoices);
    CheckBox1 = new QCheckBox(QStringLiteral("正确语音"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    layout->addWidget(CheckBox1);
    CheckBox2 = new QCheckBox(QStringLiteral("错误语音"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setChecked(true);
    layout->addWidget(CheckBox2);

    // release() gives up the smart pointer's ownership, and the Qt parent set next takes over
    // deleting the voice with the panel.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    try {
        const QList<kv::VoiceToken> voices = SpVoice->voices();
        for (const kv::VoiceToken& voice : voices)
            cbVoices->addItem(voice.description, voice.id);
        // A negative index means no voice was picked, and the speech object is then left as it is.
        const int chosen = kv::ScanVoice::chosenIndex(voices, SpVoice->defaultVoiceId());
        if (chosen >= 0) {
            cbVoices->setCurrentIndex(chosen);
            // Called directly because the combo box's signal is not connected yet.
            cbVoicesChange();
        }
    } catch (...) {
        // a voice that cannot be chosen leaves the default one
    }
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { emit scanned(); });
    // Connected last, so that filling the list, which moves the current index from -1 to 0, does
    // not switch the voice.
    kv::connect(cbVoices, &QComboBox::currentIndexChanged, this, &TBoxUpScanPanel::cbVoicesChange);
}

// Gives 1 unless the quantity box is ticked: with 12 entered the result is 12 when ticked and 1
// when not. The text is tested as well because a spin box whose text was deleted can still report
// its last value; a blank field therefore counts as 1. A typed 0 is returned as 0.
int TBoxUpScanPanel::scanQuantity() const
{
    if (chksl->isChecked() && !edtsl->text().trimmed().isEmpty())
        return edtsl->value();
    return 1;
}

// Reads and empties the field in one step, so the next scan does not append to the old code. A
// second call before another scan returns an empty string, and the text is passed on untrimmed.
QString TBoxUpScanPanel::takeBarcode()
{
    const QString code = edttm->text();
    edttm->clear();
    return code;
}

void TBoxUpScanPanel::speakCorrect() { kv::ScanVoice::speak(*SpVoice, m_voiceTexts.correct, *CheckBox1); }

void TBoxUpScanPanel::speakError() { kv::ScanVoice::speak(*SpVoice, m_voiceTexts.error, *CheckBox2); }

void TBoxUpScanPanel::cbVoicesChange() { kv::ScanVoice::useChosen(*SpVoice, *cbVoices); }
