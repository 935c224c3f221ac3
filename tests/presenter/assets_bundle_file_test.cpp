/*
 * Checks the layers of a bundle file from the inside out: the cipher, the zip archive, then
 * AssetBundle, which opens either a plain archive or a sealed one depending on the key in force.
 * The first two work on strings in memory, while the last reads real files from the fixture's
 * folder. Most cases are refusals, and those of the archive and bundle layers must also explain
 * themselves through an error text or a log line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "assets_fixture.h"
#include "presenter/assets/AssetBundle.h"
#include "presenter/assets/BundleCipher.h"
#include "presenter/assets/ZipArchive.h"

namespace {

using assets_testing::AssetsFolder;
using Master::AssetBundle;
namespace BundleCipher = Master::BundleCipher;
namespace ZipArchive = Master::ZipArchive;

const std::string kKey = "Vq3ZtR8mWc5KyN2b";

TEST(BundleCipher, EveryChangedByteAndEveryOtherKeyIsRefused) {
    const std::string plain = "{\"rows\": [1, 2, 3]}";
    const std::string sealed = BundleCipher::Seal(plain, kKey);
    ASSERT_EQ(BundleCipher::Open(sealed, kKey), plain);
    EXPECT_NE(sealed, BundleCipher::Seal(plain, kKey)) << "the nonce must be fresh for every bundle";
    EXPECT_EQ(sealed.find("rows"), std::string::npos);
    // Flips the lowest bit of each byte in turn, so every part of the sealed text is covered,
    // whatever its layout.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string tampered = sealed;
        tampered[i] = static_cast<char>(tampered[i] ^ 0x01);
        EXPECT_FALSE(BundleCipher::Open(tampered, kKey)) << "byte " << i;
    }
    // Differs from the right key only in the case of its last letter.
    EXPECT_FALSE(BundleCipher::Open(sealed, "Vq3ZtR8mWc5KyN2B"));
    EXPECT_FALSE(BundleCipher::Open(sealed.substr(0, sealed.size() - 1), kKey));
    EXPECT_FALSE(BundleCipher::Open(sealed + "x", kKey));
    EXPECT_FALSE(BundleCipher::Open("", kKey));
    // An empty content is valid and opens as an empty string, which is not the same as the empty
    // result of a refusal.
    EXPECT_EQ(BundleCipher::Open(BundleCipher::Seal("", kKey), kKey), "");
}

TEST(ZipArchive, KeepsNamesBytesAndOrderAndRefusesWhatIsNoArchive) {
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    std::string binary("\0\x01\xff\x89PNG", 7);
    const ZipArchive::Entries entries{{"b.json", "{}"}, {"a/atlas0.png", binary}, {"empty.bytes", ""}};
    std::string error;
    EXPECT_EQ(ZipArchive::Read(ZipArchive::Write(entries), error), entries) << error;
    // Nothing at all, a correct signature followed by text, and a real archive cut after 40 bytes,
    // which loses the directory at its end.
    for (const std::string& bad : {std::string(), std::string("PK\x03\x04 not really"), ZipArchive::Write(entries).substr(0, 40)}) {
        // Cleared for each input, so an old message cannot stand in for a missing one.
        error.clear();
        EXPECT_FALSE(ZipArchive::Read(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

// Rewrites the uncompressed size every local and central header gives, as a hostile archive would.
std::string ClaimSize(std::string archive, uint32_t size) {
    const auto patch = [&](const std::string& signature, size_t offset) {
        for (size_t at = archive.find(signature); at != std::string::npos; at = archive.find(signature, at + 4)) {
            // Zip numbers are stored lowest byte first: 0x80000000 becomes 00 00 00 80.
            for (int byte = 0; byte < 4; ++byte) archive[at + offset + byte] = static_cast<char>(size >> (8 * byte));
        }
    };
    // The size field sits at byte 22 of a local header but at byte 24 of a central one, which has
    // an extra two-byte field before it. Both are changed so that they agree.
    patch(std::string("PK\x03\x04", 4), 22);
    patch(std::string("PK\x01\x02", 4), 24);
    return archive;
}

TEST(ZipArchive, RefusesEntriesClaimingMoreThanTheSizeLimits) {
    const struct {
        int entries;
        uint32_t claimed;
    } cases[] = {{1, 0x80000000u}, {6, 60u << 20}};
    // One entry claims 2 GiB; six claim 60 MiB each, 360 MiB together. Each really holds one byte,
    // so the refusal must come from the claim.
    for (const auto& c : cases) {
        ZipArchive::Entries entries;
        for (int i = 0; i < c.entries; ++i) entries.emplace_back("e" + std::to_string(i), "x");
        std::string error;
        EXPECT_FALSE(ZipArchive::Read(ClaimSize(ZipArchive::Write(entries), c.claimed), error)) << c.entries;
        EXPECT_NE(error.find("size limit"), std::string::npos) << error;
    }
}

struct BundleFile : AssetsFolder {
    // The key is static and would otherwise apply to bundles opened by later tests.
    ~BundleFile() override { AssetBundle::SetAssetBundleDecryptKey({}); }
    std::filesystem::path file(const std::string& name) const { return streaming() / name; }
};

TEST_F(BundleFile, OpensUnderTheMatchingKeyOnlyAndNamesTheFileWhenItCannot) {
    const assets_testing::Files files{{"language_config.json", "[]"}, {"Common_atlas0.png", "png"}};
    WritePlainBundle("plain", files);
    WriteSealedBundle("sealed", files, kKey);
    WriteFile(file("junk"), "not a bundle");
    struct Case { const char* name; std::string key; bool opens; };
    const Case cases[] = {
        {"plain", "", true}, {"sealed", kKey, true},
        {"plain", kKey, false},           // a plain file where a sealed one is expected
        {"sealed", "", false},            // a sealed file read without the key
        {"sealed", "another key", false}, {"junk", "", false}, {"missing", "", false},
    };
    for (const auto& c : cases) {
        // Leaves only this case's log, so the error check below cannot be met by an earlier file.
        lines.clear();
        AssetBundle::SetAssetBundleDecryptKey(c.key);
        auto bundle = AssetBundle::LoadFromFile(file(c.name));
        EXPECT_EQ(bundle != nullptr, c.opens) << c.name << " key '" << c.key << "'";
        if (!bundle) {
            EXPECT_TRUE(HasError({file(c.name).string()})) << c.name;
            continue;
        }
        auto atlas = bundle->LoadAsset("Common_atlas0.png");
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->name, "Common_atlas0");
        EXPECT_EQ(atlas->text(), "png");
        // The asset's own name drops the extension, but a lookup needs it.
        EXPECT_FALSE(bundle->LoadAsset("Common_atlas0"));
        EXPECT_EQ(bundle->LoadAllAssets().size(), 2u);
    }
}

}  // namespace
