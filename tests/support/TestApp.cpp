/*
 * Runs the engine headless for tests, with temporary data folders, stepped frames and injected
 * input. The constructor fills in missing folders and calls Boot, which Restart repeats with the
 * same options. Input helpers only queue events with the app, so tests decide when frames run.
 */
#include "support/TestApp.h"

#include <cmath>
#include <random>

#include "support/Golden.h"

namespace testing_support {

std::filesystem::path SourceDir() { return MERGEUP_SOURCE_DIR; }

TempDir::TempDir(const std::string& tag) {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("mergeup-" + tag + "-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

// The error code overload keeps a failed removal from throwing out of the destructor.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestApp::TestApp(TestAppOptions options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        ownData_ = std::make_unique<TempDir>("data");
        options_.dataDir = ownData_->path();
    }
    if (options_.assetsDir.empty()) options_.assetsDir = SourceDir() / "assets";
    Boot();
}

// The app ends first, while its data folder still exists.
TestApp::~TestApp() { app_.reset(); }

void TestApp::Boot() {
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = options_.dataDir;
    o.assetsDir = options_.assetsDir;
    o.seed = options_.seed;
    o.nowUnixSeconds = options_.nowUnixSeconds;
    o.log = options_.log;
    app_ = std::make_unique<engine::App>(o);
    if (options_.boot) options_.boot(*app_);
    if (!options_.scene.empty()) app_->scenes().LoadScene(options_.scene);
}

void TestApp::Restart() {
    // The old app must be gone before Boot, which would otherwise construct the new one beside it
    // on the same data.
    app_.reset();
    Boot();
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) app_->Step();
}

// Rounds up to whole frames: 0.51 seconds is 30.6, so 31 frames. The small subtraction stops
// rounding noise above a whole number from adding a frame.
void TestApp::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9))); }

namespace {
void Touch(engine::App& app, engine::InputEventType type, float x, float y, int id) {
    engine::InputEvent e;
    e.type = type;
    e.touchId = id;
    e.position = {x, y};
    app.input().Inject(e);
}
}  // namespace

void TestApp::Press(float x, float y, int id) { Touch(*app_, engine::InputEventType::TouchBegin, x, y, id); }
void TestApp::Move(float x, float y, int id) { Touch(*app_, engine::InputEventType::TouchMove, x, y, id); }
void TestApp::Release(float x, float y, int id) { Touch(*app_, engine::InputEventType::TouchEnd, x, y, id); }

// The frame in between separates press from release; no frame follows the release, so the caller
// steps on if needed.
void TestApp::Tap(float x, float y, int id) {
    Press(x, y, id);
    Frames(1);
    Release(x, y, id);
}

// Key down and key up are injected with no frame between them.
void TestApp::Key(const std::string& name) {
    engine::InputEvent e;
    e.type = engine::InputEventType::KeyDown;
    e.key = name;
    app_->input().Inject(e);
    e.type = engine::InputEventType::KeyUp;
    app_->input().Inject(e);
}

::testing::AssertionResult TestApp::MatchesScreenshot(const std::string& name) {
    std::filesystem::path actual = std::filesystem::current_path() / (name + ".png");
    if (!app_->SaveScreenshot(actual)) return ::testing::AssertionFailure() << "could not write " << actual;
    return GoldenMatch(actual, SourceDir() / "tests/screenshots" / (name + ".png"));
}

}  // namespace testing_support
