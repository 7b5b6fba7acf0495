#include "Face/Face_Main.h"

#include "Basic/Basic_Events.h"
#include "Ass/Ass_Grade.h"
#include "Ass/Ass_SubjectColor.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Layout.h"
#include "Basic/Basic_Move.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
const QString kTipText = QStringLiteral("录入其他课目的题目，将会自动产生该课目的练习本。");
} // namespace

Face_Main::Face_Main() = default;

Face_Main::~Face_Main() = default;

Clip *Face_Main::FunPart(const QString &name) const { return sprite_Main ? sprite_Main->part(name) : nullptr; }

void Face_Main::FunShow()
{
    sprite_Main = ClipLibrary::create(QStringLiteral("f_Main"));
    addChild(sprite_Main);
    FunTakeBackKey();
    FunChooseBooks();
    FunBuildBooks();
    if (TextField *t = sprite_Main->field(QStringLiteral("txt_Grade")))
        Basic_Text::FunShow(t, Ass_Grade::FunTitleOfIndex(Var_Basic::FunGradeIndex()));
    FunChangeScreen();

    if (Clip *tips = FunPart(QStringLiteral("mc_Tips")))
        tips->setVisible(false);
    if (Clip *dot = sprite_Main->part(QStringLiteral("mc_SetBtn.mc_Dot")))
        dot->setVisible(false);
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_SetBtn.txt_Name")), QStringLiteral("设置"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_PatBtn.txt_Name")), QStringLiteral("错题拍照"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_PictureBtn.txt_Name")), QStringLiteral("选择照片"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_Tips.mc_Panel.txt_Tips")), kTipText);
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn.txt_Name")), QStringLiteral("确 定"));
    Basic_Text::FunShow(sprite_Main->field(QStringLiteral("mc_Tips.mc_Panel.mc_Tick.txt_Name")), QStringLiteral("不再显示"));

    if (Var_Basic::Tips_StartFace_Num < 10 && Var_Basic::Tips_HasShow_StartFace == 0)
        FunShowTips();

    Basic_Button::FunHook(FunPart(QStringLiteral("mc_SetBtn")), Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowSet); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PatBtn")), Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowPat); }));
    Basic_Button::FunHook(FunPart(QStringLiteral("mc_PictureBtn")),
                          Basic_Guard::FunWhile(this, [this] { dispatch(Basic_Events::FunShowPicture); }));
    if (Clip *tick = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_Tick"))) {
        tick->setChildrenTakePointer(false);
        tick->onClick(Basic_Guard::FunWhile(this, [this, tick] {
            int_HasShowTips = int_HasShowTips == 2 ? 1 : 2;
            tick->gotoFrame(int_HasShowTips == 1 ? 1 : 2);
        }));
    }
    Basic_Button::FunHook(sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn")), Basic_Guard::FunWhile(this, [this] { FunCloseTips(); }));
    if (Clip *shade = sprite_Main->part(QStringLiteral("mc_Tips.mc_Shade")))
        shade->onClick(Basic_Guard::FunWhile(this, [this] { FunCloseTips(); }));
    if (Clip *panel = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel")))
        panel->onPointer(Pointer::Down, [](const PointerEvent &) {}); // the panel itself keeps the tip open
}

void Face_Main::FunChooseBooks()
{
    arr_Book_Name.clear();
    arr_Book_Subject.clear();
    const auto has = [](const QList<Data_Exam> &list, int count, int subject) {
        for (int i = 0; i < count && i < list.size(); ++i)
            if (list.at(i).Subject == subject)
                return true;
        return false;
    };
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i) {
        const int subject = Basic_Value::FunInt(Var_Main::Subject_Id.at(i));
        if (has(Var_Main::AnalysisList_Exam_Data, Var_Main::AnalysisList_Exam_Num, subject) ||
            has(Var_Main::All_Exam_Data, Var_Main::All_Exam_Num, subject)) {
            arr_Book_Name.append(Var_Main::Subject_Name.value(i));
            arr_Book_Subject.append(subject);
        }
    }
    if (arr_Book_Subject.isEmpty()) {
        arr_Book_Name.append(QStringLiteral("数学"));
        arr_Book_Subject.append(2);
    }
    int_Book_Num = static_cast<int>(arr_Book_Subject.size());
}

