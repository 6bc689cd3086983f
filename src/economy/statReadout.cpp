#include "economy/statReadout.hpp"

#include <array>

#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(statReadout);

void statReadout::describe(platform::Describer<statReadout>& d) {
    d.field("hs", &statReadout::hs)
        .field("caption", &statReadout::caption)
        .field("stat", &statReadout::stat)
        .needsSibling("TextLabel");
}

void statReadout::tick() {
    platform::runGuardedStep(*this, "tick", [&] {
        const std::int32_t value = hs.get().*stat.field;
        if (auto* label = object().find<platform::TextLabel>()) label->text = caption + " " + std::to_string(value);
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
    if (j.is_string())
        for (const arcwood::ReadoutStat& s : stats)
            if (s.name == j.get<std::string>()) return s;
    throwType("\"health\", \"mana\", \"speed\" or \"strangth\"", j);
}

}  // namespace platform
