// The one clip loader of the views that host the explanation player, against the stand-in:
// where each entry's clip comes from and what kind it goes to the player as, one after
// another, and a result that comes after the view moved on.
#include "StandIn.h"
#include "TestEnv.h"

#include "Ass/Ass_VoiceClip.h"
#include "Basic/Basic_View.h"
#include "Face/Face_VoiceClips.h"

#include <QtTest>

namespace {
// A view's clip fields, as the views keep them.
struct Host {
    Basic_View view;
    QStringList arr_AnswerSound_Address;
    int int_AnswerSound_Num = -1;
    int int_AnswerSound_NowLoader = -1;
    QList<QByteArray> arr_AnswerSound;
    QList<int> arr_AnswerSound_Type;
    int int_Turn = 0;

    void load(const QString &list, bool own, const QString &base)
    {
        Face_VoiceClips::FunLoad(&view,
                                 {arr_AnswerSound_Address, int_AnswerSound_Num, int_AnswerSound_NowLoader,
                                  arr_AnswerSound, arr_AnswerSound_Type},
                                 list, own, base, [this, turn = int_Turn] { return turn == int_Turn; });
    }
    bool ready() const { return int_AnswerSound_NowLoader == int_AnswerSound_Num; }
};
} // namespace

class TestVoiceClips : public QObject {
    Q_OBJECT
    StandIn server;

    QString base() const { return server.origin() + QStringLiteral("/sounds/"); }

private slots:
    void initTestCase()
    {
        TestEnv::initApp();
        QVERIFY(server.start());
    }
    void init()
    {
        TestEnv::freshStorage();
        server.clearScripts();
        server.requests.clear();
        server.serve(QStringLiteral("/sounds/s/a.mp3"), QByteArray("loaded a"), "audio/mpeg");
        server.serve(QStringLiteral("/sounds/s/b.mp3"), QByteArray("loaded b"), "audio/mpeg");
        TestEnv::writeFile(QStringLiteral("s/a.mp3"), QByteArray("held a"));
        TestEnv::writeFile(QStringLiteral("s/empty.mp3"), QByteArray());
        TestEnv::writeFile(QStringLiteral("s/big.mp3"), QByteArray(Ass_VoiceClip::kMaxClipBytes + 1, '\x01'));
    }

    // Each entry alone: the clip the player gets, its kind, and whether the base was asked.
    void sources_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QByteArray>("clip");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fetched");
        QTest::addColumn<bool>("withBase");
        QTest::newRow("own, held") << "s/a.mp3" << true << QByteArray("held a") << 0 << 0 << true;
        QTest::newRow("own, not held") << "s/b.mp3" << true << QByteArray("loaded b") << 1 << 1 << true;
        QTest::newRow("own, larger than a segment") << "s/big.mp3" << true << QByteArray() << 1 << 0 << true;
        QTest::newRow("own, empty file") << "s/empty.mp3" << true << QByteArray() << 1 << 0 << true;
        QTest::newRow("another's, held here too") << "s/a.mp3" << false << QByteArray("loaded a") << 1 << 1 << true;
        QTest::newRow("another's, failing") << "s/none.mp3" << false << QByteArray() << 1 << 1 << true;
        QTest::newRow("empty entry") << "" << false << QByteArray() << 1 << 0 << true;
        QTest::newRow("no sound base yet") << "s/b.mp3" << false << QByteArray() << 1 << 0 << false;
    }
    void sources()
    {
        QFETCH(QString, entry);
        QFETCH(bool, own);
        QFETCH(QByteArray, clip);
        QFETCH(int, kind);
        QFETCH(int, fetched);
        QFETCH(bool, withBase);
        Host h;
        // An empty list is no clip at all; a single empty entry stands behind a held one.
        h.load(entry.isEmpty() ? QStringLiteral("s/a.mp3,") : entry, own || entry.isEmpty(),
               withBase ? base() : QString());
        QTRY_VERIFY(h.ready());
        QVERIFY(TestEnv::settle());
        const int i = entry.isEmpty() ? 1 : 0;
        QCOMPARE(h.arr_AnswerSound.value(i), clip);
        QCOMPARE(h.arr_AnswerSound_Type.value(i), kind);
        QCOMPARE(server.hits(QStringLiteral("/sounds/") + (entry.isEmpty() ? QStringLiteral("s/a.mp3") : entry)),
                 entry.isEmpty() ? 0 : fetched);
    }

    // Several clips: those held come at once, the loads one after another in order; a
    // result for a problem left since is dropped and its loading ends there.
    void inTurnAndLate()
    {
        Host h;
        h.load(QStringLiteral("s/a.mp3,s/b.mp3,s/a.mp3"), true, base());
        QCOMPARE(h.int_AnswerSound_Num, 3);
        QCOMPARE(h.int_AnswerSound_NowLoader, 1); // the held one at once, then the first load
        QTRY_VERIFY(h.ready());
        QCOMPARE(h.arr_AnswerSound, (QList<QByteArray>{"held a", "loaded b", "held a"}));
        QCOMPARE(h.arr_AnswerSound_Type, (QList<int>{0, 1, 0}));

        server.hold(QStringLiteral("/sounds/s/b.mp3"));
        Host late;
        late.load(QStringLiteral("s/b.mp3,s/a.mp3"), false, base());
        QTRY_COMPARE(server.heldCount(), 1);
        ++late.int_Turn; // the view shows another problem now
        server.release(0);
        QVERIFY(TestEnv::settle());
        QCOMPARE(late.int_AnswerSound_NowLoader, 0);
        QCOMPARE(late.arr_AnswerSound, (QList<QByteArray>{{}, {}}));
        QCOMPARE(server.hits(QStringLiteral("/sounds/s/a.mp3")), 0); // the second one was never asked for
    }
};

QTEST_MAIN(TestVoiceClips)
#include "tst_voiceclips.moc"
