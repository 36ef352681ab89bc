#pragma once
// The key's output is never the roster it is made from: written there, the
// group's list would be lost to the key.
#include <string>

// Whether the output path names the same file as the roster (- is standard
// input): the same file system and file, whatever links or names lead to
// either. False where either does not exist.
bool OutputIsRoster(const std::string& output, const std::string& roster);
