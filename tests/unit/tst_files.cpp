// The file primitives: the path guard, atomic writes, XML texts that always parse again,
// opening a damaged file, moving a file, and the JPEG write queue with its presence answers.
#include "TestEnv.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_SavePicture.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Platform/Picture.h"
#include "Platform/Storage.h"
#include "Var/Var_Basic.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtTest>
#include <limits>

namespace {
// One even, opaque colour: JPEG loses little of it, so a test can still recognise the picture
// after it has been written and decoded.
QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Loads a picture through FunGetPicture and tells whether ok ran before the call returned.
struct PictureAnswer {
    // Stays false while FunGetPicture is running. The callbacks look at it to tell an answer given
    // inside the call from one that comes later through the event loop.
    bool returned = false;
    bool okAtOnce = false;
    bool failAtOnce = false;
    // Counters rather than flags, so that a callback that runs twice, or both callbacks for one
    // request, would be noticed.
    int oks = 0;
    int fails = 0;
    QImage picture;
};

// The answer is shared with both callbacks by value. A picture may be decoded after the test
// function has ended, and the late callback then still writes into a living object.
std::shared_ptr<PictureAnswer> getPicture(const QString &path)
{
    auto a = std::make_shared<PictureAnswer>();
    Basic_Local::FunGetPicture(
        path,
        [a](const QImage &img) {
            // The "or" keeps an early answer on record even if a later one follows.
            a->okAtOnce = a->okAtOnce || !a->returned;
            ++a->oks;
            a->picture = img;
        },
        [a] {
            a->failAtOnce = a->failAtOnce || !a->returned;
            ++a->fails;
        });
    // Has to be set right after the call and before the event loop runs again; otherwise a late
    // answer would be taken for an immediate one.
    a->returned = true;
    return a;
}

// Lists the files below a folder by relative path. Hidden files are included so that a leftover
// temporary file with a leading dot shows up too; folders are not listed, so an empty one goes
// unnoticed.
QStringList filesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(dir).relativeFilePath(it.next()));
    // The iterator promises no order, and the tests compare whole lists.
    out.sort();
    return out;
}
} // namespace

