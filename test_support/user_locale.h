#pragma once
// Regional settings for a test: locales compiled into the build folder, so
// that no system-wide locale has to be installed, and the locale variables
// set for one test and put back after it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace user_locale {

namespace fs = std::filesystem;

inline fs::path LocaleFolder()
{
    const char* build = std::getenv("LAB5_TEST_BUILD_DIR");
    return (build != nullptr ? fs::path(build) : fs::temp_directory_path()) / "locale";
}

// Compiles a locale with compile-locale, beside this header, and returns its
// name; the arguments after the folder are compile-locale's.
inline std::string CompileLocale(const std::string& arguments)
{
    const std::string command = "bash '" LAB5_COMPILE_LOCALE "' '" + LocaleFolder().string() + "' " + arguments;
    FILE* output = popen(command.c_str(), "r");
    std::string name;
    if (output != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, output) != nullptr)
            name += line;
    }
    const int status = output != nullptr ? pclose(output) : -1;
    if (!name.empty() && name.back() == '\n')
        name.pop_back();
    if (status != 0 || name.empty())
        ADD_FAILURE() << command << " failed";
    return name;
}

// A locale of the system's sources (ru_RU); its name is "<source>.UTF-8".
inline std::string Compile(const std::string& source)
{
    return CompileLocale("'" + source + "'");
}

// English settings but for the decimal point, which is the character with
// the code point given; its name is "point<code>.UTF-8".
inline std::string CompileWithDecimalPoint(unsigned code)
{
    char hexadecimal[16];
    std::snprintf(hexadecimal, sizeof hexadecimal, "%X", code);
    return CompileLocale(std::string("--decimal-point ") + hexadecimal);
}

// Clears the locale variables for a test and puts them back after it; the
// compiled locales are found through LOCPATH meanwhile.
class Settings : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LOCPATH", LocaleFolder().c_str(), 1);
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    static constexpr const char* Variables[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace user_locale
