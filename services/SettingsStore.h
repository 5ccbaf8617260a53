#pragma once
// The per-user settings file of an application, read and written so that an odd or broken file
// never blocks the program and is never lost:
// - only a regular file (or a link to one) is read or written; a FIFO, a device or a folder in
//   its place is left alone, and the caller is told;
// - a file that does not read whole is never written over: the values that read are kept, and
//   the file is set aside as "<file>.unreadable" (or ".unreadable-2", ...) before the new one is
//   written. A file reads whole when every line reads and a write would give back every key and
//   value of it (no broken UTF-8, no section or key twice, no value the format writes otherwise),
//   and the caller's change keeps every value it was given;
// - a write first removes the temporary files of writes killed mid-way (their process gone);
// - a write holds the file's lock ("<file>.lock", as QSettings names it) while it reads the file
//   afresh, changes it and replaces it through a temporary copy in the same folder; a lock that
//   no live process holds, or which is not a file, is taken over at once, and no write waits for
//   another one more than about a second;
// - a file or folder whose owner may not write it is read-only, also for the superuser.

#include <QString>
#include <functional>
#include <map>

namespace chomper {

// The values by "section/key", as QSettings names them ("Top Scores/Score 1").
using SettingsValues = std::map<QString, QString>;

struct StoreOutcome {
    QString sFile;           // the settings file
    QString sProblem;        // why it could not be read or written, as a sentence's end; empty when it could
    QString sSetAside;       // where a file that did not read whole was moved; empty when none was
    bool bReadWhole = true;  // every line read (a missing file does); for a save, a write gives them back too
    bool Ok() const { return sProblem.isEmpty(); }
};

// $XDG_CONFIG_HOME/<app>, ~/.config/<app> when XDG_CONFIG_HOME is unset.
QString ConfigFolderOf(const QString& app);
// <app>.ini in that folder.
QString SettingsFileOf(const QString& app);

// The values that read; a missing file is an empty store.
StoreOutcome ReadSettings(const QString& app, SettingsValues& values);

// Under the lock: reads the file afresh, lets change alter the values, writes them all. change
// returns false when a value it was given is not among those it leaves (an entry it could not
// read); the file is then set aside as one that did not read whole.
StoreOutcome UpdateSettings(const QString& app, const std::function<bool(SettingsValues&)>& change);

}  // namespace chomper
