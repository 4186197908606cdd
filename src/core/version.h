#pragma once

namespace tarvolin {

inline constexpr const char* Version = "2.2";
inline constexpr const char* Anwendungstitel = "Tarvolin 2.2";

// The author's addresses, printed in every print-out's footer and opened by the info and help windows.
inline constexpr const char* Homepage = "https://www.tarvolin.de";
inline constexpr const char* KontaktEmail = "info@tarvolin.de";
// Named in the hint of the homepage links.
inline constexpr const char* Autor = "Martin Voss";

}  // namespace tarvolin
