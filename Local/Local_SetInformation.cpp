/*
 * Moves the settings and tip counters between the globals of Var_Basic and one small XML document.
 * Loading and saving name the same five elements, so a name changed in one must change in the
 * other. Each save writes the whole document from the globals as they stand. The path comes from
 * Var_Basic too and must be set before either runs.
 */
#include "Local/Local_SetInformation.h"

#include "Basic/Basic_Local.h"
#include "Basic/Basic_Xml.h"
#include "Basic/Basic_XmlText.h"
#include "Var/Var_Basic.h"

namespace {
constexpr double kContrast = 0.5; // the knob in the middle of its track
} // namespace

void Local_SetInformation::FunDefaults()
{
    Var_Basic::SetPicture_DuiBi = kContrast;
    Var_Basic::SetScreen_Type = 2;
    Var_Basic::Tips_SeeFace_Num = 0;
    Var_Basic::Tips_StartFace_Num = 0;
    Var_Basic::Tips_PracticeFace_Num = 0;
}

void Local_SetInformation::FunGet()
{
    const QDomElement root = Basic_Local::FunGetXML(Var_Basic::Local_SetInformation_Address);
    // The knob's place on its track, 0 to 1: a damaged value off it would turn every cut
    // white or black, so it reads as the first-start place.
    const double contrast = Basic_Xml::FunNumber(root, QStringLiteral("duibi"));
    // Both ends are kept, and a NaN fails the comparisons: 1 stays 1, while 1.2 or NaN reads as
    // 0.5.
    Var_Basic::SetPicture_DuiBi = contrast >= 0 && contrast <= 1 ? contrast : kContrast;
    // A missing element gives 2, the same as FunDefaults, while a stored 0 stays 0.
    Var_Basic::SetScreen_Type = Basic_Xml::FunHas(root, QStringLiteral("screentype"))
                                    ? Basic_Xml::FunInt(root, QStringLiteral("screentype"))
                                    : 2;
    Var_Basic::Tips_SeeFace_Num = Basic_Xml::FunInt(root, QStringLiteral("seetype"));
    Var_Basic::Tips_StartFace_Num = Basic_Xml::FunInt(root, QStringLiteral("tipsstart"));
    Var_Basic::Tips_PracticeFace_Num = Basic_Xml::FunInt(root, QStringLiteral("tipspractice"));
}

void Local_SetInformation::FunSave()
{
    Basic_XmlText x;
    x.Begin(QStringLiteral("root"))
        .AddNumber(QStringLiteral("duibi"), Var_Basic::SetPicture_DuiBi)
        .Add(QStringLiteral("screentype"), Var_Basic::SetScreen_Type)
        .Add(QStringLiteral("seetype"), Var_Basic::Tips_SeeFace_Num)
        .Add(QStringLiteral("tipsstart"), Var_Basic::Tips_StartFace_Num)
        .Add(QStringLiteral("tipspractice"), Var_Basic::Tips_PracticeFace_Num)
        .End(QStringLiteral("root"));
    Basic_Local::FunSaveXML(Var_Basic::Local_SetInformation_Address, x.FunText());
}
