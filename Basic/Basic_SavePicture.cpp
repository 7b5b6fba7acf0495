#include "Basic/Basic_SavePicture.h"

#include "Basic/Basic_Local.h"
#include "Platform/Picture.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <deque>
#include <memory>

namespace {
struct SaveNow {
    QString path;
    QImage picture;
    QByteArray jpeg;
    bool encoded = false;
    bool writing = false; // its file is being written
    bool dropped = false;
    std::function<void(bool)> done;
};
std::deque<std::shared_ptr<SaveNow>> g_now;
int g_generation = 0;         // Reset() forgets the saves under way
bool g_slotWritten = false;   // the download queue's current picture is on disk
bool g_slotTimeOver = false;  // its slot's time has run out
QList<QByteArray> g_received; // beside arr_SavePicture_Detail: a file to write as it stands
// Each queued path's slot: a sync asks about every record's picture, so a scan of the queue
// per question would grow with the product of the two.
QHash<QString, qsizetype> g_slotOf;

qsizetype slotOf(const QString &path) { return g_slotOf.value(path, -1); }

std::shared_ptr<SaveNow> latestNow(const QString &path)
{
    for (auto it = g_now.rbegin(); it != g_now.rend(); ++it)
        if ((*it)->path == path && !(*it)->dropped)
            return *it;
    return nullptr;
}
} // namespace

QTimer *Basic_SavePicture::FunTimer()
{
    static QTimer *timer = nullptr;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [] { FunSlotOver(); });
    }
    return timer;
}

void Basic_SavePicture::Reset()
{
    ++g_generation;
    g_now.clear();
    FunTimer()->stop();
    arr_SavePicture_Address.clear();
    arr_SavePicture_Detail.clear();
    g_received.clear();
    g_slotOf.clear();
    int_SavePicture_Num = 0;
    int_NowSave = 0;
    int_HasStart_Save = 0;
}

void Basic_SavePicture::FunSave(const QImage &picture, const QString &path, const QByteArray &jpeg)
{
    if (FunJugePicture(path) || !Basic_Local::FunMediaPath(path))
        return;
    g_slotOf.insert(path, arr_SavePicture_Address.size());
    arr_SavePicture_Address.append(path);
    arr_SavePicture_Detail.append(picture);
    g_received.resize(arr_SavePicture_Detail.size() - 1);
    g_received.append(jpeg);
    int_SavePicture_Num = static_cast<int>(arr_SavePicture_Address.size());
    if (!int_HasStart_Save)
        FunStart();
}

void Basic_SavePicture::FunStart()
{
    while (int_NowSave < int_SavePicture_Num) {
        const QImage &pic = arr_SavePicture_Detail.at(int_NowSave);
        if (pic.isNull()) { // dropped meanwhile: nothing to write in this slot
            ++int_NowSave;
            continue;
        }
        // The slot starts now; the picture is encoded off the app thread and written when
        // that ends, and the next slot waits for both the write and the slot's time.
        int_HasStart_Save = 1;
        g_slotWritten = false;
        g_slotTimeOver = false;
        FunTimer()->start(int_Slot_Ms);
        const int generation = g_generation;
        const int index = int_NowSave;
        // A picture that cannot be written is simply fetched again next time.
        // (A delete or another write of the path meanwhile waits for this write to end.)
        auto written = [generation, index](bool) {
            if (generation != g_generation || index != int_NowSave)
                return;
            g_slotWritten = true;
            if (g_slotTimeOver)
                FunSlotOver();
        };
        auto write = [generation, index, written](const QByteArray &jpeg) {
            if (generation != g_generation || index != int_NowSave)
                return;
            // A picture dropped while it was encoded is not written; the file is written off
            // the app thread.
            if (jpeg.isEmpty() || arr_SavePicture_Detail.value(index).isNull())
                written(false);
            else
                Basic_Local::FunSavePictureLater(arr_SavePicture_Address.at(index), jpeg, written);
        };
        const QByteArray received = g_received.value(index);
        if (received.isEmpty())
            Platform::Picture::encodeLater(pic, write);
        else
            QTimer::singleShot(0, QCoreApplication::instance(), [write, received] { write(received); });
        return;
    }
}

