#include "enemies/damageNumber.hpp"

#include <charconv>

#include "platform/core/Engine.hpp"
#include "platform/view/WorldText.hpp"

namespace arcwood {

std::string damageText(float value) {
    // A hit can come out as -0 (a negative sum times a zero multiplier); the player sees 0.
    if (value == 0.0f) return "0";
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, written.ptr);
}

std::string damageText(std::int32_t value) { return std::to_string(value); }

void showDamageNumber(const platform::Template& damageNum, const platform::Object& enemy, const std::string& text) {
    platform::ObjectRef number = platform::engine().spawn(damageNum, enemy.position(), platform::identityRotation());
    number->child(0).get<platform::WorldText>().text = text;
}

}  // namespace arcwood
