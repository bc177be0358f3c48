#pragma once

#include "persistence/GameEnvironment.h"
#include "text/ILanguageSource.h"

namespace qb {

// The language of the player's options, read afresh at every fetch.
class EnvironmentLanguageSource final : public ILanguageSource {
public:
    explicit EnvironmentLanguageSource(GameEnvironment options) : environment(options) {}

    Defs::LANGUAGE CurrentLanguage() const override {
        return LanguageOfSetting(environment.GetValue(GameEnvironment::EnvID::language));
    }

private:
    GameEnvironment environment;
};

}  // namespace qb
