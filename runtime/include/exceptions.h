#pragma once
// The error objects that failing operations raise. Nothing in the generator
// catches them; the application's guards show their messages.
#include <stdexcept>
#include <string>

namespace lab5 {

class Exception : public std::exception {
public:
    explicit Exception(std::string message)
        : Message(std::move(message))
    {
    }
    const char* what() const noexcept override { return Message.c_str(); }
    std::string Message;
};

// A text that cannot be read as a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point errors: the program raises them instead of producing
// infinities or NaN.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError("Floating point overflow")
    {
    }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp()
        : EMathError("Invalid floating point operation")
    {
    }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide()
        : EMathError("Floating point division by zero")
    {
    }
};

}  // namespace lab5
