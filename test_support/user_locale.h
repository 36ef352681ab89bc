#pragma once
// Regional settings for a test: locales compiled with localedef into the
// build folder, so that no system-wide locale has to be installed, and the
// locale variables set for one test and put back after it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace user_locale {

namespace fs = std::filesystem;

inline fs::path LocaleFolder()
{
    const char* build = std::getenv("LAB5_TEST_BUILD_DIR");
    return (build != nullptr ? fs::path(build) : fs::temp_directory_path()) / "locale";
}

// Compiles a locale from a source (a name of the system's locale sources or
// a file) once; test processes that run side by side each compile into a
// folder of their own and the first to finish moves it into place.
inline void Compile(const std::string& source, const std::string& name)
{
    const fs::path target = LocaleFolder() / name;
    if (fs::exists(target / "LC_NUMERIC"))
        return;
    fs::create_directories(LocaleFolder());
    const fs::path scratch = LocaleFolder() / (name + ".tmp" + std::to_string(getpid()));
    const std::string command = "localedef -i '" + source + "' -f UTF-8 '" + scratch.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::error_code alreadyThere;
    fs::rename(scratch, target, alreadyThere);
    fs::remove_all(scratch);
    ASSERT_TRUE(fs::exists(target / "LC_NUMERIC"));
}

// English settings but for the decimal point, which is the character with
// the code point given; its name is "point<code>.UTF-8".
inline std::string CompileWithDecimalPoint(unsigned code)
{
    char name[32];
    std::snprintf(name, sizeof name, "point%04X.UTF-8", code);
    if (fs::exists(LocaleFolder() / name / "LC_NUMERIC"))
        return name;
    fs::create_directories(LocaleFolder());
    const fs::path source = LocaleFolder() / (std::string(name) + ".src" + std::to_string(getpid()));
    {
        std::ofstream out(source);
        for (const char* category : {"LC_CTYPE",
                                     "LC_COLLATE",
                                     "LC_TIME",
                                     "LC_MONETARY",
                                     "LC_MESSAGES",
                                     "LC_PAPER",
                                     "LC_NAME",
                                     "LC_ADDRESS",
                                     "LC_TELEPHONE",
                                     "LC_MEASUREMENT",
                                     "LC_IDENTIFICATION"})
            out << category << "\ncopy \"en_US\"\nEND " << category << '\n';
        char point[16];
        std::snprintf(point, sizeof point, "<U%04X>", code);
        out << "LC_NUMERIC\ndecimal_point \"" << point << "\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
    }
    Compile(source.string(), name);
    fs::remove(source);
    return name;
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
