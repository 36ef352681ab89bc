#include "roster_reading.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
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
    friend void PrintTo(const Student& s, std::ostream* out)
    {
        *out << s.line << ": " << s.name << " | " << s.number << " | " << s.entry;
    }
};

std::vector<Student> StudentsOf(const Roster& roster)
{
    std::vector<Student> students;
    for (const RosterStudent& s : roster.students)
        students.push_back({s.line, s.name, s.number, s.entry});
    return students;
}

// The lines of the problems that set the status, or of the notes.
std::vector<std::size_t> ProblemLines(const Roster& roster, bool notes = false)
{
    std::vector<std::size_t> lines;
    for (const RosterProblem& problem : roster.problems) {
        if (problem.note == notes)
            lines.push_back(problem.line);
    }
    return lines;
}

std::vector<std::string> ProblemMessages(const Roster& roster)
{
    std::vector<std::string> messages;
    for (const RosterProblem& problem : roster.problems) {
        if (!problem.note)
            messages.push_back(problem.message);
    }
    return messages;
}

// A roster of the cases in key/rosters, as a spreadsheet saved it.
std::string RosterCase(const std::string& name)
{
    std::ifstream file(std::string(ROSTER_CASES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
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
            EXPECT_TRUE(ProblemLines(roster).empty());
            EXPECT_EQ(ProblemLines(roster, true), std::vector<std::size_t>{1});
        }
    }
}

// Only the first row that is not empty can be the header: it is a student
// only when its number column holds digits and no letters, and a note tells
// which line was taken as the header.
TEST(RosterReading, HeaderUnlessDigitsAlone)
{
    const Roster plain = ReadRoster("Иванов;12\nПетров;13\n");
    EXPECT_EQ(StudentsOf(plain), (std::vector<Student>{{1, "Иванов", "12", "12"}, {2, "Петров", "13", "13"}}));
    EXPECT_TRUE(plain.problems.empty());
    const Roster late = ReadRoster(";;\n\nФИО;Номер\nИванов;12\nФИО;Номер\n");
    EXPECT_EQ(StudentsOf(late), (std::vector<Student>{{4, "Иванов", "12", "12"}}));
    EXPECT_EQ(ProblemLines(late), std::vector<std::size_t>{5});
    EXPECT_EQ(ProblemLines(late, true), std::vector<std::size_t>{3});

    const Roster digits = ReadRoster(RosterCase("header_with_digits.csv"));
    EXPECT_EQ(StudentsOf(digits),
              (std::vector<Student>{{2, "Иванов Иван", "20230401", "01"}, {3, "Петров Пётр", "20230402", "02"}}));
    ASSERT_EQ(ProblemLines(digits, true), std::vector<std::size_t>{1});
    EXPECT_EQ(digits.problems[0].message, "taken as the header, not as a student");
    EXPECT_FALSE(HasProblems(digits));

    // A first student with no number yet is no student, but is told.
    const Roster unnumbered = ReadRoster(RosterCase("first_without_number.csv"));
    EXPECT_EQ(StudentsOf(unnumbered).size(), 2u);
    EXPECT_EQ(ProblemLines(unnumbered, true), std::vector<std::size_t>{1});
}

TEST(RosterReading, BlankRowsAreSkipped)
{
    const Roster roster = ReadRoster("Имя,Номер\n,\n  ,\t\n\r\n,,,\nИванов,12\n\n");
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{6, "Иванов", "12", "12"}}));
    EXPECT_TRUE(ProblemLines(roster).empty());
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
    EXPECT_EQ(ProblemLines(roster), (std::vector<std::size_t>{2, 3, 6, 7}));
    EXPECT_EQ(ProblemMessages(roster),
              (std::vector<std::string>{"no name in column 1",
                                        "no digit of a record-book number in column 2",
                                        "no name in column 1, and no digit of a record-book number in column 2",
                                        "no digit of a record-book number in column 2"}));
}

TEST(RosterReading, UnclosedQuoteIsABadRow)
{
    const Roster roster = ReadRoster("Иванов,12\n\"Петров,13\n");
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{1, "Иванов", "12", "12"}}));
    EXPECT_EQ(ProblemLines(roster), std::vector<std::size_t>{2});
    EXPECT_EQ(ProblemMessages(roster),
              std::vector<std::string>{"a quoted field is not closed before the end of the file"});
}

