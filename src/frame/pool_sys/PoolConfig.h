/*
 * Declares the distinct pool types and the names they are registered under in PoolSys. Code passes
 * a type together with its matching name to CreatPool or GetPool.
 */
#pragma once
// The board game's pools; each is registered under its class name.
#include <string_view>

#include "frame/pool_sys/IPool.h"

namespace KXBASE {

// These classes add nothing to IPool, but the types matter: PoolSys casts the pool it finds to the
// requested type and throws std::bad_cast on a mismatch.
class BlockPool : public IPool {};
class RainBowBlockPool : public IPool {};
class HighLightPool : public IPool {};
class InputBlockPool : public IPool {};
class TextEffectPool : public IPool {};
class ComBoEffectPool : public IPool {};
class LightEffectPool : public IPool {};
class UpLevelPool : public IPool {};
class ElemtEffectPool : public IPool {};
class BlockGGEffectPool : public IPool {};

// Inside this struct a name such as BlockPool means the string constant, not the class.
struct PoolConfig {
    static constexpr std::string_view BlockPool = "BlockPool";
    static constexpr std::string_view RainBowBlockPool = "RainBowBlockPool";
    static constexpr std::string_view HighLightPool = "HighLightPool";
    static constexpr std::string_view InputBlockPool = "InputBlockPool";
    static constexpr std::string_view TextEffectPool = "TextEffectPool";
    static constexpr std::string_view ComBoEffectPool = "ComBoEffectPool";
    static constexpr std::string_view LightEffectPool = "LightEffectPool";
    static constexpr std::string_view UpLevelPool = "UpLevelPool";
    static constexpr std::string_view ElemtEffectPool = "ElemtEffectPool";
    static constexpr std::string_view BlockGGEffectPool = "BlockGGEffectPool";
};

}  // namespace KXBASE
