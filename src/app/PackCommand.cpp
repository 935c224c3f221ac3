/*
 * Declares the command line of the pack subcommand and carries it out. AddPackCommand ties each
 * option to a field of PackOptions, and after parsing RunPack turns those fields into
 * PackSettings, hands them to the packer and maps the outcome to an exit code.
 */
#include "app/PackCommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "presenter/assets/BundlePacker.h"
#include "presenter/assets/SAssetsManager.h"

namespace app {
namespace {

int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "mergeup: pack: %s\n", line.c_str());
    return code;
}

}  // namespace

// The options are bound by reference and filled while the command line is parsed, so `options`
// must outlive the parse and is to be read only after it.
CLI::App* AddPackCommand(CLI::App& cli, PackOptions& options) {
    CLI::App* pack = cli.add_subcommand("pack", "Build the asset bundles and their index from an assets-like folder");
    pack->add_option("--from", options.from, "Folder holding jsonmeta/ and fairygui/<Package>/")->required();
    pack->add_option("--to", options.to, "Assets folder receiving StreamingAssets/ and AssetBuildResult.json (default: --from)");
    pack->add_option("--encrypt", options.encrypt, "Seal this bundle (jsonmeta or a package name); repeatable");
    pack->add_option("--bundle-key", options.bundleKey, "Key text to seal with (default: MERGEUP_BUNDLE_KEY, else the built-in key)");
    return pack;
}

int RunPack(const PackOptions& options) {
    Master::PackSettings settings;
    settings.from = options.from;
    settings.to = options.to.empty() ? options.from : options.to;
    settings.encrypt.insert(options.encrypt.begin(), options.encrypt.end());
    // An empty key given on purpose would seal with the built-in one, which anyone can read.
    if (options.bundleKey && options.bundleKey->empty()) return Fail("--bundle-key: the key is empty", 2);
    // The argument of value_or is evaluated even when --bundle-key was given; the configured key
    // is then simply dropped.
    settings.key = options.bundleKey.value_or(Master::SAssetsManager::bundleKey());
    try {
        for (const auto& bundle : Master::PackBundles(settings)) {
            std::printf("%s: %zu files\n", bundle.name.c_str(), bundle.fileCount);
        }
    } catch (const std::invalid_argument& e) {
        // invalid_argument is itself a std::exception, so it must be caught first, or bad input
        // would end with code 1 instead of 2.
        return Fail(e.what(), 2);
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    return 0;
}

}  // namespace app
