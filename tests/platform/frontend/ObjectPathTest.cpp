// Paths name the objects a recording clicks: siblings with one name are told apart by place.
#include <gtest/gtest.h>

#include "platform/testing/Stage.hpp"
#include "platform/frontend/ObjectPath.hpp"

using platform::frontend::findByPath;
using platform::frontend::pathOf;

TEST(ObjectPath, SameNamedSiblingsRoundTripAndOddPlacesFindNothing) {
    platform::Stage s(R"({"objects": [{"name": "Canvas", "children": [
        {"name": "B"}, {"name": "Other"}, {"name": "B", "children": [{"name": "Inner"}]}]}]})");
    // The index in a path counts only siblings with the same name, from zero. The third child is
    // therefore B[1], since Other between the two is not counted.
    const platform::Object& second = s.object("/Canvas").child(2);
    const platform::Object& inner = second.child(0);
    EXPECT_EQ(pathOf(second), "/Canvas/B[1]");
    EXPECT_EQ(pathOf(inner), "/Canvas/B[1]/Inner");
    EXPECT_EQ(findByPath(s.engine, "/Canvas/B[1]/Inner"), &inner);
    EXPECT_EQ(findByPath(s.engine, "/Canvas/B"), &s.object("/Canvas").child(0));
    // B[2] is one past the last B, and the long number does not fit in 32 bits. Each malformed
    // path must give null, not a near match.
    for (const char* odd : {"/Canvas/B[2]", "/Canvas/B[99999999999]", "/Canvas/B[-1]", "Canvas/B", "", "/Canvas/B[]"})
        EXPECT_EQ(findByPath(s.engine, odd), nullptr) << odd;
}
