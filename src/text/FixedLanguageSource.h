#pragma once

#include "text/ILanguageSource.h"

namespace qb {

// A language held in memory: for tools that take the language on the command line, and for tests
// that switch it between two fetches.
class FixedLanguageSource final : public ILanguageSource {
public:
    explicit FixedLanguageSource(Defs::LANGUAGE start = Defs::LANGUAGE::jp) : language(start) {}

    Defs::LANGUAGE CurrentLanguage() const override { return language; }
    void Set(Defs::LANGUAGE next) { language = next; }

private:
    Defs::LANGUAGE language;
};

}  // namespace qb
