/*
 * Checks that pageparts flattens multi-line text into one line joined by " · ". Each line is
 * trimmed and blank lines are dropped, and showOnOneLine puts that line on a label as plain text
 * while keeping the untouched text as its tooltip.
 */
#include "testsupport.h"
#include "widgets/pageparts.h"

#include <QLabel>

namespace {

using testsupport::u;

TEST(OneLineText, JoinsTheLinesWithADot)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"žaloba o zaplacení", "žaloba o zaplacení"},
        {"žaloba\no zaplacení", "žaloba · o zaplacení"},
        {"první\r\ndruhý\rtřetí", "první · druhý · třetí"},
        {"a\u2029b\u2028c", "a · b · c"},
        {"první\n\n  \ndruhý\n", "první · druhý"}, // blank lines leave no empty place
        {"  odsazený \n  řádek  ", "odsazený · řádek"},
        {"", ""},
        {"\n", ""},
    };
    // Streaming c.text names the failing case. The LF, CR LF, lone CR and Unicode line and
    // paragraph separator rows all count as line breaks.
    for (const auto& c : cases)
        EXPECT_EQ(pageparts::oneLineText(u(c.text)), u(c.shown)) << c.text;
}

TEST(OneLineText, APanelShowsOneLineAndTheWholeTextAsItsTooltip)
{
    QLabel panel;
    pageparts::showOnOneLine(&panel, u("Novák\nžaloba o zaplacení"));
    EXPECT_EQ(panel.text(), u("Novák · žaloba o zaplacení"));
    EXPECT_EQ(panel.toolTip(), u("Novák\nžaloba o zaplacení"));

    // Text that looks like markup is shown as it was typed.
    pageparts::showOnOneLine(&panel, u("<b>spor</b>\na & b"));
    EXPECT_EQ(panel.textFormat(), Qt::PlainText);
    EXPECT_EQ(panel.text(), u("<b>spor</b> · a & b"));
    // Only the escaped tags are looked for, so text that looks like markup reaches the tooltip as
    // literal characters rather than as formatting.
    EXPECT_TRUE(panel.toolTip().contains(u("&lt;b&gt;spor&lt;/b&gt;"))) << panel.toolTip().toStdString();

    // A null string leaves both the text and the tooltip empty.
    pageparts::showOnOneLine(&panel, QString());
    EXPECT_EQ(panel.text(), QString());
    EXPECT_EQ(panel.toolTip(), QString());
}

} // namespace
