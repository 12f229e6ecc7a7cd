#pragma once
#include <QString>

// The version text the program shows: the product version with its sixth and
// seventh characters removed, so "1.2.3.0" shows as "1.2.3". Empty stays empty.
QString versionText(const QString& productVersion);

// The version text of this build.
QString programVersionText();
