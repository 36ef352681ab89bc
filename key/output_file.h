#pragma once
// The printable key's file: written whole or not at all.
#include "output_descriptor.h"

#include <string>
#include <string_view>

// Puts a complete document under path. A regular file, or a new one, gets it
// through a temporary file beside it that takes the name only once it is
// complete, so a failure never leaves half a document there; through a
// symbolic link, the file it points to is written and the link stays.
// Anything else (a device, a named pipe, an open descriptor's name such as
// /dev/stdout, and "-" for standard output) is written directly.
void WriteFile(const std::string& path, std::string_view data);
