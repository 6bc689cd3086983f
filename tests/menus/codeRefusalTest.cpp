// A gift code that grants nothing says why beside the redeem button of the game's own hub.
#include <gtest/gtest.h>

#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "menus/codeRefusal.hpp"
#include "platform/widgets/InputField.hpp"

TEST(codeRefusal, AWrongCodeIsUnknownAndAUsedOneIsAlreadyUsed) {
    HubPlay g(Player::newcomer);
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Extras/GiftCode");
    const std::string redeem = "/Canvas/Extras/Gift/Entry/Redeem";
    auto& field = g.stage.get<platform::InputField>("/Canvas/Extras/Gift/Entry/Code");
    // Looks the behaviour up at every call, so the text is the one shown at that moment.
    auto said = [&] { return g.stage.get<arcwood::codeRefusal>(redeem).shown(); };
    // Differs from the real code in letter case alone, which is enough to be refused.
    field.setText("forestfriend");
    g.click(redeem);
    EXPECT_EQ(said(), "Unknown code");
    field.setText("FORESTFRIEND");
    g.click(redeem);
    EXPECT_EQ(g.stage.get<arcwood::heroStats>("/Stats").money, 800);
    EXPECT_EQ(said(), "") << "a grant takes the earlier message away";
    g.stage.step(130);
    // The field still holds the accepted code, so this tap tries it a second time. The money
    // staying at 800 shows that the refusal grants nothing.
    g.click(redeem);
    EXPECT_EQ(said(), "Already used");
    EXPECT_EQ(g.stage.get<arcwood::heroStats>("/Stats").money, 800);
    // At 60 frames a second, 121 frames is one more than two seconds.
    g.stage.step(121);
    EXPECT_EQ(said(), "") << "gone after two seconds";
}
