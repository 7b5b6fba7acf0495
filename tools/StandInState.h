#pragma once
// The stand-in's state mode (cuotiben-standin --state FILE): the whole server state lives in
// one SQLite database, made on first use with the default script's world (StandInWorld).
// Every command changes that state as the request server would and is answered from it, so
// what a pupil files, chooses and deletes lasts from one start of the app to the next. Each
// command runs in one transaction that is committed before its reply goes out: a stand-in
// killed between two commands loses neither, and one killed while answering loses only that
// command, which the app sends again. What the server would refuse (a wrong password, a taken
// name, an unknown id, another pupil's problem) is answered with success 0 and a msg.
//
// Only the stand-in's executable runs it; the suites talk to that process over loopback.
#include "StandIn.h"

#include <QDate>
#include <QDomElement>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlQuery;

class StandInState : public StandIn {
public:
    explicit StandInState(QObject *parent = nullptr);
    ~StandInState() override;

    // Opens the database, making it with the world when the file does not exist yet. False
    // with the reason when it cannot be opened or made.
    bool open(const QString &file, QString *error);

    // Items of one page of a list download.
    int int_PageSize = 50;

    // A refusal the real server would give: success 0 and this msg, nothing changed.
    struct Refusal {
        QString msg;
    };

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Call {
        const StandInRequest &request;
        QDomElement root; // the command's request element
        int uid = 0;      // the pupil of the session the request names (0: the command names none)
        QString text(const QString &element) const;
        int number(const QString &element) const;
    };
    using Handler = QString (StandInState::*)(Call &);
    void command(const QString &name, Handler handler, bool needsSession = true);
    void rawUpload(const QString &script, Handler handler);
    // Runs a handler in its own transaction (the session's pupil looked up first where the
    // command needs one); the reply text under the root element.
    QString run(const QString &root, Handler handler, Call &call, bool needsSession);

    // Bound-parameter SQL; a database error is raised as a fault (rolled back, answered as
    // refused).
    QSqlQuery sql(const QString &statement, const QVariantList &values = {});
    QVariant one(const QString &statement, const QVariantList &values = {});
    qint64 next(const QString &counter);
    QString meta(const QString &key);
    int uploader(const Call &c);
    QString newPicture(const Call &c, int uid, const QString &kindLetter);
    QString origin(const QString &path) const { return StandIn::origin() + path; }
    static QDate today();

    int sessionPupil(const QString &ssid);
    QString newSession(int uid);
    QString signedIn(int uid, const QString &device, const QString &command);
    int ownProblem(const Call &c, int id);
    QString catalogue(int uid);
    QString book(int uid, int course, int edition);
    QString unitTree(int uid, int unit);
    QString reasonGroups(int uid, int unit);
    bool offered(int course, int edition);
    QString listPage(Call &c, bool filed);
    QString storeFile(const QString &path, int owner, const QByteArray &bytes, const QByteArray &type);

    // Commands, each named by what it answers.
    QString version(Call &c);
    QString registration(Call &c);
    QString channel(Call &c);
    QString nameCheck(Call &c);
    QString signIn(Call &c);
    QString openIdSignIn(Call &c);
    QString otherSession(Call &c);
    QString otherSignIn(Call &c);
    QString forcedSignIn(Call &c);
    QString profile(Call &c);
    QString profileChange(Call &c);
    QString passwordChange(Call &c);
    QString sync(Call &c);
    QString editions(Call &c);
    QString sessionStart(Call &c);
    QString recentIds(Call &c);
    QString filedList(Call &c);
    QString unfiledList(Call &c);
    QString pictureUpload(Call &c);
    QString editedPicture(Call &c);
    QString answerPicture(Call &c);
    QString voiceClip(Call &c);
    QString newProblem(Call &c);
    QString filing(Call &c);
    QString deletion(Call &c);
    QString report(Call &c);
    QString units(Call &c);
    QString newUnit(Call &c);
    QString newReason(Call &c);
    QString plan(Call &c);
    QString visit(Call &c);
    QString feedbackList(Call &c);
    QString feedbackAsk(Call &c);
    QString feedbackRead(Call &c);
    QString printDocument(Call &c);
    QString printHistory(Call &c);

    // A stored file or print document for a GET of this path; false when there is none.
    bool serveStored(const QString &path, QByteArray *body, QByteArray *type);

    QSqlDatabase db;
    QString str_Connection;
};
