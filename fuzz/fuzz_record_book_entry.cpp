// The entry from a record-book number, on arbitrary bytes.
// Properties: there is an entry exactly when the number holds an ASCII
// digit; it is the last two of them in their order, or the only one.
#include "fuzz_check.h"
#include "record_book_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lab5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string number(reinterpret_cast<const char*>(data), size);
    const std::string where = Printable(number);
    // The last two digits, found from the end.
    std::string lastDigits;
    for (auto c = number.rbegin(); c != number.rend() && lastDigits.size() < 2; ++c) {
        if (*c >= '0' && *c <= '9')
            lastDigits.insert(lastDigits.begin(), *c);
    }
    const auto entry = EntryFromRecordBookNumber(number);
    FuzzCheck(entry.has_value() == !lastDigits.empty(),
              "an entry where there is no digit, or none where there is: " + where);
    FuzzCheck(!entry || *entry == lastDigits, "entry " + Printable(entry.value_or("")) + " for " + where);
    return 0;
}
