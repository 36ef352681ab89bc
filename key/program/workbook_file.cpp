/*
 * Opens the workbook's bytes as a zip archive in memory and makes the roster from one of its
 * sheets. The sheet reading gets its parts by name through ZipParts, and Read passes each part
 * block by block from libzip through XmlReading to the handler. The count of unpacked bytes
 * carries over from part to part, so one ZipParts serves one workbook.
 */
#include "workbook_file.h"

#include "workbook_sheet.h"
#include "xml_reading.h"

#include <memory>
#include <zip.h>

namespace lab5 {

namespace {

// The archive's parts, unpacked by libzip as they are read, within the
// bounds of a workbook.
class ZipParts : public WorkbookParts {
public:
    explicit ZipParts(std::string_view bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        // The 0 leaves the bytes the caller's: libzip neither copies nor frees them, so they must
        // outlive this object.
        zip_source_t* const source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source)
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        zip_error_fini(&error);
        if (!archive_) {
            // libzip takes the source over only when the open succeeds, so after a failure it is
            // freed here; freeing null does nothing.
            zip_source_free(source);
            throw WorkbookError(WorkbookDamage::Zip, {});
        }
    }
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;
    ~ZipParts() override { zip_discard(archive_); }

    bool Has(std::string_view name) const override
    {
        return zip_name_locate(archive_, std::string(name).c_str(), 0) >= 0;
    }

    void Read(std::string_view name, XmlHandler& handler) override
    {
        const zip_int64_t index = zip_name_locate(archive_, std::string(name).c_str(), 0);
        zip_stat_t stat;
        if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_COMP_SIZE))
            throw WorkbookError(WorkbookDamage::Zip, name);
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
            zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0), zip_fclose);
        if (!file)
            throw WorkbookError(WorkbookDamage::Zip, name);
        XmlReading xml(handler, name);
        std::size_t inflated = 0;
        for (;;) {
            char buffer[65536];
            const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
            if (count < 0)
                throw WorkbookError(WorkbookDamage::Zip, name);
            inflated += static_cast<std::size_t>(count);
            // Checked before the block is parsed, so that bytes beyond the bounds do not reach the
            // handler.
            if (const auto damage = InflatedDamage(inflated_, inflated, static_cast<std::size_t>(stat.comp_size)))
                throw WorkbookError(*damage, name);
            // A read of 0 bytes marks the end and still goes to expat, as the last piece: 70000
            // bytes may come as 65536, 4464 and 0.
            xml.Parse(buffer, static_cast<int>(count), count == 0);
            if (count == 0)
                break;
        }
        inflated_ += inflated;
    }

private:
    zip_t* archive_ = nullptr;
    std::size_t inflated_ = 0;  // by the parts read before
};

}  // namespace

Roster ReadWorkbookRoster(std::string_view bytes, const RosterColumns& columns, const std::optional<std::string>& sheet)
{
    ZipParts parts(bytes);
    return ReadRosterRecords(ReadWorkbookSheet(parts, sheet), columns);
}

}  // namespace lab5