// A quote that would take other rows, numbers and all, into one name is
// told with the lines it spans; each line is then a row of its own.
TEST(RosterReading, StrayQuoteMergesNoStudents)
{
    const Roster roster = ReadRoster(RosterCase("stray_quote.csv"));
    EXPECT_EQ(StudentsOf(roster),
              (std::vector<Student>{{1, "Иванов", "2023-0401", "01"},
                                    {2, "\"Ёлка Кузнецов", "2023-0404", "04"},
                                    {3, "Смирнов", "2023-0405", "05"},
                                    {4, "Волков Иван \"Ваня\"", "2023-0407", "07"}}));
    EXPECT_EQ(ProblemLines(roster), std::vector<std::size_t>{2});
    EXPECT_EQ(ProblemMessages(roster),
              std::vector<std::string>{"a quote opened on this line would run to line 4, over rows with numbers of "
                                       "their own: each line is read as a row, the quote as a character"});
    // On the first row, with a semicolon or, after a byte-order mark, a tab
    // and CRLF, it hides neither the delimiter nor the other students.
    for (const char* name : {"stray_quote_first_row.csv", "stray_quote_first_row_tab.txt"}) {
        const Roster first = ReadRoster(RosterCase(name));
        EXPECT_EQ(StudentsOf(first),
                  (std::vector<Student>{{1, "\"Иванов Иван", "2023-0401", "01"},
                                        {2, "Петров Пётр", "2023-0402", "02"},
                                        {3, "Сидоров Сидор", "2023-0403", "03"}}))
            << name;
        EXPECT_EQ(ProblemLines(first), std::vector<std::size_t>{1}) << name;
        ASSERT_EQ(ProblemMessages(first).size(), 1u) << name;
        EXPECT_NE(ProblemMessages(first)[0].find("to line 3,"), std::string::npos) << name;
    }
    // Unclosed, it runs to the last line.
    const Roster unclosed = ReadRoster("Иванов,12\n\"Петров,13\nСидоров,14\n");
    EXPECT_EQ(StudentsOf(unclosed).size(), 3u);
    ASSERT_EQ(ProblemMessages(unclosed).size(), 1u);
    EXPECT_NE(ProblemMessages(unclosed)[0].find("to line 3,"), std::string::npos);
}

// A number column chosen wrongly gives entries all the same, or from text
// that is mostly letters: said once for the roster, the students still read.
TEST(RosterReading, NumberColumnThatLooksLikeAnother)
{
    struct Case {
        std::size_t column;
        std::string doubt;  // empty for none
    };
    for (const Case& c : std::vector<Case>{
             {3, ""},
             {6,
              "column 6 gives the same entry, 23, to 6 of the 6 students: it may not be the column of "
              "record-book numbers"},
             {7, "column 7 holds more letters than digits: it may not be the column of record-book numbers"},
             {1,
              "column 1 holds numbers that run from 1 to 6, as a list's own numbering does: it may not be the "
              "column of record-book numbers"},
         }) {
        const Roster roster = ReadRoster(RosterCase("wide_sheet.csv"), RosterColumns{2, c.column});
        EXPECT_EQ(roster.students.size(), 6u) << c.column;
        EXPECT_EQ(ProblemMessages(roster),
                  c.doubt.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.doubt})
            << c.column;
        EXPECT_EQ(ProblemLines(roster), c.doubt.empty() ? std::vector<std::size_t>{} : std::vector<std::size_t>{0});
    }
    // Fewer than five may share an entry; more than half of five or more
    // may not.
    EXPECT_TRUE(ReadRoster("А;11\nБ;11\nВ;11\nГ;12\n").problems.empty());
    EXPECT_TRUE(ReadRoster("А;11\nБ;11\nВ;12\nГ;13\nД;14\nЕ;11\n").problems.empty());
    EXPECT_EQ(ProblemLines(ReadRoster("А;11\nБ;11\nВ;12\nГ;11\nД;14\n")), std::vector<std::size_t>{0});
    // Running numbers, a row left out or not, are a list's "№"; entries in
    // order, numbers written as entries (07) or as record books, and fewer
    // than five students are not.
    struct Running {
        const char* text;
        bool doubt;
    };
    for (const Running& c : std::vector<Running>{
             {"А;1\nБ;2\nВ;3\nГ;4\nД;5\n", true},
             {"А;31\nБ;32\nВ;34\nГ;35\nД;36\n", true},
             {"А;995\nБ;996\nВ;997\nГ;998\nД;999\n", true},
             {"А;998\nБ;999\nВ;1000\nГ;1001\nД;1002\n", false},
             {"А;3\nБ;7\nВ;12\nГ;15\nД;22\n", false},
             {"А;07\nБ;08\nВ;09\nГ;10\nД;11\n", false},
             {"А;5\nБ;4\nВ;3\nГ;2\nД;1\n", false},
             {"А;1\nБ;2\nВ;3\nГ;4\n", false},
             {"А;2023-0401\nБ;2023-0402\nВ;2023-0403\nГ;2023-0404\nД;2023-0405\n", false},
         }) {
        EXPECT_EQ(ProblemLines(ReadRoster(c.text)), c.doubt ? std::vector<std::size_t>{0} : std::vector<std::size_t>{})
            << c.text;
    }
}

