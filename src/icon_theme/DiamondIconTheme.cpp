// The currency icons of the theme game: registered UI trees take the themed items in place of the
// configured ones.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "icon_theme/DiamondIconConfig.h"
#include "icon_theme/DiamondIconManager.h"
#include "presenter/runtime/RunInstance.h"
#include "ui/Gear.h"
#include "ui/UI.h"

namespace Redeem {
namespace {

struct Theme {
    bool started = false;
    std::vector<std::string> pending;                       // entries whose package is not loaded yet
    std::map<std::string, const ui::PackageItem*> themed;  // item URL (id form) → its themed item
};
Master::RunInstance<Theme> s_theme;

std::string PackageOf(const std::string& url) {
    constexpr std::string_view prefix = "ui://";
    const std::size_t slash = url.find('/', prefix.size());
    return url.starts_with(prefix) && slash != std::string::npos ? url.substr(prefix.size(), slash - prefix.size()) : "";
}

// An entry can be looked up only once its package is loaded: both URLs then resolve to items.
Theme& LoadedTheme(const std::string& gameId) {
    Theme& theme = s_theme.Get();
    if (!theme.started) {
        theme.started = true;
        theme.pending = DiamondIconConfig::config();
    }
    std::erase_if(theme.pending, [&](const std::string& url) {
        if (!ui::UIPackage::GetByName(PackageOf(url))) return false;
        const ui::PackageItem* from = ui::UIPackage::GetItemByURL(url);
        const ui::PackageItem* to = ui::UIPackage::GetItemByURL(url + "_" + gameId);
        if (from && to) theme.themed[from->url()] = to;
        return true;
    });
    return theme;
}

// The new picture keeps the object's width and takes its own aspect.
void FitWidth(ui::GObject& obj, const ui::PackageItem& item) {
    const float height = item.size.x > 0 ? obj.width() * item.size.y / item.size.x : obj.height();
    obj.SetSize(obj.width(), height);
    obj.SetResourceURL(item.url());
}

void Replace(ui::GObject& obj, const Theme& theme) {
    auto themed = [&theme](const std::string& url) -> const ui::PackageItem* {
        auto it = theme.themed.find(ui::UIPackage::NormalizeURL(url));
        return it == theme.themed.end() ? nullptr : it->second;
    };
    if (const ui::PackageItem* item = themed(obj.resourceURL())) {
        if (ui::GImage* image = obj.asImage()) {
            image->SetImage(item->image);
            FitWidth(obj, *item);
        } else if (ui::GMovieClip* clip = obj.asMovieClip()) {
            clip->SetFrames(item->frames, item->interval);
            FitWidth(obj, *item);
        }
    }
    if (ui::GLoader* loader = obj.asLoader())
        if (const ui::PackageItem* item = themed(loader->url())) loader->SetURL(item->url());
    if (ui::Gear* gear = obj.GetGear(ui::GearType::Icon))
        gear->ChangePageTexts([&themed](const std::string& url) {
            const ui::PackageItem* item = themed(url);
            return item ? item->url() : url;
        });
    if (ui::GComponent* com = obj.asCom())
        for (int i = 0; i < com->numChildren(); ++i) Replace(*com->GetChildAt(i), theme);
}

}  // namespace

ui::GObject* DiamondIconManager::Register(ui::GObject* obj) {
    if (!obj || useDefaultIcon()) return obj;
    const Theme& theme = LoadedTheme(iconGameId());
    if (!theme.themed.empty()) Replace(*obj, theme);
    return obj;
}

std::string DiamondIconManager::GetMaterial(const std::string& name) {
    return useDefaultIcon() ? name : name + "_" + iconGameId();
}

}  // namespace Redeem
