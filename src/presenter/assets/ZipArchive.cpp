/*
 * Reads and writes whole zip archives in memory through libzip. Read checks every claimed size
 * before it unpacks any entry and reports failure through its error text, while Write throws. A
 * libzip source belongs to the caller until an archive takes it over, which is why the failure
 * paths free sources by hand.
 */
#include "presenter/assets/ZipArchive.h"

#include <zip.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Master::ZipArchive {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Far above any real asset, so a bundle that claims more is refused before anything is allocated.
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t{64} << 20;
// Four entries of the largest allowed size, 64 MiB each, fill this exactly.
constexpr zip_uint64_t kMaxTotalBytes = zip_uint64_t{256} << 20;

std::string ErrorText(zip_error_t& error) {
    // Copied first, because the text belongs to the error object that the next line releases.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, std::string& error) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field means something only when its flag is set.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = zip_strerror(archive);
        return std::nullopt;
    }

    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!file) {
        error = zip_strerror(archive);
        return std::nullopt;
    }
    // Allocates what the archive claims, so SizesWithinLimits must have passed first.
    std::string bytes(stat.size, '\0');
    zip_int64_t got = zip_fread(file.get(), bytes.data(), stat.size);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        error = zip_file_strerror(file.get());
        return std::nullopt;
    }
    return bytes;
}

// The sizes the archive claims, checked before any entry is unpacked.
bool SizesWithinLimits(zip_t* archive, zip_int64_t count, std::string& error) {
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            error = zip_strerror(archive);
            return false;
        }
        // Compared with the room left rather than by adding, which could overflow; total never
        // exceeds the limit, so the subtraction cannot wrap. After 200 MiB, an entry of 60 MiB is
        // refused because only 56 MiB remain.
        if (stat.size > kMaxEntryBytes || stat.size > kMaxTotalBytes - total) {
            error = "an entry of " + std::to_string(stat.size) + " bytes goes over the size limit";
            return false;
        }
        total += stat.size;
    }
    return true;
}

// The bytes a finished in-memory archive source holds.
std::string SourceBytes(zip_source_t* source) {
    if (zip_source_open(source) != 0) throw std::runtime_error("zip: cannot read the written archive");
    // Seeking to the end gives the size to allocate; the position must go back to the start before
    // reading.
    zip_source_seek(source, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(zip_source_tell(source)), '\0');
    zip_source_seek(source, 0, SEEK_SET);
    zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (got < 0 || static_cast<std::size_t>(got) != bytes.size()) throw std::runtime_error("zip: short read");
    return bytes;
}

}  // namespace

std::optional<Entries> Read(std::string_view bytes, std::string& error) {
    // libzip takes an empty file for an empty archive; an empty bundle file is a broken one.
    if (bytes.empty()) {
        error = "empty file";
        return std::nullopt;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 leaves the buffer with the caller and nothing is copied, so the bytes must outlive the
    // archive. The entries returned are copies.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = ErrorText(zipError);
        return std::nullopt;
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError), &zip_discard);
    if (!archive) {
        // A failed open does not take the source over, so it is freed here.
        zip_source_free(source);
        error = ErrorText(zipError);
        return std::nullopt;
    }
    zip_error_fini(&zipError);
    Entries entries;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (!SizesWithinLimits(archive.get(), count, error)) return std::nullopt;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
        auto entry = name ? ReadEntry(archive.get(), static_cast<zip_uint64_t>(i), error) : std::nullopt;
        if (!entry) {
            // ReadEntry has already set the error when it was the one that failed.
            if (!name) error = zip_strerror(archive.get());
            return std::nullopt;
        }
        entries.emplace_back(name, std::move(*entry));
    }
    return entries;
}

std::string Write(const Entries& entries) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!target) throw std::runtime_error("zip: " + ErrorText(zipError));
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        zip_source_free(target);
        throw std::runtime_error("zip: " + ErrorText(zipError));
    }
    zip_error_fini(&zipError);
    // Kept past zip_close, which writes the archive into it and then drops its own reference.
    zip_source_keep(target);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> holder(target, &zip_source_free);
    for (const auto& [name, bytes] : entries) {
        // Only points at the caller's bytes, which are read in zip_close, so the entries must stay
        // alive and unchanged until then.
        zip_source_t* file = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // Without an overwrite flag, a second entry of the same name fails here. The archive owns
        // the file source only once the add succeeds.
        if (!file || zip_file_add(archive, name.c_str(), file, ZIP_FL_ENC_UTF_8) < 0) {
            // Copied before the archive that owns the text is discarded.
            std::string why = zip_strerror(archive);
            if (file) zip_source_free(file);
            zip_discard(archive);
            throw std::runtime_error("zip: cannot add " + name + ": " + why);
        }
    }
    if (zip_close(archive) != 0) {
        std::string why = zip_strerror(archive);
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        throw std::runtime_error("zip: " + why);
    }
    // The bytes are copied out before holder releases the last reference to the source.
    return SourceBytes(target);
}

}  // namespace Master::ZipArchive
