#pragma once
// Where the program keeps its own files ("Tarvolin.ini", "zirkola.ini", "pistora.ini", the race
// sheet's text exports). The one answer for every window.
#include <filesystem>
#include <string_view>

namespace tarvolin::plattform {

// The executable's folder for a build or a portable copy whose folder the user may write. An
// installed program (the package or cmake --install put it there; they lay down a mark in the
// install prefix, share/tarvolin/installiert beside the executable's bin folder) uses the per-user
// folder $XDG_CONFIG_HOME/Tarvolin for every user, root included, and so does a program in a folder
// the user may not write; ~/.config/Tarvolin when that variable is unset, empty or not an absolute
// path. Root never uses a folder that belongs to another user, neither the executable's (a user's
// portable copy) nor one there (root started with the user's environment): root's own home from
// the password database takes its place, so no file of root's lands where the user cannot
// replace it. The per-user folder is created (rights
// 0700) on first use; if that fails, writing there reports it.
std::filesystem::path Programmordner();

// The full name of the program's file `name`: in Programmordner(), except that a file of that
// name already lying writable beside a program that is not installed stays there even if the
// folder itself is write-protected (the file is then updated in place); for root, only in a
// folder of root's own.
std::filesystem::path Programmdatei(std::string_view name);

// The German user guide: beside an installed program in its documentation folder, for a build the
// one in the source tree; empty when neither is there.
std::filesystem::path Anleitungsdatei();

// Tests: a fixed folder for both answers; empty: back to the rule above.
void setzeProgrammordner(const std::filesystem::path& ordner);
// Tests: the folder that counts as the executable's; empty: the real one.
void setzeAnwendungsordner(const std::filesystem::path& ordner);
// Tests: the home folder that counts as the effective user's in the password database; empty: the real one.
void setzeKontoheim(const std::filesystem::path& ordner);

}  // namespace tarvolin::plattform
