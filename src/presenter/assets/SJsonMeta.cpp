/*
 * Looks a JSON file up through the assets manager and logs every miss, including one answered from
 * the cache.
 */
#include "presenter/assets/SJsonMeta.h"

#include "engine/Log.h"
#include "presenter/assets/SAssetsManager.h"

namespace Master {

AssetObj SJsonMeta::Find(const std::string& value) {
    AssetObj file = SAssetsManager::instance().LoadJsonMetaAsset(value);
    if (!file) engine::log::Info("Not Found Json File:" + value);
    return file;
}

}  // namespace Master
