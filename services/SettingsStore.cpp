#include "services/SettingsStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace chomper {

namespace {

// A table with ten long names is a few kilobytes; anything far larger is not a settings file.
constexpr qint64 kMaxFileBytes = 1 << 20;
constexpr int kLockWaitMs = 1000;
constexpr int kLockRetryMs = 10;
constexpr int kForeignLockAgeMs = 250;

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

enum class Kind { Missing, Regular, Other, Unknown };

// What is at the path, links followed.
Kind KindOf(const QString& path, int& error)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        error = errno;
        return error == ENOENT ? Kind::Missing : Kind::Unknown;
    }
    return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
}

bool OwnerMayWrite(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IWUSR) != 0;
}

// The file's bytes; false with problem set when it cannot be read. A FIFO or device put in its
// place after the check is never waited on: it is opened without blocking and looked at again.
bool ReadBytes(const QString& path, QByteArray& bytes, QString& problem)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = QCoreApplication::translate("chomper::SettingsStore", "it cannot be read (%1)")
                      .arg(ErrnoText(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = QCoreApplication::translate("chomper::SettingsStore", "it is not a regular file");
        return false;
    }
    bytes.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            problem = QCoreApplication::translate("chomper::SettingsStore", "it cannot be read (%1)")
                          .arg(ErrnoText(errno));
            ::close(fd);
            return false;
        }
        bytes.append(buffer, got);
        if (bytes.size() > kMaxFileBytes)
            break;
    }
    ::close(fd);
    return true;
}

// A line QSettings reads as it stands: blank, a ';' comment, a [section], or key=value whose
// quotes are closed and which does not run on into the next line with a final backslash.
bool LineReads(const QByteArray& raw)
{
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';'))
        return true;
    if (line.startsWith('['))
        return line.endsWith(']');
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0 || line.left(equals).trimmed().isEmpty())
        return false;
    bool bQuoted = false;
    for (qsizetype i = equals + 1; i < line.size(); ++i) {
        if (line[i] == '\\') {
            if (++i == line.size())
                return false;
        } else if (line[i] == '"') {
            bQuoted = !bQuoted;
        }
    }
    return !bQuoted;
}

void TakeValues(const QSettings& settings, SettingsValues& values)
{
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // A hand-written value with an unquoted comma reads back as a list; it is still one text.
        values[key] = value.typeId() == QMetaType::QStringList
                          ? value.toStringList().join(QStringLiteral(", "))
                          : value.toString();
    }
}

// A section or key of the file as QSettings names it: %XX and %UXXXX stand for one character.
QString DecodedName(const QByteArray& raw)
{
    QString name;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        bool bOk = false;
        if (raw[i] == '%' && i + 5 < raw.size() && raw[i + 1] == 'U') {
            const ushort unit = raw.mid(i + 2, 4).toUShort(&bOk, 16);
            if (bOk) {
                name += QChar(unit);
                i += 5;
                continue;
            }
        } else if (raw[i] == '%' && i + 2 < raw.size()) {
            const ushort byte = raw.mid(i + 1, 2).toUShort(&bOk, 16);
            if (bOk) {
                name += QChar(byte);
                i += 2;
                continue;
            }
        }
        name += QChar::fromLatin1(raw[i]);
    }
    return name;
}

// Each value's text as the file holds it, by "section/key"; false when a section or a key
// stands twice, which QSettings reads as one.
bool RawValues(const QByteArray& bytes, std::map<QString, QByteArray>& raw)
{
    std::set<QString> sections;
    QString prefix;
    for (const QByteArray& untrimmed : bytes.split('\n')) {
        const QByteArray line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const QString section = DecodedName(line.mid(1, line.size() - 2));
            if (!sections.insert(section).second)
                return false;
            prefix = section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0
                         ? QString()
                         : section + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!raw.emplace(prefix + DecodedName(line.left(equals).trimmed()), line.mid(equals + 1).trimmed())
                 .second)
            return false;
    }
    return true;
}

// The file's bytes as QSettings writes these values.
bool IniBytes(const SettingsValues& values, QByteArray& bytes)
{
    QTemporaryFile copy;
    if (!copy.open())
        return false;
    copy.close();
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;
    bytes = written.readAll();
    return true;
}

// Whether a write of the values read from these lines gives back every key and value of them:
// not for UTF-8 that is broken, a section or key that stands twice, nor a value the format
// writes otherwise than it stands (a ';' or '\' that QSettings reads as more than itself, an
// "@Variant(...)").
bool GivesBack(const QByteArray& lines, const SettingsValues& values)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(lines);
    std::map<QString, QByteArray> before;
    std::map<QString, QByteArray> after;
    QByteArray written;
    if (utf8.hasError() || !RawValues(lines, before) || !IniBytes(values, written)
        || !RawValues(written, after))
        return false;
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        if (found == after.end() || found->second != value)
            return false;
    }
    return true;
}

