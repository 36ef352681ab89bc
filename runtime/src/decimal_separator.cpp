#include "decimal_separator.h"

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#endif

namespace lab5 {

bool IsDecimalSeparator(char c)
{
    return c > ' ' && c <= '~' && std::string_view("0123456789+-Ee").find(c) == std::string_view::npos;
}

#ifdef _WIN32

// The thread locale is the user's default at start-up; the application sets
// it again before each refresh that a settings change starts.
std::optional<char> RegionalDecimalSeparator()
{
    char buffer[2];
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, 2) > 0)
        return buffer[0];
    return std::nullopt;
}

#else

// The user's locale for numbers as the C library resolves it from LC_ALL,
// LC_NUMERIC and LANG, read without changing the process locale.
std::optional<char> RegionalDecimalSeparator()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{})
        return std::nullopt;
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    std::optional<char> separator;
    if (radix != nullptr && std::strlen(radix) == 1)
        separator = radix[0];
    freelocale(user);
    return separator;
}

#endif

char UsableDecimalSeparator(std::optional<char> setting)
{
    return setting && IsDecimalSeparator(*setting) ? *setting : '.';
}

char UserDecimalSeparator()
{
    return UsableDecimalSeparator(RegionalDecimalSeparator());
}

}  // namespace lab5
