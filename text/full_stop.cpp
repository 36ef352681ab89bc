/*
 * Punctuates a message by its last byte.
 */
#include "full_stop.h"

namespace lab5 {

std::string WithFullStop(std::string message)
{
    // Unsigned, so that non-ASCII bytes rank above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

}  // namespace lab5
