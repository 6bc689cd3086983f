/*
 * Checks that a newly built engine holds no objects.
 */
#include <gtest/gtest.h>

#include "platform/Engine.hpp"

TEST(Smoke, EngineStarts) {
    platform::Engine e;
    EXPECT_EQ(e.objectCount(), 0);
}
