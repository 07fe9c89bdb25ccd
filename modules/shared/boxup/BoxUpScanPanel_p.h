#pragma once

#include <QString>
#include <QWidget>

#include "kv/boxup/BoxUpOpen.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kv {
class SpeechVoice;
}

// The barcode tab of the box-up and acceptance forms: the barcode box, "数量" with its spin, the
// voices and the two voice switches; it speaks the texts it is given.
class TBoxUpScanPanel : public QWidget {
    Q_OBJECT
public:
    TBoxUpScanPanel(QWidget* parent, const char* barcodeName, const char* quantityName,
                    const kv::ScanVoice::Texts& voiceTexts);

    QLineEdit* edttm = nullptr;
    QCheckBox* chksl = nullptr;
    QSpinBox* edtsl = nullptr;
    QComboBox* cbVoices = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 正确语音
    QCheckBox* CheckBox2 = nullptr; // 错误语音
    kv::SpeechVoice* SpVoice = nullptr;

    // The quantity of one scan: the spin's value when "数量" is ticked and it is not empty, else 1.
    int scanQuantity() const;
    // Takes the barcode box's text and clears the box.
    QString takeBarcode();
    void speakCorrect();
    void speakError();
    void cbVoicesChange();

signals:
    void scanned(); // Enter in the barcode box

private:
    kv::ScanVoice::Texts m_voiceTexts;
};
