#pragma once
// The frame's HTTP system: single requests over the engine's web layer, each a routine on the
// frame's root object that waits for its response, calls back once and releases the request on
// every path (also when the routine is abandoned). Every callback gets a failure flag first: true
// on a transport error, an HTTP error status, a timeout or a body past its cap. The game itself
// talks to the network only through the native SDK.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Renderer.h"
#include "engine/Web.h"
#include "frame/sys_manager/ISys.h"
#include "presenter/assets/AssetBundle.h"

namespace KXBASE {

// The format a downloaded clip is decoded as.
enum class AudioType { UNKNOWN, WAV, OGGVORBIS, MPEG };

class NetSys : public ISys {
public:
    using Error = std::optional<std::string>;
    using TextAction = std::function<void(bool failed, const std::string& text)>;
    using BytesAction = std::function<void(bool failed, const Error& error, const std::optional<std::vector<uint8_t>>& bytes)>;
    using TextureAction = std::function<void(bool failed, const Error& error, engine::ImagePtr texture)>;
    using BundleAction =
        std::function<void(bool failed, const Error& error, std::shared_ptr<Master::AssetBundle> bundle)>;
    using ClipAction = std::function<void(bool failed, const Error& error, engine::AudioClipPtr clip)>;

    // Without it a request that hangs would never call back.
    static constexpr int DefaultTimeoutSeconds = 30;

    // What an answer becomes, each with its own cap on the body (defaults indexed by kind): text
    // for Get, Post, GetBytes and UploadByPut, then textures, audio clips and asset bundles. Past
    // its cap a transfer stops there and the request fails.
    enum class BodyKind { Text, Image, Clip, Bundle };
    static constexpr std::array<std::size_t, 4> DefaultMaxBodyBytes{4 << 20, 16 << 20, 16 << 20, 256 << 20};

    // At once: the device's UTC time in whole seconds (rounded).
    void GetTime(const std::function<void(bool failed, int64_t seconds)>& action) const;
    // JSON headers and the bearer token; while logging is on the outcome is logged, cut short and
    // with the token shown as "***".
    void Get(const std::string& url, const std::string& token, TextAction actionResult);
    // The text as a JSON string literal, sent as a form post.
    void Post(const std::string& serverURL, const std::string& t, TextAction actionResult);
    void GetBytes(const std::string& url, BytesAction actionResult);
    void GetTexture(const std::string& url, TextureAction actionResult);
    void GetAssetBundle(const std::string& url, BundleAction actionResult);
    void GetAudioClip(const std::string& url, ClipAction actionResult, AudioType audioType);
    // The bytes as a raw PUT body with an empty content type.
    void UploadByPut(const std::string& url, const std::vector<uint8_t>& contentBytes,
                     std::function<void(bool failed)> actionResult);

    // libcurl reads 0 as no timeout at all, so 0 or less is the default.
    void SetTimeoutSeconds(int seconds) { m_TimeoutSeconds = seconds > 0 ? seconds : DefaultTimeoutSeconds; }
    int TimeoutSeconds() const { return m_TimeoutSeconds; }
    void SetMaxBodyBytes(BodyKind kind, std::size_t bytes) { m_MaxBodyBytes[static_cast<std::size_t>(kind)] = bytes; }

private:
    engine::WebLimits Limits(BodyKind kind) const {
        return {m_TimeoutSeconds, m_MaxBodyBytes[static_cast<std::size_t>(kind)]};
    }

    int m_TimeoutSeconds = DefaultTimeoutSeconds;
    std::array<std::size_t, 4> m_MaxBodyBytes = DefaultMaxBodyBytes;
};

}  // namespace KXBASE