// The picture queue and the write hook are static and outlive a single test. The init and cleanup
// slots put them back around each test and each data row, so a test must not count on what an
// earlier one queued.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init()
    {
        TestEnv::freshStorage();
        // Short slots keep the tests quick. It is set anew each time because one test below raises
        // it to 300.
        Basic_SavePicture::int_Slot_Ms = 150;
    }
    void cleanup()
    {
        // Disarms the hook. Cleanup also runs after a failed test, which may have stopped between
        // arming the hook and the write that would have used it up.
        Platform::Files::simulateCrashOnNextWrite(-1);
        // A path that was queued once is not written again until a reset, so without this a later
        // test using "p/a.jpg" would wait for a file that does not come.
        Basic_SavePicture::Reset();
    }

    // --- the one path guard -------------------------------------------------------------

    void hostilePathRefused_data()
    {
        // None of these paths may reach the disk, whatever the system the test runs on: Windows
        // forms such as drives and backslashes are refused everywhere.
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("parent") << QStringLiteral("../victim.txt");
        QTest::newRow("parent inside") << QStringLiteral("CachePicture/../../victim.txt");
        QTest::newRow("dot dot alone") << QStringLiteral("..");
        QTest::newRow("dot segment") << QStringLiteral("./victim.txt");
        QTest::newRow("dot alone") << QStringLiteral(".");
        QTest::newRow("empty segment") << QStringLiteral("Cache//victim.txt");
        QTest::newRow("trailing slash") << QStringLiteral("Cache/");
        // The mark is replaced in the test itself. The storage folder is made in init, which runs
        // for each row, after this table has been filled.
        QTest::newRow("absolute") << QStringLiteral("<outer>/victim.txt");
        QTest::newRow("drive") << QStringLiteral("C:/victim.txt");
        // Without a slash after the colon, Windows takes this relative to the current folder of
        // drive C, so a check for "C:/" alone would miss it.
        QTest::newRow("drive relative") << QStringLiteral("c:victim.txt");
        QTest::newRow("unc") << QStringLiteral("//server/share/victim.txt");
        QTest::newRow("unc backslash") << QStringLiteral("\\\\server\\share\\victim.txt");
        QTest::newRow("backslash parent") << QStringLiteral("..\\victim.txt");
        QTest::newRow("backslash") << QStringLiteral("CachePicture\\1.jpg");
        // C file functions stop at the NUL and would open "victim.txt", while a check of the
        // ending sees ".jpg".
        QTest::newRow("nul") << (QStringLiteral("victim.txt") + QChar(0) + QStringLiteral(".jpg"));
    }
    void hostilePathRefused()
    {
        QFETCH(QString, path);
        // Storage one level down, so that an escaping path would land on the victim beside it.
        const QString outer = TestEnv::storage();
        Platform::Storage::setRoots(outer + QStringLiteral("/inner"), qEnvironmentVariable("CUOTIBEN_TEST_INSTALL"));
        path.replace(QStringLiteral("<outer>"), outer);
        const QString victim = outer + QStringLiteral("/victim.txt");
        {
            // The inner block closes the file, so its text is on disk before the calls below try
            // to read or replace it.
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<root><v>keep</v></root>");
        }
        const QImage pic = solid(4, 4, Qt::red);
        // Makes sure JPEG encoding works here. Otherwise the missing file after FunSave could come
        // from a failed encoder instead of the refused path.
        QVERIFY(!Platform::Picture::encodeJpeg(pic).isEmpty());

        // The refusal takes a different form per call: the two questions answer false, reading and
        // saving raise Basic_Error, getPicture reports failure, and deleting, setting aside and
        // queueing do nothing.
        QVERIFY(!Basic_Local::FunSafePath(path));
        QVERIFY(!Basic_Local::FunJuge(path));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetXML(path));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetPictureData(path));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSaveXML(path, QStringLiteral("<root/>")));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSavePicture(path, QByteArray("x")));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSaveSound(path, QByteArray("x")));
        const auto answer = getPicture(path);
        // The failure has to come before the call returns, as there is nothing to load or decode.
        QVERIFY(answer->failAtOnce);
        QCOMPARE(answer->oks, 0);
        Basic_Local::FunDeleteFile(path); // refused: nothing happens, nothing is raised
        QCOMPARE(Basic_Local::FunMoveAside(path), QString());
        Basic_SavePicture::FunSave(pic, path);
        QVERIFY(!Basic_SavePicture::FunJugePicture(path));
        // A refused path does not enter the queue at all, so it cannot count as present later on.
        QCOMPARE(Basic_SavePicture::int_SavePicture_Num, 0);
        // The target is checked before anything is written, and a bad one raises.
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunMoveFile(QStringLiteral("a.jpg"), path, QByteArray("x")));
        // A refused source does not stop the move: the bytes come from the caller, so the target
        // is still written. That is why "moved.jpg" has to be deleted before the files are listed.
        Basic_Local::FunMoveFile(path, QStringLiteral("moved.jpg"), QByteArray("x")); // the source is not deleted
        Basic_Local::FunDeleteFile(QStringLiteral("moved.jpg"));

        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<root><v>keep</v></root>"));
        // The list covers the folder around the storage as well as the storage itself, so a stray
        // file in either place fails the row.
        QCOMPARE(filesUnder(outer), QStringList{QStringLiteral("victim.txt")});
    }

    void plainPathAccepted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("root file") << QStringLiteral("UserLister.xml");
        QTest::newRow("user folder") << QStringLiteral("Cache/57/Grade5/Book.xml");
        // Only a segment that consists of dots is refused; dots within a name are fine, and so is
        // the leading dot in the next row.
        QTest::newRow("dots inside a name") << QStringLiteral("CachePicture/a..b.jpg");
        QTest::newRow("hidden name") << QStringLiteral("CachePicture/.jpg");
        QTest::newRow("chinese and blank") << QStringLiteral("封面/人教 版.jpg");
    }
    void plainPathAccepted()
    {
        QFETCH(QString, path);
        QVERIFY(Basic_Local::FunSafePath(path));
        QVERIFY(!Basic_Local::FunJuge(path));
        // FunSaveXML looks at the shape of the path and not at its ending, so it may write ".jpg"
        // names here. It also creates the folders on the way.
        Basic_Local::FunSaveXML(path, QStringLiteral("<root><v>1</v></root>"));
        QVERIFY(Basic_Local::FunJuge(path));
        QCOMPARE(TestEnv::readFile(path), QByteArray("<root><v>1</v></root>"));
        // FunDeleteFile would leave "UserLister.xml" alone because it is no media path, as the
        // mediaPath test shows. Files of the app itself go through this call.
        Basic_Local::FunDeleteOwnFile(path);
        QVERIFY(!Basic_Local::FunJuge(path));
    }

    // --- the media check for paths from replies and stored records ----------------------

    void mediaPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("problem picture") << QStringLiteral("CachePicture/2015.jpg") << true;
        // The ending is compared without regard to case.
        QTest::newRow("server picture") << QStringLiteral("upload/2015/7/a.JPG") << true;
        QTest::newRow("cover png") << QStringLiteral("covers/人教 版.png") << true;
        QTest::newRow("jpeg") << QStringLiteral("a/b.jpeg") << true;
        QTest::newRow("voice clip") << QStringLiteral("CacheSoundAnswer/20151.mp3") << true;
        QTest::newRow("dots inside a name") << QStringLiteral("a/b..c.jpg") << true;
        QTest::newRow("user file") << QStringLiteral("UserLister.xml") << false;
        QTest::newRow("device id") << QStringLiteral("App_EquipmentId.xml") << false;
        QTest::newRow("list file") << QStringLiteral("Cache/57/Grade5/AllListData1.xml") << false;
        QTest::newRow("picture in the user folder") << QStringLiteral("Cache/57/Grade5/x.jpg") << false;
        // The user folder is matched in any letter case, because some file systems take "cache"
        // and "Cache" for the same folder. The whole segment is compared, so "CachePicture" stays
        // allowed.
        QTest::newRow("user folder other case") << QStringLiteral("cache/57/x.jpg") << false;
        QTest::newRow("kept-aside copy") << QStringLiteral("UserLister.xml.unreadable-20260101") << false;
        // Stricter than FunSafePath, which accepts "CachePicture/.jpg": a media path needs a name
        // before the ending.
        QTest::newRow("no name") << QStringLiteral("a/.jpg") << false;
        QTest::newRow("other kind") << QStringLiteral("a/b.exe") << false;
        // On disk this is an ordinary folder name, but decoded as part of a URL it becomes "..".
        // Any percent sign of this kind is therefore refused before it can be decoded somewhere.
        QTest::newRow("percent parent") << QStringLiteral("%2e%2e/UserLister.jpg") << false;
        QTest::newRow("percent slash") << QStringLiteral("a%2fb.jpg") << false;
        QTest::newRow("query") << QStringLiteral("a.php?x=1.jpg") << false;
        QTest::newRow("fragment") << QStringLiteral("a#.jpg") << false;
        // On NTFS the part after the colon names a data stream within UserLister.xml, so the
        // ".jpg" at the end would hide a write to that file.
        QTest::newRow("stream") << QStringLiteral("UserLister.xml:x.jpg") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb.jpg") << false;
        // Windows drops dots and blanks at the end of a name, so this and the next row would lead
        // into the Cache folder there.
        QTest::newRow("trailing dot folder") << QStringLiteral("Cache./x.jpg") << false;
        QTest::newRow("trailing blank folder") << QStringLiteral("Cache /x.jpg") << false;
        QTest::newRow("parent") << QStringLiteral("../x.jpg") << false;
        QTest::newRow("absolute") << QStringLiteral("/tmp/x.jpg") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\x.jpg") << false;
        QTest::newRow("very long") << QString(600, QLatin1Char('a')) + QStringLiteral(".jpg") << false;
    }
    void mediaPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(Basic_Local::FunMediaPath(path), accepted);
        if (accepted)
            return;
        // No picture or sound operation touches it; an app file under that name stays whole.
        if (Basic_Local::FunSafePath(path))
            TestEnv::writeFile(path, "<root><v>keep</v></root>");
        // Asks the disk instead of relying on FunSafePath. Rows with a path the guard refuses are
        // not planted at all, and a name of 604 characters is more than common file systems can
        // create.
        const bool ownFile = TestEnv::fileExists(path);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSavePicture(path, QByteArray("jpeg")));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSaveSound(path, QByteArray("pcm")));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetPictureData(path));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetSound(path));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunMoveFile(QStringLiteral("a.jpg"), path, QByteArray("x")));
        // A refused path is passed over in silence, whereas an allowed path without a file raises;
        // see readingMissingEmptyAndDamaged.
        Basic_Local::FunDeleteFile(path);
        QVERIFY(getPicture(path)->failAtOnce);
        Basic_SavePicture::FunSave(solid(4, 4, Qt::red), path);
        QVERIFY(!Basic_SavePicture::FunJugePicture(path));
        // Where a file could be planted, it must have come through all the calls above byte for
        // byte.
        if (ownFile)
            QCOMPARE(TestEnv::readFile(path), QByteArray("<root><v>keep</v></root>"));
    }

    void symlinkOutOfStorageRefused()
    {
        // A link inside storage to a folder or file outside it must not lead there.
        const QString outer = TestEnv::storage();
        // The storage moves one level down, so that "elsewhere" is a real folder next to it and
        // not a part of it.
        Platform::Storage::setRoots(outer + QStringLiteral("/inner"), qEnvironmentVariable("CUOTIBEN_TEST_INSTALL"));
        QVERIFY(QDir(outer).mkpath(QStringLiteral("elsewhere")));
        // The path is relative to the new storage root, so this lands in the folder made in the
        // line above. The test helper takes the parent part that Basic_Local would refuse.
        TestEnv::writeFile(QStringLiteral("../elsewhere/victim.jpg"), "keep");
        QVERIFY(QFile::link(outer + QStringLiteral("/elsewhere"), outer + QStringLiteral("/inner/linked")));
        QVERIFY(QFile::link(outer + QStringLiteral("/elsewhere/victim.jpg"), outer + QStringLiteral("/inner/v.jpg")));
        // The target of this link does not exist. A check that only asks whether the file exists
        // would say no and go on, and the write would then create "new.jpg" outside the storage.
        QVERIFY(
            QFile::link(outer + QStringLiteral("/elsewhere/new.jpg"), outer + QStringLiteral("/inner/dangling.jpg")));
        // The second path goes through the linked folder to a folder that is not there yet, so the
        // guard has to look at the part of the path that does exist and not give up at the first
        // missing one.
        for (const QString &path : {QStringLiteral("linked/victim.jpg"), QStringLiteral("linked/new/x.jpg"),
                                    QStringLiteral("v.jpg"), QStringLiteral("dangling.jpg")}) {
            QVERIFY2(!Basic_Local::FunSafePath(path), qPrintable(path));
            QVERIFY(!Basic_Local::FunMediaPath(path));
            QVERIFY(!Basic_Local::FunJuge(path));
            QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSavePicture(path, QByteArray("x")));
            // Must not follow the link to the victim. The call returns without raising, as for
            // other refused paths.
            Basic_Local::FunDeleteFile(path);
        }
        QCOMPARE(TestEnv::readFile(QStringLiteral("../elsewhere/victim.jpg")), QByteArray("keep"));
        // Shows that nothing was written through the folder link or the dangling one.
        QCOMPARE(QDir(outer + QStringLiteral("/elsewhere")).entryList(QDir::Files),
                 QStringList{QStringLiteral("victim.jpg")});
        // A plain folder inside storage is fine.
        QVERIFY(Basic_Local::FunMediaPath(QStringLiteral("plain/new/x.jpg")));
    }

    // --- reading and writing ------------------------------------------------------------

    void writeCreatesFoldersAndReplacesWhole()
    {
        const QString path = QStringLiteral("Cache/57/Grade5/Book.xml");
        // Starts without the top folder, so the first save has to create all three levels.
        QVERIFY(!QFileInfo::exists(TestEnv::storage() + QStringLiteral("/Cache")));
        Basic_Local::FunSaveXML(path, QStringLiteral("<root><a>a long first text</a></root>"));
        // The second text is shorter than the first. Writing over the old bytes without cutting
        // the file would leave the tail of the first text behind, and the file would no longer
        // parse.
        Basic_Local::FunSaveXML(path, QStringLiteral("<root><a>短</a></root>"));
        QCOMPARE(TestEnv::readFile(path), QStringLiteral("<root><a>短</a></root>").toUtf8());
        // One file in the whole storage: a temporary file used for the write must be gone by now.
        QCOMPARE(filesUnder(TestEnv::storage()), QStringList{path});
    }

    void crashMidWriteKeepsOldFile()
    {
        const QString path = QStringLiteral("Cache/57/Grade5/UnUpData.xml");
        Basic_Local::FunSaveXML(path, QStringLiteral("<root><item><verify>1</verify></item></root>"));
        // Arms the hook so that the next write breaks off. The save has to raise and leave the old
        // text whole, which rules out writing straight into the existing file.
        Platform::Files::simulateCrashOnNextWrite(12);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunSaveXML(path, QStringLiteral("<root></root>")));
        QCOMPARE(TestEnv::readFile(path), QByteArray("<root><item><verify>1</verify></item></root>"));
        QCOMPARE(filesUnder(TestEnv::storage()), QStringList{path}); // no half-written leftovers
        // The hook fires once: the next write goes through.
        Basic_Local::FunSaveXML(path, QStringLiteral("<root></root>"));
        QCOMPARE(TestEnv::readFile(path), QByteArray("<root></root>"));
    }

    void readingMissingEmptyAndDamaged()
    {
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetXML(QStringLiteral("none.xml")));
        TestEnv::writeFile(QStringLiteral("empty.xml"), QByteArray());
        // A file of zero bytes is not treated as damaged: it reads as an element without children,
        // and every lookup gives its default.
        const QDomElement empty = Basic_Local::FunGetXML(QStringLiteral("empty.xml"));
        QCOMPARE(Basic_Xml::FunText(empty, QStringLiteral("id")), QString());
        QCOMPARE(Basic_Xml::FunInt(empty, QStringLiteral("id")), 0);
        QVERIFY(Basic_Xml::FunChildren(empty, QStringLiteral("item")).isEmpty());
        // The id element is not closed. Such a text raises instead of giving back the part that
        // could be read.
        TestEnv::writeFile(QStringLiteral("bad.xml"), QByteArray("<root><id>1</root>"));
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetXML(QStringLiteral("bad.xml")));
        QDir().mkpath(TestEnv::storage() + QStringLiteral("/folder.xml"));
        QVERIFY(!Basic_Local::FunJuge(QStringLiteral("folder.xml"))); // a folder is no file
        // The path is allowed but there is no such file, and that is an error for the caller. An
        // empty path, as in the next call, is passed over.
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunDeleteFile(QStringLiteral("none.jpg")));
        Basic_Local::FunDeleteFile(QString()); // ignored
    }

    void installFile()
    {
        const QDomElement v = Basic_Local::FunGetInstalXML(QStringLiteral("Version.xml"));
        QCOMPARE(Basic_Xml::FunText(v, QStringLiteral("version")), QStringLiteral("2V1.10.150724.1"));
        // The install folder is a root of its own, but parent parts are refused there in the same
        // way.
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunGetInstalXML(QStringLiteral("../Version.xml")));
    }

    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("markup") << QStringLiteral("a<b & c>d") << QStringLiteral("a<b & c>d");
        // The ampersands have to be escaped once more on writing. If text that looks like an
        // entity were left as it is, it would come back as "&<".
        QTest::newRow("entity-like") << QStringLiteral("&amp;&lt;") << QStringLiteral("&amp;&lt;");
        // Blanks and line breaks at both ends are lost on the round trip; the next row shows that
        // those inside stay.
        QTest::newRow("blanks at the ends") << QStringLiteral("  \t小明 \n") << QStringLiteral("小明");
        QTest::newRow("inner line break") << QStringLiteral("一\n二") << QStringLiteral("一\n二");
        // XML does not allow this sequence to stand unescaped in text, so the ">" needs escaping
        // too.
        QTest::newRow("cdata end") << QStringLiteral("]]>") << QStringLiteral("]]>");
        // XML 1.0 has no way to hold these characters, not even as a numbered entity. They have to
        // be dropped on writing, or the whole file would fail to parse later.
        QTest::newRow("control characters dropped")
            << (QStringLiteral("a") + QChar(1) + QChar(0x0B) + QChar(0x1F) + QStringLiteral("b") + QChar(0))
            << QStringLiteral("ab");
        QTest::newRow("non-characters dropped")
            << (QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("y")) << QStringLiteral("xy");
        // Both halves are present, but the "q" between them keeps them from forming a pair, so
        // each one is dropped by itself.
        QTest::newRow("lone surrogates dropped")
            << (QStringLiteral("p") + QChar(0xD800) + QStringLiteral("q") + QChar(0xDC00)) << QStringLiteral("pq");
        // This character is a pair of surrogates in a QString, so the filter has to look at pairs
        // and not drop every surrogate it meets.
        QTest::newRow("emoji kept") << QStringLiteral("错题😀") << QStringLiteral("错题😀");
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        Basic_XmlText x;
        x.Begin(QStringLiteral("root"))
            .Add(QStringLiteral("v"), written)
            .Add(QStringLiteral("n"), 7)
            .End(QStringLiteral("root"));
        Basic_Local::FunSaveXML(QStringLiteral("v.xml"), x.FunText());
        const QDomElement root = Basic_Local::FunGetXML(QStringLiteral("v.xml"));
        QCOMPARE(Basic_Xml::FunText(root, QStringLiteral("v")), read);
        // The number written after the text still reads as 7, so no value has spoilt the element
        // that follows it.
        QCOMPARE(Basic_Xml::FunInt(root, QStringLiteral("n")), 7);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asNumber");
        QTest::newRow("integer") << "12" << 12 << 12.0;
        QTest::newRow("blanks") << " 7 " << 7 << 7.0;
        QTest::newRow("cut towards zero") << "3.9" << 3 << 3.9;
        // Cut, not rounded down: -3.9 gives -3, where a floor would give -4.
        QTest::newRow("negative cut towards zero") << "-3.9" << -3 << -3.9;
        QTest::newRow("exponent") << "1e3" << 1000 << 1000.0;
        QTest::newRow("empty") << "" << 0 << 0.0;
        QTest::newRow("word") << "abc" << 0 << 0.0;
        // The whole text has to be a number. A valid beginning does not count, so this is 0 and
        // not 12; the same rule turns "1,000" and "11,12" into 0.
        QTest::newRow("trailing letters") << "12abc" << 0 << 0.0;
        QTest::newRow("group separator") << "1,000" << 0 << 0.0;
        QTest::newRow("id list") << "11,12" << 0 << 0.0;
        QTest::newRow("nan") << "NaN" << 0 << 0.0;
        // The int is held at its largest value, because converting 1e20 directly would be
        // undefined. FunNumber returns the value unchanged.
        QTest::newRow("too large") << "1e20" << std::numeric_limits<int>::max() << 1e20;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, asInt);
        QFETCH(double, asNumber);
        QCOMPARE(Basic_Value::FunInt(text), asInt);
        QCOMPARE(Basic_Value::FunNumber(text), asNumber);
    }

    void printedNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 640.0 << "640";
        QTest::newRow("half") << 612.5 << "612.5";
        QTest::newRow("contrast") << 0.5 << "0.5";
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("zero") << 0.0 << "0";
        // The sign is dropped in the text. Reading "0" back still passes the comparison, since 0.0
        // and -0.0 are equal.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -0.25 << "-0.25";
        // The sum is not the double nearest to 0.3, so it takes 17 digits to read back the same
        // value; a fixed, smaller number of digits would lose it.
        QTest::newRow("shortest that reads back") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("large") << 1e21 << "1e+21";
        // The exponent has no leading zero, unlike the "1.5e-07" that printf writes.
        QTest::newRow("small") << 1.5e-7 << "1.5e-7";
    }
    void printedNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Basic_Value::FunText(value), text);
        QCOMPARE(Basic_Value::FunNumber(text), value);
    }

    void digitsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        // These 19 digits do not fit in an int. The check goes through the text character by
        // character and converts nothing, so the length does not matter.
        QTest::newRow("question code") << "2015122612301234567" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("sign") << "-1" << false;
        QTest::newRow("path") << "../1" << false;
        // QChar::isDigit answers true for these and for the Arabic-Indic digits below, so the
        // check has to compare with the characters 0 to 9.
        QTest::newRow("full-width digits") << "１２" << false;
        QTest::newRow("arabic-indic digits") << "٣" << false;
        QTest::newRow("blank") << "1 2" << false;
    }
    void digitsOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(Basic_Value::FunIsDigits(text), digits);
    }

    // --- opening a file: read, or defaults and write, keeping a damaged file aside -------

    void loadPresentMissingDamaged()
    {
        const QString path = Var_Basic::Local_SetInformation_Address;
        int gets = 0;
        // Counts the reads, so that the test can tell a value that came from the file from one
        // that came from the defaults.
        auto get = [&] {
            ++gets;
            Local_SetInformation::FunGet();
        };

        // missing: defaults, written
        Var_Basic::SetScreen_Type = 9;
        // FunLoad returns true only if the file was read. For a missing file it sets the defaults
        // and saves them without calling get, so the 9 set above turns into 2.
        QVERIFY(!Local_Files::FunLoad(path, get, Local_SetInformation::FunDefaults, Local_SetInformation::FunSave));
        QCOMPARE(gets, 0);
        QCOMPARE(Var_Basic::SetScreen_Type, 2);
        QVERIFY(TestEnv::fileExists(path));

        // present: read
        TestEnv::writeFile(path, QByteArray("<root><screentype>1</screentype></root>"));
        QVERIFY(Local_Files::FunLoad(path, get, Local_SetInformation::FunDefaults, Local_SetInformation::FunSave));
        QCOMPARE(gets, 1);
        QCOMPARE(Var_Basic::SetScreen_Type, 1);

        // damaged: kept aside under a new name, then treated as missing
        const QByteArray damaged("<root><screentype>0</screen");
        // The text stops in the middle of a closing tag, as after a broken write. Reading it
        // raises inside FunLoad, which must deal with that and not pass it on.
        TestEnv::writeFile(path, damaged);
        QVERIFY(!Local_Files::FunLoad(path, get, Local_SetInformation::FunDefaults, Local_SetInformation::FunSave));
        QCOMPARE(Var_Basic::SetScreen_Type, 2);
        const QStringList files = filesUnder(TestEnv::storage());
        // The new file with the defaults and the copy that was set aside.
        QCOMPARE(files.size(), 2);
        QVERIFY(files.contains(path));
        // Takes whichever of the two is not the settings file, so the order of the names does not
        // matter.
        const QString aside = files.at(files.at(0) == path ? 1 : 0);
        QVERIFY2(aside.startsWith(path + QLatin1Char('.')), qPrintable(aside));
        QCOMPARE(TestEnv::readFile(aside), damaged);
        Local_SetInformation::FunGet(); // the new file reads
        QCOMPARE(Var_Basic::SetScreen_Type, 2);
    }

    void damagedFileThatCannotBeMovedIsNotOverwritten()
    {
        // A name so long that the set-aside name cannot exist: the one copy must survive.
        const QString path = QString(240, QLatin1Char('s')) + QStringLiteral(".xml");
        // The file name has 244 characters. With an ending like ".unreadable-20260101", 20
        // characters, it would have 264, more than the 255 that common file systems allow, so the
        // rename fails.
        const QByteArray damaged("<root><duibi>0.7</du");
        TestEnv::writeFile(path, damaged);
        QCOMPARE(TestEnv::readFile(path), damaged);
        // The text is the system's own message for a name over the limit. Qt Test also fails the
        // test if the announced message does not appear, so this checks that the failed rename is
        // logged.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("File name too long")));
        // The save given here would replace the file with "<root/>". As the damaged file could not
        // be set aside, FunLoad must skip the save and only set the defaults.
        QVERIFY(!Local_Files::FunLoad(
            path, [&] { Basic_Local::FunGetXML(path); }, Local_SetInformation::FunDefaults,
            [&] { Basic_Local::FunSaveXML(path, QStringLiteral("<root/>")); }));
        QCOMPARE(Var_Basic::SetScreen_Type, 2); // defaults for this run
        QCOMPARE(TestEnv::readFile(path), damaged);
    }

    void saveRefusedKeepsGoing()
    {
        // FunTrySave turns the Basic_Error of a refused save into false, so its caller can go on;
        // true means that the file was written.
        QVERIFY(!Local_Files::FunTrySave(
            [] { Basic_Local::FunSaveXML(QStringLiteral("../x.xml"), QStringLiteral("<r/>")); }));
        QVERIFY(
            Local_Files::FunTrySave([] { Basic_Local::FunSaveXML(QStringLiteral("x.xml"), QStringLiteral("<r/>")); }));
    }

    // --- moving a file ------------------------------------------------------------------

    void moveFile()
    {
        const QByteArray bytes("jpeg bytes");
        TestEnv::writeFile(QStringLiteral("CachePicture/2015.jpg"), bytes);
        // The caller passes the bytes along. FunMoveFile writes them to the target first and
        // deletes the source last, so at any moment at least one whole file exists.
        Basic_Local::FunMoveFile(QStringLiteral("CachePicture/2015.jpg"), QStringLiteral("upload/2015/7/a.jpg"), bytes);
        QVERIFY(!TestEnv::fileExists(QStringLiteral("CachePicture/2015.jpg")));
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/2015/7/a.jpg")), bytes);

        // A refused target raises before anything is deleted.
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunMoveFile(QStringLiteral("upload/2015/7/a.jpg"),
                                                                       QStringLiteral("../a.jpg"), bytes));
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/2015/7/a.jpg")), bytes);
        // A failed write, too.
        Platform::Files::simulateCrashOnNextWrite(3);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Basic_Local::FunMoveFile(QStringLiteral("upload/2015/7/a.jpg"),
                                                                       QStringLiteral("b.jpg"), bytes));
        // The write failed before the source was deleted, so the picture is still in its old place
        // and there is no half-written target.
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/2015/7/a.jpg")), bytes);
        QVERIFY(!TestEnv::fileExists(QStringLiteral("b.jpg")));
        // Onto itself: the file stays.
        Basic_Local::FunMoveFile(QStringLiteral("upload/2015/7/a.jpg"), QStringLiteral("upload/2015/7/a.jpg"), bytes);
        // Writing and then deleting the source would remove the only copy here, so the case of
        // equal paths has to leave out the deletion.
        QCOMPARE(TestEnv::readFile(QStringLiteral("upload/2015/7/a.jpg")), bytes);
    }

    // --- the JPEG write queue -----------------------------------------------------------

    void queueWritesOnePerSlotAndServesWaitingPictures()
    {
        const QStringList paths = {QStringLiteral("p/a.jpg"), QStringLiteral("p/b.jpg"), QStringLiteral("p/c.jpg")};
        const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
        Basic_SavePicture::int_Slot_Ms = 300; // wide enough to look between two writes
        QElapsedTimer clock;
        // Started before the first save, so that the time checked at the end covers all the slots.
        clock.start();
        for (int i = 0; i < 3; ++i)
            Basic_SavePicture::FunSave(solid(40, 30, colours[i]), paths[i]);
        // Counts the paths taken into the queue, not the pictures still waiting: it does not go
        // down when a file has been written.
        QCOMPARE(Basic_SavePicture::int_SavePicture_Num, 3);

        // The first slot starts at once (its JPEG is encoded off the app thread), the others
        // wait in memory and count as present.
        QTRY_VERIFY(TestEnv::fileExists(paths[0]));
        QVERIFY(!TestEnv::fileExists(paths[1]));
        QVERIFY(!TestEnv::fileExists(paths[2]));
        for (const QString &p : paths) {
            // Two of these files are not on disk yet. Code that asks for a picture right after
            // saving it must not be told that it is missing.
            QVERIFY(Basic_Local::FunJuge(p));
            QVERIFY(Basic_SavePicture::FunJugePicture(p));
        }
        const auto waiting = getPicture(paths[2]);
        // A waiting picture is answered from memory, before the call returns.
        QVERIFY(waiting->okAtOnce);
        QCOMPARE(waiting->picture.size(), QSize(40, 30));
        // The colour is exact because this picture has not been through JPEG yet.
        QCOMPARE(waiting->picture.pixelColor(5, 5), QColor(Qt::blue));
        // What was handed out is a copy: changing it leaves the queued picture alone.
        waiting->picture.fill(Qt::black);
        QCOMPARE(getPicture(paths[2])->picture.pixelColor(5, 5), QColor(Qt::blue));

        // One write per slot: b appears a slot later, and c still waits at that moment.
        QTRY_VERIFY(TestEnv::fileExists(paths[1]));
        QVERIFY(!TestEnv::fileExists(paths[2]));
        QTRY_VERIFY(TestEnv::fileExists(paths[2]));
        // The third write starts two slots after the first, so at least 2 * 300 = 600 ms have
        // passed.
        QVERIFY(clock.elapsed() >= 2 * Basic_SavePicture::int_Slot_Ms);

        // Once written, the picture comes from its file, decoded later.
        QTRY_COMPARE(Basic_SavePicture::int_HasStart_Save, 0);
        const auto stored = getPicture(paths[2]);
        // A stored picture is answered only after the call has returned, so callers have to cope
        // with both orders.
        QVERIFY(!stored->okAtOnce);
        QTRY_COMPARE(stored->oks, 1);
        QCOMPARE(stored->picture.size(), QSize(40, 30));
        const QColor c = stored->picture.pixelColor(20, 15);
        QVERIFY2(c.blue() > 200 && c.red() < 60 && c.green() < 60, qPrintable(c.name())); // JPEG, near enough
        QVERIFY(Basic_SavePicture::FunJugePicture(paths[2]));                             // the path stays in the queue
        // The entry keeps its index and its path and only gives up the image, so the memory is
        // freed while FunJugePicture still knows the path.
        QVERIFY(Basic_SavePicture::arr_SavePicture_Detail.at(0).isNull()); // the picture itself is dropped
    }

    void queueSamePathTwiceWritesOnce()
    {
        const QString path = QStringLiteral("p/a.jpg");
        Basic_SavePicture::FunSave(solid(8, 8, Qt::red), path);
        Basic_SavePicture::FunSave(solid(8, 8, Qt::green), path);
        // The second save of a path that is already known is dropped, and the first picture stays.
        // The red pixel checked below confirms it.
        QCOMPARE(Basic_SavePicture::int_SavePicture_Num, 1);
        QTRY_COMPARE(Basic_SavePicture::int_HasStart_Save, 0);
        const auto first = getPicture(path);
        QTRY_COMPARE(first->oks, 1);
        QVERIFY(first->picture.pixelColor(4, 4).red() > 200);

        // Deleted, then queued again in the same run: nothing is written.
        Basic_Local::FunDeleteFile(path);
        QVERIFY(!Basic_Local::FunJuge(path));
        Basic_SavePicture::FunSave(solid(8, 8, Qt::green), path);
        // The path is still in the queue after its file is gone, so the new picture counts as a
        // repeat and is not taken.
        QCOMPARE(Basic_SavePicture::int_SavePicture_Num, 1);
        QVERIFY(TestEnv::settle());
        QVERIFY(!TestEnv::fileExists(path));
        // A remembered path alone does not make a file present: with neither a file nor a waiting
        // picture, the answer is no.
        QVERIFY(!Basic_Local::FunJuge(path));
    }

    void deletingAWaitingPictureDropsIt()
    {
        Basic_SavePicture::FunSave(solid(8, 8, Qt::red), QStringLiteral("p/a.jpg"));
        Basic_SavePicture::FunSave(solid(8, 8, Qt::green), QStringLiteral("p/b.jpg"));
        Basic_SavePicture::FunSave(solid(8, 8, Qt::blue), QStringLiteral("p/c.jpg"));
        QVERIFY(Basic_Local::FunJuge(QStringLiteral("p/b.jpg")));
        // There is no file for this path yet, only a waiting picture. Dropping it counts as the
        // deletion, so nothing is raised.
        Basic_Local::FunDeleteFile(QStringLiteral("p/b.jpg"));
        QVERIFY(!Basic_Local::FunJuge(QStringLiteral("p/b.jpg")));
        QVERIFY(getPicture(QStringLiteral("p/b.jpg"))->failAtOnce);
        // The third picture comes after the dropped one in the queue. Its file shows that the
        // queue has passed that place, so the check on the next line is not made too early.
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("p/c.jpg")));
        QVERIFY(!TestEnv::fileExists(QStringLiteral("p/b.jpg")));
    }

    void pictureFileThatDoesNotDecode()
    {
        TestEnv::writeFile(QStringLiteral("p/bad.jpg"), QByteArray("not a picture"));
        // Presence is about the file, not about what it holds.
        QVERIFY(Basic_Local::FunJuge(QStringLiteral("p/bad.jpg")));
        const auto a = getPicture(QStringLiteral("p/bad.jpg"));
        // The damage only shows when the file is decoded, and that happens after the call has
        // returned. A missing file, as in the last line, fails at once.
        QVERIFY(!a->failAtOnce);
        QTRY_COMPARE(a->fails, 1);
        QCOMPARE(a->oks, 0);
        QCOMPARE(TestEnv::readFile(QStringLiteral("p/bad.jpg")), QByteArray("not a picture")); // left alone
        QVERIFY(getPicture(QStringLiteral("p/none.jpg"))->failAtOnce);
    }

    void resetEmptiesQueue()
    {
        Basic_SavePicture::FunSave(solid(8, 8, Qt::red), QStringLiteral("p/a.jpg"));
        Basic_SavePicture::FunSave(solid(8, 8, Qt::red), QStringLiteral("p/b.jpg"));
        // Called while the first slot is running and the second picture is waiting. Both are
        // forgotten, and all counters go back to 0.
        Basic_SavePicture::Reset();
        QCOMPARE(Basic_SavePicture::int_SavePicture_Num, 0);
        QCOMPARE(Basic_SavePicture::int_NowSave, 0);
        QCOMPARE(Basic_SavePicture::int_HasStart_Save, 0);
        QVERIFY(!Basic_Local::FunJuge(QStringLiteral("p/b.jpg")));
        Basic_SavePicture::FunSave(solid(8, 8, Qt::red), QStringLiteral("p/c.jpg"));
        QTRY_VERIFY(TestEnv::fileExists(QStringLiteral("p/c.jpg"))); // idle again: its slot starts at once
        // The slot goes on after its file has been written: it stays marked as started until the
        // slot time is over, and that is what keeps the writes apart.
        QVERIFY(Basic_SavePicture::int_HasStart_Save);
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
