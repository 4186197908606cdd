#pragma once
// File names as the file system holds them: bytes, which need not be UTF-8. A name the locale
// cannot decode keeps each such byte as the code unit U+DC00 + byte (never a character of a
// decoded name), so it goes back to the file system byte for byte, and shows readably.
#include <QByteArray>
#include <QString>
#include <filesystem>

namespace tarvolin::plattform {

// Decodes as QFile::decodeName does; only bytes it cannot decode are kept as above.
QString AusSystemname(const QByteArray& bytes);
// The bytes of the name: QFile::encodeName for the decoded parts, the kept bytes as they were.
QByteArray AlsSystemname(const QString& name);
std::filesystem::path Systempfad(const QString& name);
// Whether the name holds bytes that could not be decoded.
bool Undekodierbar(const QString& name);
// For the user's eyes: each kept byte shown as the Latin-1 letter it is in old European file
// names (0x80 to 0x9F, which are none, as U+FFFD).
QString Anzeigename(const QString& name);

}  // namespace tarvolin::plattform
