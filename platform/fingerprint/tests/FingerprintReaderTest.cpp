/*
 * Checks which reader createFingerprintReader hands out with and without a factory, and how the
 * simulated reader's enrolling flag gates its signals. Signal spies count what was raised, so a
 * refused call shows as an unchanged count.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kv/fingerprint/FingerprintReader.h"

namespace {

class FingerprintReaderTest : public ::testing::Test {
protected:
    // The factory is process-wide and one test's lambda captures a local by reference, so it must
    // not outlive the test.
    void TearDown() override { kv::setFingerprintReaderFactory({}); }
};

TEST_F(FingerprintReaderTest, WithoutReaderTheEngineNeverBecomesReady)
{
    auto reader = kv::createFingerprintReader();
    EXPECT_EQ(reader->initEngine(), kv::FingerprintReader::NoReader);
    QSignalSpy enrolled(reader.get(), &kv::FingerprintReader::enrolled);
    reader->beginEnroll();
    EXPECT_TRUE(enrolled.isEmpty());
    EXPECT_FALSE(kv::noFingerprintReaderText().isEmpty());
}

TEST_F(FingerprintReaderTest, FactoryReaderIsTheMachinesReader)
{
    kv::SimulatedFingerprintReader* made = nullptr;
    kv::setFingerprintReaderFactory([&](QObject* parent) {
        auto r = std::make_unique<kv::SimulatedFingerprintReader>(parent);
        made = r.get();
        return r;
    });
    auto reader = kv::createFingerprintReader();
    EXPECT_EQ(reader.get(), made);
    EXPECT_EQ(reader->initEngine(), 0);
}

TEST_F(FingerprintReaderTest, SimulatedReaderTakesTouchesOnlyWhileEnrolling)
{
    kv::SimulatedFingerprintReader reader;
    QSignalSpy images(&reader, &kv::FingerprintReader::imageReceived);
    QSignalSpy enrolled(&reader, &kv::FingerprintReader::enrolled);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);

    EXPECT_FALSE(reader.touch(image));
    reader.beginEnroll();
    EXPECT_TRUE(reader.touch(image));
    EXPECT_TRUE(reader.finishEnroll("T1"));
    ASSERT_EQ(enrolled.size(), 1);
    // Argument 0 of enrolled is the result and argument 1 the template. The bytes of T1, 0x54
    // 0x31, are VDE= in base64.
    EXPECT_EQ(reader.templateAsText(enrolled.at(0).at(1).toByteArray()), QStringLiteral("VDE="));
    // finishEnroll leaves the enrolment open, so it is this call that makes the next touch and
    // finish fail.
    reader.cancelEnroll();
    EXPECT_FALSE(reader.touch(image));
    EXPECT_FALSE(reader.finishEnroll("T2"));
    EXPECT_EQ(images.size(), 1);
    EXPECT_EQ(enrolled.size(), 1);

    reader.setInitResult(3);
    // Enrolling was cancelled above, so the flag could only be set again by this call.
    reader.beginEnroll();
    EXPECT_FALSE(reader.enrolling()); // a reader that is not ready does not enrol
}

} // namespace
