#pragma once
// The captions of the message dialog's buttons come from the language file
// "czech.ini" beside the program (section "Messages"), loaded once into one
// process-wide list of KEY=text lines.

#include <QString>

// Reads "czech.ini" in `folder`. When the file has the section "Messages" the
// list is replaced by that section's key=value lines; otherwise it is kept.
void LoadMessageTexts(const QString& folder);

// The value of the first line whose key equals `key`, letter case ignored;
// empty when there is none.
QString MessageText(const QString& key);

// The messages about the settings file. Each names the file (native
// separators) and, where the system gave one, its reason.
QString SettingNotSavedText(const QString& file, const QString& reason);
QString SettingsKeptAsBackupText(const QString& file, const QString& reason, const QString& backup);
QString SettingsUnreadableText(const QString& file, const QString& reason);
QString PasswordLeftInFileText(const QString& file, const QString& reason);
// No keychain took the password of an older installation: it stays in the file.
QString PasswordStaysInFileText(const QString& file);
