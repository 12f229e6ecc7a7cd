#include "widgets/lazypart.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A tab built on its first show starts reset, once, and is there before it
// is painted.
TEST(LazyPart, ATabIsBuiltOnItsFirstShowAndStartsReset)
{
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("první"));
    QLineEdit* edit = nullptr;
    int builds = 0;
    int resets = 0;
    auto* part = new LazyPart(
        [&](QWidget* host) {
            ++builds;
            auto* layout = new QVBoxLayout(host);
            edit = new QLineEdit(QStringLiteral("z návrhu"), host);
            layout->addWidget(edit);
        },
        [&] {
            ++resets;
            edit->clear();
        });
    tabs.addTab(part, QStringLiteral("druhá"));
    tabs.show();
    EXPECT_FALSE(part->isBuilt());
    EXPECT_EQ(edit, nullptr);

    tabs.setCurrentIndex(1);
    ASSERT_TRUE(part->isBuilt());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(edit->text().isEmpty());

    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);
    part->ensureBuilt();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(resets, 1);
}

} // namespace
