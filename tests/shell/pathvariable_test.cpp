// The user folder may be named below an environment variable.
#include "shell/pathvariable.h"
#include "testsupport.h"

#include <QList>
#include <gtest/gtest.h>

TEST(ExpandPathVariable, ReplacesTheFirstVariableOnly)
{
    qputenv("TOLARIUS_TEST_A", "/home/novak");
    qputenv("TOLARIUS_TEST_B", "second");
    qunsetenv("TOLARIUS_TEST_UNSET");
    struct Case {
        const char* path;
        const char* expected;
    };
    const QList<Case> cases = {
        {"/data/tolarius", "/data/tolarius"},
        {"  /data/tolarius \t", "/data/tolarius"},
        {"%TOLARIUS_TEST_A%/tolarius", "/home/novak/tolarius"},
        {"  % TOLARIUS_TEST_A %/tolarius  ", "/home/novak/tolarius"},
        {"x/%TOLARIUS_TEST_A%/y", "x//home/novak/y"},
        {"%TOLARIUS_TEST_A%/%TOLARIUS_TEST_B%", "/home/novak/%TOLARIUS_TEST_B%"},
        {"%TOLARIUS_TEST_UNSET%/tolarius", "/tolarius"},
        {"%%/x", "/x"},
        // a "%" without its closing partner: the path as given, blanks included
        {"  /data/100%  ", "  /data/100%  "},
        {"%", "%"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExpandPathVariable(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected));
    }
}
