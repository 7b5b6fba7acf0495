#include "Platform/Storage.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Platform {

namespace {
QString g_storage;
QString g_install;
qint64 g_crashAfter = -1;
QString g_crashPath;

QString joined(const QString &root, const QString &relative)
{
    if (relative.isEmpty())
        return root;
    return root + QLatin1Char('/') + relative;
}
} // namespace

void Storage::setRoots(const QString &storageDir, const QString &installDir)
{
    g_storage = QDir::cleanPath(QFileInfo(storageDir).absoluteFilePath());
    g_install = QDir::cleanPath(QFileInfo(installDir).absoluteFilePath());
    QDir().mkpath(g_storage);
}

QString Storage::storageRoot() { return g_storage; }
QString Storage::installRoot() { return g_install; }
QString Storage::inStorage(const QString &relative) { return joined(g_storage, relative); }
QString Storage::inInstall(const QString &relative) { return joined(g_install, relative); }

bool Storage::resolvesInStorage(const QString &relative)
{
    const QString root = QFileInfo(g_storage).canonicalFilePath();
    if (root.isEmpty())
        return false;
    // The deepest part of the path that exists (a dangling link counts as existing) is
    // resolved; what lies below it is created inside it.
    QString at = QDir::cleanPath(joined(g_storage, relative));
    while (at.size() > g_storage.size()) {
        const QFileInfo info(at);
        if (info.exists() || info.isSymLink())
            break;
        at = info.absolutePath();
    }
    const QString resolved = QFileInfo(at).canonicalFilePath();
    return !resolved.isEmpty() && (resolved == root || resolved.startsWith(root + QLatin1Char('/')));
}

bool Files::exists(const QString &absolute) { return QFileInfo::exists(absolute); }

bool Files::isFile(const QString &absolute) { return QFileInfo(absolute).isFile(); }

std::optional<QByteArray> Files::read(const QString &absolute)
{
    QFile f(absolute);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

qint64 Files::size(const QString &absolute)
{
    const QFileInfo info(absolute);
    return info.isFile() ? info.size() : -1;
}

bool Files::writeAtomic(const QString &absolute, const QByteArray &data, QString *error)
{
    const QFileInfo info(absolute);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder");
        return false;
    }
    QSaveFile f(absolute);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (g_crashAfter >= 0 && absolute.endsWith(g_crashPath)) {
        // Stop part-way and never commit, as a killed process would; the target stays untouched.
        const qint64 n = std::min<qint64>(g_crashAfter, data.size());
        g_crashAfter = -1;
        f.write(data.constData(), n);
        f.cancelWriting();
        if (error)
            *error = QStringLiteral("interrupted");
        return false;
    }
    if (f.write(data) != data.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool Files::remove(const QString &absolute) { return QFile::remove(absolute); }

namespace {
QString asideName(const QString &absolute)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    QString target = absolute + QStringLiteral(".unreadable-") + stamp;
    for (int i = 1; QFileInfo::exists(target); ++i)
        target = absolute + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(i);
    return target;
}
} // namespace

QString Files::moveAside(const QString &absolute)
{
    const QString target = asideName(absolute);
    if (!QFile::rename(absolute, target))
        return QString();
    return target;
}

QString Files::moveAside(const QString &absolute, const QByteArray &content)
{
    const QString target = asideName(absolute);
    if (!writeAtomic(target, content))
        return QString();
    if (!QFile::remove(absolute)) {
        QFile::remove(target);
        return QString();
    }
    return target;
}

int Files::removeLeftovers(const QString &root, const QDateTime &before, int keepAside)
{
    static const QRegularExpression temporary(QStringLiteral("^.+\\.(xml|jpg|jpeg|png|gif|mp3)\\.[A-Za-z0-9]{6}$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression aside(QStringLiteral("^(.+)\\.unreadable-[0-9]{8}-[0-9]{6}-[0-9]{3}(-[0-9]+)?$"));
    int removed = 0;
    QHash<QString, QStringList> copies; // original -> its kept-aside copies
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (temporary.match(info.fileName()).hasMatch() && info.lastModified() < before) {
            removed += QFile::remove(path) ? 1 : 0;
            continue;
        }
        const QRegularExpressionMatch m = aside.match(info.fileName());
        if (m.hasMatch())
            copies[info.absolutePath() + QLatin1Char('/') + m.captured(1)].append(path);
    }
    for (QStringList &list : copies) {
        // The stamp sorts by time; the newest stay.
        std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return a > b; });
        for (int i = keepAside; i < list.size(); ++i)
            removed += QFile::remove(list.at(i)) ? 1 : 0;
    }
    return removed;
}

void Files::simulateCrashOnNextWrite(qint64 afterBytes, const QString &pathEnding)
{
    g_crashAfter = afterBytes;
    g_crashPath = pathEnding;
}

} // namespace Platform
