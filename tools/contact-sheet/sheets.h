// The contact sheets of a level, or of the shell: see the "Contact sheets" section of the art notes.
#pragma once

#include "sheet.h"

namespace mg::sheet {

/// Writes rooms.png, close-ups-K.png, items.png and puzzle-K.png, and returns their names.
std::vector<std::string> drawLevel(int number, const std::filesystem::path& folder, Lettering& lettering);
/// Writes shell-K.png: every scene of the shell's pack, and frames of its long clips.
std::vector<std::string> drawShell(const std::filesystem::path& folder, Lettering& lettering);

}  // namespace mg::sheet