// A student's row split into more fields than most rows, or fewer, may
// have its name or number from another column: it is told by its line.
TEST(RosterReading, FieldCountOtherThanMostRows)
{
    const Roster comma = ReadRoster(RosterCase("comma_in_name.csv"), RosterColumns{3, 5});
    EXPECT_EQ(StudentsOf(comma),
              (std::vector<Student>{{2, "Иванов Иван", "2023-0401", "01"},
                                    {3, "Петров", "petrov08@mail.ru", "08"},
                                    {4, "Сидоров Сидор", "2023-0403", "03"}}));
    EXPECT_EQ(ProblemLines(comma), std::vector<std::size_t>{3});
    EXPECT_EQ(ProblemMessages(comma),
              std::vector<std::string>{"the number of fields is 6 on this row and 5 on most rows: a delimiter "
                                       "inside a field, or a field left out, may have moved its name or number "
                                       "to another column"});
    struct Case {
        const char* text;
        std::vector<std::size_t> lines;
    };
    for (const Case& c : std::vector<Case>{
             {"Иванов;12;x\nПетров;13\nСидоров;14;y\n", {2}},  // fewer
             {"ФИО;Номер\nИванов;12;x\n", {2}},                // as many rows: the header's
             {"Иванов;12\nПетров;13;x\n", {2}},                // the first row's
             // A header shorter than the rows, blank rows, quoted delimiters
             // and rows that give no student (told already) are not told.
             {"ФИО;Номер\nИванов;12;x\nПетров;13;y\n;;;;\n\"Сидоров; Сидор\";14;z\n", {}},
             {"Иванов;12\nПетров;13\nКузнецов\n;14;x;y\n", {3, 4}},
         }) {
        EXPECT_EQ(ProblemLines(ReadRoster(c.text)), c.lines) << c.text;
    }
}

// A guess of the encoding against the file's mark or most of its bytes is
// told with the line of the first byte that decided it.
TEST(RosterReading, EncodingGuessIsTold)
{
    const Roster mixed = ReadRoster(RosterCase("utf8_one_other_byte.csv"));
    EXPECT_EQ(DecodeRosterText(RosterCase("utf8_one_other_byte.csv")).encoding, RosterEncoding::Windows1251);
    EXPECT_EQ(mixed.students.size(), 4u);
    EXPECT_EQ(ProblemLines(mixed), std::vector<std::size_t>{3});
    const Roster marked = ReadRoster(RosterCase("mark_on_windows1251.csv"));
    EXPECT_EQ(StudentsOf(marked),
              (std::vector<Student>{{1, "Ivanov", "2023-0401", "01"}, {2, "Петров Пётр", "2023-0402", "02"}}));
    EXPECT_EQ(ProblemLines(marked), std::vector<std::size_t>{2});
    for (const char* name : {"utf16le_no_mark.csv", "utf16be_no_mark.csv"})
        EXPECT_THROW(ReadRoster(RosterCase(name)), RosterTextError) << name;
}

// A wider sheet, with the columns named; a row too short for them is bad.
TEST(RosterReading, ChosenColumns)
{
    const Roster roster = ReadRoster("№;Группа;Зачётка;ФИО\n"
                                     "1;ФИ-21;2021-0512;Иванов Иван\n"
                                     "2;ФИ-21;2021-0513\n",
                                     RosterColumns{4, 3});
    EXPECT_EQ(StudentsOf(roster), (std::vector<Student>{{2, "Иванов Иван", "2021-0512", "12"}}));
    EXPECT_EQ(ProblemLines(roster), std::vector<std::size_t>{3});
    EXPECT_EQ(ProblemMessages(roster), std::vector<std::string>{"no name in column 4"});
}

TEST(RosterReading, EmptyAndHeaderOnlyRostersHaveNoStudents)
{
    for (const char* text : {"", "\r\n\r\n", "ФИО;Номер\n"}) {
        const Roster roster = ReadRoster(text);
        EXPECT_TRUE(roster.students.empty()) << text;
        EXPECT_FALSE(HasProblems(roster)) << text;
    }
}

}  // namespace