void Face_Main::FunBuildBooks()
{
    Clip *shelf = FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook"));
    if (!shelf)
        return;
    for (int i = 0; i < int_Book_Num; ++i) {
        const int subject = arr_Book_Subject.at(i);
        Clip *book = ClipLibrary::create(QStringLiteral("f_MainBook"));
        book->setName(QStringLiteral("mc_Book") + QString::number(i));
        shelf->addChild(book);
        const QColor color = Ass_SubjectColor::FunColor(subject);
        if (Clip *back = book->part(QStringLiteral("mc_Back")))
            back->setTint(Ass_SubjectColor::FunBackColor(subject));
        if (TextField *name = book->field(QStringLiteral("txt_Name"))) {
            name->setColor(color);
            Basic_Text::FunShow(name, arr_Book_Name.at(i));
        }
        for (const char *btnName : {"mc_WrongBtn", "mc_PracticeBtn"}) {
            Clip *btn = book->part(QString::fromLatin1(btnName));
            if (!btn)
                continue;
            if (Clip *back = btn->part(QStringLiteral("mc_BtnBack")))
                back->setTint(color);
            const bool wrong = QLatin1String(btnName) == QLatin1String("mc_WrongBtn");
            Basic_Text::FunShow(btn->field(QStringLiteral("txt_Name")), wrong ? QStringLiteral("错题") : QStringLiteral("练习"));
            Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, subject, wrong] {
                                      if (wrong) {
                                          Var_Main::WrongBook_Subject = subject;
                                          dispatch(Basic_Events::FunShowWrongBook);
                                      } else {
                                          Var_Main::PracticeBook_Subject = subject;
                                          dispatch(Basic_Events::FunShowPracticeBook);
                                      }
                                  }));
        }
        arr_Book_BtnMovie.append(book);
    }
}

void Face_Main::FunSavePlace()
{
    Clip *shelf = FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook"));
    if (!shelf)
        return;
    if (int_ScreenDirection == 0)
        Var_Main::Main_ShowPlace = (105 - shelf->x()) / 420;
    else
        Var_Main::Main_ShowPlace = (num_BookStart_Y - shelf->y()) / (320 * num_Face_ZoomRate);
}

void Face_Main::FunChangeScreen()
{
    if (!sprite_Main)
        return;
    if (int_HasShowFace)
        FunSavePlace();
    const double w = Var_Basic::Screen_ShowWidth, h = Var_Basic::Screen_ShowHeight;
    Clip *pat = FunPart(QStringLiteral("mc_PatBtn"));
    Clip *pic = FunPart(QStringLiteral("mc_PictureBtn"));
    Clip *window = FunPart(QStringLiteral("mc_ShelfWindow"));
    Clip *shelf = FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook"));
    Clip *panel = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel"));
    for (Clip *c : {pat, pic, shelf})
        if (c)
            c->setScaleXY(1, 1);
    if (panel)
        panel->setScaleXY(1, 1);

    if (Var_Basic::Screen_Direction == 0) {
        num_Face_ZoomRate = 1;
        const double maskH = h - 460;
        if (window)
            window->setMask(QRectF(0, 460, 640, maskH));
        if (shelf)
            shelf->setPos(105, 460);
        const double y = ((maskH - 290) / 2 + 400) / 2 + 30;
        if (pat)
            pat->setPos(190, y);
        if (pic)
            pic->setPos(430, y);
        if (panel)
            panel->setPos(320, 460 + (maskH - 290) / 2);
        FunRowLayout(maskH);
    } else {
        double scale;
        if (w >= 960) {
            int_Face_ShowType = 0;
            scale = w / 1136;
            if (pat)
                pat->setPos(686 * scale, 350);
            if (pic)
                pic->setPos(916 * scale, 350);
            if (shelf)
                shelf->setX(120 * scale);
        } else {
            int_Face_ShowType = 1;
            scale = 0.9;
            const double r = w / 960;
            if (pat)
                pat->setPos(710 * r, 200);
            if (pic)
                pic->setPos(710 * r, 450);
            if (shelf)
                shelf->setX(100 * r);
        }
        num_Face_ZoomRate = scale;
        for (Clip *c : {pat, pic, shelf})
            if (c)
                c->setScaleXY(scale, scale);
        const double shelfX = shelf ? shelf->x() : 0;
        if (window)
            window->setMask(QRectF(shelfX - 20, 0, 370 * scale + 40, 640));
        if (panel) {
            panel->setScaleXY(scale, scale);
            panel->setPos(shelfX + 185 * scale, (580 - 290 * scale) / 2 + 80 - 30 * scale);
        }
        FunColumnLayout();
    }

    Basic_Layout::FunCoverScreen(FunPart(QStringLiteral("mc_Back")));
    Basic_Layout::FunCoverScreen(sprite_Main->part(QStringLiteral("mc_Tips.mc_Shade")));
    if (Clip *bar = FunPart(QStringLiteral("mc_TopBar")))
        bar->setScaleXY(w / 100, 1);
    if (Clip *set = FunPart(QStringLiteral("mc_SetBtn")))
        set->setPos(w - 120 - 14, 0);
    if (TextField *grade = sprite_Main->field(QStringLiteral("txt_Grade")))
        grade->setPos((w - grade->fieldWidth()) / 2, grade->y());

    int_ScreenDirection = Var_Basic::Screen_Direction;
    num_ScreenWidth = w;
    num_ScreenHeight = h;
    int_HasShowFace = 1;
}

