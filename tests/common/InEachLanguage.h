#pragma once
// Tests of texts that must fit their places run once in each language the program speaks:
// English as written ("en"), then each translation built beside the test.

#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "services/Translations.h"

namespace chomper::testing {

class InEachLanguage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        const QString language = GetParam() == "en" ? QString() : QString::fromStdString(GetParam());
        ASSERT_TRUE(UseLanguage(language)) << "no translation " << GetParam() << " beside the test";
    }
    void TearDown() override { UseLanguage(QString()); }
};

inline const auto kLanguages = ::testing::Values(std::string("en"), std::string("de"), std::string("fr"));
inline std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace chomper::testing
