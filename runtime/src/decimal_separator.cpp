#include "decimal_separator.h"

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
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
std::optional<std::string> RegionalDecimalSeparatorText()
{
    // The setting holds at most three characters and its null, two bytes
    // each in a double-byte code page.
    char buffer[8];
    const int length = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer);
    if (length > 0)
        return std::string(buffer, static_cast<std::size_t>(length - 1));
    return std::nullopt;
}

#else

// The user's locale for numbers as the C library resolves it from LC_ALL,
// LC_NUMERIC and LANG, read without changing the process locale.
std::optional<std::string> RegionalDecimalSeparatorText()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{})
        return std::nullopt;
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    std::optional<std::string> separator;
    if (radix != nullptr)
        separator = radix;
    freelocale(user);
    return separator;
}

#endif

std::optional<char> RegionalDecimalSeparator()
{
    const std::optional<std::string> text = RegionalDecimalSeparatorText();
    if (text && text->size() == 1)
        return (*text)[0];
    return std::nullopt;
}

char UsableDecimalSeparator(std::optional<char> setting)
{
    return setting && IsDecimalSeparator(*setting) ? *setting : '.';
}

char UserDecimalSeparator()
{
    return UsableDecimalSeparator(RegionalDecimalSeparator());
}

}  // namespace lab5
