/*
 * Moves the book catalogue between the shared Var_Main fields and one XML file. FunGet fills the
 * fields from the file, FunSave writes the whole file from the fields, and FunEmpty resets them in
 * memory without touching the disk. The catalogue is held as parallel lists, where one index names
 * the same book, version or subject in each list of its group and a count beside them says how
 * many entries are in use. FunSaveBooks and FunAddRecent change part of that state and then call
 * FunSave, so the fields must already hold the rest of the catalogue, or the rewrite drops it.
 */
#include "Local/Local_BookData.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_Unit.h"
#include "Var/Var_Main.h"

#include <algorithm>

namespace {
const QString kRoot = QStringLiteral("root");
}

// Each count goes to 0 along with the lists it describes, so the two agree. Nothing is written
// here: the file keeps its content until FunSave runs.
void Local_BookData::FunEmpty()
{
    Var_Main::Book_Num = 0;
    Var_Main::Book_Subject.clear();
    Var_Main::Book_Version.clear();
    Var_Main::Book_UnitData.clear();
    Var_Main::Address_Picture.clear();
    Var_Main::Address_Thumbnail.clear();
    Var_Main::Address_Sound.clear();
    Var_Main::Version_Num = 0;
    Var_Main::Version_Id.clear();
    Var_Main::Version_Name.clear();
    Var_Main::Subject_Num = 0;
    Var_Main::Subject_Id.clear();
    Var_Main::Subject_Name.clear();
    Var_Main::Subject_Version.clear();
    Var_Main::Subject_AllVersion.clear();
    Var_Main::Subject_AllVersion_PictureAddress.clear();
    Var_Main::Recently_Exam_Id.clear();
    Var_Main::Recently_Exam_Num = 0;
    // FunSave does not write this number, and FunGet sets it to 20 again on each load.
    Var_Main::Recently_ShowNum = 20;
}

Data_Unit Local_BookData::FunReadUnits(const QDomElement &book)
{
    return Data_Unit::FunRead(book, QStringLiteral("unit"));
}

// Writes the tree level by level: unit, its reasons, their rsn entries. Each loop stops at the
// smaller of the stored count and the length of the id list, so a count of 3 with 2 ids writes 2
// elements. Names are fetched with value(), which gives an empty string where the name list is
// shorter, while at() requires a valid index.
void Local_BookData::FunWriteUnits(Basic_XmlText &x, const Data_Unit &u)
{
    for (int j = 0; j < u.Unit_Num && j < u.Unit_Id.size(); ++j) {
        x.Begin(QStringLiteral("unit"));
        x.Add(QStringLiteral("id"), u.Unit_Id.value(j));
        x.Add(QStringLiteral("name"), u.Unit_Name.value(j));
        // A unit past the end of this list gets 0 here and is written with its id and name but no
        // reason.
        const int groups = u.Unit_WrongReason_Num.value(j);
        for (int k = 0; k < groups && k < u.Unit_WrongReason_Id.value(j).size(); ++k) {
            x.Begin(QStringLiteral("reason"));
            x.Add(QStringLiteral("prtid"), u.Unit_WrongReason_Id.value(j).value(k));
            x.Add(QStringLiteral("prtname"), u.Unit_WrongReason_Name.value(j).value(k));
            const int reasons = u.Unit_WrongReason_SubNum.value(j).value(k);
            const auto ids = u.Unit_WrongReason_SubId.value(j).value(k);
            const auto names = u.Unit_WrongReason_SubName.value(j).value(k);
            for (int m = 0; m < reasons && m < ids.size(); ++m) {
                x.Begin(QStringLiteral("rsn"));
                x.Add(QStringLiteral("rsnid"), ids.value(m));
                x.Add(QStringLiteral("rsnname"), names.value(m));
                x.End(QStringLiteral("rsn"));
            }
            x.End(QStringLiteral("reason"));
        }
        x.End(QStringLiteral("unit"));
    }
}

