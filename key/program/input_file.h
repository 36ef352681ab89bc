#pragma once
// A file the key reads whole, such as a roster.
#include <cstddef>
#include <stdexcept>
#include <string>

// The file could not be read; the message gives the reason.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of the file at path (UTF-8 on every system), "-" being standard
// input. More than limit bytes are refused rather than read on, so that a
// device without end, such as /dev/zero, cannot keep the program reading.
std::string ReadInputFile(const std::string& path, std::size_t limit);
