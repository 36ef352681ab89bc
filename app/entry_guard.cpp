#include "entry_guard.h"

#include "TApplication.h"

int RunGuarded(const std::function<void()>& program)
{
    try {
        program();
    } catch (const std::exception& error) {
        Application->ShowException(AsException(error));
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