void Local_BookData::FunGet()
{
    const QDomElement root = Basic_Local::FunGetXML(Var_Main::Local_BookFile_Address);

    const QString recent = Basic_Xml::FunText(root, QStringLiteral("recentlyexamid"));
    // Splitting an empty string yields one empty entry, not none, so the empty case gets its own
    // empty list; otherwise the count below would be 1. The text 7,12 gives two ids.
    Var_Main::Recently_Exam_Id = recent.isEmpty() ? QList<QString>() : recent.split(QLatin1Char(','));
    Var_Main::Recently_Exam_Num = static_cast<int>(Var_Main::Recently_Exam_Id.size());
    Var_Main::Recently_ShowNum = 20;

    Var_Main::Book_Subject.clear();
    Var_Main::Book_Version.clear();
    Var_Main::Book_UnitData.clear();
    // Each book adds exactly one entry to each of the three lists, so index i stays the same book
    // in all of them and the length of one can serve as the count.
    for (const QDomElement &book : Basic_Xml::FunChildren(root, QStringLiteral("book"))) {
        Var_Main::Book_Subject.append(Basic_Xml::FunText(book, QStringLiteral("subject")));
        Var_Main::Book_Version.append(Basic_Xml::FunText(book, QStringLiteral("version")));
        Var_Main::Book_UnitData.append(FunReadUnits(book));
    }
    Var_Main::Book_Num = static_cast<int>(Var_Main::Book_Subject.size());

    Var_Main::Version_Id.clear();
    Var_Main::Version_Name.clear();
    for (const QDomElement &v : Basic_Xml::FunChildren(root, QStringLiteral("version"))) {
        Var_Main::Version_Id.append(Basic_Xml::FunText(v, QStringLiteral("id")));
        Var_Main::Version_Name.append(Basic_Xml::FunText(v, QStringLiteral("name")));
    }
    Var_Main::Version_Num = static_cast<int>(Var_Main::Version_Id.size());

    Var_Main::Subject_Id.clear();
    Var_Main::Subject_Name.clear();
    Var_Main::Subject_Version.clear();
    Var_Main::Subject_AllVersion.clear();
    Var_Main::Subject_AllVersion_PictureAddress.clear();
    for (const QDomElement &s : Basic_Xml::FunChildren(root, QStringLiteral("subject"))) {
        Var_Main::Subject_Id.append(Basic_Xml::FunText(s, QStringLiteral("id")));
        Var_Main::Subject_Name.append(Basic_Xml::FunText(s, QStringLiteral("name")));
        Var_Main::Subject_Version.append(Basic_Xml::FunText(s, QStringLiteral("version")));
        Var_Main::Subject_AllVersion.append(Basic_Xml::FunText(s, QStringLiteral("allversion")));
        Var_Main::Subject_AllVersion_PictureAddress.append(
            Basic_Xml::FunText(s, QStringLiteral("allversionpictureaddress")));
    }
    Var_Main::Subject_Num = static_cast<int>(Var_Main::Subject_Id.size());

    Var_Main::Address_Picture = Basic_Xml::FunText(root, QStringLiteral("picture"));
    Var_Main::Address_Thumbnail = Basic_Xml::FunText(root, QStringLiteral("thumbnail"));
    Var_Main::Address_Sound = Basic_Xml::FunText(root, QStringLiteral("sound"));
}