void Basic_SavePicture::FunSlotOver()
{
    if (!g_slotWritten) {
        g_slotTimeOver = true; // the write ends the slot
        return;
    }
    if (int_NowSave < arr_SavePicture_Detail.size())
        arr_SavePicture_Detail[int_NowSave] = QImage();
    if (int_NowSave < g_received.size())
        g_received[int_NowSave] = QByteArray();
    int_HasStart_Save = 0;
    ++int_NowSave;
    FunStart();
}

bool Basic_SavePicture::FunJugePicture(const QString &path) { return slotOf(path) >= 0; }

bool Basic_SavePicture::FunWaiting(const QString &path) { return !FunWaitingPicture(path).isNull(); }

QImage Basic_SavePicture::FunWaitingPicture(const QString &path)
{
    if (auto now = latestNow(path))
        return now->picture;
    const qsizetype i = slotOf(path);
    if (i < 0 || i >= arr_SavePicture_Detail.size())
        return QImage();
    // The entry of the current slot counts as on disk once it is written.
    if (i < int_NowSave || (i == int_NowSave && int_HasStart_Save && g_slotWritten))
        return QImage();
    return arr_SavePicture_Detail.at(i);
}

void Basic_SavePicture::FunSaveNow(const QImage &picture, const QString &path, std::function<void(bool)> done)
{
    if (picture.isNull() || !Basic_Local::FunSafePath(path)) {
        if (done)
            QTimer::singleShot(0, QCoreApplication::instance(), [done] { done(false); });
        return;
    }
    auto save = std::make_shared<SaveNow>();
    save->path = path;
    save->picture = picture;
    save->done = std::move(done);
    g_now.push_back(save);
    const int generation = g_generation;
    Platform::Picture::encodeLater(picture, [save, generation](const QByteArray &jpeg) {
        if (generation != g_generation)
            return;
        save->jpeg = jpeg;
        save->encoded = true;
        FunFlushNow();
    });
}

int Basic_SavePicture::FunSavingNow() { return static_cast<int>(g_now.size()); }

void Basic_SavePicture::FunFlushNow()
{
    // In the order asked for: a save waits for the ones before it. The file is written off
    // the app thread (a whole photo's flushed write held the screen for several frames); the
    // save stays waiting, and its picture served from memory, until the file is on disk.
    if (g_now.empty() || !g_now.front()->encoded || g_now.front()->writing)
        return;
    const auto save = g_now.front();
    const int generation = g_generation;
    auto finish = [save, generation](bool ok) {
        if (generation != g_generation)
            return; // forgotten by Reset meanwhile
        if (!g_now.empty() && g_now.front() == save)
            g_now.pop_front();
        if (save->done)
            save->done(ok);
        if (generation == g_generation && !g_now.empty() && g_now.front()->encoded)
            QTimer::singleShot(0, QCoreApplication::instance(), [generation] {
                if (generation == g_generation)
                    FunFlushNow();
            });
    };
    if (save->dropped || save->jpeg.isEmpty()) {
        finish(false);
        return;
    }
    save->writing = true;
    Basic_Local::FunSavePictureLater(save->path, save->jpeg, finish);
}

bool Basic_SavePicture::FunDrop(const QString &path)
{
    bool droppedNow = false;
    for (const auto &save : g_now)
        if (save->path == path && !save->dropped) {
            save->dropped = true;
            droppedNow = true;
        }
    if (droppedNow)
        return true;
    const qsizetype i = slotOf(path);
    if (i < 0 || FunWaitingPicture(path).isNull())
        return false;
    arr_SavePicture_Detail[i] = QImage();
    if (i < g_received.size())
        g_received[i] = QByteArray();
    return true;
}
