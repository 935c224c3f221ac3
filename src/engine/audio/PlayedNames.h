#pragma once
// The names of the clips a backend started, for Audio::TakePlayed: the latest ones only, since a long
// run that nobody asks would otherwise keep every name it ever played.
#include <cstddef>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

class PlayedNames {
public:
    static constexpr std::size_t kKept = 1024;

    void Record(const std::string& name) {
        if (names_.size() == kKept) names_.pop_front();
        names_.push_back(name);
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken(std::make_move_iterator(names_.begin()), std::make_move_iterator(names_.end()));
        names_.clear();
        return taken;
    }

private:
    std::deque<std::string> names_;
};

}  // namespace engine
