// The four problem list files: their elements, empty, cut short and damaged files, the
// optional elements, and the wrong book split into files of 50 with its journal.
#include "TestEnv.h"
#include "LocalTest.h"
#include "Basic/Basic_Error.h"
#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_Exam.h"
#include "Data/Data_ExamXml.h"
#include "Local/Local_AllListData.h"
#include "Local/Local_AnalysisListData.h"
#include "Local/Local_ListFile.h"
#include "Local/Local_UnUpAnalysisData.h"
#include "Local/Local_UnUpData.h"
#include "Platform/Clock.h"
#include "Platform/Storage.h"
#include "Show/Show_Start.h"
#include "Var/Var_Main.h"

#include <QDir>
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <sys/stat.h>

using namespace LocalTest;

namespace {
// Ties one problem list file to the globals behind it, so that a data-driven case can fill, save
// and read any of the four lists through the same code. Nothing is owned: the pointers lead to the
// lists of Var_Main, which outlive a case.
struct ListFile {
    const char *name;
    // A pointer, so the path is taken when a case runs and not when the table is built. Null marks
    // the wrong-book list, which is kept in numbered files and has no single path; the cases
    // branch on that.
    QString *path;
    QList<Data_Exam> *list;
    // The number of records in use, kept apart from the list's own size. A case has to set both,
    // since the writer goes by the count.
    int *count;
    void (*save)();
    void (*get)();
    // The children of an item in the very order they are written: listFileElements compares the
    // whole list, so an added, dropped or moved element fails there.
    QStringList elements;
    // The record fields that must survive a save and a read, by the names fieldsOf() gives. They
    // are looked up by name, so their order does not matter; a stored field left out here is
    // expected to come back at its default.
    QStringList fields;
};

// The data rows hand out indexes into this table, and the name of each entry becomes the name of
// its row. A new list file needs one entry here to be covered by the three cases that run over the
// table.
const ListFile kListFiles[] = {
    {"UnUpData.xml",
     &Var_Main::Local_UnUpFile_Address,
     &Var_Main::UnUp_Exam_Data,
     &Var_Main::UnUp_Exam_Num,
     Local_UnUpData::FunSave,
     Local_UnUpData::FunGet,
     {"imgdeal", "course", "bbid", "dyid", "dyname", "width", "path", "dcrbtxt", "verify"},
     {"HiddenAnswer", "Subject", "Version", "UnitId", "UnitName", "PictureWidth", "PictureAddress", "ProblemText",
      "VCode"}},
    {"AnalysisListData.xml",
     &Var_Main::Local_AnalysisListFile_Address,
     &Var_Main::AnalysisList_Exam_Data,
     &Var_Main::AnalysisList_Exam_Num,
     Local_AnalysisListData::FunSave,
     Local_AnalysisListData::FunGet,
     {"id", "width", "path", "imgdeal", "course", "bbid", "dyid", "dyname", "verify", "dcrbtxt", "seenum", "donum",
      "wrongnum", "haspractice", "dayrightnum"},
     {"Id", "PictureWidth", "PictureAddress", "HiddenAnswer", "Subject", "Version", "UnitId", "UnitName", "VCode",
      "ProblemText", "SeeNum", "DoNum", "WrongNum", "HasPractice", "DayRightNum"}},
    {"UnUpAnalysisData.xml",
     &Var_Main::Local_UnUpAnalysisFile_Address,
     &Var_Main::AnalysisUnUp_Exam_Data,
     &Var_Main::AnalysisUnUp_Exam_Num,
     Local_UnUpAnalysisData::FunSave,
     Local_UnUpAnalysisData::FunGet,
     {"id", "width", "path", "imgdeal", "course", "bbid", "dyid", "dyname", "verify", "reason", "knowlege", "exampleid",
      "answerdraw", "answerpicture", "answersound", "answervideo", "formula", "dcrbtxt", "analysis"},
     {"Id", "PictureWidth", "PictureAddress", "HiddenAnswer", "Subject", "Version", "UnitId", "UnitName", "VCode",
      "WrongReason", "Knowlege", "ExampleId", "AnswerDraw", "AnswerPicture", "AnswerSound", "AnswerVideo",
      "AnswerFormula", "ProblemText", "AnswerAnalysis"}},
    {"AllListData0.xml",
     nullptr,
     &Var_Main::All_Exam_Data,
     &Var_Main::All_Exam_Num,
     Local_AllListData::FunSave,
     Local_AllListData::FunGet,
     {"id",          "width",       "path",        "imgdeal",    "course",    "bbid",       "dyid",
      "dyname",      "verify",      "reason",      "knowlege",   "exampleid", "answerdraw", "answerpicture",
      "answersound", "answervideo", "formula",     "seenum",     "donum",     "wrongnum",   "dcrbtxt",
      "analysis",    "dopass",      "haspractice", "dayrightnum"},
     allFields()},
};

// The file to look at for a list of up to 50 records: the wrong-book list keeps those in its file
// 0.
QString listPath(const ListFile &f)
{
    return f.path ? *f.path : Var_Main::Local_AllListFile_Address + QStringLiteral("0.xml");
}

// File n holds records 50n to 50n+49 of the wrong-book list, so record 70 is in file 1.
QString allFile(int n) { return Var_Main::Local_AllListFile_Address + QString::number(n) + QStringLiteral(".xml"); }

// The wrong-book list as it stands in memory: each record's code, in order.
QStringList codesOf(const QList<Data_Exam> &list)
{
    QStringList out;
    for (const Data_Exam &e : list)
        out.append(e.VCode);
    return out;
}

// Files of the wrong-book list's folder that are neither numbered files nor its journal.
QStringList strayFiles()
{
    // The address is a prefix, not a file: its folder is searched for whatever starts with its
    // last part.
    const QFileInfo at(Platform::Storage::inStorage(Var_Main::Local_AllListFile_Address));
    QStringList out;
    // The pattern is anchored at both ends, so AllListData12.xml is passed over while the same
    // name with something appended is listed. A leftover whose name does not start with the prefix
    // would not be seen.
    for (const QString &name : QDir(at.absolutePath()).entryList({at.fileName() + QStringLiteral("*")}, QDir::Files))
        if (!QRegularExpression(QStringLiteral("^AllListData[0-9]+\\.xml$")).match(name).hasMatch())
            out.append(name);
    return out;
}

// Items in wrong-book file n, or -1 when the file does not exist.
int itemsInAllFile(int n)
{
    // -1 keeps a file that is not there apart from one that is there with no items, which would
    // give 0.
    if (!TestEnv::fileExists(allFile(n)))
        return -1;
    return static_cast<int>(Basic_Xml::FunChildren(Basic_Local::FunGetXML(allFile(n)), QStringLiteral("item")).size());
}
} // namespace

