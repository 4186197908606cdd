#pragma once
// The race sheet file: the sheet's 44 entries written the INI way, so that an existing file keeps
// every line the sheet does not write.
#include <filesystem>
#include <string_view>

#include "core/race/rennblatt.h"
#include "core/storage/inifile.h"

namespace tarvolin {

// Writes the entries key by key in their order. A write that fails throws at once: the entries
// before it stay in the file, the ones after it are not written.
void RennblattSchreiben(TIniFile& ini, const Rennblatt& blatt);

// Writes the sheet to the file named `basis` followed by `endung` in `ordner`. The base name may
// be typed by the user: a name that Windows could not hold (a path separator, a colon, ...) is
// refused with EFCreateError before anything is written, so no name reaches beyond the folder.
void RennblattDateiSchreiben(const std::filesystem::path& ordner, std::string_view basis,
                             std::string_view endung, const Rennblatt& blatt);

}  // namespace tarvolin
