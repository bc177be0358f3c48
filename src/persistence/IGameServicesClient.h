#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qb {

// The platform's game-services client as the achievements use it. Achievements are addressed by their
// service identifiers. Each answer may come later, on the main thread; `success` false means the
// service did not take the report.
class IGameServicesClient {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~IGameServicesClient() = default;
    // Initialise with the default configuration and activate.
    virtual void Activate() = 0;
    virtual void Authenticate(Answer answer) = 0;
    // Adds `steps` to a counted achievement; the service earns it at its total.
    virtual void IncrementAchievement(const std::string& identifier, int32_t steps, Answer answer) = 0;
    // Reports the progress of an achievement in percent; 100 earns it.
    virtual void ReportProgress(const std::string& identifier, double percent, Answer answer) = 0;
    // Opens the service's screen of achievements.
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace qb
