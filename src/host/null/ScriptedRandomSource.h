#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/services/IRandomSource.h"

namespace qb {

// A random source for tests: answers each draw with the next scripted value and fails loudly when the
// script runs out or a value falls outside the range asked for.
class ScriptedRandomSource final : public IRandomSource {
public:
    struct Draw { int32_t a, b, value; };

    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<int32_t> values) : script(values) {}

    void Push(int32_t value) { script.push_back(value); }
    void Push(std::initializer_list<int32_t> values) { script.insert(script.end(), values); }
    size_t Remaining() const { return script.size(); }
    const std::vector<Draw>& History() const { return history; }

    int32_t Range(int32_t a, int32_t b) override {
        if (script.empty())
            throw std::logic_error("ScriptedRandomSource: no scripted value left for R(" + std::to_string(a) + ", " +
                                   std::to_string(b) + ")");
        const int32_t v = script.front();
        script.pop_front();
        const bool empty = b <= a;
        if ((empty && v != a) || (!empty && (v < a || v >= b)))
            throw std::logic_error("ScriptedRandomSource: scripted " + std::to_string(v) + " is outside R(" +
                                   std::to_string(a) + ", " + std::to_string(b) + ")");
        history.push_back({a, b, v});
        return v;
    }

private:
    std::deque<int32_t> script;
    std::vector<Draw> history;
};

}  // namespace qb