// Element names and nesting must match what FunGet looks up: a name changed on one side alone is
// lost at the next load. The text is complete before FunSaveXML is called, so the file is not
// touched while the tree is being built.
void Local_BookData::FunSave()
{
    Basic_XmlText x;
    x.Begin(kRoot);
    QStringList recent;
    for (int i = 0; i < Var_Main::Recently_Exam_Num && i < Var_Main::Recently_Exam_Id.size(); ++i)
        recent.append(Var_Main::Recently_Exam_Id.at(i));
    x.Add(QStringLiteral("recentlyexamid"), recent.join(QLatin1Char(',')));
    x.Add(QStringLiteral("picture"), Var_Main::Address_Picture);
    x.Add(QStringLiteral("thumbnail"), Var_Main::Address_Thumbnail);
    x.Add(QStringLiteral("sound"), Var_Main::Address_Sound);
    for (int i = 0; i < Var_Main::Book_Num && i < Var_Main::Book_Subject.size(); ++i) {
        x.Begin(QStringLiteral("book"));
        x.Add(QStringLiteral("subject"), Var_Main::Book_Subject.at(i));
        // Book_Subject decides how many books are written. The version and unit lists may be
        // shorter, and value() then gives an empty version or a default Data_Unit.
        x.Add(QStringLiteral("version"), Var_Main::Book_Version.value(i));
        FunWriteUnits(x, Var_Main::Book_UnitData.value(i));
        x.End(QStringLiteral("book"));
    }
    for (int j = 0; j < Var_Main::Version_Num && j < Var_Main::Version_Id.size(); ++j) {
        x.Begin(QStringLiteral("version"));
        x.Add(QStringLiteral("id"), Var_Main::Version_Id.at(j));
        x.Add(QStringLiteral("name"), Var_Main::Version_Name.value(j));
        x.End(QStringLiteral("version"));
    }
    for (int k = 0; k < Var_Main::Subject_Num && k < Var_Main::Subject_Id.size(); ++k) {
        x.Begin(QStringLiteral("subject"));
        x.Add(QStringLiteral("id"), Var_Main::Subject_Id.at(k));
        x.Add(QStringLiteral("name"), Var_Main::Subject_Name.value(k));
        x.Add(QStringLiteral("version"), Var_Main::Subject_Version.value(k));
        x.Add(QStringLiteral("allversion"), Var_Main::Subject_AllVersion.value(k));
        x.Add(QStringLiteral("allversionpictureaddress"), Var_Main::Subject_AllVersion_PictureAddress.value(k));
        x.End(QStringLiteral("subject"));
    }
    x.End(kRoot);
    Basic_Local::FunSaveXML(Var_Main::Local_BookFile_Address, x.FunText());
}

void Local_BookData::FunSaveBooks(const QList<QString> &subject, const QList<QString> &version,
                                  const QList<Data_Unit> &units)
{
    // Qt lists share their data until one side changes, so keeping the old catalogue for the
    // rollback costs little.
    const QList<QString> oldSubject = Var_Main::Book_Subject;
    const QList<QString> oldVersion = Var_Main::Book_Version;
    const QList<Data_Unit> oldUnits = Var_Main::Book_UnitData;
    const int oldNum = Var_Main::Book_Num;
    Var_Main::Book_Subject = subject;
    Var_Main::Book_Version = version;
    Var_Main::Book_UnitData = units;
    // The shortest list sets the count, so that each counted book has all three parts: with 3
    // subjects, 3 versions and 2 unit trees it is 2, and FunSave writes two books.
    Var_Main::Book_Num = static_cast<int>(std::min({subject.size(), version.size(), units.size()}));
    try {
        FunSave();
    } catch (...) {
        // Memory and file stay alike.
        Var_Main::Book_Subject = oldSubject;
        Var_Main::Book_Version = oldVersion;
        Var_Main::Book_UnitData = oldUnits;
        Var_Main::Book_Num = oldNum;
        throw;
    }
}

// Builds a new list with id in front and then copies the old entries that differ from it, in their
// old order: adding 9 to 5,9,7 gives 9,5,7. Entries are compared as numbers, not as text.
void Local_BookData::FunAddRecent(int id)
{
    QList<QString> recent{QString::number(id)};
    for (int i = 0; i < Var_Main::Recently_Exam_Num && i < Var_Main::Recently_Exam_Id.size(); ++i)
        if (Basic_Value::FunInt(Var_Main::Recently_Exam_Id.at(i)) != id)
            recent.append(Var_Main::Recently_Exam_Id.at(i));
    Var_Main::Recently_Exam_Id = recent;
    Var_Main::Recently_Exam_Num = static_cast<int>(recent.size());
    FunSave();
}
