#pragma once
// A loader shows what a URL names: an image or movie clip of a package ("ui://..."), a component of
// a package (reachable through component()), or an image file (a path inside the package the loader
// was made in, read from its bundle or folder; else relative to the assets folder). The content is
// fitted into the loader's box by the fill mode and placed by the alignment.
#include <string>

#include "ui/GObject.h"
#include "ui/TextFormat.h"

namespace ui {

enum class FillType { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

class GLoader : public GObject {
public:
    GLoader();
    ~GLoader() override;

    const std::string& url() const { return url_; }
    void SetURL(const std::string& url);
    std::string icon() const override { return url_; }
    void SetIcon(const std::string& url) override { SetURL(url); }

    FillType fill() const { return fill_; }
    void SetFill(FillType fill);
    AlignType align() const { return align_; }
    VertAlignType verticalAlign() const { return valign_; }
    void SetAlign(AlignType align, VertAlignType verticalAlign);
    Color color() const override { return tint_; }
    void SetColor(Color color) override;

    // The content when it is a component (else nullptr), and whatever it is.
    GComponent* component() const;
    const GObjectPtr& content() const { return content_; }
    // The package whose files relative paths name (read where the package was, its bundle or
    // folder); without one they are paths in the assets folder.
    void SetPackage(std::string package) { package_ = std::move(package); }

    GObject* HitTest(Vector2 local) override;
    void Dispose() override;

protected:
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;
    void OnSizeChanged(float oldWidth, float oldHeight) override;
    void EnterStage() override;
    void LeaveStage() override;

private:
    void Load();
    // The image file the URL names: a file of the loader's package, else of the assets folder.
    engine::ImagePtr LoadFile() const;
    void ClearContent();
    void Fit();

    std::string url_;
    FillType fill_ = FillType::None;
    AlignType align_ = AlignType::Left;
    VertAlignType valign_ = VertAlignType::Top;
    Color tint_ = Color::White();
    GObjectPtr content_;
    Vector2 contentSize_;  // natural size of the content
    std::string package_;
};

}  // namespace ui
