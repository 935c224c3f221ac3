/*
 * Shows what a URL names inside a box by holding one content object without being its parent.
 * Setting a URL drops the old content, makes the new one, notes its natural size and fits it;
 * later changes of box, fill or alignment refit from that noted size. Since the content is no
 * child, the loader itself passes on drawing, hit tests and stage changes.
 */
#include "ui/GLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/GComponent.h"
#include "ui/GImage.h"
#include "ui/GMovieClip.h"
#include "ui/UIPackage.h"

namespace ui {

GLoader::GLoader() = default;

GLoader::~GLoader() {
    if (content_) content_->SetHolder(nullptr);
}

void GLoader::SetURL(const std::string& url) {
    // An unchanged URL keeps the content, so a package name set later counts only from the next
    // different URL.
    if (url == url_) return;
    url_ = url;
    Load();
    UpdateGear(GearType::Icon);
}

void GLoader::SetFill(FillType fill) {
    fill_ = fill;
    Fit();
}

void GLoader::SetAlign(AlignType align, VertAlignType verticalAlign) {
    align_ = align;
    valign_ = verticalAlign;
    Fit();
}

void GLoader::SetColor(Color color) {
    tint_ = color;
    // Components are left untinted; Load makes the same exception.
    if (content_ && !content_->asCom()) content_->SetColor(color);
    UpdateGear(GearType::Color);
}

GComponent* GLoader::component() const { return content_ ? content_->asCom() : nullptr; }

void GLoader::ClearContent() {
    if (!content_) return;
    // Moved out first, so content_ is already null while the listeners of the leaving content run.
    // The holder is cleared after that, so they can still reach the root through it.
    GObjectPtr old = std::move(content_);
    if (old->onStage()) old->LeaveStage();
    old->SetHolder(nullptr);
    if (old->asCom()) old->Dispose();
}

void GLoader::Load() {
    ClearContent();
    if (url_.empty()) return;
    if (url_.starts_with("ui://")) {
        content_ = UIPackage::CreateObjectFromURL(url_);
    } else if (engine::ImagePtr image = LoadFile()) {
        auto img = std::make_shared<GImage>();
        img->SetImage(image);
        img->SetSize(image->size().x, image->size().y);
        content_ = img;
    }
    if (!content_) return;
    // Noted before Fit resizes an image; measuring afterwards would build each fit on the last
    // one.
    contentSize_ = content_->size();
    content_->SetHolder(this);
    if (!content_->asCom()) content_->SetColor(tint_);
    Fit();
    if (onStage()) content_->EnterStage();
}

engine::ImagePtr GLoader::LoadFile() const {
    const std::filesystem::path file = url_;
    const UIPackage* package = package_.empty() ? nullptr : UIPackage::GetByName(package_);
    if (file.is_absolute() || !package) return engine::LoadImage(file.is_absolute() ? file : engine::Resources::root() / file);
    const std::optional<std::string> bytes = package->ReadFile(url_);
    if (!bytes) {
        engine::log::Error("ui: no file \"" + url_ + "\" in the package " + package_);
        return nullptr;
    }
    // Named where the package's folder would hold it, as the package's own images are.
    return engine::LoadImage(package->folder() / file, *bytes);
}

void GLoader::Fit() {
    if (!content_) return;
    float cw = contentSize_.x, ch = contentSize_.y;
    float sx = 1, sy = 1;
    // A content side of zero skips the division and keeps scale 1. For a 200x100 box and 100x100
    // content, sx is 2 and sy is 1: Scale takes 1 (100x100), ScaleNoBorder takes 2 (200x200),
    // which Middle places at y = -50.
    if (cw > 0 && ch > 0 && fill_ != FillType::None) {
        sx = width() / cw;
        sy = height() / ch;
        switch (fill_) {
            case FillType::Scale: sx = sy = std::min(sx, sy); break;
            case FillType::ScaleMatchHeight: sx = sy; break;
            case FillType::ScaleMatchWidth: sy = sx; break;
            case FillType::ScaleNoBorder: sx = sy = std::max(sx, sy); break;
            default: break;
        }
    }
    float w = cw * sx, h = ch * sy;
    float x = align_ == AlignType::Center ? (width() - w) / 2 : align_ == AlignType::Right ? width() - w : 0;
    float y = valign_ == VertAlignType::Middle ? (height() - h) / 2 : valign_ == VertAlignType::Bottom ? height() - h : 0;
    // Images are drawn at their fitted size (rasterised sharp); components keep their layout and scale.
    if (content_->asCom()) {
        content_->SetScale(sx, sy);
    } else {
        content_->SetSize(w, h);
    }
    content_->SetXY(x, y);
}

GObject* GLoader::HitTest(Vector2 local) {
    if (GComponent* com = component())
        if (GObject* hit = com->HitTestFromParent(local)) return hit;
    // A component without a hit at the point still leaves the loader's own box touchable.
    return GObject::HitTest(local);
}

void GLoader::Dispose() {
    if (isDisposed()) return;
    GObject::Dispose();
    ClearContent();
}

void GLoader::DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) {
    if (content_) content_->Draw(renderer, world, alpha, grayed);
}

void GLoader::OnSizeChanged(float, float) { Fit(); }

void GLoader::EnterStage() {
    GObject::EnterStage();
    // A listener run by the base call may have set a URL, and Load then has already put the
    // content on stage.
    if (content_ && !content_->onStage()) content_->EnterStage();
}

void GLoader::LeaveStage() {
    if (content_ && content_->onStage()) content_->LeaveStage();
    GObject::LeaveStage();
}

}  // namespace ui
