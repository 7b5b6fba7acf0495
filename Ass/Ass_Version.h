#pragma once
// The three edition texts of a subject and the edition table, read and written one way
// for everybody.
//   choice  "0" none | edition id | edition id "|" book ids joined by "-" (pupil's order)
//   offer   entries joined by ","; an entry is an edition id, or an edition id "|" its
//           book ids joined by "-"
//   covers  entries joined by ",", entry k belonging to offer entry k by position: one
//           path for an edition without books, else one path per book joined by "|"
// Ids are decimal integers and are compared as numbers; the edition table (Var_Main)
// gives the names and the display order.
#include <QList>
#include <QString>
#include <QStringList>

struct Ass_VersionItem {
    QString str_Id;
    QString str_Name;
    QString str_Picture; // cover path, "" for none
};

struct Ass_VersionOffer {
    QString str_Edition;
    QStringList arr_Books;
};

class Ass_Version {
public:
    // The edition of a choice: the integer before its first "|" (0 = none, also for "").
    static int FunChoiceEdition(const QString &choice);
    static QString FunChoiceEditionText(const QString &choice);
    static bool FunIsNone(const QString &choice) { return FunChoiceEdition(choice) == 0; }
    // The chosen books: the items after the first "|", split at "-"; none without "|".
    static QStringList FunChoiceBooks(const QString &choice);
    // An edition alone, or the edition, "|" and the books when at least one is given.
    static QString FunJoinChoice(const QString &edition, const QStringList &books);

    // Offer entries in their order; an empty offer has none. Empty entries keep their
    // place, so positions still match the cover list.
    static QList<Ass_VersionOffer> FunOffer(const QString &offer);
    // Cover list entries by position, each split at "|".
    static QList<QStringList> FunCovers(const QString &covers);

    // The name of the first edition table entry with this id; "" when there is none.
    static QString FunVersionName(const QString &id);

    // A tap on an edition: the same edition alone again clears the choice ("0"), anything
    // else makes it this edition alone (dropping any books).
    static QString FunTapEdition(const QString &choice, const QString &edition);
    // A tap on a book of the chosen edition: added at the end, or taken out.
    static QString FunTapBook(const QString &choice, const QString &book);

    // The editions of a subject's offer in table order with their covers; when an offered
    // edition has books (boo_HasBooks), editions are shown as tabs without covers and
    // arr_Books lists the books of the chosen edition in table order with their covers.
    struct List {
        QList<Ass_VersionItem> arr_Editions;
        bool boo_HasBooks = false;
        QList<Ass_VersionItem> arr_Books;
    };
    static List FunEditionList(const QString &choice, const QString &offer, const QString &covers);

    // The choice names an edition alone that the offer gives with books.
    static bool FunNeedsBooks(const QString &choice, const QString &offer);
};
