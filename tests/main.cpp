// The tests' program: the game's pictures and key names are given to the front end first, as the
// game's own program does.
#include <gtest/gtest.h>

#include "GameFrontEnd.hpp"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    arcwood::registerWithFrontEnd();
    return RUN_ALL_TESTS();
}
