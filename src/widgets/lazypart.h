#pragma once
// A part of a page that is built the first time it is shown (a sub-page, a
// panel): building every page's heavy parts up front holds up the start of
// the program, and most of them are never looked at in a session.
//
// The part must then look as if it had been there all along: `reset` runs
// right after `build`, so a part built late starts in the state the reset of
// all pages left the rest of its page in. The page's own resetInputs() skips
// the controls of a part that is not built yet (isBuilt()); whatever fills a
// part from outside (a document, a test) calls ensureBuilt() first.

#include <QWidget>
#include <functional>

class LazyPart : public QWidget {
    Q_OBJECT
public:
    // `build` puts the part's layout and controls into `part`.
    LazyPart(std::function<void(QWidget* part)> build, std::function<void()> reset = {}, QWidget* parent = nullptr);

    bool isBuilt() const { return m_built; }
    void ensureBuilt();

signals:
    void built();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(QWidget*)> m_build;
    std::function<void()> m_reset;
    bool m_built = false;
};
