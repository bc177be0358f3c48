#pragma once

#include <cstdint>

namespace qb {

// The music side of the sound component, as rule code starts pieces. The list of pieces lives here so
// that rules can name them; the clip container takes it over as its own BGM.
class ISoundComponent {
public:
    enum class BGM : int32_t { none = 0, field = 1, boss = 2, title = 3, lose = 4, win = 5 };

    virtual ~ISoundComponent() = default;
    virtual void PlayBGM(BGM bgm) = 0;
};

}  // namespace qb