// The values of the lines that read, decoded by QSettings from a copy of them in the temporary
// folder: QSettings keeps what it read of a path and trusts it while the file's size and time
// stay the same, which two quick writes by two processes can fool. The file reads whole when
// every line reads and, before a save, when a write gives all of them back. False with problem
// set when no copy can be made.
bool ParseValues(const QByteArray& bytes, SettingsValues& values, bool bForSave, bool& bReadWhole,
                 QString& problem)
{
    QByteArray good;
    bReadWhole = bytes.size() <= kMaxFileBytes;
    for (const QByteArray& line : bytes.left(kMaxFileBytes).split('\n')) {
        if (LineReads(line)) {
            good += line + '\n';
        } else {
            bReadWhole = false;
        }
    }
    QTemporaryFile copy;
    if (!copy.open() || copy.write(good) != good.size() || !copy.flush()) {
        problem = QCoreApplication::translate("chomper::SettingsStore",
                                              "it cannot be read (no room for a temporary copy: %1)")
                      .arg(copy.errorString());
        return false;
    }
    copy.close();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        bReadWhole = false;
    TakeValues(settings, values);
    if (bForSave && bReadWhole)
        bReadWhole = GivesBack(good, values);
    return true;
}

// The file behind a link, so that a link to the settings stays a link.
QString TargetOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    return info.symLinkTarget();
}

bool Rename(const QString& from, const QString& to, QString& problem)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    problem = QCoreApplication::translate("chomper::SettingsStore", "%1 could not be renamed to %2 (%3)")
                  .arg(from, to, ErrnoText(errno));
    return false;
}

// "<path><suffix>", then "<path><suffix>-2" and so on: the first name that is free.
QString FreeName(const QString& path, const QString& suffix)
{
    QString name = path + suffix;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + suffix + QLatin1Char('-') + QString::number(n);
    return name;
}

// A lock file without its holder's details that has stood a while: empty or foreign, never one a
// game is still making (a game writes its details right after creating the file, and until then
// its file lock may not be taken yet). A lock with details is judged by QLockFile itself: its
// holder's process is gone, or it is not removed.
bool LooksAbandoned(const QLockFile& lock, const QString& lockPath)
{
    qint64 pid = 0;
    QString host, app;
    if (lock.getLockInfo(&pid, &host, &app))
        return false;
    const QDateTime made = QFileInfo(lockPath).lastModified();
    return !made.isValid() || made.msecsTo(QDateTime::currentDateTime()) >= kForeignLockAgeMs;
}

// Takes the lock within about a second. A lock that no live process holds (its owner gone, or an
// empty or foreign file that has stood a while) is removed; anything that is not a file is moved
// out of the way.
bool TakeLock(QLockFile& lock, const QString& lockPath, QString& problem)
{
    const QDeadlineTimer deadline(kLockWaitMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() == QLockFile::PermissionError) {
            problem = QCoreApplication::translate("chomper::SettingsStore",
                                                  "its lock file %1 cannot be made (permission denied)")
                          .arg(lockPath);
            return false;
        }
        if (lock.error() != QLockFile::LockFailedError) {
            problem = QCoreApplication::translate("chomper::SettingsStore",
                                                  "its lock file %1 cannot be made (the disk may be full)")
                          .arg(lockPath);
            return false;
        }
        struct stat info {};
        if (::lstat(QFile::encodeName(lockPath).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            if (!Rename(lockPath, FreeName(lockPath, QStringLiteral(".not-a-lock")), problem))
                return false;
            continue;
        }
        if (LooksAbandoned(lock, lockPath) && lock.removeStaleLockFile())
            continue;
        if (deadline.hasExpired()) {
            problem = QCoreApplication::translate("chomper::SettingsStore",
                                                  "another game kept its lock file %1 for more than a second")
                          .arg(lockPath);
            return false;
        }
        QThread::msleep(kLockRetryMs);
    }
}

// The temporary files of writes of target that were killed mid-way: the copy ("<file>.XXXXXX.new")
// and what QSettings makes while it writes the copy, its lock (".new.lock") and its own copy
// (".new.XXXXXX"). Called under target's lock, which every write holds, so no live write owns
// them; a copy's lock that names a live process is left alone all the same, with its copy.
void RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}\\.new(\\.lock|\\.[A-Za-z0-9]{6})?$")
            .arg(QRegularExpression::escape(info.fileName())));
    QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::set<QString> held;
    for (const QString& name : names) {
        if (!name.endsWith(QStringLiteral(".new.lock")) || !leftover.match(name).hasMatch())
            continue;
        qint64 pid = 0;
        QString host;
        QString application;
        const QString lockPath = folder.filePath(name);
        if (QLockFile(lockPath).getLockInfo(&pid, &host, &application) && pid > 0
            && (host != QSysInfo::machineHostName() || ::kill(static_cast<pid_t>(pid), 0) == 0
                || errno == EPERM))
            held.insert(lockPath.chopped(5));
    }
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        const QString copy = path.left(path.lastIndexOf(QStringLiteral(".new")) + 4);
        if (leftover.match(name).hasMatch() && held.count(copy) == 0)
            QFile::remove(path);
    }
}

