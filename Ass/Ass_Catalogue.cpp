/*
 * Copies a server reply's catalogue into the shared Var_Main fields and fetches cover pictures
 * from what was stored. FunAssHeader stores the date and the base addresses, FunAssBody the
 * editions, subjects and books. FunLoaderBookLogoPicture reads only Var_Main, so it needs both to
 * have run: one gives the logo address, the other the cover lists. The two lookups at the end pass
 * straight on to the version rule and the book list.
 */
#include "Ass/Ass_Catalogue.h"

#include "Ass/Ass_UnitName.h"
#include "Ass/Ass_Version.h"
#include "Basic/Basic_Loader.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Data/Data_Unit.h"
#include "Var/Var_Main.h"

#include <QSet>
#include <algorithm>

void Ass_Catalogue::FunAssHeader(const QDomElement &reply)
{
    const QString today = Basic_Xml::FunText(reply, QStringLiteral("nowdt"));
    const QString picture = Basic_Xml::FunText(reply, QStringLiteral("ais"));
    const QString thumbnail = Basic_Xml::FunText(reply, QStringLiteral("asis"));
    const QString sound = Basic_Xml::FunText(reply, QStringLiteral("ams"));
    const QString logo = Basic_Xml::FunText(reply, QStringLiteral("logo"));
    // Assigned only after all five texts are read, so the addresses change together.
    Var_Main::Date_Today = today;
    Var_Main::Address_Picture = picture;
    Var_Main::Address_Thumbnail = thumbnail;
    Var_Main::Address_Sound = sound;
    Var_Main::Address_LogoPicture = logo;
}

Data_Unit Ass_Catalogue::FunAssUnits(const QDomElement &parent)
{
    // Each book's "group" element is handed in here by FunAssBody; the tree is built from its "dy"
    // children.
    return Data_Unit::FunRead(parent, QStringLiteral("dy"));
}

void Ass_Catalogue::FunAssBody(const QDomElement &reply)
{
    // Parallel lists: index i in both describes the same edition, so every pass must append to
    // each of them exactly once.
    QList<QString> versionId, versionName;
    for (const QDomElement &b : Basic_Xml::FunChildren(reply, QStringLiteral("bbi"), int_Max_Editions)) {
        versionId.append(Basic_Xml::FunText(b, QStringLiteral("id")));
        versionName.append(Basic_Xml::FunText(b, QStringLiteral("bb")));
    }
    QList<QString> subjectId, subjectName, subjectVersion, subjectAll, subjectCovers;
    for (const QDomElement &p : Basic_Xml::FunChildren(reply, QStringLiteral("pcs"), int_Max_Subjects)) {
        subjectId.append(Basic_Xml::FunText(p, QStringLiteral("csid")));
        subjectName.append(Basic_Xml::FunText(p, QStringLiteral("csname")));
        subjectVersion.append(Basic_Xml::FunText(p, QStringLiteral("bb")));
        subjectAll.append(Basic_Xml::FunText(p, QStringLiteral("allbb")));
        // Kept as raw text; FunLoaderBookLogoPicture splits it later.
        subjectCovers.append(Basic_Xml::FunText(p, QStringLiteral("logoimg")));
    }
    QList<QString> bookSubject, bookVersion;
    QList<Data_Unit> bookUnits;
    for (const QDomElement &g : Basic_Xml::FunChildren(reply, QStringLiteral("group"), int_Max_Books)) {
        bookSubject.append(Basic_Xml::FunText(g, QStringLiteral("course")));
        bookVersion.append(Basic_Xml::FunText(g, QStringLiteral("bb")));
        // Keeps the unit tree at the same index as the book's subject and edition.
        bookUnits.append(FunAssUnits(g));
    }

    Var_Main::Version_Id = versionId;
    Var_Main::Version_Name = versionName;
    // The counts come from the new lists, so they must be set along with them; a stale count would
    // send index loops past the end or hide new entries.
    Var_Main::Version_Num = static_cast<int>(versionId.size());
    Var_Main::Subject_Id = subjectId;
    Var_Main::Subject_Name = subjectName;
    Var_Main::Subject_Version = subjectVersion;
    Var_Main::Subject_AllVersion = subjectAll;
    Var_Main::Subject_AllVersion_PictureAddress = subjectCovers;
    Var_Main::Subject_Num = static_cast<int>(subjectId.size());
    Var_Main::Book_Subject = bookSubject;
    Var_Main::Book_Version = bookVersion;
    Var_Main::Book_UnitData = bookUnits;
    Var_Main::Book_Num = static_cast<int>(bookSubject.size());
}

void Ass_Catalogue::FunLoaderBookLogoPicture()
{
    QSet<QString> asked; // a cover named twice is fetched once
    // Bounded by the count and by the list itself, because at() must not be given an index past
    // the end.
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_AllVersion_PictureAddress.size(); ++i) {
        // Commas part the entries and "|" the paths within one: "a.png|b.png,,c.png" asks for
        // three pictures, the empty entry being skipped.
        for (const QString &entry : Var_Main::Subject_AllVersion_PictureAddress.at(i).split(QLatin1Char(','))) {
            if (entry.isEmpty())
                continue;
            for (const QString &path : entry.split(QLatin1Char('|'))) {
                if (path.isEmpty() || asked.contains(path) || Basic_Local::FunJuge(path))
                    continue;
                // Marked before the request, so a repeat later in the loop is skipped even while
                // the first is still loading.
                asked.insert(path);
                // Both callbacks are empty: nothing here waits for a picture or reacts to its
                // outcome.
                Basic_Loader::FunLoaderPicture(
                    Var_Main::Address_LogoPicture, path, [](const QImage &) {}, [] {});
            }
        }
    }
}

int Ass_Catalogue::FunBookEdition(const QString &bookVersion) { return Ass_Version::FunChoiceEdition(bookVersion); }

int Ass_Catalogue::FunFindBook(int subject, int edition) { return Ass_BookList::FunMain().FunFind(subject, edition); }
