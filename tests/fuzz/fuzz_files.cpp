// Every reader of a local file: the first byte chooses the file, the rest is its content.
// Whatever a reader accepts must come back the same: load, save, load again and save again
// give the same bytes. A file it refuses is fine (start-up keeps it aside).
#include "FuzzSupport.h"

#include "Basic/Basic_Error.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_EquipmentId.h"
#include "Local/Local_SetInformation.h"
#include "Local/Local_TrackData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Local/Local_UserMessage.h"
#include "Local/Local_Version.h"
#include "Platform/SecretStore.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {
// kKinds spells this folder out again, and the two must agree: place() writes to the table's path
// while the readers follow the paths built from this one.
const QString kFolder = QStringLiteral("Cache/57/Grade5/");

struct Kind {
    const char *file;
    void (*get)();
    void (*save)();
    bool wrongBook = false; // spans numbered files (and a journal while a save is cut short)
};
// The order is part of the case format: the first byte modulo the 11 entries picks the row, so
// byte 9 and byte 20 both reach AllListData0.xml. Adding or moving a row sends existing cases to
// other readers.
const Kind kKinds[] = {
    {"UserLister.xml", Local_UserMessage::FunGet, Local_UserMessage::FunSave},
    {"App_SetData.xml", Local_SetInformation::FunGet, Local_SetInformation::FunSave},
    {"App_Version.xml", Local_Version::FunGet, Local_Version::FunSave},
    {"App_EquipmentId.xml", Local_EquipmentId::FunGet, Local_EquipmentId::FunSave},
    {"Cache/57/Grade5/Book.xml", Local_BookData::FunGet, Local_BookData::FunSave},
    {"Cache/57/Grade5/Track.xml", Local_TrackData::FunGet, Local_TrackData::FunSave},
    {"Cache/57/Grade5/UnUpData.xml", Local_UnUpData::FunGet, Local_UnUpData::FunSave},
    {"Cache/57/Grade5/AnalysisListData.xml", Local_AnalysisListData::FunGet, Local_AnalysisListData::FunSave},
    {"Cache/57/Grade5/UnUpAnalysisData.xml", Local_UnUpAnalysisData::FunGet, Local_UnUpAnalysisData::FunSave},
    {"Cache/57/Grade5/AllListData0.xml", Local_AllListData::FunGet, Local_AllListData::FunSave, true},
    {"Cache/57/Grade5/AllListDataJournal.xml", Local_AllListData::FunGet, Local_AllListData::FunSave, true},
};

void setPaths()
{
    Var_Main::Local_BookFile_Address = kFolder + QStringLiteral("Book.xml");
    Var_Main::Local_TrackFile_Address = kFolder + QStringLiteral("Track.xml");
    // A stem without extension: the list's files add a number and ".xml" to it.
    Var_Main::Local_AllListFile_Address = kFolder + QStringLiteral("AllListData");
    Var_Main::Local_UnUpFile_Address = kFolder + QStringLiteral("UnUpData.xml");
    Var_Main::Local_AnalysisListFile_Address = kFolder + QStringLiteral("AnalysisListData.xml");
    Var_Main::Local_UnUpAnalysisFile_Address = kFolder + QStringLiteral("UnUpAnalysisData.xml");
}

// The bytes of the file, or of the wrong-book list's files one after the other.
QByteArray contents(const Kind &kind)
{
    QByteArray out;
    QStringList files{QString::fromLatin1(kind.file)};
    // The pattern also matches the journal, so one left behind by a save shows up in the
    // comparison. Sorting by name keeps the result independent of directory order.
    if (kind.wrongBook) {
        files.clear();
        for (const QString &f : QDir(Platform::Storage::inStorage(kFolder))
                                    .entryList({QStringLiteral("AllListData*.xml")}, QDir::Files, QDir::Name))
            files.append(kFolder + f);
    }
    for (const QString &f : files) {
        QFile file(Platform::Storage::inStorage(f));
        // The name goes in with the bytes, so records that move from one numbered file to another
        // count as a difference. A file that cannot be opened adds nothing.
        if (file.open(QIODevice::ReadOnly))
            out += f.toUtf8() + ":" + file.readAll() + "\n";
    }
    return out;
}

void place(const Kind &kind, const QByteArray &bytes)
{
    // Numbered files or a journal from the previous input would otherwise be read together with
    // this one.
    QDir(Platform::Storage::inStorage(kFolder)).removeRecursively();
    const QString path = Platform::Storage::inStorage(QString::fromLatin1(kind.file));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
}
} // namespace

int fuzzFiles(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    // Without a first byte there is nothing to choose by, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    setPaths();
    Platform::SecretStore::clearMemory();
    const Kind &kind = kKinds[data[0] % (sizeof(kKinds) / sizeof(kKinds[0]))];
    place(kind, QByteArray(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1)));
    // Only this first read may refuse. A Basic_Error from the second read, which gets what the app
    // itself saved, leaves the harness uncaught and ends the run as a failure.
    try {
        kind.get();
    } catch (const Basic_Error &) {
        return 0;
    }
    kind.save();
    // The input itself is not compared, since a reader may accept text that the writer lays out
    // differently; the first save is the reference.
    const QByteArray first = contents(kind);
    kind.get();
    kind.save();
    const QByteArray second = contents(kind);
    if (first != second) {
        std::fprintf(stderr, "a file read back differently:\n%s\n---\n%s\n", first.constData(), second.constData());
        std::abort();
    }
    return 0;
}

#ifdef CUOTIBEN_FUZZ_MAIN
// Kept out of the normal build, where both harnesses share one program and the entry point would
// be defined twice.
CUOTIBEN_FUZZ_ENTRY(fuzzFiles)
#endif
