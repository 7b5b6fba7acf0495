#pragma once
// The state mode's database: its tables, and the world a new database starts with, read from
// the default script (tools/script/*.xml, built into the executable): the catalogue, the
// textbooks with their units and reasons, the accounts, pupil 57's problems with their
// pictures, answers and clips, the practice plan's examples, the visited pupils, the feedback
// answers, the print history and the version. The pictures are drawn here, once: the
// problem's own text in dark ink on a light page, at the script's sizes.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

class StandInWorld {
public:
    // Makes the tables and fills them with the world, in one transaction; false with the
    // reason when that fails (the database is then left empty).
    static bool make(QSqlDatabase &db, QString *error);
    // The web server's static pages of the script (the QQ and Weibo sign-in pages): path,
    // then the page and its content type.
    struct Page {
        QString path;
        QByteArray body;
        QByteArray type;
    };
    static QList<Page> pages();

    // Passwords are kept as salted PBKDF2 hashes, never as they were typed.
    static QByteArray newSalt();
    static QByteArray hash(const QString &password, const QByteArray &salt);
    static bool matches(const QString &password, const QByteArray &salt, const QByteArray &hash);

    // A page of text in dark ink, as a JPEG of this size; the tone gives the page its tint
    // (a dark tone becomes a band over a white page).
    static QByteArray drawPage(const QString &text, const QString &tone, int width, int height);

    // A database error, raised by exec; the command or the making of the world it broke is
    // rolled back whole.
    struct Fault {
        QString what;
    };
    // One statement with bound values; raises Fault when the database refuses it.
    static QSqlQuery exec(QSqlDatabase &db, const QString &statement, const QVariantList &values = {});

    // A missing element reads as a null text, which the database would store as NULL: it is
    // stored as the empty text the element stands for.
    static QVariant bindable(const QVariant &value);

    static constexpr int kSchema = 1;
};
