#include "roster_reading.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lab5;

namespace {

// What a test expects of a student: line, name, number and entry.
struct Student {
    std::size_t line;
    std::string name;
    std::string number;
    std::string entry;
    bool operator==(const Student&) const = default;
};

std::vector<Student> StudentsOf(const Roster& roster)
{
    std::vector<Student> students;
    for (const RosterStudent& s : roster.students)
        students.push_back({s.line, s.name, s.number, s.entry});
    return students;
}

std::vector<std::size_t> ProblemLines(const Roster& roster)
{
    std::vector<std::size_t> lines;
    for (const RosterProblem& problem : roster.problems)
        lines.push_back(problem.line);
    return lines;
}

// One group in every form a spreadsheet saves it: a header, an empty row, a
// quoted name that holds the delimiter and quotes, Ё and ё (outside А–я in
// Windows-1251) and letters at both ends of the alphabet; '|' stands for the
// delimiter.
const std::string GroupUtf8 = "ФИО|Зачётная книжка\r\n"
                              "Иванов Иван|2023-0437\r\n"
                              "\r\n"
                              "\"Ёлкина| Алёна \"\"Ёлка\"\"\"|1205\r\n"
                              "Щукин Юрий|7\r\n";
const std::string GroupWindows1251 =
    "\xD4\xC8\xCE|\xC7\xE0\xF7\xB8\xF2\xED\xE0\xFF \xEA\xED\xE8\xE6\xEA\xE0\r\n"
    "\xC8\xE2\xE0\xED\xEE\xE2 \xC8\xE2\xE0\xED|2023-0437\r\n"
    "\r\n"
    "\"\xA8\xEB\xEA\xE8\xED\xE0| \xC0\xEB\xB8\xED\xE0 \"\"\xA8\xEB\xEA\xE0\"\"\"|1205\r\n"
    "\xD9\xF3\xEA\xE8\xED \xDE\xF0\xE8\xE9|7\r\n";

std::string WithDelimiter(std::string text, char delimiter)
{
    for (char& c : text) {
        if (c == '|')
            c = delimiter;
    }
    return text;
}

TEST(RosterReading, EncodingsTimesDelimiters)
{
    struct Encoding {
        const char* name;
        std::string prefix;
        const std::string& group;
    };
    const std::vector<Encoding> encodings{{"UTF-8", "", GroupUtf8},
                                          {"UTF-8 with BOM", "\xEF\xBB\xBF", GroupUtf8},
                                          {"Windows-1251", "", GroupWindows1251}};
    for (const Encoding& encoding : encodings) {
        for (const char delimiter : {'\t', ';', ','}) {
            SCOPED_TRACE(std::string(encoding.name) + ", delimiter " + std::to_string(int(delimiter)));
            const Roster roster = ReadRoster(encoding.prefix + WithDelimiter(encoding.group, delimiter));
            EXPECT_EQ(StudentsOf(roster),
                      (std::vector<Student>{
                          {2, "Иванов Иван", "2023-0437", "37"},
                          {4, std::string("Ёлкина") + delimiter + " Алёна \"Ёлка\"", "1205", "05"},
                          {5, "Щукин Юрий", "7", "7"},
                      }));
            EXPECT_TRUE(roster.problems.empty());
        }
    }
}

// Only the first row that is not empty can be the header, and only when its
// number column holds no digit.
TEST(RosterReading, HeaderOnlyWithoutADigitAndOnlyFirst)
{
    EXPECT_EQ(StudentsOf(ReadRoster("Иванов;12\nПетров;13\n")),
              (std::vector<Student>{{1, "Иванов", "12", "12"}, {2, "Петров", "13", "13"}}));
    EXPECT_EQ(StudentsOf(ReadRoster("ФИО;Номер 1\nПетров;13\n")),
              (std::vector<Student>{{1, "ФИО", "Номер 1", "1"}, {2, "Петров", "13", "13"}}));
    const Roster late = ReadRoster(";;\n\nФИО;Номер\nИванов;12\nФИО;Номер\n");
    EXPECT_EQ(StudentsOf(late), (std::vector<Student>{{4, "Иванов", "12", "12"}}));
    EXPECT_EQ(ProblemLines(late), std::vector<std::size_t>{5});
}

TEST(RosterReading, BlankRowsAreSkipped)
{
    const Roster roster = ReadRoster("Имя,Номер\n,\n  ,\t\n\r\n,,,\nИванов,12\n\n");
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{6, "Иванов", "12", "12"}}));
    EXPECT_TRUE(roster.problems.empty());
}

// Each bad row is told with its line, after any line breaks inside quotes
// before it, and the rows after it are still read.
TEST(RosterReading, BadRowsAreToldAndTheOthersRead)
{
    const Roster roster = ReadRoster("Имя;Номер\n"
                                     ";2023-0437\n"
                                     "Петров;—\n"
                                     "\"Сидоров\nСидор\";12\n"
                                     "   ;abc\n"
                                     "Кузнецов\n"
                                     "Орлов;13\n");
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{4, "Сидоров\nСидор", "12", "12"}, {8, "Орлов", "13", "13"}}));
    ASSERT_EQ(ProblemLines(roster), (std::vector<std::size_t>{2, 3, 6, 7}));
    EXPECT_EQ(roster.problems[0].message, "no name in column 1");
    EXPECT_EQ(roster.problems[1].message, "no digit of a record-book number in column 2");
    EXPECT_EQ(roster.problems[2].message, "no name in column 1, and no digit of a record-book number in column 2");
    EXPECT_EQ(roster.problems[3].message, "no digit of a record-book number in column 2");
}

TEST(RosterReading, UnclosedQuoteIsABadRow)
{
    const Roster roster = ReadRoster("Иванов,12\n\"Петров,13\nСидоров,14\n");
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{1, "Иванов", "12", "12"}}));
    ASSERT_EQ(ProblemLines(roster), std::vector<std::size_t>{2});
    EXPECT_EQ(roster.problems[0].message, "a quoted field is not closed before the end of the file");
}

// A wider sheet, with the columns named; a row too short for them is bad.
TEST(RosterReading, ChosenColumns)
{
    const Roster roster = ReadRoster("№;Группа;Зачётка;ФИО\n"
                                     "1;ФИ-21;2021-0512;Иванов Иван\n"
                                     "2;ФИ-21;2021-0513\n",
                                     RosterColumns{4, 3});
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{2, "Иванов Иван", "2021-0512", "12"}}));
    ASSERT_EQ(ProblemLines(roster), std::vector<std::size_t>{3});
    EXPECT_EQ(roster.problems[0].message, "no name in column 4");
}

TEST(RosterReading, EmptyAndHeaderOnlyRostersHaveNoStudents)
{
    for (const char* text : {"", "\r\n\r\n", "ФИО;Номер\n"}) {
        const Roster roster = ReadRoster(text);
        EXPECT_TRUE(roster.students.empty()) << text;
        EXPECT_TRUE(roster.problems.empty()) << text;
    }
}

}  // namespace
