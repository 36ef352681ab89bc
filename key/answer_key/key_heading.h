#pragma once
// What a printed key says above its tables: its title and what the tables
// are. The PDF and the key page print the same words.
#include <string_view>

namespace lab5 {

inline constexpr std::string_view KeyTitle = "Лабораторная работа № 5 — ключ ответов";
inline constexpr std::string_view KeyExplanation =
    "Для каждого номера — таблица, которую программа показывает, когда этот номер вводят сразу после её "
    "запуска; в последней строке — показатель преломления, вычисленный по напечатанным отсчётам.";

}  // namespace lab5
