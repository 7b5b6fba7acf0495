// cuotiben-startbench: the start of the app measured from outside. It runs a private Xvfb,
// a stand-in server (serving the list download 5,000 problems a page), and then, alternating,
// the bare window program and the app with a stored pupil and a book of N problems on disk.
// Each run is timed from the moment the process is started to two frames of its window: the
// first that is not one plain colour, and the one from which on the window shows what it shows
// once the process has gone quiet (for the app: the main screen with the books on its shelf).
// The second is the figure, against the bare window's first frame. The peak memory (VmHWM)
// is read once the process has gone quiet (the app's session sync included). It prints min,
// median and the ratio of the medians for every N.
//
//   cuotiben-startbench [--runs R] [--problems 0,1,1000,5000,50000]
#include "BenchBook.h"
#include "StandInScript.h"
#include "bench_report.h"

#include "Local/Local_UserMessage.h"
#include "Platform/SecretStore.h"
#include "Platform/Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct Run {
    double firstFrameMs = -1;
    double settledMs = -1; // the frame the window then keeps
    double peakMiB = 0;
};

// The list download's page size the stand-in serves.
constexpr int kPerPage = 5000;

pid_t spawn(const QStringList &argv, const QStringList &env)
{
    QList<QByteArray> a, e;
    for (const QString &s : argv)
        a.append(s.toLocal8Bit());
    for (const QString &s : env)
        e.append(s.toLocal8Bit());
    std::vector<char *> av, ev;
    for (QByteArray &s : a)
        av.push_back(s.data());
    av.push_back(nullptr);
    for (QByteArray &s : e)
        ev.push_back(s.data());
    ev.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execve(av[0], av.data(), ev.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

QByteArray procFile(pid_t pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double peakOf(pid_t pid)
{
    for (const QByteArray &l : procFile(pid, "status").split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

qint64 cpuTicks(pid_t pid)
{
    const QByteArray stat = procFile(pid, "stat");
    const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return f.size() > 12 ? f.at(11).toLongLong() + f.at(12).toLongLong() : -1;
}

// What the first viewable top-level window of at least 100 x 100 shows: whether it shows more
// than one colour, and a hash of its pixels.
struct Frame {
    bool varied = false;
    size_t hash = 0;
};

Frame frameOf(xcb_connection_t *c, xcb_window_t root)
{
    Frame frame;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return frame;
    const xcb_window_t *kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !frame.varied; ++i) {
        xcb_get_window_attributes_reply_t *attr =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        const bool viewable = attr && attr->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attr);
        if (!viewable)
            continue;
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, kids[i]), nullptr);
        if (!g)
            continue;
        const int w = g->width, h = g->height;
        free(g);
        if (w < 100 || h < 100)
            continue;
        xcb_get_image_reply_t *img =
            xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, kids[i], 0, 0, w, h, ~0u), nullptr);
        if (!img)
            continue;
        const auto *px = reinterpret_cast<const quint32 *>(xcb_get_image_data(img));
        const int n = xcb_get_image_data_length(img) / 4;
        for (int k = 1; k < n; ++k)
            if ((px[k] & 0xFFFFFF) != (px[0] & 0xFFFFFF)) {
                frame.varied = true;
                break;
            }
        if (frame.varied)
            frame.hash = qHashBits(px, static_cast<size_t>(n) * 4);
        free(img);
    }
    free(tree);
    return frame;
}