void Face_Main::FunRowLayout(double maskHeight)
{
    Clip *shelf = FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook"));
    if (!shelf)
        return;
    num_BookStart_X = 105;
    for (int i = 0; i < arr_Book_BtnMovie.size(); ++i)
        arr_Book_BtnMovie.at(i)->setPos(30 + 420 * i, (maskHeight - 290) / 2);
    if (Clip *back = shelf->part(QStringLiteral("mc_ShelfBack"))) {
        back->setScaleXY((30 + 420.0 * int_Book_Num) / 100, maskHeight / 100);
        back->setPos(0, 0);
    }
    int k = -1;
    if (Var_Main::Main_ShowSubject != 0)
        k = std::max<qsizetype>(0, arr_Book_Subject.indexOf(Var_Main::Main_ShowSubject));
    shelf->setX(k >= 0 ? 105 - k * 420.0 : 105 - Var_Main::Main_ShowPlace * 420);
    Var_Main::Main_ShowSubject = 0;

    if (move_Book)
        move_Book->FunRemoveMove();
    Basic_Move::Options o;
    o.type = 1;
    o.movie = shelf;
    o.parentmovie = this;
    o.startx = 105;
    o.starty = shelf->y();
    o.range = -420.0 * (int_Book_Num - 1);
    move_Book = std::make_unique<Basic_Move>(o);
    move_Book->FunShowMove();
}

void Face_Main::FunColumnLayout()
{
    Clip *shelf = FunPart(QStringLiteral("mc_ShelfWindow.mc_ShowBook"));
    if (!shelf)
        return;
    const double scale = num_Face_ZoomRate;
    num_BookStart_Y = (580 - 290 * scale) / 2 + 60 - 30 * scale;
    for (int i = 0; i < arr_Book_BtnMovie.size(); ++i)
        arr_Book_BtnMovie.at(i)->setPos(0, 30 + 320 * i);
    if (Clip *back = shelf->part(QStringLiteral("mc_ShelfBack"))) {
        back->setScaleXY(370.0 / 100, (30 + 320.0 * int_Book_Num) / 100);
        back->setPos(0, 0);
    }
    int k = -1;
    if (Var_Main::Main_ShowSubject != 0)
        k = std::max<qsizetype>(0, arr_Book_Subject.indexOf(Var_Main::Main_ShowSubject));
    shelf->setY(k >= 0 ? num_BookStart_Y - k * 320 * scale : num_BookStart_Y - Var_Main::Main_ShowPlace * 320 * scale);
    Var_Main::Main_ShowSubject = 0;

    if (move_Book)
        move_Book->FunRemoveMove();
    Basic_Move::Options o;
    o.type = 2;
    o.movie = shelf;
    o.parentmovie = this;
    o.startx = shelf->x();
    o.starty = num_BookStart_Y;
    o.range = -320.0 * (int_Book_Num - 1) * scale;
    move_Book = std::make_unique<Basic_Move>(o);
    move_Book->FunShowMove();
}

void Face_Main::FunShowTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    if (!tips)
        return;
    tips->setVisible(true);
    int_HasShowTips = 2;
    if (Clip *tick = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_Tick")))
        tick->gotoFrame(2);
}

void Face_Main::FunCloseTips()
{
    Clip *tips = FunPart(QStringLiteral("mc_Tips"));
    if (!tips || !tips->isVisible())
        return;
    if (int_HasShowTips == 1)
        Var_Basic::Tips_StartFace_Num = 10;
    else
        Var_Basic::Tips_StartFace_Num += 1;
    Var_Basic::Tips_HasShow_StartFace = 1;
    Local_Files::FunTrySave(Local_SetInformation::FunSave);
    tips->setVisible(false);
    int_HasShowTips = 0;
}

void Face_Main::FunExit() { exit_Tips.FunShow(); }

void Face_Main::FunRemove()
{
    FunMarkRemoved();
    if (!sprite_Main)
        return;
    exit_Tips.FunRemove();
    for (const char *name : {"mc_SetBtn", "mc_PatBtn", "mc_PictureBtn"})
        if (Clip *c = FunPart(QString::fromLatin1(name)))
            c->offAllPointers();
    for (const char *name : {"mc_Tips.mc_Panel.mc_Tick", "mc_Tips.mc_Panel.mc_OkBtn", "mc_Tips.mc_Shade"})
        if (Clip *c = sprite_Main->part(QString::fromLatin1(name)))
            c->offAllPointers();
    FunSavePlace();
    for (Clip *book : arr_Book_BtnMovie)
        for (Clip *c : book->childClips())
            c->offAllPointers();
    if (move_Book) {
        move_Book->FunRemoveMove();
        move_Book.reset();
    }
    removeChild(sprite_Main);
    sprite_Main->deleteLater();
    sprite_Main = nullptr;
    arr_Book_BtnMovie.clear();
    arr_Book_Name.clear();
    arr_Book_Subject.clear();
    int_Book_Num = 0;
}
