/*
 * Reads and writes the edition texts and builds the chooser's lists from them. A choice is an
 * edition, optionally with a bar and books joined by dashes, as in 3|5-7; an offer is a comma list
 * of such entries, and the covers are a comma list in the same order. That shared order matters:
 * the index of an offer entry also finds its covers. Ids are mostly compared as integers, while
 * the tap methods and FunNeedsBooks compare text.
 */
#include "Ass/Ass_Version.h"

#include "Basic/Basic_Value.h"
#include "Var/Var_Main.h"

#include <QSet>

int Ass_Version::FunChoiceEdition(const QString &choice) { return Basic_Value::FunInt(FunChoiceEditionText(choice)); }

QString Ass_Version::FunChoiceEditionText(const QString &choice)
{
    const int bar = choice.indexOf(QLatin1Char('|'));
    return bar < 0 ? choice : choice.left(bar);
}

QStringList Ass_Version::FunChoiceBooks(const QString &choice)
{
    const int bar = choice.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {};
    // Empty parts are dropped, so a text that ends in the bar has no books, just like one without
    // a bar.
    return choice.mid(bar + 1).split(QLatin1Char('-'), Qt::SkipEmptyParts);
}

QString Ass_Version::FunJoinChoice(const QString &edition, const QStringList &books)
{
    // No bar is written without books, so the result equals the plain edition text that
    // FunTapEdition and FunNeedsBooks compare with.
    if (books.isEmpty())
        return edition;
    return edition + QLatin1Char('|') + books.join(QLatin1Char('-'));
}

QList<Ass_VersionOffer> Ass_Version::FunOffer(const QString &offer)
{
    QList<Ass_VersionOffer> out;
    // Splitting an empty text would give one empty entry instead of none.
    if (offer.isEmpty())
        return out;
    // Empty entries are kept here and in FunCovers, since dropping one would shift the indexes
    // that tie an entry to its covers.
    for (const QString &entry : offer.split(QLatin1Char(','))) {
        Ass_VersionOffer o;
        o.str_Edition = FunChoiceEditionText(entry);
        o.arr_Books = FunChoiceBooks(entry);
        out.append(o);
    }
    return out;
}

QList<QStringList> Ass_Version::FunCovers(const QString &covers)
{
    QList<QStringList> out;
    if (covers.isEmpty())
        return out;
    for (const QString &entry : covers.split(QLatin1Char(',')))
        out.append(entry.split(QLatin1Char('|')));
    return out;
}

QString Ass_Version::FunVersionName(const QString &id)
{
    const int want = Basic_Value::FunInt(id);
    for (int i = 0; i < Var_Main::Version_Num && i < Var_Main::Version_Id.size(); ++i)
        if (Basic_Value::FunInt(Var_Main::Version_Id.at(i)) == want)
            return Var_Main::Version_Name.value(i);
    return QString();
}

QString Ass_Version::FunTapEdition(const QString &choice, const QString &edition)
{
    // A second tap on a plain edition sets it back to 0. The whole choice is compared, so tapping
    // 3 when the choice is 3|5 gives 3 and drops the books.
    return choice == edition ? QStringLiteral("0") : edition;
}

QString Ass_Version::FunTapBook(const QString &choice, const QString &book)
{
    // Tapping 7 on 3|5 gives 3|5-7, and tapping 5 on that gives 3|7. New books go to the end, and
    // removing the last one leaves the plain edition.
    QStringList books = FunChoiceBooks(choice);
    if (books.contains(book))
        books.removeAll(book);
    else
        books.append(book);
    return FunJoinChoice(FunChoiceEditionText(choice), books);
}

namespace {
// The first offer entry whose edition is this id, or -1.
int findOffer(const QList<Ass_VersionOffer> &offer, int id)
{
    for (int k = 0; k < offer.size(); ++k)
        if (!offer.at(k).str_Edition.isEmpty() && Basic_Value::FunInt(offer.at(k).str_Edition) == id)
            return static_cast<int>(k);
    return -1;
}
} // namespace

// Both lists follow the order of the version catalogue, not of the offer, and an offered id that
// the catalogue lacks is left out. The books belong to the chosen edition, so they stay empty when
// the choice is not on offer.
Ass_Version::List Ass_Version::FunEditionList(const QString &choice, const QString &offer, const QString &covers)
{
    List out;
    const QList<Ass_VersionOffer> entries = FunOffer(offer);
    const QList<QStringList> pictures = FunCovers(covers);
    QSet<int> taken;
    for (int i = 0; i < Var_Main::Version_Num && i < Var_Main::Version_Id.size(); ++i) {
        const int id = Basic_Value::FunInt(Var_Main::Version_Id.at(i));
        const int k = findOffer(entries, id);
        // taken keeps an id that the catalogue holds twice from being listed twice.
        if (k < 0 || taken.contains(id))
            continue;
        taken.insert(id);
        Ass_VersionItem item;
        item.str_Id = Var_Main::Version_Id.at(i);
        item.str_Name = Var_Main::Version_Name.value(i);
        // An entry with books carries covers of its books only.
        if (entries.at(k).arr_Books.isEmpty())
            item.str_Picture = pictures.value(k).join(QLatin1Char('|'));
        else
            out.boo_HasBooks = true;
        out.arr_Editions.append(item);
    }
    if (!out.boo_HasBooks)
        return out;

    const int k = findOffer(entries, FunChoiceEdition(choice));
    if (k < 0)
        return out;
    const QStringList candidates = entries.at(k).arr_Books;
    const QStringList bookCovers = pictures.value(k);
    QSet<int> shown;
    for (int i = 0; i < Var_Main::Version_Num && i < Var_Main::Version_Id.size(); ++i) {
        const int id = Basic_Value::FunInt(Var_Main::Version_Id.at(i));
        if (shown.contains(id))
            continue;
        for (int c = 0; c < candidates.size(); ++c) {
            if (Basic_Value::FunInt(candidates.at(c)) != id)
                continue;
            shown.insert(id);
            Ass_VersionItem item;
            item.str_Id = Var_Main::Version_Id.at(i);
            item.str_Name = Var_Main::Version_Name.value(i);
            // The cover goes by the book's place in the offer: with 3|5-7 and covers a|b, book 7
            // gets b. A missing cover gives an empty text.
            item.str_Picture = bookCovers.value(c);
            out.arr_Books.append(item);
            break;
        }
    }
    return out;
}

bool Ass_Version::FunNeedsBooks(const QString &choice, const QString &offer)
{
    if (FunIsNone(choice))
        return false;
    // The whole choice must equal the edition: against the offer 3|5-7, the choice 3 still needs
    // books, while 3|5 does not.
    for (const Ass_VersionOffer &o : FunOffer(offer))
        if (o.str_Edition == choice && !o.arr_Books.isEmpty())
            return true;
    return false;
}
