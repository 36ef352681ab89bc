/*
 * Flattens an answer key into rows of text fields. StudentKeyRecords builds on KeyRecords and puts
 * the name in front of each record, the error record included.
 */
#include "key_records.h"

#include "number_writing.h"

namespace lab5 {

std::vector<Record> KeyRecords(const AnswerKey& key)
{
    // A failed key returns before its cells and indices are read, so it gives a single record of
    // three fields.
    if (key.failed)
        return {{key.entry, "error", key.error}};
    std::vector<Record> records;
    for (int row = 0; row < TableRows; ++row) {
        Record record{key.entry, IntToStr(row)};
        record.insert(record.end(), key.cells[row].begin(), key.cells[row].end());
        records.push_back(std::move(record));
    }
    Record indices{key.entry, "n"};
    indices.insert(indices.end(), key.indices.begin(), key.indices.end());
    records.push_back(std::move(indices));
    return records;
}

std::vector<Record> StudentKeyRecords(std::string_view name, const AnswerKey& key)
{
    std::vector<Record> records = KeyRecords(key);
    for (Record& record : records)
        record.insert(record.begin(), std::string(name));
    return records;
}

}  // namespace lab5
