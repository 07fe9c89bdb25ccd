/*
 * Checks the voice index, counted from 0: four or more installed give 3, fewer give 0, none gives
 * -1.
 */
#include <gtest/gtest.h>

#include "kv/framework/ScanVoiceUnit.h"

TEST(ScanVoice, TheFourthVoiceOrTheFirstOrNone)
{
    const struct {
        int installed;
        int chosen;
    } cases[] = {{0, -1}, {1, 0}, {3, 0}, {4, 3}, {5, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ScanVoiceIndex(c.installed), c.chosen) << c.installed;
}
