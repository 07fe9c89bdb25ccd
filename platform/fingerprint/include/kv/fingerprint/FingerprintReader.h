#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

class QPainter;

namespace kv {

// A fingerprint reader as the enrolment dialog uses it: the engine is initialised (0: ready), an
// enrolment begun or cancelled; while enrolling, every touch raises imageReceived and the last image
// can be drawn; a finished enrolment raises enrolled with the reader's template, which templateAsText
// turns into the text that is stored. Main thread only.
class FingerprintReader : public QObject {
    Q_OBJECT
public:
    explicit FingerprintReader(QObject* parent = nullptr);
    ~FingerprintReader() override;

    virtual int initEngine() = 0;
    virtual void beginEnroll() = 0;
    virtual void cancelEnroll() = 0;
    virtual void drawImage(QPainter& painter, int left, int top, int width, int height) = 0;
    virtual QString templateAsText(const QByteArray& enrolledTemplate) = 0;

    // What initEngine answers when no reader is attached.
    static constexpr int NoReader = -1;

signals:
    void imageReceived(bool valid);
    void enrolled(int result, const QByteArray& enrolledTemplate);
};

// The reader of this machine: the one the factory makes (setFingerprintReaderFactory), else one
// that reports no reader (initEngine answers NoReader, nothing else happens).
std::unique_ptr<FingerprintReader> createFingerprintReader(QObject* parent = nullptr);

// The text to show when initEngine did not answer 0.
QString noFingerprintReaderText();

// Test seam and driver hook: the factory createFingerprintReader uses (empty: no reader).
using FingerprintReaderFactory = std::function<std::unique_ptr<FingerprintReader>(QObject* parent)>;
void setFingerprintReaderFactory(FingerprintReaderFactory factory);

// A reader without hardware for tests: touch() delivers an image while enrolling, finishEnroll()
// completes the enrolment with a template. Nothing happens while not enrolling.
class SimulatedFingerprintReader : public FingerprintReader {
    Q_OBJECT
public:
    explicit SimulatedFingerprintReader(QObject* parent = nullptr);
    ~SimulatedFingerprintReader() override;

    int initEngine() override;
    void beginEnroll() override;
    void cancelEnroll() override;
    void drawImage(QPainter& painter, int left, int top, int width, int height) override;
    QString templateAsText(const QByteArray& enrolledTemplate) override;

    void setInitResult(int result) { m_initResult = result; }
    bool enrolling() const { return m_enrolling; }
    int touchCount() const { return m_touches; }
    // Both answer whether the reader took the touch (it was enrolling).
    bool touch(const QImage& image);
    bool finishEnroll(const QByteArray& enrolledTemplate);

private:
    int m_initResult = 0;
    bool m_enrolling = false;
    int m_touches = 0;
    QImage m_image;
};

} // namespace kv
