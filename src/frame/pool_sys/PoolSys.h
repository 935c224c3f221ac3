#pragma once
// Named pools of reusable UI objects.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "frame/pool_sys/IPool.h"
#include "frame/sys_manager/FrameLog.h"
#include "frame/sys_manager/ISys.h"

namespace KXBASE {

class PoolSys : public ISys {
public:
    // The pool of that name, created and registered on first use.
    template <class T>
    std::shared_ptr<T> CreatPool(std::string_view name) {
        if (auto pool = Find(name)) return Typed<T>(pool);
        auto pool = std::make_shared<T>();
        FrameLog("创建池子成功,池子名称:  " + std::string(name));
        dicPool.emplace(std::string(name), pool);
        return pool;
    }

    // The registered pool; for a name without one, a new pool that is not registered.
    template <class T>
    std::shared_ptr<T> GetPool(std::string_view name) {
        if (auto pool = Find(name)) return Typed<T>(pool);
        return std::make_shared<T>();
    }

private:
    std::shared_ptr<IPool> Find(std::string_view name) const {
        auto it = dicPool.find(name);
        return it == dicPool.end() ? nullptr : it->second;
    }
    template <class T>
    static std::shared_ptr<T> Typed(const std::shared_ptr<IPool>& pool) {
        auto typed = std::dynamic_pointer_cast<T>(pool);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    std::map<std::string, std::shared_ptr<IPool>, std::less<>> dicPool;
};

}  // namespace KXBASE
