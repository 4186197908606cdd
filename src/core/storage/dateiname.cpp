/*
 * Judges bytes, not letters; the unsigned cast keeps UTF-8 bytes above 127 from counting as
 * negative and thus below 32.
 */
#include "core/storage/dateiname.h"

namespace tarvolin {

bool GueltigerDateiname(std::string_view name) {
    if (name.empty()) return false;
    constexpr std::string_view verboten = "\\/:*?\"<>|";
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 32 || verboten.find(c) != std::string_view::npos) return false;
    }
    return true;
}

}  // namespace tarvolin
