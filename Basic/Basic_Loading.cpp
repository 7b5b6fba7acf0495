#include "Basic/Basic_Loading.h"

#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_View.h"
#include "Platform/ClipLibrary.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"

#include <QPointer>

namespace {
// The overlay answers only the screen stack's re-layout; it never takes the back key.
class LoadingView : public Basic_View {
public:
    void FunChangeScreen() override { Basic_Loading::FunChangeScreen(); }
};

QPointer<LoadingView> g_view;
QString g_text;
} // namespace

void Basic_Loading::FunCreate()
{
    if (g_view && g_view->onStage() && loading_Face)
        return;
    if (g_view && !g_view->onStage())
        delete g_view.data(); // left over from a stage that is gone
    g_view = new LoadingView();
    g_view->setName(QStringLiteral("Basic_Loading"));
    loading_Face = ClipLibrary::create(QStringLiteral("l_Loading"));
    g_view->addChild(loading_Face);
    // Every tap on the back is taken here, so nothing beneath reacts while we wait.
    if (Clip *back = loading_Face->part(QStringLiteral("mc_Back")))
        back->onPointer(Pointer::Down, [](const PointerEvent &) {});
    int_Face_Num = -1;
}

void Basic_Loading::FunShow(const QString &text)
{
    if (!g_view)
        FunCreate();
    g_text = text;
    if (int_Face_Num >= 0) {
        // Shown already: lift it over whatever was shown since, with the new text.
        g_view->raise();
    } else {
        int_Face_Num = Basic_Parents::FunShow(g_view);
        if (Clip *spin = loading_Face->part(QStringLiteral("mc_Center.mc_Spinner")))
            spin->play(12);
    }
    if (TextField *t = loading_Face->field(QStringLiteral("mc_Center.txt_Tips")))
        Basic_Text::FunShow(t, text);
    FunChangeScreen();
}

void Basic_Loading::FunRemove()
{
    try {
        if (int_Face_Num < 0)
            return;
        Basic_Parents::FunDetach(int_Face_Num);
        int_Face_Num = -1;
        g_text.clear();
        if (Clip *spin = loading_Face ? loading_Face->part(QStringLiteral("mc_Center.mc_Spinner")) : nullptr)
            spin->stop();
        if (TextField *t = loading_Face ? loading_Face->field(QStringLiteral("mc_Center.txt_Tips")) : nullptr)
            t->setText(QString());
    } catch (...) {
    }
}

void Basic_Loading::FunChangeScreen()
{
    if (int_Face_Num < 0 || !loading_Face)
        return;
    Basic_Layout::FunCoverScreen(loading_Face->part(QStringLiteral("mc_Back")), QPointF(0, 0));
    if (Clip *center = loading_Face->part(QStringLiteral("mc_Center")))
        center->setPos(Var_Basic::Screen_ShowWidth / 2, Var_Basic::Screen_ShowHeight / 2);
}

QString Basic_Loading::FunText() { return int_Face_Num >= 0 ? g_text : QString(); }
