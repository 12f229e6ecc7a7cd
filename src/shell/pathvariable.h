#pragma once
// The pointer file "userPath.dat" may name the user folder below an
// environment variable, written between two "%" characters.

#include <QString>

// Replaces the first variable written as %NAME% (blanks around NAME ignored;
// an unset variable gives an empty text) in the trimmed path. A path without
// "%" comes back trimmed; a "%" without a closing "%" gives the path back
// exactly as given, untrimmed. Only the first variable is replaced.
QString ExpandPathVariable(const QString& path);
