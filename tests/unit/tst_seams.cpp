// The device seams: one backend per facility, the real one unless a test installs its own;
// the real clipboard, the file dialog's test backend, and the desktop's picture sources
// reaching the file dialog through its seam.
#include "TestEnv.h"

#include "Platform/Backend.h"
#include "Platform/Clipboard.h"
#include "Platform/FileDialog.h"
#include "Platform/PictureSource.h"
#include "Platform/Storage.h"

#include <QtTest>

using namespace Platform;

namespace {
// A per-use facility, as a microphone recording or a playing sound is.
struct Recorder {
    static inline int int_Made = 0;
    virtual ~Recorder() = default;
    virtual QString kind() const { return QStringLiteral("real"); }
    static std::unique_ptr<Recorder> makeReal()
    {
        ++int_Made;
        return std::make_unique<Recorder>();
    }
};
struct TestRecorder : Recorder {
    QString kind() const override { return QStringLiteral("test"); }
};
} // namespace

class TestSeams : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::watchWarnings(); }
    void cleanup() { Clipboard::setForTests(nullptr); }

    void backendIsRealUntilATestInstallsOne()
    {
        // The real one at first; installing a test backend lets it go.
        QVERIFY(!dynamic_cast<TestClipboard *>(&Clipboard::current()));
        TestClipboard *fake = TestClipboard::install();
        QCOMPARE(&Clipboard::current(), fake);
        fake->boo_Refuse = true;
        Clipboard::current().setText(QStringLiteral("丢了"));
        QCOMPARE(Clipboard::current().text(), QString());
        Clipboard::setForTests(nullptr);
        QVERIFY(!dynamic_cast<TestClipboard *>(&Clipboard::current()));
    }

    void realClipboardKeepsText()
    {
        Clipboard::current().setText(QStringLiteral("3.14 和 1/2"));
        QCOMPARE(Clipboard::current().text(), QStringLiteral("3.14 和 1/2"));
    }

    void factoryMakesOnePerUse()
    {
        Recorder::int_Made = 0;
        QCOMPARE(BackendFactory<Recorder>::create()->kind(), QStringLiteral("real"));
        BackendFactory<Recorder>::setForTests([] { return std::make_unique<TestRecorder>(); });
        QCOMPARE(BackendFactory<Recorder>::create()->kind(), QStringLiteral("test"));
        BackendFactory<Recorder>::setForTests({});
        QCOMPARE(BackendFactory<Recorder>::create()->kind(), QStringLiteral("real"));
        QCOMPARE(Recorder::int_Made, 2);
    }

    // The suites run with the test dialog installed at start-up; each open ends once.
    void fileDialogEndsEachOpenOnce()
    {
        auto *dialog = dynamic_cast<TestFileDialog *>(&FileDialog::current());
        QVERIFY2(dialog, "TestEnv installs the test file dialog");
        QStringList ends;
        const auto open = [&](const QString &tag) {
            dialog->open(QStringLiteral("Images(*.jpg;*.png)"),
                         {[&ends, tag](const QString &f) { ends << tag + QLatin1Char(':') + f; },
                          [&ends, tag] { ends << tag + QStringLiteral(":cancel"); }});
        };
        open(QStringLiteral("a"));
        QVERIFY(dialog->waiting());
        open(QStringLiteral("b")); // takes the place of a, which ends as cancelled
        QTRY_COMPARE(ends, QStringList{QStringLiteral("a:cancel")});
        dialog->answer(QStringLiteral("/x/b.png"));
        QCOMPARE(ends.last(), QStringLiteral("b:/x/b.png"));
        dialog->arr_Queued = {QString()};
        open(QStringLiteral("c"));
        QCOMPARE(ends.size(), 2); // never before open has returned
        QTRY_COMPARE(ends.last(), QStringLiteral("c:cancel"));
        QCOMPARE(dialog->arr_Filters.size(), 3);
    }

    // The desktop's picture source opens the file dialog for its dialog screen and hands over
    // the chosen file's bytes.
    void desktopPictureSourceUsesTheDialog()
    {
        PictureSource::setForTests(nullptr);
        auto *dialog = dynamic_cast<TestFileDialog *>(&FileDialog::current());
        QVERIFY(dialog);
        const QString file = Storage::inStorage(QStringLiteral("pick.png"));
        QVERIFY(Files::writeAtomic(file, QByteArray("PNG bytes")));
        dialog->arr_Queued = {file, QString()};
        QByteArray got;
        int cancels = 0;
        PictureSource::Callbacks cb;
        cb.picked = [&](const PickedPicture &p) { got = p.bytes; };
        cb.cancelled = [&] { ++cancels; };
        PictureSource::current().open(PictureSource::Screen::FileDialog, QStringLiteral("Images(*.png)"), cb);
        QTRY_COMPARE(got, QByteArray("PNG bytes"));
        PictureSource::current().open(PictureSource::Screen::FileDialog, QStringLiteral("Images(*.png)"), cb);
        QTRY_COMPARE(cancels, 1);
        QCOMPARE(dialog->arr_Filters.last(), QStringLiteral("Images(*.png)"));
    }
};

QTEST_MAIN(TestSeams)
#include "tst_seams.moc"
