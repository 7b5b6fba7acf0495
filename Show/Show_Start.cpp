#include "Show/Show_Start.h"

#include "Basic/Basic_Local.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_BookData.h"
#include "Local/Local_DeleteData.h"
#include "Local/Local_Files.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_ShelfData.h"
#include "Local/Local_TrackData.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Net/Net_UpExam.h"
#include "Platform/Stage.h"
#include "Platform/Storage.h"
#include "Show/Show_Routes.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {
// Every read of a session's files is numbered; one that ends under an older number (another
// session was opened meanwhile, or the session was left) takes nothing in.
quint64 g_load = 0;
bool g_loading = false;
std::optional<QSet<int>> g_shelf; // the saved counts' subjects while the lists are read
QList<std::function<void()>> g_whenIn;

using Files = QList<QPair<QString, const Data_ExamXml::Set *>>;

// The list files of the session's folder that are there, the wrong-book files first (one
// list, put together on the pool unless a cut-short save's journal is to be finished first).
// Looks only at the disk (list files are never in the picture write queue), so it may run on
// the thread pool.
Local_ListFile::Preload listFiles(const QString &allList, const QStringList &others)
{
    const auto present = [](const QString &path) {
        return Basic_Local::FunSafePath(path) && Platform::Files::isFile(Platform::Storage::inStorage(path));
    };
    Local_ListFile::Preload lists;
    for (int n = 0; n < Local_AllListData::int_Max_Files; ++n) {
        const QString f = allList + QString::number(n) + QStringLiteral(".xml");
        if (!present(f))
            break;
        lists.files.append({f, &Local_AllListData::FunElements()});
    }
    // A save cut short (its journal, or temporaries it left without one) is for the list's
    // own read to finish or drop.
    lists.int_Joined = Local_AllListData::FunCutShort(allList) ? 0 : lists.files.size();
    const QList<const Data_ExamXml::Set *> sets = {
        &Local_UnUpData::FunElements(), &Local_AnalysisListData::FunElements(), &Local_UnUpAnalysisData::FunElements()};
    for (int i = 0; i < others.size(); ++i)
        if (present(others.at(i)))
            lists.files.append({others.at(i), sets.at(i)});
    return lists;
}

Local_ListFile::Preload sessionFiles()
{
    return listFiles(Var_Main::Local_AllListFile_Address,
                     {Var_Main::Local_UnUpFile_Address, Var_Main::Local_AnalysisListFile_Address,
                      Var_Main::Local_UnUpAnalysisFile_Address});
}

} // namespace

void Show_Start::FunCreate(std::function<void()> removePrevious)
{
    Var_Main::FunSetUserFolder(Var_Basic::FunUserFolder(Var_Basic::User_Id, Var_Basic::FunGradeIndex()));
    // The reading starts first, so the pool works while the main view is built. The shelf
    // needs only the catalogue and which subjects have problems: both small files, read now.
    FunStartLoad();
    FunLoadBook();
    g_shelf =
        Local_ShelfData::FunSubjects(Var_Main::Local_AllListFile_Address, Var_Main::Local_AnalysisListFile_Address);
    Show_Routes::Main(std::move(removePrevious));
    if (Stage::instance())
        Stage::instance()->setKeepAwake(true);
}

void Show_Start::FunStartLoad()
{
    const quint64 load = ++g_load;
    g_loading = true;
    g_whenIn.clear();
    // The list files are independent: they are found, read and parsed side by side on the
    // thread pool, and the loads take the results once all are in.
    Local_ListFile::FunPreload(
        [allList = Var_Main::Local_AllListFile_Address,
         others = QStringList{Var_Main::Local_UnUpFile_Address, Var_Main::Local_AnalysisListFile_Address,
                              Var_Main::Local_UnUpAnalysisFile_Address}] {
            // A save of a list still under way (a sync that ended just before) is let finish
            // first, so no file is read half way through it; the pool waits, not the app.
            Local_ListFile::FunWaitSaves();
            return listFiles(allList, others);
        },
        [load] {
            if (load != g_load)
                return;
            // Each list is taken in one swap (the wrong book put together on the pool), so
            // taking them all is short: one event.
            FunLoadLists();
            Local_ListFile::FunDropPreloaded();
            g_loading = false;
            g_shelf.reset();
            // Those waiting may open a new session (and so a new read).
            const auto waiting = std::exchange(g_whenIn, {});
            for (const auto &fn : waiting) {
                if (load != g_load)
                    break;
                fn();
            }
        });
}

