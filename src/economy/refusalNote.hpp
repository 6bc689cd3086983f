#pragma once
#include <cstdint>
#include <string>

#include "hero/heroStats.hpp"
#include "inventory/Inventory1.hpp"
#include "menus/nearNote.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Beside a purchase button's Button: tells a player who cannot hear the refusal sound why nothing
/// was bought. After the click's actions it compares the record with the record as the last frame
/// left it; when the click changed nothing, a message shows under the button for a while:
/// "No space" when the bag (`bag`) has no free slot or the record's `held` count has reached
/// `heldLimit`, otherwise "Not enough coins".
class refusalNote : public platform::Behaviour {
    ARCWOOD_COMPONENT(refusalNote);

    platform::Ref<heroStats> hs;
    /// The message's label, spawned under the button; its offsets count from the button.
    platform::Template note;
    float seconds = 1.5f;
    /// When set, a refusal with every bag slot taken is for lack of space.
    platform::Ref<Inventory1> bag;
    /// When set, the record's field counting what is held (a potion count).
    std::string held;
    std::int32_t heldLimit = 3;

    void begin() override;
    void tick() override;
    void lateTick() override;
    /// The message shown now, or empty.
    std::string shown() const { return note_.shown(); }

private:
    /// Shows why the click changed nothing; nothing after a purchase that went through.
    void explain();
    bool noSpace() const;
    platform::Json before_;
    nearNote note_;
};

}  // namespace arcwood
