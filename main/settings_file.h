#pragma once
// The settings file TANDRO.DEF of the current directory: the language word.

namespace SettingsFile {

// Reads the first field of TANDRO.DEF: "English" sets Language to 1, "Japanese" to 2, letter
// case included; any other field, an empty, missing or unreadable file leave it as it is.
void ReadLanguageSetting();
// Rewrites TANDRO.DEF with the word of the current Language; a failed write stays silent and
// leaves the old file.
void WriteLanguageSetting();

}  // namespace SettingsFile
