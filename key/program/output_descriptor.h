#pragma once
// Where the key's bytes go, and how a failure to put them there is reported:
// a key that was not written whole never ends as if it had been.
#include <stdexcept>
#include <string>
#include <string_view>

// The output could not be written; the message names it and the reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reader of a pipe has gone (as `lab5-key | head -1` does): nobody is
// left to tell, so it ends the program without a message.
class ReaderGone : public OutputError {
public:
    ReaderGone()
        : OutputError("the reader of the output has gone")
    {
    }
};

// Writes all of the data to the open descriptor, whose name is `name` in
// messages.
void WriteAll(int descriptor, std::string_view data, const std::string& name);

// Closes the descriptor; a file system may report a failed write only here.
void CloseChecked(int descriptor, const std::string& name);

// The error of a write to name, with the system's reason for errno `error`.
OutputError CannotWrite(const std::string& name, int error);
