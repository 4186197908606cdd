#pragma once
#include <filesystem>

namespace tarvolin::plattform {

// The folder of the running executable, where the settings files lie; tests point it elsewhere.
std::filesystem::path Programmordner();
void setzeProgrammordner(const std::filesystem::path& ordner);  // empty: back to the executable's

}  // namespace tarvolin::plattform
