#include "reports/htmltotext.h"

#include "testsupport.h"

#include <gtest/gtest.h>

using report::HtmlToText;

namespace {

struct Case {
    const char* name;
    const char* input;
    const char* expected;
};

class HtmlToTextTest : public ::testing::TestWithParam<Case> { };

TEST_P(HtmlToTextTest, GivesThePlainText)
{
    EXPECT_EQ(HtmlToText(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, HtmlToTextTest,
                         ::testing::Values(Case{"LineBreakAndBold", "A<BR>B<b>C</b>D", "A\r\nBCD"},
                                           Case{"BreakAndRuleInAnyCase", "řádek<br>druhý<Hr>třetí",
                                                "řádek\r\ndruhý\r\ntřetí"},
                                           Case{"BoldAroundAParagraph", "Úkon <B>(§11)</B>", "Úkon (§11)"},
                                           // what stands before a hidden part keeps its tags, the hidden part goes
                                           Case{"TagsBeforeAHiddenPart", "<B>tučně</B> viditelné<z>skryté</z> konec",
                                                "<B>tučně</B> viditelné konec"},
                                           Case{"UpperCaseHiddenPart", "a<Z>skryté</Z>b", "ab"},
                                           Case{"TwoHiddenParts", "<z>x</z>a<Z>y</Z>b", "ab"},
                                           // the upper-case pair is searched for in its own case only
                                           Case{"HiddenPairOfMixedCase", "a<Z>skryté</z>b", "askrytéb"},
                                           // an unclosed hidden part or tag: the rest once, never twice
                                           Case{"UnclosedHiddenPart", "A<z>B", "AB"},
                                           Case{"UnclosedHiddenPartAfterATag", "A<B>x</B><z>rest", "A<B>x</B>rest"},
                                           Case{"UnclosedTag", "A<B", "A<B"},
                                           Case{"LoneOpeningBracket", "x<b>y</b>z<", "xyz<"}, Case{"Empty", "", ""}),
                         testsupport::NamedBy<&Case::name>());

} // namespace