// The cases work on the global lists of Var_Main. Storage is made fresh before every case and
// every data row, but the lists in memory are not reset, so a case sets the records and counts it
// depends on itself.
class TestListFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnv::initApp(); }
    void init() { TestEnv::freshStorage(); }
    // Runs after a failed case too. A failing check returns from the case at once, so a simulated
    // crash still armed or a fixed clock would otherwise carry over into the next one.
    void cleanup()
    {
        Platform::Files::simulateCrashOnNextWrite(-1);
        Platform::Clock::setFixed(std::nullopt);
    }

    // --- the problem list files ---------------------------------------------------------

    void listFileElements_data()
    {
        // The column carries only the index: a plain int needs no metatype declaration, as
        // ListFile would.
        QTest::addColumn<int>("file");
        for (int i = 0; i < int(std::size(kListFiles)); ++i)
            QTest::newRow(kListFiles[i].name) << i;
    }
    void listFileElements()
    {
        QFETCH(int, file);
        const ListFile &f = kListFiles[file];
        *f.list = records(3);
        *f.count = 2; // the count bounds the writer
        // Three records are in the list and the count says two, so the third must not reach the
        // file.
        f.save();

        const QDomElement root = Basic_Local::FunGetXML(listPath(f));
        QCOMPARE(root.tagName(), QStringLiteral("root"));
        const auto items = Basic_Xml::FunChildren(root, QStringLiteral("item"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(childNames(items.at(0)), f.elements);

        *f.list = records(5, 50);
        *f.count = 5;
        // List and count hold five other records by now, so a read that appended, or left the
        // count alone, would show.
        f.get();
        QCOMPARE(*f.count, 2);
        for (int i = 0; i < 2; ++i) {
            // Starts from a default record and lays only the stored fields over it. This checks
            // both ways: a stored field must come back as it was, and one the file does not hold
            // must come back at its default, such as Id 0 from UnUpData.xml.
            QMap<QString, QString> expected = fieldsOf(Data_Exam());
            const QMap<QString, QString> source = fieldsOf(full(i));
            for (const QString &field : f.fields)
                expected.insert(field, source.value(field));
            QCOMPARE(fieldsOf(f.list->at(i)), expected);
            QCOMPARE(f.list->at(i).CreateDate, QString()); // held by no file
        }
    }

    // A save builds only the files whose records changed: a change of any stored field of one
    // record is written (and read back), one of a field the file does not hold writes nothing.
    void saveWritesEveryStoredChangeAndOnlyThat_data() { listFileElements_data(); }
    void saveWritesEveryStoredChangeAndOnlyThat()
    {
        QFETCH(int, file);
        const ListFile &f = kListFiles[file];
        // 120 records fill files of 50, 50 and 20, and record 70 is the 21st of the middle one. In
        // the other lists the changed record has a neighbour on either side.
        const int count = f.path ? 3 : 120, changed = f.path ? 1 : 70; // a record of wrong-book file 1
        const QString path = f.path ? listPath(f) : allFile(1);
        *f.list = records(count);
        *f.count = count;
        f.save();
        f.get();
        // The changes add up: the record is not set back between rounds, so at each save it
        // differs from the file in the one element just changed. An element the save overlooks
        // when it looks for changes is lost at the read that follows.
        for (const QString &element : f.elements) {
            // The new value is taken from record 9 by way of the writer and the parser, so it has
            // the form the file would hold, and no table of values per element is needed.
            Basic_XmlText other; // the element as another record writes it
            other.Begin(QStringLiteral("r"));
            Data_ExamXml::FunWriteLocal(other, full(9), {element});
            other.End(QStringLiteral("r"));
            // FunSetLocal has to know the element by name; false here means an element that is
            // written but cannot be set.
            QVERIFY(Data_ExamXml::FunSetLocal((*f.list)[changed], element,
                                              Basic_Xml::FunText(Basic_Xml::FunParse(other.FunText(), true), element)));
            // Taken before the save, as the read below replaces the list's contents.
            const QMap<QString, QString> saved = fieldsOf(f.list->at(changed));
            f.save();
            f.get();
            const QMap<QString, QString> read = fieldsOf(f.list->at(changed));
            // Every stored field is compared, not just the changed one, so a change made in an
            // earlier round must still be there as well. The message names the element changed in
            // this round.
            for (const QString &field : f.fields)
                QVERIFY2(read.value(field) == saved.value(field), qPrintable(element + QStringLiteral(" lost")));
        }
        // Tells whether the file was replaced: a new file renamed over the old one has another
        // inode number, even when its text is the same. A comparison of the contents could not
        // show a needless write.
        const auto inode = [&] {
            struct stat st {};
            ::stat(Platform::Storage::inStorage(path).toLocal8Bit().constData(), &st);
            return st.st_ino;
        };
        const auto before = inode();
        (*f.list)[changed].CreateDate = QStringLiteral("2015-07-03"); // held by no file
        // The record differs in memory, yet its stored text does not, so the file on the disk has
        // to stay the very same one.
        f.save();
        QCOMPARE(inode(), before);
        // A file changed behind the app's back is written again, though the records are the same.
        TestEnv::writeFile(path, TestEnv::readFile(path) + ' ');
        // The added blank follows the closing root tag, so the file still parses and reads the
        // same. Only a save that checks the file itself, and not just its records, finds the
        // difference and writes it again.
        f.save();
        QVERIFY(!TestEnv::readFile(path).endsWith(' '));
    }

    void listFilesEmptyZeroLengthDamaged_data() { listFileElements_data(); }
    void listFilesEmptyZeroLengthDamaged()
    {
        QFETCH(int, file);
        const ListFile &f = kListFiles[file];
        // Only the lists with a path of their own leave an empty root behind; for the wrong-book
        // list an empty save is covered by wrongBookSplitsIntoFilesOf50.
        if (f.path) { // the wrong-book list writes no file at all when empty (below)
            f.list->clear();
            *f.count = 0;
            f.save();
            QCOMPARE(TestEnv::readFile(listPath(f)), QByteArray("<root></root>"));
        }
        TestEnv::writeFile(listPath(f), QByteArray());
        *f.list = records(2);
        *f.count = 2;
        // A file of no bytes counts as an empty list, not as damage: no error is raised and the
        // two records in memory give way to none.
        f.get();
        QCOMPARE(*f.count, 0);

        // The item is whole but the root is never closed. The read has to refuse all of it and not
        // keep the one item it could make out.
        TestEnv::writeFile(listPath(f), QByteArray("<root><item><id>1</id></item>"));
        *f.list = records(2);
        *f.count = 2;
        QVERIFY_THROWS_EXCEPTION(Basic_Error, f.get());
        QCOMPARE(*f.count, 2); // an unreadable file changes nothing
        QCOMPARE(f.list->at(1).VCode, full(1).VCode);
    }

    // Pins the exact text of the file: element order, no declaration, no white space between
    // elements, and the escapes. A change in the writer that still reads back correctly fails
    // here.
    void upQueueFileText()
    {
        Data_Exam e = full(1);
        e.PictureWidth = 640;
        Var_Main::UnUp_Exam_Data = {e};
        Var_Main::UnUp_Exam_Num = 1;
        Local_UnUpData::FunSave();
        QCOMPARE(QString::fromUtf8(TestEnv::readFile(Var_Main::Local_UnUpFile_Address)),
                 QStringLiteral("<root><item><imgdeal>h&lt;&amp;1</imgdeal><course>2</course><bbid>7</bbid>"
                                "<dyid>31</dyid><dyname>第一单元</dyname><width>640</width><path>upload/1.jpg</path>"
                                "<dcrbtxt>t 1</dcrbtxt><verify>2015001</verify></item></root>"));
        // Id and AnswerDraw are set in neither the file nor its element list, so they come back as
        // 0 and empty, while the escaped text is turned back into h<&1.
        Local_UnUpData::FunGet();
        QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).Id, 0);
        QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).AnswerDraw, QString());
        QCOMPARE(Var_Main::UnUp_Exam_Data.at(0).HiddenAnswer, QStringLiteral("h<&1"));
    }

    void optionalListElements_data()
    {
        QTest::addColumn<bool>("wrongBook");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("seeNum");
        QTest::addColumn<int>("doNum");
        // The flag has three outcomes: without the element it is 1, with the element empty it is
        // 0, and otherwise it is the number given. The counters are 0 when their elements are
        // absent.
        QTest::addColumn<int>("hasPractice");
        QTest::addColumn<int>("dayRightNum");
        QTest::addColumn<int>("doPass");
        // donum stands before seenum here, the reverse of what the writer does, so the reader must
        // go by names and not by position.
        QTest::newRow("unanalysed, counters present")
            << false << "<donum>3</donum><seenum>5</seenum>" << 5 << 3 << 1 << 0 << 0;
        QTest::newRow("unanalysed, practice flag 0")
            << false << "<haspractice>0</haspractice>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("unanalysed, empty practice flag")
            << false << "<haspractice></haspractice>" << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("wrong book, nothing optional") << true << "" << 0 << 0 << 1 << 0 << 0;
        // Each value differs from the one the record has when the element is absent: 0 for the
        // practice flag, whose default is 1, and numbers above 0 for the rest.
        QTest::newRow("wrong book, all present") << true
                                                 << "<seenum>2</seenum><donum>1</donum><dopass>3</"
                                                    "dopass><haspractice>0</haspractice><dayrightnum>4</dayrightnum>"
                                                 << 2 << 1 << 0 << 4 << 3;
    }
    void optionalListElements()
    {
        QFETCH(bool, wrongBook);
        QFETCH(QString, item);
        const QString path = wrongBook ? allFile(0) : Var_Main::Local_AnalysisListFile_Address;
        // Every row gets an item with an id, so even the row with nothing optional gives one
        // record to look at.
        TestEnv::writeFile(
            path, (QStringLiteral("<root><item><id>1</id>") + item + QStringLiteral("</item></root>")).toUtf8());
        if (wrongBook)
            Local_AllListData::FunGet();
        else
            Local_AnalysisListData::FunGet();
        const Data_Exam &e = wrongBook ? Var_Main::All_Exam_Data.at(0) : Var_Main::AnalysisList_Exam_Data.at(0);
        // QTEST compares with the data column named, so these names have to match those added in
        // optionalListElements_data.
        QTEST(e.SeeNum, "seeNum");
        QTEST(e.DoNum, "doNum");
        QTEST(e.HasPractice, "hasPractice");
        QTEST(e.DayRightNum, "dayRightNum");
        QTEST(e.DoPass, "doPass");
        QCOMPARE(e.Id, 1);
    }

    void wrongBookSplitsIntoFilesOf50()
    {
        // Sets list and count together and saves at once, over whatever files the save before it
        // left.
        auto save = [](int n) {
            Var_Main::All_Exam_Data = records(n);
            Var_Main::All_Exam_Num = n;
            Local_AllListData::FunSave();
        };
        // Looks at files 0 to 3, one more than the largest list here needs, so a file too many
        // would show as well.
        auto files = [] {
            QList<int> out;
            for (int n = 0; n < 4; ++n)
                out.append(itemsInAllFile(n));
            return out;
        };
        // The saves build on one another. Going from 120 to 60 cuts file 1 from 50 items to 10 and
        // removes file 2.
        save(120);
        QCOMPARE(files(), (QList<int>{50, 50, 20, -1}));
        save(60);
        QCOMPARE(files(), (QList<int>{50, 10, -1, -1}));
        // An exact multiple of 50 must not leave an empty file after the last full one.
        save(100);
        QCOMPARE(files(), (QList<int>{50, 50, -1, -1}));
        save(50);
        QCOMPARE(files(), (QList<int>{50, -1, -1, -1}));
        // With no records even file 0 goes, unlike the other lists, which keep a file with an
        // empty root.
        save(0);
        QCOMPARE(files(), (QList<int>{-1, -1, -1, -1}));

        // Read back in list order across the files.
        save(73);
        // Emptied so that what is compared below can only have come from the disk.
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 73);
        // The step from record 49 to 50 is where file 0 ends and file 1 begins; files read in
        // another order would show here.
        for (int i = 0; i < 73; ++i)
            QCOMPARE(Var_Main::All_Exam_Data.at(i).VCode, full(i).VCode);

        // Emptied: the next read starts with an empty list.
        save(0);
        Var_Main::All_Exam_Data = records(2);
        Var_Main::All_Exam_Num = 2;
        // No file is left at this point, and the read must take that as an empty list and not
        // leave the two records standing.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 0);
    }

    void wrongBookCrashLeavesOldFiles()
    {
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        // The files are kept byte for byte, since a read alone would not show a file that was
        // rewritten with the same records.
        const QByteArray before[] = {TestEnv::readFile(allFile(0)), TestEnv::readFile(allFile(1)),
                                     TestEnv::readFile(allFile(2))};

        Var_Main::All_Exam_Data = records(60, 500);
        Var_Main::All_Exam_Num = 60;
        Platform::Files::simulateCrashOnNextWrite(40);
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunSave());
        // File 2 is checked too: the new list needs only two files, so a save that removed surplus
        // files before its writes had succeeded would have lost it.
        for (int n = 0; n < 3; ++n)
            QCOMPARE(TestEnv::readFile(allFile(n)), before[n]);
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 120);
        QCOMPARE(Var_Main::All_Exam_Data.at(119).VCode, full(119).VCode);
    }

    void wrongBookSaveCutShortIsFinishedFromItsJournal()
    {
        // A kill after the journal and the first new file left file 1 and 2 of the old list.
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile())); // gone once the save is whole
        Var_Main::All_Exam_Data = records(60, 500);
        Var_Main::All_Exam_Num = 60;
        Local_AllListData::FunSave();
        // The new list is saved once for real, only to get the exact bytes of its two files; the
        // old list is then put back under them.
        const QByteArray newFirst = TestEnv::readFile(allFile(0)), newSecond = TestEnv::readFile(allFile(1));
        // The first file loses its closing root tag of 7 characters and the second its opening one
        // of 6, which joins 50 and 10 items under a single root.
        const QByteArray journal = newFirst.chopped(7) + newSecond.mid(6); // the 60 records as one file
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        TestEnv::writeFile(Local_AllListData::FunJournalFile(), journal);
        TestEnv::writeFile(allFile(0), newFirst);

        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        QVERIFY(Local_AllListData::FunExists());
        // The read finishes the save and does not just take the journal into memory: file 1 must
        // get its new contents, file 2 of the old list must go, and the journal last of all must
        // be gone.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 60);
        QCOMPARE(Var_Main::All_Exam_Data.at(59).VCode, records(60, 500).at(59).VCode);
        QCOMPARE(TestEnv::readFile(allFile(1)), newSecond);
        QVERIFY(!TestEnv::fileExists(allFile(2)));
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile()));

        // A journal alone (the list had no file before) is read too.
        TestEnv::writeFile(Local_AllListData::FunJournalFile(), newFirst);
        // Both numbered files go, so the journal's 50 records are the only ones left to read.
        for (int n = 0; n < 2; ++n)
            QFile::remove(TestEnv::storage() + QLatin1Char('/') + allFile(n));
        QVERIFY(Local_AllListData::FunExists());
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 50);

        // An unreadable journal is kept aside and the files read as they stand.
        TestEnv::writeFile(Local_AllListData::FunJournalFile(), "<root><item>");
        // A damaged journal must not raise as a damaged numbered file does. The 50 records come
        // from file 0, which the read before this one wrote from its journal.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 50);
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile()));
    }

    void wrongBookOneChangedFileNeedsNoJournal()
    {
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        // Record 70 is in file 1, and files 0 and 2 stay as they are.
        Var_Main::All_Exam_Data[70].ProblemText = QStringLiteral("changed");
        Platform::Files::simulateCrashOnNextWrite(10); // the one write is file 1 itself
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunSave());
        // Replacing a single file leaves either the old or the new one, so there is no half-way
        // state for a journal to repair.
        QVERIFY(!TestEnv::fileExists(Local_AllListData::FunJournalFile()));
        // The same change is saved again in the same run. A save that took the record as written
        // before the write had succeeded would find nothing to do here, and the change would be
        // lost.
        Local_AllListData::FunSave();
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Data.at(70).ProblemText, QStringLiteral("changed"));
    }

    void wrongBookSaveOnThePoolKeepsTheOrderOfSaves()
    {
        // Asked first but overtaken by a save made at once: the later list stays on the disk.
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        // Counts the callbacks over the whole case, so each check below expects one more than the
        // last; a callback called twice would upset the next of them.
        int ends = 0;
        bool failed = false;
        Local_AllListData::FunSaveLater([&](std::exception_ptr e) {
            ++ends;
            failed = e != nullptr;
        });
        Var_Main::All_Exam_Data = records(60, 500);
        Var_Main::All_Exam_Num = 60;
        Local_AllListData::FunSave();
        // The overtaken save still reports its end, and without an error.
        QTRY_COMPARE(ends, 1);
        QVERIFY(!failed);
        // The 120 records would have put 20 items in file 2; that it does not exist shows the
        // earlier list did not land on top of the later one.
        QCOMPARE(itemsInAllFile(2), -1);
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 60);
        QCOMPARE(Var_Main::All_Exam_Data.at(59).VCode, records(60, 500).at(59).VCode);

        // Alone, it writes the list as it stood when asked; a read waits for it.
        Var_Main::All_Exam_Data = records(73);
        Var_Main::All_Exam_Num = 73;
        Local_AllListData::FunSaveLater([&](std::exception_ptr) { ++ends; });
        Var_Main::All_Exam_Data = records(10, 900);
        Var_Main::All_Exam_Num = 10;
        // Memory holds 10 other records when this is called. Getting 73 shows both that the save
        // kept its own copy of the list and that the read did not run ahead of it.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 73);
        QCOMPARE(Var_Main::All_Exam_Data.at(72).VCode, full(72).VCode);
        QTRY_COMPARE(ends, 2);

        // The session start reads the files side by side before the lists take them: it waits
        // for a save under way as well, and never takes some files from before it.
        Var_Main::All_Exam_Data = records(160, 300);
        Var_Main::All_Exam_Num = 160;
        Local_AllListData::FunSaveLater([&](std::exception_ptr) { ++ends; });
        Var_Main::All_Exam_Data.clear();
        Var_Main::All_Exam_Num = 0;
        // The disk held 73 records before this save, which writes 160 in files of 50, 50, 50 and
        // 10. Files read too early would bring in codes of the old list, hence the check of every
        // record.
        Show_Start::FunGetLocalData();
        QCOMPARE(Var_Main::All_Exam_Num, 160);
        for (int i = 0; i < 160; ++i)
            QCOMPARE(Var_Main::All_Exam_Data.at(i).VCode, records(160, 300).at(i).VCode);
        QTRY_COMPARE(ends, 3);

        // A write that fails reaches the callback as its error, and the files stay whole.
        Platform::Files::simulateCrashOnNextWrite(40);
        Var_Main::All_Exam_Data = records(120, 700);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSaveLater([&](std::exception_ptr e) {
            ++ends;
            failed = e != nullptr;
        });
        QTRY_COMPARE(ends, 4);
        QVERIFY(failed);
        // Still the 160 records of the save before: the failed one has replaced none of the files.
        Local_AllListData::FunGet();
        QCOMPARE(Var_Main::All_Exam_Num, 160);
    }

    void wrongBookCrashAtEveryStepLeavesOldOrNewWhole_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("changedFrom"); // the first record the new list changes
        // From four files to two, with file 0 changed from record 10 on, so files have to be both
        // replaced and removed.
        QTest::newRow("fewer files") << 170 << 60 << 10;
        // File 0 stays as it is, file 1 changes from record 55 on, and files 2 and 3 are new.
        QTest::newRow("more files") << 60 << 170 << 55;
        QTest::newRow("same files, every one changed") << 120 << 120 << 0;
        // Records 0 to 59 are the same, so file 0 needs no write while files 1 and 2 do.
        QTest::newRow("two of three changed") << 120 << 120 << 60;
    }
    void wrongBookCrashAtEveryStepLeavesOldOrNewWhole()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(int, changedFrom);
        const QList<Data_Exam> oldList = records(before);
        QList<Data_Exam> newList = records(after);
        // The suffix is what tells the lists apart, as the records of both would otherwise carry
        // the same codes.
        for (int i = changedFrom; i < after; ++i)
            newList[i].VCode += QStringLiteral("-new");
        bool sawOld = false, sawNew = false;
        // Each round starts over and lets the save get one step further, until it ends without a
        // crash. The number of steps is not written down, so the case goes on covering a save that
        // gains or loses some.
        for (int steps = 0;; ++steps) {
            QVERIFY2(steps < 50, "the save never ends");
            TestEnv::freshStorage();
            Var_Main::All_Exam_Data = oldList;
            Var_Main::All_Exam_Num = before;
            Local_AllListData::FunSave();

            // The process dies at this step of the save; the next start reads the files.
            Var_Main::All_Exam_Data = newList;
            Var_Main::All_Exam_Num = after;
            Platform::Files::simulateCrashAfterSteps(steps);
            bool crashed = false;
            try {
                Local_AllListData::FunSave();
            } catch (const Basic_Error &) {
                crashed = true;
            }
            // Disarmed before the read, which may itself have to write in order to finish or clear
            // away what the crash left.
            Platform::Files::simulateCrashAfterSteps(-1);
            Var_Main::All_Exam_Data.clear();
            Var_Main::All_Exam_Num = 0;
            QVERIFY(Local_AllListData::FunExists());
            Local_AllListData::FunGet();
            const QStringList got = codesOf(Var_Main::All_Exam_Data);
            const bool isOld = got == codesOf(oldList), isNew = got == codesOf(newList);
            // Any mixture counts as a failure, such as file 0 of the new list followed by file 1
            // of the old one.
            QVERIFY2(isOld || isNew,
                     qPrintable(QStringLiteral("step %1: %2 records of neither list").arg(steps).arg(got.size())));
            QCOMPARE(Var_Main::All_Exam_Num, static_cast<int>(got.size()));
            // Checked after the read and not before it: a crashed save may leave such files, and
            // it is the next start that has to clear them.
            QCOMPARE(strayFiles(), QStringList()); // no journal or temporary left
            sawOld = sawOld || isOld;
            sawNew = sawNew || isNew;
            // What the start read is on the disk: a second start reads the same.
            Local_AllListData::FunGet();
            // A first read that put the list right in memory only would give another result the
            // second time.
            QCOMPARE(codesOf(Var_Main::All_Exam_Data), got);
            if (!crashed) {
                // A save that returned without an error must have left the new list.
                QVERIFY(isNew);
                break;
            }
        }
        // Both outcomes have to turn up over the rounds; otherwise the crashes did not fall on
        // both sides of the point where the new list takes hold.
        QVERIFY(sawOld);
        QVERIFY(sawNew);
    }

    void wrongBookSaveRefusedHalfWayIsFinishedBeforeTheNext()
    {
        // Storage refuses a rename after the journal is whole: the same run saves again.
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSave();
        Var_Main::All_Exam_Data = records(120, 300);
        // All three files change, so four steps pass and the first rename is the one refused.
        Platform::Files::simulateCrashAfterSteps(4); // three temporaries, the journal
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunSave());
        Platform::Files::simulateCrashAfterSteps(-1);
        // The journal holds the whole list from 300 on, and it stays because the files do not
        // match it yet.
        QVERIFY(TestEnv::fileExists(Local_AllListData::FunJournalFile()));
        Var_Main::All_Exam_Data = records(70, 600);
        Var_Main::All_Exam_Num = 70;
        // The next save has to deal with that journal first. Left lying, it would be taken up by a
        // later read and put the older 120 records over these 70.
        Local_AllListData::FunSave();
        QCOMPARE(strayFiles(), QStringList());
        Local_AllListData::FunGet();
        QCOMPARE(codesOf(Var_Main::All_Exam_Data), codesOf(records(70, 600)));
    }

    void laterSavesKeepTheOrderAskedAndLeaveTheAppThreadFree()
    {
        // The one writer is held by a save still running: later saves of every list are
        // asked without waiting for it, and written after it in the order asked.
        QSemaphore release;
        // Atomic because the held save runs on the writer's thread while this one sets the flag.
        std::atomic<bool> asked{false}, askedBeforeRelease{false};
        QStringList order;
        Local_ListFile::FunSaveLater(
            [&] {
                // Bounded, so a caller that waited for this save fails the test instead of hanging.
                release.tryAcquire(1, 20000);
                // Read once the semaphore is given or its 20 seconds are up. Had one of the calls
                // below waited for the writer, the flag would still be false here.
                askedBeforeRelease = asked.load();
            },
            [&](std::exception_ptr) { order << QStringLiteral("held"); });
        Var_Main::All_Exam_Data = records(120);
        Var_Main::All_Exam_Num = 120;
        Local_AllListData::FunSaveLater([&](std::exception_ptr e) { order << (e ? "book failed" : "book"); });
        Var_Main::UnUp_Exam_Data = records(3);
        Var_Main::UnUp_Exam_Num = 3;
        Local_UnUpData::FunSaveLater([&](std::exception_ptr e) { order << (e ? "queue failed" : "queue"); });
        Var_Main::All_Exam_Data = records(60, 500);
        Var_Main::All_Exam_Num = 60;
        Local_AllListData::FunSaveLater([&](std::exception_ptr e) { order << (e ? "book failed" : "book 2"); });
        Var_Main::AnalysisList_Exam_Data = records(2, 40);
        Var_Main::AnalysisList_Exam_Num = 2;
        // Asked without a callback, so it has no entry in the order compared below; its file is
        // checked by the read further down.
        Local_AnalysisListData::FunSaveLater();
        Var_Main::AnalysisUnUp_Exam_Data = records(4, 70);
        Var_Main::AnalysisUnUp_Exam_Num = 4;
        Local_UnUpAnalysisData::FunSaveLater([&](std::exception_ptr e) { order << (e ? "filing failed" : "filing"); });
        asked = true;
        // Nothing is written while the save before them runs.
        QVERIFY(!TestEnv::fileExists(allFile(0)));
        // Storage was fresh at the start, so a file here could only come from a save that ran
        // ahead of the held one.
        QVERIFY(!TestEnv::fileExists(Var_Main::Local_UnUpFile_Address));
        // The lists change on; the saves keep what they were asked with.
        Var_Main::UnUp_Exam_Data = records(1, 900);
        Var_Main::UnUp_Exam_Num = 1;
        release.release();
        // The two book saves keep their places around the queue's: saves of different lists share
        // one line, and a later save of the same list does not replace the one still waiting.
        QTRY_COMPARE(order, (QStringList{"held", "book", "queue", "book 2", "filing"}));
        QVERIFY(askedBeforeRelease);

        // A read waits for the saves asked before it; so does a save made at once.
        Var_Main::AnalysisUnUp_Exam_Data = records(9, 80);
        Var_Main::AnalysisUnUp_Exam_Num = 9;
        Local_UnUpAnalysisData::FunSaveLater();
        Var_Main::AnalysisUnUp_Exam_Data = records(5, 90);
        Var_Main::AnalysisUnUp_Exam_Num = 5;
        // Nine records were asked for just before, and these five must win although they are saved
        // at once; the loop below expects five.
        Local_UnUpAnalysisData::FunSave();
        // The expected lists are those at the time of asking: three records for the queue, though
        // its list held one by the time the writer was let go.
        for (const auto &[get, list, expected] :
             {std::tuple{&Local_UnUpData::FunGet, &Var_Main::UnUp_Exam_Data, records(3)},
              std::tuple{&Local_AllListData::FunGet, &Var_Main::All_Exam_Data, records(60, 500)},
              std::tuple{&Local_AnalysisListData::FunGet, &Var_Main::AnalysisList_Exam_Data, records(2, 40)},
              std::tuple{&Local_UnUpAnalysisData::FunGet, &Var_Main::AnalysisUnUp_Exam_Data, records(5, 90)}}) {
            list->clear();
            get();
            QCOMPARE(codesOf(*list), codesOf(expected));
        }

        // A failed write reaches its own callback; the saves after it still run.
        Platform::Files::simulateCrashOnNextWrite(3, QStringLiteral("UnUpData.xml"));
        // The simulated crash is tied to UnUpData.xml, so the save of the other list that follows
        // is not hit by it.
        order.clear();
        Var_Main::UnUp_Exam_Data = records(2, 30);
        Var_Main::UnUp_Exam_Num = 2;
        Local_UnUpData::FunSaveLater([&](std::exception_ptr e) { order << (e ? "queue failed" : "queue"); });
        Var_Main::AnalysisUnUp_Exam_Data = records(1, 20);
        Var_Main::AnalysisUnUp_Exam_Num = 1;
        Local_UnUpAnalysisData::FunSaveLater([&](std::exception_ptr e) { order << (e ? "filing failed" : "filing"); });
        QTRY_COMPARE(order, (QStringList{"queue failed", "filing"}));
        Local_UnUpData::FunGet();
        // The failed write has left the file as the earlier save made it, with its three records.
        QCOMPARE(codesOf(Var_Main::UnUp_Exam_Data), codesOf(records(3)));
    }

    void wrongBookDamagedFileRaisesAndKeepsList()
    {
        Var_Main::All_Exam_Data = records(60);
        Var_Main::All_Exam_Num = 60;
        Local_AllListData::FunSave();
        // 60 records make files of 50 and 10. File 0 is still whole, but its 50 records must not
        // be taken when file 1 cannot be read: the list is replaced as a whole or not at all.
        TestEnv::writeFile(allFile(1), QByteArray("<root><item>"));
        Var_Main::All_Exam_Data = records(3, 900);
        Var_Main::All_Exam_Num = 3;
        QVERIFY_THROWS_EXCEPTION(Basic_Error, Local_AllListData::FunGet());
        QCOMPARE(Var_Main::All_Exam_Num, 3);
        QCOMPARE(Var_Main::All_Exam_Data.at(0).VCode, full(900).VCode);
    }
};

// Creates the application object before the cases run; the QTRY checks turn its event loop while
// they wait for the callbacks.
QTEST_MAIN(TestListFiles)
#include "tst_listfiles.moc"
