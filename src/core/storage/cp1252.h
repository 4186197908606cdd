#pragma once
// Windows-1252, the single-byte code page of every file the program writes, and UTF-8, the text
// of the program's strings, converted into each other at the file boundary.
#include <string>
#include <string_view>

namespace tarvolin {

// Each byte becomes its character; the five bytes that 1252 leaves free (81, 8D, 8F, 90, 9D hex)
// become U+0081 and so on, as Windows maps them.
std::string Cp1252NachUtf8(std::string_view bytes);

// Each character becomes its byte; a character that 1252 cannot hold becomes "?", and so does each
// byte of the input that is no part of a valid UTF-8 sequence.
std::string Utf8NachCp1252(std::string_view utf8);

// The capital of a 1252 letter (ASCII, the accented letters, Š Œ Ž Ÿ), any other byte unchanged:
// the case folding that section and key names are compared with.
unsigned char Cp1252Gross(unsigned char zeichen);

}  // namespace tarvolin
