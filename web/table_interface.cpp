// What the page calls to fill the measurement table: one press of the entry
// window's button, from the entry text, the sequence's state and the decimal
// separator. The page keeps the sequence's state between presses, as the
// program keeps its one sequence, and reads the result back through the
// accessors below; plain C functions keep the WebAssembly module small.
#include "exceptions.h"
#include "random_sequence.h"
#include "shown_text.h"
#include "trial_generator.h"

#include <cstdint>
#include <emscripten.h>
#include <string>
#include <string_view>
#include <vector>

using namespace lab5;

namespace {

struct WrittenCell {
    int column;
    int row;
    std::string text;
};

// The last press: the cells in the order written, whether it failed and the
// error box's text, and the sequence's state afterwards.
std::vector<WrittenCell> Written;
bool Failed = false;
std::string Failure;
std::uint32_t StateAfter = 0;

}  // namespace

extern "C" {

// The state the program's sequence has right after start-up.
EMSCRIPTEN_KEEPALIVE std::uint32_t Lab5InitialState()
{
    return RandomSequence().State();
}

// Runs the generator on the text's length bytes of UTF-8; returns the number
// of cells written. An error ends the generation where it was raised, with
// the cells written so far and the draws made so far kept, as in the program.
EMSCRIPTEN_KEEPALIVE int Lab5Generate(const char* text, int length, std::uint32_t state, int separator)
{
    Written.clear();
    Failed = false;
    Failure.clear();
    RandomSequence sequence(state);
    const NumberFormat format{static_cast<char>(separator)};
    try {
        GenerateTrials(std::string_view(text, static_cast<std::size_t>(length)),
                       sequence,
                       format,
                       [](int column, int row, const std::string& cell) {
                           Written.push_back({column, row, cell});
                       });
    } catch (const Exception& error) {
        Failed = true;
        Failure = ErrorBoxText(error.Message);
    }
    StateAfter = sequence.State();
    return static_cast<int>(Written.size());
}

EMSCRIPTEN_KEEPALIVE int Lab5CellColumn(int index)
{
    return Written.at(index).column;
}
EMSCRIPTEN_KEEPALIVE int Lab5CellRow(int index)
{
    return Written.at(index).row;
}
EMSCRIPTEN_KEEPALIVE const char* Lab5CellText(int index)
{
    return Written.at(index).text.c_str();
}
EMSCRIPTEN_KEEPALIVE int Lab5Failed()
{
    return Failed;
}
EMSCRIPTEN_KEEPALIVE const char* Lab5Failure()
{
    return Failure.c_str();
}
EMSCRIPTEN_KEEPALIVE std::uint32_t Lab5StateAfter()
{
    return StateAfter;
}
}
