#pragma once
#include <cstdint>
#include <string>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// One of the record's upgradable stats, named in content by its field: "health", "mana",
/// "speed" or "strangth".
struct ReadoutStat {
    std::string name = "health";
    std::int32_t heroStats::*field = &heroStats::health;
    bool operator==(const ReadoutStat&) const = default;
};

/// The current value of one stat beside its name on the TextLabel of its object ("Health 125"),
/// rewritten every frame so a purchase shows at once. With a `gain` it reads what the next
/// purchase adds, in words: "Next buy: +25 max health, 125 to 150".
class statReadout : public platform::Behaviour {
    ARCWOOD_COMPONENT(statReadout);

    platform::Ref<heroStats> hs;
    /// The words before the value.
    std::string caption;
    ReadoutStat stat;
    /// What one purchase adds to the stat; 0 shows the value alone.
    std::int32_t gain = 0;
    /// The words after the gain ("max health").
    std::string gainWords;

    void tick() override;
};

}  // namespace arcwood

namespace platform {

template <>
struct FieldCodec<arcwood::ReadoutStat> : PlainCodec<arcwood::ReadoutStat> {
    static std::string typeName() { return "stat"; }
    static arcwood::ReadoutStat pack(const Json& j);
    static Json save(const arcwood::ReadoutStat& s) { return s.name; }
};

}  // namespace platform
