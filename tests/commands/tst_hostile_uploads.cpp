// Success forms other than 1 and 0 (none, -1, an unknown number, a word) in the list pages and
// the uploads of a session start: the wrong-book and unanalysed pages, the picture upload's
// reply, the problem upload and the filing upload; and upload replies whose path is already
// another file's, or cannot be written (each case ends with the checks of HostileFixture.h).
#include "HostileFixture.h"

using namespace Hostile;

namespace {
const QString kFiled = QStringLiteral("20261229080000106"); // a filing with files of its own
const QString kAnswerScript = QStringLiteral("ct_uploadimg4explain.php");
const QString kVoiceScript = QStringLiteral("ct_uploadwma2mp3.php");

Script uploadReply(const QString &script, const QString &element, const QString &path)
{
    return [=](Fixture &f) {
        f.server.upload(script, [=](const StandInRequest &) {
            return standInReply(QStringLiteral("upload"), QStringLiteral("<imgid>77</imgid><") + element +
                                                              QLatin1Char('>') + Basic_XmlText::FunEscape(path) +
                                                              QStringLiteral("</") + element + QLatin1Char('>'));
        });
    };
}

// The filing's answer picture and voice clip uploads answered with these paths (a null one
// as the default script answers).
Script answerPaths(const QString &picture, const QString &sound)
{
    return [=](Fixture &f) {
        f.addFiling(kFiled, 106);
        if (!picture.isNull())
            uploadReply(kAnswerScript, QStringLiteral("imgpath"), picture)(f);
        if (!sound.isNull())
            uploadReply(kVoiceScript, QStringLiteral("mp3path"), sound)(f);
    };
}

QList<Case> cases()
{
    QList<Case> out = {
        // A path another file already holds, or one that cannot be written: the file stays
        // where it is and its record keeps naming it.
        {"answer picture path is another record's picture", answerPaths(QStringLiteral("pic/w1.jpg"), QString())},
        {"answer picture path is the filing's own clip",
         answerPaths(Net_AnalysisExam::FunOwnSound(kFiled, 0), QString())},
        {"answer picture path is a cover", answerPaths(QStringLiteral("covers/yw-rj.jpg"), QString())},
        {"voice clip path is another record's picture", answerPaths(QString(), QStringLiteral("pic/w2.jpg"))},
        {"voice clip path cannot be written",
         answerPaths(QString(), QStringLiteral("up/") + QString(300, QLatin1Char('v')) + QStringLiteral(".mp3"))},
        {"problem picture path is another record's picture",
         uploadReply(kUpScript, QStringLiteral("imgpath"), QStringLiteral("pic/w1.jpg"))},
    };
    return out +
           successCases({
               {"wrong-book page",
                [](Fixture &f, const QString &s) { f.server.reply(kBook, withSuccess(bookPage(), s)); }},
               {"unanalysed page",
                [](Fixture &f, const QString &s) { f.server.reply(kUnfiled, withSuccess(unfiledPage(), s)); }},
               {"picture upload",
                [](Fixture &f, const QString &s) {
                    f.server.upload(kUpScript, [s](const StandInRequest &) {
                        return withSuccess(
                            standInReply(QStringLiteral("upload"),
                                         QStringLiteral("<imgid>77</imgid><imgpath>upload/q1.jpg</imgpath>")),
                            s);
                    });
                }},
               {"problem upload",
                [](Fixture &f, const QString &s) {
                    f.server.reply(
                        kUpCmd,
                        withSuccess(standInReply(kUpCmd, QStringLiteral("<id>105</id><createdt>2026-12-29</createdt>")),
                                    s));
                }},
               {"filing upload",
                [](Fixture &f, const QString &s) { f.server.reply(kFiling, withSuccess(standInReply(kFiling), s)); }},
           });
}
} // namespace

class TestHostileUploads : public Suite {
public:
    TestHostileUploads() : Suite(cases()) {}
};

QTEST_MAIN(TestHostileUploads)
#include "moc_HostileFixture.cpp"
