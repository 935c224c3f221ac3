// Downloads that are decoded before the callback: each goes to a folder of its own under the
// system's temporary folder, is decoded from there into memory, and the folder goes with the
// request.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "engine/App.h"
#include "frame/net_sys/NetRequest.h"
#include "frame/net_sys/NetSys.h"

namespace KXBASE {
namespace {

namespace fs = std::filesystem;
using engine::WebRequests;
using engine::WebResponse;

// Creates a folder when constructed and deletes it with its contents when destroyed. DownloadThen
// shares one between its closures, so the folder lasts as long as the request does.
class DownloadFolder {
public:
    DownloadFolder() {
        static std::atomic<int> serial{0};
        // The process id keeps running copies of the game apart and the serial keeps downloads
        // within one process apart, so two downloads with the same file name never share a folder.
        // In process 4210 the first is "mergeup-net-4210-1".
        path_ = fs::temp_directory_path() /
                ("mergeup-net-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::error_code ec;
        fs::create_directories(path_, ec);
    }
    ~DownloadFolder() {
        std::error_code ec;
        // The error_code form reports a failed removal instead of throwing, which in a destructor
        // would end the program.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    DownloadFolder(const DownloadFolder&) = delete;
    DownloadFolder& operator=(const DownloadFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The last segment of the URL's path, reduced to safe characters; it names decoded clips.
std::string FileStem(const std::string& url) {
    // For "a/My-Song!.mp3?x=1" the query goes first, then the folders and the extension, and the
    // filter drops "!", leaving "My-Song". Without a slash, npos + 1 wraps to 0 and the whole text
    // counts as the last segment.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string last = path.substr(path.find_last_of('/') + 1);
    std::string stem = fs::path(last).stem().string();
    std::string safe;
    for (char ch : stem)
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_') safe += ch;
    return safe.empty() ? "download" : safe;
}

// Gives the extension with its dot, ".gz" for "a/clip.tar.gz", or an empty string when there is
// none or it holds anything but letters and digits.
std::string UrlExtension(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string ext = fs::path(path.substr(path.find_last_of('/') + 1)).extension().string();
    // Skips the dot. The test for empty is needed because substr(1) on an empty string throws.
    for (char ch : ext.substr(ext.empty() ? 0 : 1))
        if (!std::isalnum(static_cast<unsigned char>(ch))) return {};
    return ext;
}

// A format named by the caller wins over the URL; only UNKNOWN falls back to the URL's own
// extension.
std::string ClipExtension(AudioType type, const std::string& url) {
    switch (type) {
        case AudioType::WAV: return ".wav";
        case AudioType::OGGVORBIS: return ".ogg";
        case AudioType::MPEG: return ".mp3";
        case AudioType::UNKNOWN: break;
    }
    return UrlExtension(url);
}

// Downloads `url` to a file named `fileName` and hands it to `decode`, or the error to `fail`.
template <class Decode, class Fail>
void DownloadThen(const std::string& url, const std::string& fileName, const engine::WebLimits& limits,
                  Decode decode, Fail fail) {
    // Both closures below hold the folder, so it exists from the start of the transfer until
    // decoding is over, and it also goes when the request is abandoned.
    auto folder = std::make_shared<DownloadFolder>();
    const fs::path file = folder->path() / fileName;
    net::Run({url}, [url, file, limits, folder](WebRequests& web, WebRequests::Callback done) {
        return web.Download(url, file, std::move(done), limits);
    }, [file, folder, decode = std::move(decode), fail = std::move(fail)](const WebResponse& response) {
        // The decoder must be done with the file when it returns, since the folder is removed once
        // the closures are released.
        if (!response.ok()) return fail(net::ErrorText(response));
        decode(file);
    });
}

// The decoded object, or a failure naming what could not be decoded.
template <class Action, class Load>
void Decoded(const std::string& url, const std::string& fileName, const engine::WebLimits& limits, Action action,
             Load load, const char* what) {
    // An empty callback becomes one that does nothing, so the closures below can call it untested.
    // Its last parameter is auto because textures, bundles and clips differ in type.
    if (!action) action = [](bool, const NetSys::Error&, auto) {};
    DownloadThen(url, fileName, limits,
        [action, load = std::move(load), what, url](const fs::path& file) {
            auto object = load(file);
            // A transfer can succeed and still bring data that does not decode; the caller sees
            // this as a failure with a null object.
            if (!object) return action(true, std::string("cannot decode ") + what + " from " + url, nullptr);
            action(false, std::nullopt, std::move(object));
        },
        [action](const std::string& error) { action(true, error, nullptr); });
}

}  // namespace

void NetSys::GetTexture(const std::string& url, TextureAction actionResult) {
    Decoded(url, FileStem(url) + ".png", Limits(BodyKind::Image), std::move(actionResult),
            [](const fs::path& file) { return engine::LoadImage(file); }, "a texture");
}

void NetSys::GetAssetBundle(const std::string& url, BundleAction actionResult) {
    Decoded(url, FileStem(url) + ".bundle", Limits(BodyKind::Bundle), std::move(actionResult),
            [](const fs::path& file) { return Master::AssetBundle::LoadFromFile(file); }, "an asset bundle");
}

void NetSys::GetAudioClip(const std::string& url, ClipAction actionResult, AudioType audioType) {
    // The stored name carries the format: WAV with "a/tap?v=2" gives "tap.wav", and UNKNOWN with
    // "a/tap.ogg" gives "tap.ogg".
    Decoded(url, FileStem(url) + ClipExtension(audioType, url), Limits(BodyKind::Clip), std::move(actionResult),
            [](const fs::path& file) { return engine::App::Current().audio().LoadClip(file); }, "an audio clip");
}

}  // namespace KXBASE
