/*
 * Collects one fingerprint from a reader, shows its image and keeps the template as text in
 * Template. Starting a capture initialises the engine, begins the enrolment and clears the old
 * result; the reader then reports images and the finished template through signals. Saving closes
 * with mrOk only when Template has content. The engine is not started by the constructor, so
 * InitEngine has to succeed before any enrolment.
 */
#include "FingerPrintGatheringUnit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/fingerprint/FingerprintReader.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

TFingerPrintGathering::TFingerPrintGathering(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("FingerPrintGathering"));
    setCaption(QStringLiteral("指纹采集界面"));
    auto* layout = new QVBoxLayout(this);
    RzGroupBox1 = new QGroupBox(QStringLiteral("指纹图像"), this);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* box = new QVBoxLayout(RzGroupBox1);
    img1 = new QLabel(RzGroupBox1);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setMinimumSize(200, 240);
    lblReader = new QLabel(RzGroupBox1);
    lblReader->setObjectName(QStringLiteral("lblReader"));
    lblReader->hide();
    box->addWidget(img1, 1);
    box->addWidget(lblReader);
    layout->addWidget(RzGroupBox1, 1);
    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("重新采集"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("停止采集"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("退出界面"));
    RzBitBtn4 = kv::createButton(this, "RzBitBtn4", QStringLiteral("保存指纹"));
    for (QPushButton* b : {RzBitBtn1, RzBitBtn2, RzBitBtn3, RzBitBtn4})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    m_reader = kv::createFingerprintReader(this);
    // m_reader holds the reader and ZKFPEngX1 is just a plain pointer to it, so it must not be
    // deleted or used after m_reader lets go.
    ZKFPEngX1 = m_reader.get();
    ZKFPEngX1->setObjectName(QStringLiteral("ZKFPEngX1"));
    connect(ZKFPEngX1, &kv::FingerprintReader::imageReceived, this,
            [this](bool valid) { kv::guard([&] { ZKFPEngX1ImageReceived(valid); }); });
    connect(ZKFPEngX1, &kv::FingerprintReader::enrolled, this,
            [this](int result, const QByteArray& t) { kv::guard([&] { ZKFPEngX1Enroll(result, t); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn3Click(); }); });
    connect(RzBitBtn4, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn4Click(); }); });
}

TFingerPrintGathering::~TFingerPrintGathering() = default;

// Zero means the engine is ready. For any other result the label explains that no reader is
// available, and the code is returned so that the caller can stop.
int TFingerPrintGathering::InitEngine()
{
    const int result = ZKFPEngX1->initEngine();
    lblReader->setText(result == 0 ? QString() : kv::noFingerprintReaderText());
    lblReader->setVisible(result != 0);
    return result;
}

void TFingerPrintGathering::clearPicture() { img1->setPixmap(QPixmap()); }

void TFingerPrintGathering::ZKFPEngX1ImageReceived(bool /*valid*/)
{
    // The picture takes the present size of the label and is filled with white, since a new pixmap
    // has undefined content.
    QPixmap picture(img1->size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    ZKFPEngX1->drawImage(painter, 0, 0, picture.width(), picture.height());
    // Painting has to end before the pixmap is handed to the label, because a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    img1->setPixmap(picture);
}

void TFingerPrintGathering::ZKFPEngX1Enroll(int /*result*/, const QByteArray& enrolledTemplate)
{
    // The template is judged by its text and not by the result code. An empty text leaves Template
    // unchanged and the enrolment running.
    const QString text = ZKFPEngX1->templateAsText(enrolledTemplate);
    if (text.isEmpty())
        return;
    Template = text;
    kv::messageDlg(QStringLiteral("指纹信息采集成功"), kv::MessageKind::Information);
    // One template is enough, so the enrolment ends here and a further touch does not start
    // replacing it.
    ZKFPEngX1->cancelEnroll();
}

void TFingerPrintGathering::RzBitBtn1Click()
{
    if (kv::messageDlg(QStringLiteral("确认重新指纹信息采集？"), kv::MessageKind::Information,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    // If the engine fails to start, the earlier picture and template are kept.
    if (InitEngine() != 0)
        return;
    ZKFPEngX1->beginEnroll();
    clearPicture();
    // The old template is dropped once a new capture has begun, so saving is refused until the new
    // one arrives.
    Template.clear();
}

void TFingerPrintGathering::RzBitBtn2Click()
{
    if (kv::messageDlg(QStringLiteral("确认停止指纹信息采集？"), kv::MessageKind::Information,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    ZKFPEngX1->cancelEnroll();
    clearPicture();
    // Stopping also discards a template that was already captured, so there is nothing left to
    // save.
    Template.clear();
}

// Only the modal result tells the caller to ignore the capture; Template itself is not cleared
// here.
void TFingerPrintGathering::RzBitBtn3Click() { setModalResult(kv::mrCancel); }

void TFingerPrintGathering::RzBitBtn4Click()
{
    // A blank template keeps the form open with a message, so mrOk guarantees the caller a
    // non-blank text.
    if (!Template.trimmed().isEmpty()) {
        setModalResult(kv::mrOk);
        return;
    }
    kv::messageDlg(QStringLiteral("还未采集到指纹信息"), kv::MessageKind::Information);
}
