#include "Face/Face_Main.h"

#include "Basic/Basic_Events.h"
#include "Basic/Basic_Move.h"
#include "Basic/Basic_Parents.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Tips.h"
#include "Basic/Basic_Value.h"
#include "Local/Local_Files.h"
#include "Local/Local_SetInformation.h"
#include "Platform/ClipLibrary.h"
#include "Platform/Stage.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
const unsigned kBtnColor[6] = {0xDC7063, 0xCBC496, 0xAD83CD, 0xA9D37E, 0x77B7D9, 0x9999FF};
const unsigned kBackColor[6] = {0xF4D5D2, 0xFFFFFF, 0xE3D5EE, 0xF5FAF1, 0xE7F1F8, 0xECECFF};
const char *const kGrades[24] = {"一年级上", "一年级下", "二年级上", "二年级下", "三年级上", "三年级下",
                                 "四年级上", "四年级下", "五年级上", "五年级下", "六年级上", "六年级下",
                                 "七年级上", "七年级下", "八年级上", "八年级下", "九年级上", "九年级下",
                                 "高一上",   "高一下",   "高二上",   "高二下",   "高三上",   "高三下"};
const QString kTipText = QStringLiteral("录入其他课目的题目，将会自动产生该课目的练习本。");
} // namespace

Face_Main::Face_Main() = default;

Face_Main::~Face_Main() = default;

int Face_Main::FunColorEntry(int subjectId)
{
    const int r = ((subjectId - 1) % 6 + 6) % 6; // never negative, whatever the id
    return r + 1;
}

QColor Face_Main::FunSubjectColor(int subjectId) { return QColor::fromRgb(kBtnColor[FunColorEntry(subjectId) - 1]); }

QColor Face_Main::FunBookBackColor(int subjectId) { return QColor::fromRgb(kBackColor[FunColorEntry(subjectId) - 1]); }

QString Face_Main::FunGradeTitle(int gradeIndex)
{
    const int i = gradeIndex - 1;
    if (i < 0 || i >= 24)
        return QString();
    return QString::fromUtf8(kGrades[i]);
}

Clip *Face_Main::FunPart(const QString &name) const { return sprite_Main ? sprite_Main->part(name) : nullptr; }

void Face_Main::FunHookButton(Clip *button, std::function<void()> action)
{
    if (!button)
        return;
    button->setChildrenTakePointer(false);
    button->onPointer(Pointer::Over, [button](const PointerEvent &) { button->gotoFrame(2); });
    button->onPointer(Pointer::Down, [button](const PointerEvent &) { button->gotoFrame(2); });
    button->onPointer(Pointer::Out, [button](const PointerEvent &) { button->gotoFrame(1); });
    button->onPointer(Pointer::Click, [button, action = std::move(action)](const PointerEvent &) {
        button->gotoFrame(1);
        if (action)
            action();
    });
}

void Face_Main::FunShow()
{
    sprite_Main = ClipLibrary::create(QStringLiteral("f_Main"));
    addChild(sprite_Main);
    QPointer<Face_Main> self(this);
    Var_Basic::Android_FaceBack = [self] {
        if (self)
            self->FunExit();
    };
    FunChooseBooks();
    FunBuildBooks();
    if (TextField *t = sprite_Main->field(QStringLiteral("txt_Grade")))
        Basic_Text::FunShow(t, FunGradeTitle(Var_Basic::FunGradeIndex()));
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

    FunHookButton(FunPart(QStringLiteral("mc_SetBtn")), [self] {
        if (self)
            self->dispatch(Basic_Events::FunShowSet);
    });
    FunHookButton(FunPart(QStringLiteral("mc_PatBtn")), [self] {
        if (self)
            self->dispatch(Basic_Events::FunShowPat);
    });
    FunHookButton(FunPart(QStringLiteral("mc_PictureBtn")), [self] {
        if (self)
            self->dispatch(Basic_Events::FunShowPicture);
    });
    if (Clip *tick = sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_Tick"))) {
        tick->setChildrenTakePointer(false);
        tick->onClick([self, tick] {
            if (!self)
                return;
            self->int_HasShowTips = self->int_HasShowTips == 2 ? 1 : 2;
            tick->gotoFrame(self->int_HasShowTips == 1 ? 1 : 2);
        });
    }
    FunHookButton(sprite_Main->part(QStringLiteral("mc_Tips.mc_Panel.mc_OkBtn")), [self] {
        if (self)
            self->FunCloseTips();
    });
    if (Clip *shade = sprite_Main->part(QStringLiteral("mc_Tips.mc_Shade")))
        shade->onClick([self] {
            if (self)
                self->FunCloseTips();
        });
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
    QPointer<Face_Main> self(this);
    for (int i = 0; i < int_Book_Num; ++i) {
        const int subject = arr_Book_Subject.at(i);
        Clip *book = ClipLibrary::create(QStringLiteral("f_MainBook"));
        book->setName(QStringLiteral("mc_Book") + QString::number(i));
        shelf->addChild(book);
        const QColor color = FunSubjectColor(subject);
        if (Clip *back = book->part(QStringLiteral("mc_Back")))
            back->setTint(FunBookBackColor(subject));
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
            FunHookButton(btn, [self, subject, wrong] {
                if (!self)
                    return;
                if (wrong) {
                    Var_Main::WrongBook_Subject = subject;
                    self->dispatch(Basic_Events::FunShowWrongBook);
                } else {
                    Var_Main::PracticeBook_Subject = subject;
                    self->dispatch(Basic_Events::FunShowPracticeBook);
                }
            });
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

    if (Clip *back = FunPart(QStringLiteral("mc_Back"))) {
        back->setWidth(w);
        back->setHeight(h);
    }
    if (Clip *shade = sprite_Main->part(QStringLiteral("mc_Tips.mc_Shade"))) {
        shade->setWidth(w);
        shade->setHeight(h);
    }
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

void Face_Main::FunExit()
{
    QPointer<Face_Main> self(this);
    exit_Tips.FunShow([self] {
        if (self)
            self->FunExit();
    });
}

void Face_Main::FunRemove()
{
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
