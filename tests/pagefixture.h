#pragma once
// A calculator page with everything it needs around it: a calculation, a
// recording message dialog, settings in memory and the VAT column views. Page
// tests derive their fixtures from it (PageHarness<FeesPage>).
#include "shell/appsettings.h"
#include "shell/calculation.h"
#include "shell/messages.h"
#include "widgets/calculatorpage.h"
#include "widgets/vatcolumnviews.h"

#include <QString>
#include <gtest/gtest.h>

template <typename Page>
struct PageHarness {
    explicit PageHarness(const QString& programFolder = QString())
        : context{calc, messages, settings, programFolder, vatViews}
        , page(context)
    {
    }

    // The page's control named `name` (its object name).
    template <typename T>
    T* get(const char* name)
    {
        T* w = page.template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Shown as the page would show it (not hidden explicitly).
    bool shown(const char* name) { return !get<QWidget>(name)->isHidden(); }

    Calculation calc;
    RecordingMessages messages;
    AppSettings settings;
    VatColumnViews vatViews{settings};
    PageContext context;
    Page page;
};
