#pragma once
// A file's full name as the value of a settings-file key. The file holds Windows-1252, one line a
// key: a name that code page holds as it stands is written as it stands, readable; any other (a
// letter the code page lacks, such as Cyrillic, Greek, CJK or "ł", a control character, bytes that
// are no UTF-8) as a file URL of the name's bytes, all ASCII, so that it comes back byte for byte.
#include <string>
#include <string_view>

namespace tarvolin {

// `name`: the bytes as the file system holds them (UTF-8 on a UTF-8 system).
std::string DateinameAlsWert(std::string_view name);

// The name's bytes back from a value written so; a value that is no "file://" URL comes back as
// it stands.
std::string DateinameAusWert(std::string_view wert);

}  // namespace tarvolin
