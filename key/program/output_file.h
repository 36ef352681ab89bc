#pragma once
// The printable key's file: never written where the shell's > could not
// write, and an existing file stays the same file.
#include "output_descriptor.h"

#include <string>
#include <string_view>

// Puts a complete document under path, after following every symbolic link
// on it (a link's file is written and the link stays).
// - A new file, and a plain file of the user's own (one link, no ACLs or
//   extended attributes, in a folder the user can write), gets it through a
//   temporary file beside it that takes the name only once it is complete,
//   so a failure, or any signal whose default action ends the program,
//   never leaves half a document there nor the temporary file.
// - Any other existing file is written in place, as > writes it, and only
//   where the user may write it: its links, owner, ACLs and attributes stay.
// - An open descriptor of the program's (/proc/self/fd/N, /dev/fd/N,
//   /dev/stdout) is written as >&N writes it, appended where it was opened
//   for appending; a device or a named pipe is written into as it is, and
//   "-" is standard output.
void WriteFile(const std::string& path, std::string_view data);

// Refuses, with the OutputError of a closed descriptor, a path that names a
// descriptor of the program's that is not open. Called before Qt starts: a
// descriptor Qt opens for itself may take that number, and the key would
// be written into it.
void CheckOutputDescriptor(const std::string& path);
