#include "decimal_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#endif

#ifdef _WIN32

// The thread locale is the user's default at start-up; the application sets
// it again before each refresh that a settings change starts.
char UserDecimalSeparator()
{
    char buffer[2];
    return GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, 2) > 0 ? buffer[0] : '.';
}

#else

// The user's locale for numbers as the C library resolves it from LC_ALL,
// LC_NUMERIC and LANG, read without changing the process locale.
char UserDecimalSeparator()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{})
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    const char separator = radix != nullptr && std::strlen(radix) == 1 ? radix[0] : '.';
    freelocale(user);
    return separator;
}

#endif
