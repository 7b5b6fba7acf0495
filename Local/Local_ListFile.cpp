#include "Local/Local_ListFile.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Data/Data_ExamXml.h"

QString Local_ListFile::FunText(const QList<Data_Exam> &list, int from, int to, const QStringList &elements)
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("root"));
    for (int i = from; i < to && i < list.size(); ++i) {
        x.Begin(QStringLiteral("item"));
        Data_ExamXml::FunWriteLocal(x, list.at(i), elements);
        x.End(QStringLiteral("item"));
    }
    x.End(QStringLiteral("root"));
    return x.FunText();
}

QList<Data_Exam> Local_ListFile::FunItems(const QDomElement &root, const QStringList &elements,
                                          const QStringList &optional)
{
    QList<Data_Exam> read;
    for (const QDomElement &item : Basic_Xml::FunChildren(root, QStringLiteral("item")))
        read.append(Data_ExamXml::FunReadLocal(item, elements, optional));
    return read;
}

void Local_ListFile::FunRead(const QString &path, const QStringList &elements, const QStringList &optional,
                             QList<Data_Exam> &list, int &count)
{
    list = FunItems(Basic_Local::FunGetXML(path), elements, optional);
    count = static_cast<int>(list.size());
}
