// A widget group moves its whole subtree's widgets once, when it begins; groups inside groups add up.
#include <gtest/gtest.h>

#include "platform/widgets/Button.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"

// The outer group's offset also applies to the Image on its own object: (1, 2) plus (100, -50)
// gives (101, -48). Inner's Image gets both groups' offsets, (110, -50).
TEST(WidgetGroup, MovesEveryWidgetBelowItOnceAndNestedGroupsAddUp) {
    platform::Stage s(R"({"objects": [
      {"name": "Card", "components": {"WidgetGroup": {"offset": [100, -50]}, "Image": {"offset": [1, 2]}},
       "children": [
         {"name": "Label", "components": {"TextLabel": {"offset": [0, 10]}}},
         {"name": "Hidden", "active": false, "components": {"Button": {"offset": [5, 5]}}},
         {"name": "Inner", "components": {"WidgetGroup": {"offset": [10, 0]}, "Image": {}}}]}
    ]})");
    // Several steps show that the move is not repeated; moving on each of the three would put
    // Card's Image at (301, -148).
    s.step(3);
    EXPECT_EQ(s.get<platform::Image>("/Card").offset, platform::Vec2(101, -48));
    EXPECT_EQ(s.get<platform::TextLabel>("/Card/Label").offset, platform::Vec2(100, -40));
    // An inactive child is moved too, so it is in place if shown later.
    EXPECT_EQ(s.get<platform::Button>("/Card/Hidden").offset, platform::Vec2(105, -45));
    EXPECT_EQ(s.get<platform::Image>("/Card/Inner").offset, platform::Vec2(110, -50));
}
