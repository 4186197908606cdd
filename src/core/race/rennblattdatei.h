#pragma once
// The race sheet file: the sheet's 44 entries written the INI way, so that an existing file keeps
// every line the sheet does not write.
#include <filesystem>
#include <string_view>

#include "core/race/rennblatt.h"
#include "core/storage/inifile.h"

namespace tarvolin {

// Puts the entries into the file's image in their order; the caller commits it with UpdateFile().
void RennblattSchreiben(TMemIniFile& ini, const Rennblatt& blatt);

// Writes the sheet to the file named `basis` followed by `endung` in `ordner`, in one write that
// leaves the earlier file whole when it fails. The base name may
// be typed by the user: a name that Windows could not hold (a path separator, a colon, ...) is
// refused with EFCreateError before anything is written, so no name reaches beyond the folder.
void RennblattDateiSchreiben(const std::filesystem::path& ordner, std::string_view basis,
                             std::string_view endung, const Rennblatt& blatt);

}  // namespace tarvolin
