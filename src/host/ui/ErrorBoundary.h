#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "host/services/ILog.h"

namespace qb::ui {

// Runs one callback, frame step or sequence step so that an exception abandons only that piece of work:
// it is logged with what was abandoned and the game goes on.
class ErrorBoundary {
public:
    explicit ErrorBoundary(ILog& logTo) : log(logTo) {}

    // True when the work ran to its end.
    template <class F>
    bool Run(std::string_view what, F&& work) const {
        try {
            work();
            return true;
        } catch (const std::exception& e) {
            Report(what, e);
            return false;
        }
    }

    void Report(std::string_view what, const std::exception& e) const;
    int32_t AbandonedCount() const { return abandoned; }
    ILog& Log() const { return log; }

private:
    ILog& log;
    mutable int32_t abandoned = 0;
};

}  // namespace qb::ui
