#pragma once
// Where the program keeps its own files ("Tarvolin.ini", "zirkola.ini", "pistora.ini", the race
// sheet's text exports). The one answer for every window.
#include <filesystem>
#include <string_view>

namespace tarvolin::plattform {

// The executable's folder when the user may write there (a build, a portable copy); otherwise,
// for an installed program (as under /usr/bin), the per-user folder $XDG_CONFIG_HOME/Tarvolin,
// ~/.config/Tarvolin when that variable is unset, empty or not an absolute path. The per-user
// folder is created (rights 0700) on first use; if that fails, writing there reports it.
std::filesystem::path Programmordner();

// The full name of the program's file `name`: in Programmordner(), except that a file of that
// name already lying writable beside the executable stays there even if the folder itself is
// write-protected (the file is then updated in place).
std::filesystem::path Programmdatei(std::string_view name);

// Tests: a fixed folder for both answers; empty: back to the rule above.
void setzeProgrammordner(const std::filesystem::path& ordner);
// Tests: the folder that counts as the executable's; empty: the real one.
void setzeAnwendungsordner(const std::filesystem::path& ordner);

}  // namespace tarvolin::plattform