void Show_Start::FunGetLocalData()
{
    FunDropLoad();
    Local_AllListData::FunWaitSaves();
    Local_ListFile::FunPreload(sessionFiles().files);
    FunLoadFiles();
    Local_ListFile::FunDropPreloaded();
}

bool Show_Start::FunLoading() { return g_loading; }

void Show_Start::FunWhenIn(std::function<void()> fn)
{
    if (g_loading)
        g_whenIn.append(std::move(fn));
    else
        fn();
}

void Show_Start::FunDropLoad()
{
    ++g_load;
    if (g_loading)
        Local_ListFile::FunDropPreloaded();
    g_loading = false;
    g_whenIn.clear();
    g_shelf.reset();
}

std::optional<QSet<int>> Show_Start::FunShelfSubjects() { return g_loading ? g_shelf : std::nullopt; }

void Show_Start::FunLoadFiles()
{
    FunLoadBook();
    FunLoadLists();
}

void Show_Start::FunLoadLists()
{
    FunLoadWrongBook();
    FunLoadOthers();
    // The counts beside the lists describe them as they were just taken in.
    Local_ShelfData::FunNoteLater(Var_Main::Local_AllListFile_Address, Var_Main::All_Exam_Data, Var_Main::All_Exam_Num,
                                  Var_Main::Local_AnalysisListFile_Address, Var_Main::AnalysisList_Exam_Data,
                                  Var_Main::AnalysisList_Exam_Num);
}

void Show_Start::FunLoadBook()
{
    Local_Files::FunLoad(Var_Main::Local_BookFile_Address, Local_BookData::FunGet, Local_BookData::FunEmpty,
                         Local_BookData::FunSave);
    Local_Files::FunLoad(
        Var_Main::Local_TrackFile_Address, Local_TrackData::FunGet, [] { Var_Main::UserOperation_TrackData.clear(); },
        Local_TrackData::FunSave);
    Local_DeleteData::FunGet(); // no file: no delete waits
}

void Show_Start::FunLoadWrongBook()
{
    // Read whole on the pool: one swap, and the list it replaces goes on the pool as well.
    QList<Data_Exam> joined;
    if (Local_ListFile::FunTakeJoined(joined)) {
        Var_Main::All_Exam_Num = static_cast<int>(joined.size());
        std::swap(Var_Main::All_Exam_Data, joined);
        if (!joined.isEmpty())
            QThreadPool::globalInstance()->start([old = std::move(joined)] {});
        return;
    }

    // The wrong-book list spans several files: when one cannot be read, all of them are kept
    // aside together, so no good file is deleted by the empty list written after.
    const auto emptyAll = [] {
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
    };
    if (Local_AllListData::FunExists()) {
        try {
            Local_AllListData::FunGet();
        } catch (...) {
            for (int n = 0; n < Local_AllListData::int_Max_Files; ++n) {
                const QString f = Local_AllListData::FunFile(n);
                if (!Basic_Local::FunJuge(f))
                    break;
                Basic_Local::FunMoveAside(f);
            }
            emptyAll();
        }
    } else {
        emptyAll();
    }
}

void Show_Start::FunLoadOthers()
{
    Local_Files::FunLoad(
        Var_Main::Local_UnUpFile_Address, Local_UnUpData::FunGet,
        [] {
            Var_Main::UnUp_Exam_Data.clear();
            Var_Main::UnUp_Exam_Num = 0;
        },
        Local_UnUpData::FunSave);
    Local_Files::FunLoad(
        Var_Main::Local_AnalysisListFile_Address, Local_AnalysisListData::FunGet,
        [] {
            Var_Main::AnalysisList_Exam_Data.clear();
            Var_Main::AnalysisList_Exam_Num = 0;
        },
        Local_AnalysisListData::FunSave);
    Local_Files::FunLoad(
        Var_Main::Local_UnUpAnalysisFile_Address, Local_UnUpAnalysisData::FunGet,
        [] {
            Var_Main::AnalysisUnUp_Exam_Data.clear();
            Var_Main::AnalysisUnUp_Exam_Num = 0;
        },
        Local_UnUpAnalysisData::FunSave);
    // Uploads the server answered before a crash let their files be updated are finished
    // now, before the session fetch could send them again.
    Net_UpExam::FunFinishJournal();
}
