#pragma once
// How the error box finishes an error's message.
#include <string>

namespace lab5 {

// Appends a full stop when the message is not empty and its last byte has a
// code above the full stop's (0x2E): letters and digits get one, a message
// that already ends in ".", " ", "!", ")" or "-" does not.
std::string WithFullStop(std::string message);

}  // namespace lab5
