#pragma once
// The print document request: a GET of "toctdoc.php" under the server path on the web
// server, with uid (the numeric user id, which the server must not take as proof of who
// asks), topicids (the ids joined by ","), tbl (the print type) and comments (the remark),
// each value percent-encoded as UTF-8. The reply is unscrambled like a command's; success 1
// fills the three fields and calls onSuccess, anything else (a connection error, an
// unreadable reply, another success, an error while reading it) calls onFailure. Exactly one
// of them runs, later. No time limit beyond the HTTP client's, no retry.
#include <QDomElement>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class Net_PrintExam {
public:
    static std::shared_ptr<Net_PrintExam> FunStart(const QList<int> &ids, int printType, const QString &remark,
                                                   std::function<void()> onSuccess, std::function<void()> onFailure);
    // The request's address; an empty one when the web server is no http or https origin.
    static QUrl FunAddress(const QList<int> &ids, int printType, const QString &remark);

    QDomElement xml_Return;
    int int_CreateFile_Id = 0;
    QString str_CreateFile_Date;
    QString str_CreateFile_Address;

private:
    Net_PrintExam() = default;
};
