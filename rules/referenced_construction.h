#pragma once
// How the application object makes a form: its global reference names the
// object before the construction begins, so that the form's own code can
// reach it while it is built, and is null again if the construction fails,
// whose error goes on to the caller.
#include <memory>
#include <new>

namespace lab5 {

template<class T>
std::unique_ptr<T> ConstructReferenced(T*& reference)
{
    void* memory = ::operator new(sizeof(T));
    reference = static_cast<T*>(memory);
    try {
        new (memory) T();
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    return std::unique_ptr<T>(reference);
}

}  // namespace lab5
