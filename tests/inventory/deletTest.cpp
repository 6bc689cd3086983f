// The option panel opens only for an object with something below it.
#include <gtest/gtest.h>

#include "inventory/delet.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/testing/Stage.hpp"

namespace {

// Checks that a panel is hidden once its item begins and that clicking the item shows it only if
// the item has children. The scene is built with the requested number of children, and the item's
// button calls option1 on the item itself.
std::string scene(int children) {
    std::string kids;
    for (int i = 0; i < children; ++i)
        kids += std::string(i ? ", " : "") + R"({"name": "Part)" + std::to_string(i) + "\"}";
    return R"({"objects": [
      {"name": "Options", "components": {}},
      {"name": "Item", "components": {"delet": {"inventoryOption1": "/Options"},
                                      "Button": {"onClick": [{"object": "/Item", "behaviour": "delet", "operation": "option1"}]}},
       "children": [)" +
           kids + R"(]}
    ]})";
}

}  // namespace

TEST(delet, BeginHidesThePanelAndOption1ShowsItOnlyWithChildren) {
    struct Case {
        int children;
        bool shown;
    };
    for (const Case c : {Case{3, true}, Case{1, true}, Case{0, false}}) {
        platform::Stage s(scene(c.children));
        s.step();
        EXPECT_FALSE(s.object("/Options").activeSelf()) << c.children;
        // Two clicks tell showing from toggling: a toggle would hide the panel again on the
        // second.
        for (int click = 0; click < 2; ++click) {
            s.get<platform::Button>("/Item").click();
            s.step();
        }
        EXPECT_EQ(s.object("/Options").activeSelf(), c.shown) << c.children;
    }
}
