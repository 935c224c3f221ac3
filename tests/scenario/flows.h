#pragma once
// The paying flows the flow tests interrupt, each from a returning player's store.
#include <vector>

#include "flow_fixture.h"

namespace flow_test {

std::vector<Flow> AllFlows();
// A player past the first run with a few blocks on the board, as the whole game's runs start from.
Rows ReturningPlayer();

}  // namespace flow_test
