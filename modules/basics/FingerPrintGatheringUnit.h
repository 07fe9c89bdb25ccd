#pragma once

#include <memory>

#include "kv/rtl/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kv {
class FingerprintReader;
}

// "指纹采集界面": takes one fingerprint from the reader and hands its template back as text. Its caller
// creates it, clears Template, initialises the reader (ZKFPEngX1->initEngine() == 0: begin an
// enrolment), shows it modally and reads Template after OK. Not registered: only the operators
// window opens it.
class TFingerPrintGathering : public kv::Form {
    Q_OBJECT
public:
    explicit TFingerPrintGathering(QWidget* owner = nullptr);
    ~TFingerPrintGathering() override;

    QString Template;

    QGroupBox* RzGroupBox1 = nullptr; // 指纹图像
    QLabel* img1 = nullptr;
    QLabel* lblReader = nullptr; // says so when no reader answers
    kv::FingerprintReader* ZKFPEngX1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 重新采集
    QPushButton* RzBitBtn2 = nullptr; // 停止采集
    QPushButton* RzBitBtn3 = nullptr; // 退出界面
    QPushButton* RzBitBtn4 = nullptr; // 保存指纹

    // Initialises the reader; 0: ready. Otherwise the dialog says that no reader answers.
    int InitEngine();

    void ZKFPEngX1ImageReceived(bool valid);
    void ZKFPEngX1Enroll(int result, const QByteArray& enrolledTemplate);
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();

private:
    void clearPicture();
    std::unique_ptr<kv::FingerprintReader> m_reader;
};
