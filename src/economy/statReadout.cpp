/*
 * Writes one stat of the hero record to the label on its own object every frame, either as a plain
 * value or as a preview of the next purchase. Content picks the stat by name; the codec at the end
 * turns that name into a member pointer, and the refresh reads through the pointer without
 * comparing names again.
 */
#include "economy/statReadout.hpp"

#include <array>

#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(statReadout);

void statReadout::describe(platform::Describer<statReadout>& d) {
    d.field("hs", &statReadout::hs)
        .field("caption", &statReadout::caption)
        .field("stat", &statReadout::stat)
        .field("gain", &statReadout::gain)
        .field("gainWords", &statReadout::gainWords)
        .needsSibling("TextLabel");
}

void statReadout::tick() {
    platform::runGuardedStep(*this, "tick", [&] {
        const std::int32_t value = hs.get().*stat.field;
        auto* label = object().find<platform::TextLabel>();
        if (!label) return;
        if (gain == 0) {
            label->text = caption + " " + std::to_string(value);
            return;
        }
        // The sum is taken in 64 bits, so a value near 2147483647 does not overflow. A value of 40
        // with a gain of 25 ends in "40 to 65".
        const std::int64_t next = static_cast<std::int64_t>(value) + gain;
        label->text = caption + " +" + std::to_string(gain) + " " + gainWords + ", " + std::to_string(value) + " to " +
                      std::to_string(next);
    });
}

}  // namespace arcwood

namespace platform {

arcwood::ReadoutStat FieldCodec<arcwood::ReadoutStat>::pack(const Json& j) {
    using arcwood::heroStats;
    static const std::array<arcwood::ReadoutStat, 4> stats{{{"health", &heroStats::health},
                                                            {"mana", &heroStats::mana},
                                                            {"speed", &heroStats::speed},
                                                            {"strangth", &heroStats::strangth}}};
    // The match is exact, including case. Other strings and values that are not strings both fall
    // through to the type error below.
    if (j.is_string())
        for (const arcwood::ReadoutStat& s : stats)
            if (s.name == j.get<std::string>()) return s;
    throwType("\"health\", \"mana\", \"speed\" or \"strangth\"", j);
}

}  // namespace platform
