#pragma once
// Text helpers shared by the level-authoring tools.

#include <string>
#include <string_view>
#include <vector>

namespace editortext {

// Without leading and trailing white space (blank, tab, line breaks, vertical tab, form feed).
std::string Trim(std::string_view text);
// The lines of a text: split at "\r\n", "\n" and "\r"; a final line break adds no empty line.
std::vector<std::string> Lines(std::string_view text);
// A single-precision value in the general number format: the shortest digits that read back as
// the same value, plain for exponents -4 to 14 ("1500", "89.96", "0.0001"), else scientific
// ("1E+15", "1.5E-06").
std::string GeneralFloat(float value);
// The text with every character not allowed in file names on any desktop system (control
// characters and <>:"/\|?*) replaced by "_".
std::string FileNameSafe(std::string_view text);

} // namespace editortext
