// What a click on a link label does, for every label of every page: the
// information system gets the reference where it is installed; otherwise the
// browser gets the law's public address.
#include "fakewindowsystem.h"
#include "link/linkregistry.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace infosystem;

namespace {

struct Installed {
    // The result of `open` is ignored; a test that needs the file would fail on its own
    // expectations.
    Installed()
    {
        QFile f(QDir(dir.path()).filePath("juravix.EXE"));
        (void)f.open(QIODevice::WriteOnly);
    }
    QTemporaryDir dir;
};

} // namespace

TEST(LawLinkFollow, EveryLabelHandsOverOrOpensItsAddress)
{
    Installed installed;
    int labels = 0;
    for (const linkregistry::PageLinks& page : linkregistry::pages()) {
        for (const LawLink& link : page.links()) {
            ++labels;
            // Failures name the label whose link broke.
            SCOPED_TRACE(lawLinkCaption(link).toStdString());
            const QUrl address(QString::fromUtf8(link.address));
            EXPECT_TRUE(isPublicAddress(address));
            EXPECT_EQ(address.host(), "www.e-sbirka.cz");

            FakeWindowSystem system;
            // The information system is installed and already running, so no start is needed for
            // the hand-over.
            system.windows.insert(5, {QString::fromUtf8(kFirstTitle)});
            FakeUrlOpener opener;
            const FollowOutcome withSystem = follow(system, opener, {installed.dir.path(), "u", "p"}, link.document,
                                                    link.part, address.toString());
            // A link with neither document nor part has nothing to hand over and falls back to its
            // address.
            if (link.document || link.part) {
                EXPECT_EQ(withSystem, FollowOutcome::HandedOver);
                ASSERT_EQ(system.posts.size(), 1);
                EXPECT_EQ(system.posts.first().first, link.document);
                EXPECT_EQ(system.posts.first().second, link.part);
                EXPECT_TRUE(opener.opened.isEmpty());
            } else {
                // No reference in the information system: the public text.
                EXPECT_EQ(withSystem, FollowOutcome::OpenedAddress);
                EXPECT_TRUE(system.posts.isEmpty());
            }

            // With no folder set, each link goes to the browser with its own address.
            FakeWindowSystem none;
            FakeUrlOpener browser;
            EXPECT_EQ(follow(none, browser, {QString(), "u", "p"}, link.document, link.part, address.toString()),
                      FollowOutcome::OpenedAddress);
            EXPECT_EQ(browser.opened, QList<QUrl>{address});
            EXPECT_TRUE(none.started.isEmpty());
        }
    }
    // Guards against an empty registry, which would pass the loop vacuously.
    EXPECT_GT(labels, 10);
}

TEST(LawLinkFollow, TheEmptyReferenceOnlyStartsTheInformationSystem)
{
    Installed installed;
    FakeWindowSystem system;
    FakeUrlOpener opener;
    // No window is running, so the empty reference starts the system and still counts as handed
    // over.
    EXPECT_EQ(follow(system, opener, {installed.dir.path(), "u", "p"}, 0, 0, QString()), FollowOutcome::HandedOver);
    EXPECT_EQ(system.started.size(), 1);

    FakeWindowSystem none;
    // Not installed and with no address, nothing happens: not even the busy cursor is set.
    EXPECT_EQ(follow(none, opener, {QString(), "u", "p"}, 0, 0, QString()), FollowOutcome::Nothing);
    EXPECT_TRUE(none.cursor.isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST(LawLinkFollow, OnlySecureAddressesReachTheBrowser)
{
    // Plain http, a file, a script, an https address without a host and text that is no address
    // are all refused.
    for (const char* address : {"http://www.e-sbirka.cz/sb/2012/89", "file:///etc/passwd", "javascript:alert(1)",
                                "https:///nohost", "not an address"}) {
        FakeWindowSystem none;
        FakeUrlOpener opener;
        EXPECT_EQ(follow(none, opener, {QString(), "u", "p"}, 288, 1640, QString::fromUtf8(address)),
                  FollowOutcome::Nothing)
            << address;
        EXPECT_TRUE(opener.opened.isEmpty());
    }
}

TEST(LawLinkFollow, RepealedLawsAreMarkedInTheirCaption)
{
    // The last field marks the law as repealed; `inForce` leaves it at its default.
    const LawLink repealed{"a", "§ 521 občanského zákoníku", 288, 1640, "https://www.e-sbirka.cz/sb/1964/40", true};
    const LawLink inForce{"b", "§ 1970 zákona č. 89/2012 Sb.", 0, 0, "https://www.e-sbirka.cz/sb/2012/89"};
    EXPECT_EQ(lawLinkCaption(repealed), QString::fromUtf8("§ 521 občanského zákoníku (zrušeno)"));
    EXPECT_EQ(lawLinkCaption(inForce), QString::fromUtf8("§ 1970 zákona č. 89/2012 Sb."));
}
