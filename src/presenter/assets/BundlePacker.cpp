/*
 * Turns a folder of assets into zip bundles and a JSON index naming them. PackBundles finds the
 * source folders, checks the settings against them and reads every file into memory; only then
 * does it create the target folder and write. Whether a source is encrypted is decided once, and
 * that choice sets the bundle's name, which in turn decides whether the archive is sealed. Sources
 * and files are sorted, so the result does not depend on the order a directory walk gives.
 */
#include "presenter/assets/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "presenter/assets/AssetNames.h"
#include "presenter/assets/BundleCipher.h"
#include "presenter/assets/ZipArchive.h"

namespace Master {
namespace fs = std::filesystem;
namespace {

struct Source {
    std::string name;      // "jsonmeta" or the package name, as --encrypt names it
    fs::path folder;
    bool isPackage = false;
};

// The JSON folder comes first, then the packages by name. A missing folder adds nothing, so the
// list may be empty, which CheckSettings refuses.
std::vector<Source> FindSources(const fs::path& from) {
    std::vector<Source> sources;
    if (fs::is_directory(from / "jsonmeta")) sources.push_back({"jsonmeta", from / "jsonmeta", false});
    std::vector<Source> packages;
    if (fs::is_directory(from / "fairygui")) {
        for (const auto& entry : fs::directory_iterator(from / "fairygui")) {
            if (entry.is_directory()) packages.push_back({entry.path().filename().string(), entry.path(), true});
        }
    }
    std::sort(packages.begin(), packages.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    sources.insert(sources.end(), packages.begin(), packages.end());
    return sources;
}

// Package "Common" becomes Common_fui_bundle, or Common_ept_fui_bundle when encrypted.
// SAssetsManager builds the same names when it looks a bundle up, so the suffixes must change
// together.
std::string BundleName(const Source& source, bool encrypted) {
    if (!source.isPackage) return encrypted ? "jsonmeta_ept" : "jsonmeta";
    return source.name + (encrypted ? "_ept_fui_bundle" : "_fui_bundle");
}

// generic_string gives forward slashes on every platform, so "images/bg.png" is found under that
// name wherever it was packed. JSON files keep their names even in an encrypted bundle.
std::string EntryName(const Source& source, bool encrypted, const fs::path& relative) {
    std::string name = relative.generic_string();
    return encrypted && source.isPackage ? EncryptedPackageFileName(source.name, name) : name;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed write of buffered bytes, which the destructor would
    // swallow. A failed open also ends here.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Compares the text of the paths only, so both must already be canonical. From root /a/b, /a/c
// gives "../c" and is outside; an empty result means the two have no common base.
bool Inside(const fs::path& path, const fs::path& root) {
    const fs::path relative = path.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// Whether `entry` goes into the bundle: plain files do, folders are walked. A link counts only
// when it leads to a file inside the source folder, so no bundle carries a file from elsewhere;
// anything else is refused.
bool IsPackedFile(const fs::directory_entry& entry, const fs::path& root) {
    // Describes the link itself rather than what it leads to; following it here would skip the
    // check on its target.
    const fs::file_status status = entry.symlink_status();
    if (fs::is_directory(status)) return false;
    if (fs::is_regular_file(status)) return true;
    if (fs::is_symlink(status)) {
        std::error_code ec;
        const fs::path target = fs::canonical(entry.path(), ec);
        if (ec || !Inside(target, root)) throw std::invalid_argument(entry.path().string() + " links outside " + root.string());
        // A link to a folder inside the source adds nothing: the recursive walk does not follow
        // folder links by default.
        return fs::is_regular_file(target);
    }
    throw std::invalid_argument(entry.path().string() + " is not a regular file");
}

ZipArchive::Entries CollectEntries(const Source& source, bool encrypted) {
    const fs::path root = fs::canonical(source.folder);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(source.folder)) {
        // Named by where they sit, never by where a link leads.
        if (IsPackedFile(entry, root)) files.push_back(entry.path().lexically_relative(source.folder));
    }
    // Sorted by path on disk, before encrypted packages get their other entry names.
    std::sort(files.begin(), files.end());
    ZipArchive::Entries entries;
    // Reading follows links, so a linked file is stored as a full copy under the link's own name.
    for (const auto& file : files) entries.emplace_back(EntryName(source, encrypted, file), ReadFile(source.folder / file));
    return entries;
}

void CheckSettings(const PackSettings& settings, const std::vector<Source>& sources) {
    if (sources.empty()) {
        throw std::invalid_argument("no jsonmeta/ or fairygui/<Package>/ folder in " + settings.from.string());
    }
    // An unknown name is refused, since otherwise a mistyped one would quietly leave its bundle
    // plain.
    for (const auto& name : settings.encrypt) {
        bool known = std::any_of(sources.begin(), sources.end(), [&](const Source& s) { return s.name == name; });
        if (!known) throw std::invalid_argument("nothing to encrypt named " + name + " in " + settings.from.string());
    }
    if (!settings.encrypt.empty() && settings.key.empty()) throw std::invalid_argument("the bundle key is empty");
}

}  // namespace

std::vector<PackedBundle> PackBundles(const PackSettings& settings) {
    if (!fs::is_directory(settings.from)) throw std::invalid_argument("no such folder: " + settings.from.string());
    const auto sources = FindSources(settings.from);
    CheckSettings(settings, sources);
    // Everything is read before anything is written, so bad input leaves the target untouched.
    std::vector<std::pair<PackedBundle, ZipArchive::Entries>> bundles;
    for (const auto& source : sources) {
        const bool encrypted = settings.encrypt.contains(source.name);
        auto entries = CollectEntries(source, encrypted);
        if (entries.empty()) throw std::invalid_argument("no files in " + source.folder.string());
        // Braced lists are evaluated left to right, so the count is taken before the entries are
        // handed over.
        bundles.push_back({{BundleName(source, encrypted), entries.size()}, std::move(entries)});
    }
    const fs::path streaming = settings.to / "StreamingAssets";
    std::error_code ec;
    fs::create_directories(streaming, ec);
    if (ec) throw std::runtime_error("cannot create " + streaming.string() + ": " + ec.message());
    std::vector<PackedBundle> packed;
    nlohmann::json names = nlohmann::json::array();
    for (const auto& [bundle, entries] : bundles) {
        std::string archive = ZipArchive::Write(entries);
        // The archive is zipped first and sealed as a whole. The test on the name is the one the
        // loader uses to tag bundles, so both sides agree on which are sealed.
        if (IsEncryptedBundleName(bundle.name)) archive = BundleCipher::Seal(archive, settings.key);
        WriteFile(streaming / bundle.name, archive);
        names.push_back(bundle.name);
        packed.push_back(bundle);
    }
    // Written last: a bundle that fails above throws before the index is replaced.
    WriteFile(settings.to / "AssetBuildResult.json", nlohmann::json{{"allAssetBundleNames", names}}.dump(2) + "\n");
    return packed;
}

}  // namespace Master
