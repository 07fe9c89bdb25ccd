#include <gtest/gtest.h>

TEST(StorageChoosers, Placeholder) {}