// The values written to a temporary file beside target, by QSettings so that the format is
// exactly its own; the file's name, or empty with problem set.
QString WriteCopy(const QString& target, const SettingsValues& values, QString& problem)
{
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX.new"));
    if (!copy.open()) {
        problem = QCoreApplication::translate("chomper::SettingsStore", "its folder cannot be written (%1)")
                      .arg(copy.errorString());
        return QString();
    }
    copy.close();
    const auto notInFull = [&problem] {
        problem = QCoreApplication::translate("chomper::SettingsStore",
                                              "it could not be written in full (the disk may be full)");
        return QString();
    };
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return notInFull();
    }
    // QSettings reports a write the disk had room to begin but not to end as a success, and
    // keeps the part written: the copy replaces the file only if it reads back as these values.
    QByteArray bytes;
    SettingsValues written;
    bool bWhole = false;
    QString unread;
    if (!ReadBytes(copy.fileName(), bytes, unread) || !ParseValues(bytes, written, false, bWhole, unread)
        || !bWhole || written != values)
        return notInFull();
    copy.setAutoRemove(false);
    return copy.fileName();
}

}  // namespace

QString ConfigFolderOf(const QString& app)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + app;
}

QString SettingsFileOf(const QString& app)
{
    return ConfigFolderOf(app) + QLatin1Char('/') + app + QStringLiteral(".ini");
}

namespace {

// The values that read; bForSave also asks whether a write would give the file back as it is,
// which only a save needs (it costs a written copy).
StoreOutcome ReadStore(const QString& app, SettingsValues& values, bool bForSave)
{
    StoreOutcome outcome;
    outcome.sFile = SettingsFileOf(app);
    values.clear();
    int error = 0;
    switch (KindOf(outcome.sFile, error)) {
    case Kind::Missing: return outcome;
    case Kind::Other:
        outcome.sProblem = QCoreApplication::translate("chomper::SettingsStore", "it is not a regular file");
        return outcome;
    case Kind::Unknown:
        outcome.sProblem =
            QCoreApplication::translate("chomper::SettingsStore", "it cannot be looked at (%1)")
                .arg(ErrnoText(error));
        return outcome;
    case Kind::Regular: break;
    }
    QByteArray bytes;
    if (ReadBytes(outcome.sFile, bytes, outcome.sProblem))
        ParseValues(bytes, values, bForSave, outcome.bReadWhole, outcome.sProblem);
    return outcome;
}

}  // namespace

StoreOutcome ReadSettings(const QString& app, SettingsValues& values)
{
    return ReadStore(app, values, false);
}

StoreOutcome UpdateSettings(const QString& app, const std::function<bool(SettingsValues&)>& change)
{
    const QString file = SettingsFileOf(app);
    const QString target = TargetOf(file);
    StoreOutcome outcome;
    outcome.sFile = file;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        outcome.sProblem =
            QCoreApplication::translate("chomper::SettingsStore", "its folder %1 cannot be made").arg(folder);
        return outcome;
    }
    if (!OwnerMayWrite(folder)) {
        outcome.sProblem =
            QCoreApplication::translate("chomper::SettingsStore", "its folder %1 is read-only").arg(folder);
        return outcome;
    }
    QLockFile lock(target + QStringLiteral(".lock"));
    if (!TakeLock(lock, target + QStringLiteral(".lock"), outcome.sProblem))
        return outcome;
    RemoveLeftovers(target);

    SettingsValues values;
    StoreOutcome read = ReadStore(app, values, true);
    if (!read.Ok())
        return read;
    const bool bExists = QFileInfo::exists(target);
    if (bExists && !OwnerMayWrite(target)) {
        outcome.sProblem = QCoreApplication::translate("chomper::SettingsStore", "it is read-only");
        return outcome;
    }
    const bool bKept = change(values);
    const QString copy = WriteCopy(target, values, outcome.sProblem);
    if (copy.isEmpty())
        return outcome;
    if (bExists && !(read.bReadWhole && bKept)) {
        const QString aside = FreeName(target, QStringLiteral(".unreadable"));
        if (!Rename(target, aside, outcome.sProblem)) {
            QFile::remove(copy);
            return outcome;
        }
        outcome.sSetAside = aside;
    }
    if (!Rename(copy, target, outcome.sProblem)) {
        QFile::remove(copy);
        QString ignored;
        if (!outcome.sSetAside.isEmpty() && Rename(outcome.sSetAside, target, ignored))
            outcome.sSetAside.clear();
    }
    return outcome;
}

}  // namespace chomper
