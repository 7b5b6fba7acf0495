#include "Local/Local_ListFile.h"

#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Platform/Storage.h"

#include <QHash>
#include <QXmlStreamReader>
#include <sys/stat.h>

namespace {
// What this run knows a list file holds: its bytes' size and hash, and the file's size and
// time of change when it was read or written, so a file changed by anyone else is written.
struct Known {
    qsizetype size = -1;
    size_t hash = 0;
    qint64 fileSize = -1;
    qint64 changed = 0;
    quint64 inode = 0;
};
QHash<QString, Known> g_known;

Known stamp(const QString &path, const QByteArray &bytes)
{
    struct stat st {};
    if (::stat(Platform::Storage::inStorage(path).toLocal8Bit().constData(), &st) != 0)
        return {bytes.size(), qHash(bytes), -1, 0, 0};
    return {bytes.size(), qHash(bytes), static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, static_cast<quint64>(st.st_ino)};
}

bool onlyBlanks(const QByteArray &b)
{
    for (char c : b)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}
} // namespace

QByteArray Local_ListFile::FunBytes(const QList<Data_Exam> &list, int from, int to, const Data_ExamXml::Set &set)
{
    QByteArray out;
    const int end = std::min<int>(to, static_cast<int>(list.size()));
    out.reserve(std::max(0, end - from) * 1600 + 16);
    out.append("<root>", 6);
    for (int i = from; i < end; ++i) {
        out.append("<item>", 6);
        Data_ExamXml::FunWrite(out, list.at(i), set);
        out.append("</item>", 7);
    }
    out.append("</root>", 7);
    return out;
}

QList<Data_Exam> Local_ListFile::FunParse(const QByteArray &bytes, const Data_ExamXml::Set &set)
{
    QList<Data_Exam> read;
    if (onlyBlanks(bytes))
        return read;
    QXmlStreamReader r(bytes);
    r.setNamespaceProcessing(false);
    if (r.readNextStartElement()) {
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("item"))
                read.append(Data_ExamXml::FunRead(r, set));
            else
                r.skipCurrentElement();
        }
    }
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError())
        throw Basic_Error(QStringLiteral("XML not well-formed: ") + r.errorString());
    return read;
}

void Local_ListFile::FunRead(const QString &path, const Data_ExamXml::Set &set, QList<Data_Exam> &list, int &count)
{
    const QByteArray bytes = Basic_Local::FunGetXMLBytes(path);
    list = FunParse(bytes, set);
    count = static_cast<int>(list.size());
    FunRemember(path, bytes);
}

bool Local_ListFile::FunSave(const QString &path, const QByteArray &bytes)
{
    const auto known = g_known.constFind(path);
    if (known != g_known.constEnd() && known->size == bytes.size() && known->hash == qHash(bytes)) {
        const Known now = stamp(path, QByteArray());
        if (now.fileSize == known->fileSize && now.changed == known->changed && now.inode == known->inode)
            return false;
    }
    g_known.remove(path);
    Basic_Local::FunSaveXMLBytes(path, bytes);
    FunRemember(path, bytes);
    return true;
}

void Local_ListFile::FunRemember(const QString &path, const QByteArray &bytes) { g_known.insert(path, stamp(path, bytes)); }

void Local_ListFile::FunForget(const QString &path) { g_known.remove(path); }