Run measure(xcb_connection_t *c, xcb_window_t root, const QStringList &argv, const QStringList &env)
{
    Run r;
    QElapsedTimer t;
    t.start();
    const pid_t pid = spawn(argv, env);
    Frame shown;
    while (t.elapsed() < 30000) {
        shown = frameOf(c, root);
        if (shown.varied) {
            r.firstFrameMs = t.nsecsElapsed() / 1e6;
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return r;
        usleep(250);
    }
    if (r.firstFrameMs < 0) {
        stop(pid);
        return r;
    }
    // Then every change of the frame, closely at first and more loosely once the screen has
    // had its time, until the process is quiet: no CPU time used for one second (the sync
    // and its writes are over). The last change is the frame the window keeps.
    r.settledMs = r.firstFrameMs;
    qint64 last = -1;
    int still = 0;
    QElapsedTimer q, cpu;
    q.start();
    cpu.start();
    while (q.elapsed() < 90000 && still < 10) {
        usleep(q.elapsed() < 3000 ? 500 : 20000);
        const Frame now = frameOf(c, root);
        if (now.varied && now.hash != shown.hash) {
            shown = now;
            r.settledMs = t.nsecsElapsed() / 1e6;
        }
        if (cpu.elapsed() >= 100) {
            cpu.restart();
            const qint64 ticks = cpuTicks(pid);
            still = ticks == last ? still + 1 : 0;
            last = ticks;
        }
    }
    r.peakMiB = peakOf(pid);
    stop(pid);
    return r;
}

BenchReport::Times summary(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? BenchReport::Times{} : BenchReport::Times{v.first(), v.at(v.size() / 2)};
}

quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The wrong-book list reply holding the same records as the book on disk, so the session
// sync finds nothing changed, served kPerPage problems a page: loaded on top of the
// stand-in's default parts. Written a record at a time (50,000 make some 110 MB).
QString listScriptFor(int problems, const QString &dir)
{
    const QString path = dir + QStringLiteral("/list-script.xml");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QStringLiteral("<standin><command name=\"user.CT_GTopics4Finished\" per-page=\"%1\"><![CDATA["
                             "<user.CT_GTopics4Finished><success>1</success>")
                  .arg(kPerPage)
                  .toUtf8());
    for (int i = 0; i < problems; ++i)
        out.write(BenchBook::wireItem(BenchBook::record(i)).toUtf8());
    out.write("<nextpage>0</nextpage></user.CT_GTopics4Finished>]]></command></standin>");
    return path;
}

