/*
 * Pins how a numeric setting maps to a language: 1 gives English, while 0, 2, -1 and 100 give
 * Japanese, so an odd number still yields a language.
 */
#include <gtest/gtest.h>

#include "text/ILanguageSource.h"

namespace qb {
namespace {

TEST(LanguageOfSettingTest, OnlyTheValueOneMeansEnglish) {
    struct Case {
        int32_t setting;
        Defs::LANGUAGE language;
    };
    for (const Case c : {Case{1, Defs::LANGUAGE::en}, {0, Defs::LANGUAGE::jp}, {2, Defs::LANGUAGE::jp},
                         {-1, Defs::LANGUAGE::jp}, {100, Defs::LANGUAGE::jp}}) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(LanguageOfSetting(c.setting), c.language);
    }
}

}  // namespace
}  // namespace qb
