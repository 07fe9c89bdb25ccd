/*
 * Picks the reader an enrolment runs on and supplies two that need no device: one that never gets
 * ready and one driven by plain calls. A replaceable process-wide factory is asked first, and the
 * reader that never gets ready covers both an unset factory and one that returns null. The
 * simulated reader hangs on one enrolling flag, which beginEnroll sets only if the init result is
 * 0, cancelEnroll clears, and touch and finishEnroll require.
 */
#include "kv/fingerprint/FingerprintReader.h"

#include <utility>

#include <QPainter>

namespace kv {

namespace {

FingerprintReaderFactory& factory()
{
    // Built on first use, so a factory can be set even while other files' statics are still being
    // initialised.
    static FingerprintReaderFactory f;
    return f;
}

// Stands in when no reader is attached: it never becomes ready.
class AbsentFingerprintReader : public FingerprintReader {
public:
    using FingerprintReader::FingerprintReader;
    int initEngine() override { return NoReader; }
    void beginEnroll() override {}
    void cancelEnroll() override {}
    void drawImage(QPainter&, int, int, int, int) override {}
    QString templateAsText(const QByteArray&) override { return {}; }
};

} // namespace

FingerprintReader::FingerprintReader(QObject* parent) : QObject(parent) {}
FingerprintReader::~FingerprintReader() = default;

std::unique_ptr<FingerprintReader> createFingerprintReader(QObject* parent)
{
    if (factory())
        if (auto reader = factory()(parent))
            return reader;
    return std::make_unique<AbsentFingerprintReader>(parent);
}

QString noFingerprintReaderText() { return QStringLiteral("未检测到指纹采集器，请连接指纹采集器后重新采集"); }

void setFingerprintReaderFactory(FingerprintReaderFactory f) { factory() = std::move(f); }

SimulatedFingerprintReader::SimulatedFingerprintReader(QObject* parent) : FingerprintReader(parent) {}
SimulatedFingerprintReader::~SimulatedFingerprintReader() = default;

int SimulatedFingerprintReader::initEngine() { return m_initResult; }

void SimulatedFingerprintReader::beginEnroll()
{
    if (m_initResult == 0)
        m_enrolling = true;
}

void SimulatedFingerprintReader::cancelEnroll() { m_enrolling = false; }

void SimulatedFingerprintReader::drawImage(QPainter& painter, int left, int top, int width, int height)
{
    if (!m_image.isNull())
        painter.drawImage(QRect(left, top, width, height), m_image);
}

// The template travels as base64 text, which fits the stored column.
QString SimulatedFingerprintReader::templateAsText(const QByteArray& enrolledTemplate)
{
    return QString::fromLatin1(enrolledTemplate.toBase64());
}

bool SimulatedFingerprintReader::touch(const QImage& image)
{
    if (!m_enrolling)
        return false;
    // Image and count are stored before the signal, so a directly connected slot can already draw
    // this touch. A null image counts as a touch too, but is announced as not valid.
    m_image = image;
    ++m_touches;
    emit imageReceived(!image.isNull());
    return true;
}

bool SimulatedFingerprintReader::finishEnroll(const QByteArray& enrolledTemplate)
{
    if (!m_enrolling)
        return false;
    // The enrolling flag stays set, so touches are still taken until cancelEnroll.
    emit enrolled(0, enrolledTemplate);
    return true;
}

} // namespace kv
