#include "platform/programmordner.h"

#include <QCoreApplication>

namespace tarvolin::plattform {
namespace {
std::filesystem::path ersatzOrdner;
}

std::filesystem::path Programmordner() {
    if (!ersatzOrdner.empty()) return ersatzOrdner;
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

void setzeProgrammordner(const std::filesystem::path& ordner) { ersatzOrdner = ordner; }

}  // namespace tarvolin::plattform
