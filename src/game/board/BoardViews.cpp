/*
 * Keeps the view hooks in one holder, so board and screens share the same set.
 */
#include "game/board/BoardViews.h"

#include "presenter/runtime/RunInstance.h"

namespace RUVU {
namespace {

Master::RunInstance<BoardViews> s_views;

}  // namespace

BoardViews& BoardViews::instance() { return s_views.Get(); }

}  // namespace RUVU