// A user folder with the book, and each problem's picture as a link to one small JPEG.
void writeTemplate(const QString &root, int problems)
{
    Platform::Storage::setRoots(root, QString());
    BenchBook::writeBook(problems);
    const QString picture = root + QStringLiteral("/picture.jpg");
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::gray);
    img.save(picture, "JPG");
    for (const Data_Exam &e : BenchBook::records(problems)) {
        const QString to = Platform::Storage::inStorage(e.PictureAddress);
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::link(picture, to); // a symbolic link reads as the picture
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    QList<int> sizes = {0, 1, 1000, 5000, 50000};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--problems")) {
            sizes.clear();
            for (const QString &n : args.at(++i).split(QLatin1Char(',')))
                sizes.append(n.toInt());
        }
    }
    const QString bin = QCoreApplication::applicationDirPath();
    const QString appExe = QDir::cleanPath(bin + QStringLiteral("/../cuotiben"));
    const QString standinExe = QDir::cleanPath(bin + QStringLiteral("/../cuotiben-standin"));
    const QString bareExe = bin + QStringLiteral("/cuotiben-barewindow");
    // The stored pupil signs in in the background with the password the protected store
    // holds, as on a device, so every run includes the session sync. The book's own writes
    // below keep to memory, so they cannot remove it again.
    Platform::SecretStore::setValue(Local_UserMessage::FunPasswordKey(), QStringLiteral("bench-password"));
    {
        QEventLoop idle;
        bool done = false;
        Platform::SecretStore::whenIdle([&] {
            done = true;
            idle.quit();
        });
        if (!done)
            idle.exec();
    }
    if (!Platform::SecretStore::available())
        std::printf("no protected store: the app cannot sign in, so the runs leave out the session sync\n");
    Platform::SecretStore::useMemoryOnly(true);

    // A private X server: it picks a free display and tells its number.
    int fds[2];
    if (pipe(fds) != 0)
        return 1;
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        const int null = ::open("/dev/null", O_RDWR);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    const ssize_t got = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (got <= 0) {
        std::fprintf(stderr, "cuotiben-startbench: Xvfb did not start (package xvfb)\n");
        stop(xvfb);
        return 2;
    }
    const QString display = QStringLiteral(":") + QString::fromLatin1(buf).trimmed();
    xcb_connection_t *c = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cuotiben-startbench: cannot reach %s\n", qPrintable(display));
        stop(xvfb);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    QStringList env;
    for (const QString &kv : QProcess::systemEnvironment())
        if (!kv.startsWith(QLatin1String("DISPLAY=")) && !kv.startsWith(QLatin1String("QT_QPA_PLATFORM=")) &&
            !kv.startsWith(QLatin1String("WAYLAND_DISPLAY=")))
            env.append(kv);
    env << QStringLiteral("DISPLAY=") + display << QStringLiteral("QT_QPA_PLATFORM=xcb");
    if (getuid() == 0)
        env << QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1");

    std::printf("start from outside: private Xvfb %s, %d runs each, alternating with the bare window; the figure is\n"
                "the frame with the books on the shelf (the one the window keeps), beside it the first frame\n",
                qPrintable(display), runs);
    for (const int problems : sizes) {
        QTemporaryDir work;
        const QString tmpl = work.filePath(QStringLiteral("book"));
        writeTemplate(tmpl, problems);
        const qint64 listBytes = BenchBook::listBytes();
        const quint16 port = freePort();
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
        const pid_t standin = spawn({standinExe, QStringLiteral("--port"), QString::number(port),
                                     QStringLiteral("--parts"), StandInScript::parts().join(QLatin1Char(',')),
                                     QStringLiteral("--script"), listScriptFor(problems, work.path())},
                                    env);
        // A long script takes the stand-in a while to read: it listens once it has.
        QElapsedTimer up;
        up.start();
        while (up.elapsed() < 120000) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(200))
                break;
            QThread::msleep(100);
        }

        QList<double> appMs, appShelfMs, bareMs, appMem, bareMem;
        for (int i = 0; i <= runs; ++i) { // run 0 warms the caches and is not counted
            const Run bare = measure(c, root, {bareExe}, env);
            const QString storage = work.filePath(QStringLiteral("run%1").arg(i));
            // The run's storage is the template as the last session left it: the same files, as
            // links (the app replaces a file whole, never writes into one, so the template stays
            // as it is), so what the session saved beside its lists still describes them.
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-al"), tmpl, storage});
            const Run run = measure(c, root,
                                    {appExe, QStringLiteral("--storage"), storage, QStringLiteral("--server"), origin,
                                     QStringLiteral("--web"), origin},
                                    env);
            QDir(storage).removeRecursively();
            if (i == 0)
                continue;
            if (bare.firstFrameMs >= 0)
                bareMs.append(bare.firstFrameMs), bareMem.append(bare.peakMiB);
            if (run.firstFrameMs >= 0)
                appMs.append(run.firstFrameMs), appShelfMs.append(run.settledMs), appMem.append(run.peakMiB);
        }
        stop(standin);
        const auto a = summary(appMs), shelf = summary(appShelfMs), b = summary(bareMs), am = summary(appMem),
                   bm = summary(bareMem);
        if (appMs.isEmpty() || bareMs.isEmpty()) {
            std::printf("FIGURE start with %d problems: no frame seen (app %lld, bare %lld runs)\n", problems,
                        static_cast<long long>(appMs.size()), static_cast<long long>(bareMs.size()));
            continue;
        }
        const QString bare = QStringLiteral("bare window's first frame (min %1)").arg(b.min, 0, 'f', 1);
        BenchReport::line(QStringLiteral("start to the shelf with its books, %1 problems (min %2)")
                              .arg(problems)
                              .arg(shelf.min, 0, 'f', 1),
                          shelf.median, QStringLiteral("ms"), bare, b.median, 1.5);
        BenchReport::line(
            QStringLiteral("  start to first frame, %1 problems (min %2)").arg(problems).arg(a.min, 0, 'f', 1),
            a.median, QStringLiteral("ms"), bare, b.median);
        BenchReport::line(QStringLiteral("peak memory, %1 problems, session sync included").arg(problems), am.median,
                          QStringLiteral("MiB"), QStringLiteral("bare window"), bm.median);
        // The goal is held at 5,000 problems and below.
        const double limit = 2 * bm.median + listBytes / 1048576.0;
        if (problems <= 5000)
            BenchReport::plain(
                QStringLiteral("  limit: 2 x bare + list files (%1 MiB)").arg(listBytes / 1048576.0, 0, 'f', 1), limit,
                QStringLiteral("MiB"), am.median <= limit ? QStringLiteral("met") : QStringLiteral("NOT MET"));
    }
    xcb_disconnect(c);
    stop(xvfb);
    return 0;
}
