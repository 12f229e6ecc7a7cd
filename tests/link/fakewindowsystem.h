#pragma once
// A window system that the tests script: which windows exist and when the
// started program's window appears; it records every call.
#include "link/infosystem.h"
#include "link/lawlinkfollow.h"

#include <QList>
#include <QMap>
#include <QUrl>
#include <functional>

struct FakeWindow {
    QString title;
    bool visible = true;
};

class FakeWindowSystem : public infosystem::WindowSystem {
public:
    // Windows by handle, all of the information system's class.
    QMap<infosystem::WindowHandle, FakeWindow> windows;
    // A started program's window appears after this many passes (-1: never).
    int appearsAfter = 0;
    // The title the started program's window gets once it appears; tests change it to check which
    // titles end the hand-over.
    QString startedTitle = QString::fromUtf8(infosystem::kFirstTitle);
    bool startSucceeds = true;
    unsigned message = 0xC123;

    QList<infosystem::StartRequest> started;
    struct Post {
        infosystem::WindowHandle window;
        unsigned message;
        quint16 first, second;
        // The defaulted comparison lets tests compare the whole `posts` list against an expected
        // one.
        bool operator==(const Post&) const = default;
    };
    QList<Post> posts;
    QList<infosystem::WindowHandle> fronted;
    QList<bool> cursor; // every change of the busy cursor
    int pauses = 0;
    std::function<void()> onPause; // what the user does while the window waits

    void setBusyCursor(bool busy) override
    {
        // Only changes are kept, and a first call with false is dropped, so busy, busy, idle
        // records {true, false}.
        if (cursor.isEmpty() ? busy : cursor.last() != busy)
            cursor << busy;
    }
    unsigned registerMessage(const QString& name) override
    {
        // Any other name gets 0.
        return name == QLatin1String(infosystem::kHandOverMessage) ? message : 0;
    }
    infosystem::WindowHandle findWindow(const QString& windowClass, const QString& title) override
    {
        if (windowClass != QLatin1String(infosystem::kWindowClass))
            return 0;
        // QMap iterates in key order, so with several matches the lowest handle wins; an empty
        // title matches any window.
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            if (title.isEmpty() || it.value().title == title)
                return it.key();
        }
        return 0;
    }
    // An unknown handle yields a default `FakeWindow`, which counts as visible.
    bool isVisible(infosystem::WindowHandle window) override { return windows.value(window).visible; }
    bool start(const infosystem::StartRequest& request) override
    {
        started << request;
        // With `appearsAfter` above 0 the window waits for `pause`; a failed start never makes
        // one.
        if (startSucceeds && appearsAfter == 0)
            windows.insert(kStartedWindow, {startedTitle});
        return startSucceeds;
    }
    void postMessage(infosystem::WindowHandle window, unsigned msg, quint16 first, quint16 second) override
    {
        posts << Post{window, msg, first, second};
    }
    void bringToFront(infosystem::WindowHandle window) override { fronted << window; }
    void pause() override
    {
        ++pauses;
        // The user's action runs before the window may appear, so it sees the pass as it was
        // before.
        if (onPause)
            onPause();
        // `pauses` is at least 1 here, so an `appearsAfter` of 0 or -1 never inserts a second or
        // any window.
        if (!started.isEmpty() && startSucceeds && pauses == appearsAfter)
            windows.insert(kStartedWindow, {startedTitle});
    }
    // Tests expect this handle among the start arguments.
    infosystem::WindowHandle ownWindow() override { return 4242; }

    static constexpr infosystem::WindowHandle kStartedWindow = 77;
};

class FakeUrlOpener : public infosystem::UrlOpener {
public:
    QList<QUrl> opened;
    // Every address counts as opened.
    bool open(const QUrl& url) override
    {
        opened << url;
        return true;
    }
};
