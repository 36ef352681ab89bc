// Prints the key's title and explanation as JSON, for the page builder: the
// key page ships the same words as the printed PDF key, in its markup.
#include "json_text.h"
#include "key_heading.h"

#include <iostream>

using namespace lab5;

int main()
{
    std::cout << "{\"title\": ";
    WriteJsonString(std::cout, KeyTitle);
    std::cout << ", \"explanation\": ";
    WriteJsonString(std::cout, KeyExplanation);
    std::cout << "}\n";
    return std::cout.good() ? 0 : 1;
}
