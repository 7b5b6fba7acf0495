// The analysis screen's subject step: the subjects, the edition chooser with the volumes of
// an edition that comes in several, the unit chooser and the custom unit.
#include "Face/Analysis/Face_A_Analysis1.h"

#include "Ass/Ass_AnalysisLayout.h"
#include "Ass/Ass_Catalogue.h"
#include "Ass/Ass_SubjectColor.h"
#include "Ass/Ass_Version.h"
#include "BuildSettings.h"
#include "Basic/Basic_Button.h"
#include "Basic/Basic_CoverButton.h"
#include "Basic/Basic_Guard.h"
#include "Basic/Basic_Loading.h"
#include "Basic/Basic_Text.h"
#include "Basic/Basic_Value.h"
#include "Basic/Basic_Xml.h"
#include "Local/Local_BookData.h"
#include "Net/Net_AddUnit.h"
#include "Net/Net_GetUnit.h"
#include "Net/Set/Net_S_Version.h"
#include "Platform/ClipLibrary.h"
#include "Platform/InputField.h"
#include "Platform/TextField.h"
#include "Var/Var_Basic.h"
#include "Var/Var_Main.h"

namespace {
// QString::split returns one empty entry for an empty text, which would count as an edition. The
// check gives an empty list instead; "3,7" gives two entries.
QStringList split(const QString &list) { return list.isEmpty() ? QStringList() : list.split(QLatin1Char(',')); }

// Releases each button before deleting it and empties the list, so no pointer to a deleted clip
// stays behind. Without a panel the buttons are released and dropped from the list, but not
// deleted here.
void dropButtons(Clip *panel, QList<Clip *> &buttons)
{
    for (Clip *b : buttons) {
        Basic_Button::FunUnhook(b);
        if (panel)
            panel->deleteChild(b);
    }
    buttons.clear();
}
} // namespace

QString Face_A_Analysis1::FunAssVersionName(const QString &id) { return Ass_Version::FunVersionName(id); }

// Turns a subject id into its row, the index into Subject_Version, Subject_Name and the other
// lists kept per subject. The result is -1 for a subject not in the list, so it must be checked
// before it is used for writing.
int Face_A_Analysis1::FunSubjectIndex(int subject) const
{
    for (int i = 0; i < Var_Main::Subject_Num && i < Var_Main::Subject_Id.size(); ++i)
        if (Basic_Value::FunInt(Var_Main::Subject_Id.at(i)) == subject)
            return i;
    return -1;
}

// Draws the whole step from the current state: the subjects and, with them, the edition or the
// unit chooser. For a redraw, FunRemoveChooseSubject has to run first: new buttons are appended to
// arr_Subject_Movie but placed by index from 0, so leftovers would be moved instead of them.
void Face_A_Analysis1::FunShowChooseSubject()
{
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_Subject"));
    if (!panel)
        return;
    int_Now_Step = 1;
    // "0" stands for no marked edition; FunShowChooseVersion compares with it before it shows
    // btn_Yes.
    if (str_NowChooseVersion.isEmpty())
        str_NowChooseVersion = QStringLiteral("0");
    boo_JugeShow_Unit = boo_JugeShow_Version = false;
    arr_CanShow_VersionId.clear();
    arr_CanShow_Version_PictureAddress.clear();
    sprite_Detail->setPartVisible(QStringLiteral("btn_Yes"), false);
    panel->setPos(num_FaceShow_X, num_FaceShow_Y);
    if (Clip *back = panel->part(QStringLiteral("mc_Back")))
        back->setWidth(num_FaceShow_Width);

    // The subjects, the filing's first.
    const int count = std::min<int>(Var_Main::Subject_Num, static_cast<int>(Var_Main::Subject_Id.size()));
    // Stays -1 while the filing has no subject from the list; the button frames, sizes and
    // visibility below depend on that.
    const int own = FunSubjectIndex(int_Exam_Subject);
    bool chooseEdition = false;
    arr_Subject_Id.clear();
    for (int i = 0; i < count; ++i) {
        const int subject = Basic_Value::FunInt(Var_Main::Subject_Id.at(i));
        const QString choice = Var_Main::Subject_Version.value(i);
        Clip *btn = ClipLibrary::create(QStringLiteral("analysis_Book"));
        btn->setName(QStringLiteral("mc_SubjectBtn") + QString::number(i));
        panel->addChild(btn);
        if (Clip *back = btn->part(QStringLiteral("mc_Back")))
            back->setTint(Ass_SubjectColor::FunColor(subject));
        QString edition;
        if (i == own) {
            btn->gotoFrame(2);
            // The filing's own subject decides what follows: with no stored edition the edition
            // chooser is needed, otherwise the units can be shown.
            if (Ass_Version::FunIsNone(choice)) {
                chooseEdition = true;
            } else {
                // The stored edition fills in just where the filing has none. With 5 stored, a
                // filing at 0 becomes 5, while a filing at 8 stays at 8.
                if (int_Exam_Version == 0)
                    int_Exam_Version = Ass_Version::FunChoiceEdition(choice);
                edition = int_Exam_Version == 0 ? QString() : FunAssVersionName(QString::number(int_Exam_Version));
            }
            // The editions on offer for the filing's subject, later read by FunAssVersionData.
            // They remain empty if the filing's subject is not in the list.
            arr_CanShow_VersionId = split(Var_Main::Subject_AllVersion.value(i));
            arr_CanShow_Version_PictureAddress = split(Var_Main::Subject_AllVersion_PictureAddress.value(i));
        } else {
            btn->gotoFrame(1);
            const int e = Ass_Version::FunChoiceEdition(choice);
            edition = e == 0 ? QString() : FunAssVersionName(QString::number(e));
            // The other subjects shrink once one is set; before that all are equal choices at full
            // size.
            if (own >= 0)
                btn->setScaleXY(0.8, 0.8);
        }
        Basic_Text::FunShow(btn->field(QStringLiteral("txt_Version")), edition);
        if (TextField *name = btn->field(QStringLiteral("txt_Subject"))) {
            const QString text = Var_Main::Subject_Name.value(i);
            // The name is measured at size 23 to find a size that suits the field, then measured
            // again at that size for its height. It is centred in a band of 60 starting at 20: a
            // height of 40 gives y = 30.
            const int size = Ass_AnalysisLayout::FunNameSize(Basic_Text::FunAssTextWidth(text, 23), name->fieldWidth());
            name->setFontSize(size);
            const double h = Basic_Text::FunAssTextHeight(text, size, name->fieldWidth(), 0);
            name->setFieldHeight(h);
            name->setY(20 + (60 - h) / 2);
            Basic_Text::FunShow(name, text);
        }
        Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] { SubjectBtn(i); }));
        arr_Subject_Movie << btn;
        arr_Subject_Id << subject;
    }
    const QList<QPointF> places = Ass_AnalysisLayout::FunSubjectPlaces(count, own);
    for (int i = 0; i < count; ++i) {
        arr_Subject_Movie.at(i)->setPos(places.at(i));
        // The other subjects' buttons exist but stay hidden until a tap on the own subject sets
        // int_ShowOtherSubject to 1. Without an own subject every button shows, or there would be
        // nothing to tap.
        arr_Subject_Movie.at(i)->setVisible(own < 0 || i == own || int_ShowOtherSubject == 1);
    }
    // A first value from the subjects alone. FunShowChooseUnit takes it into its maximum and
    // FunShowChooseVersion replaces it, so it must be set before either runs.
    num_Show_Height = Ass_AnalysisLayout::FunSubjectsHeight(count, own, int_ShowOtherSubject == 1, num_FaceShow_Y);

    panel->setPartVisible(QStringLiteral("txt_Name"), false);
    // Units are looked up by subject and edition, so while one of the two is open, the unit parts
    // and the way onward stay hidden.
    if (own < 0 || chooseEdition) {
        sprite_Detail->setPartVisible(QStringLiteral("btn_Next"), false);
        panel->setPartVisible(QStringLiteral("mc_AddCustomBtn"), false);
        panel->setPartVisible(QStringLiteral("mc_UnitCustom"), false);
        panel->setPartVisible(QStringLiteral("mc_Tips"), false);
        // Without a subject the pupil first taps one: no edition or unit chooser yet.
        if (own >= 0) {
            panel->setPartVisible(QStringLiteral("txt_Name"), true);
            FunShowChooseVersion();
        }
    } else {
        panel->setPartVisible(QStringLiteral("mc_Tips"), false);
        FunShowChooseUnit();
    }

    for (const char *b : {"btn_Up", "btn_Over", "btn_NextExam", "btn_AddAnswer"})
        sprite_Detail->setPartVisible(QString::fromLatin1(b), false);
    panel->setVisible(true);
    FunPlaceBottomRow();
    // Asked after the choosers have run, because they switch these two buttons. A visible one
    // costs the window 80 more: a screen height of 1000 leaves 860 with it and 940 without.
    const bool room =
        sprite_Detail->partVisible(QStringLiteral("btn_Next")) || sprite_Detail->partVisible(QStringLiteral("btn_Yes"));
    num_Mask_Height = Var_Basic::Screen_ShowHeight - (room ? 140 : 60);
    FunShowDetailMove();
}

// Takes down the buttons of the choosers and hides the panel, but leaves the id and name lists
// filled. UnitBtn relies on this, as it reads its unit after the call.
void Face_A_Analysis1::FunRemoveChooseSubject()
{
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_Subject"));
    dropButtons(panel, arr_Subject_Movie);
    dropButtons(panel, arr_Version_Movie);
    dropButtons(panel, arr_SeccendVersion_Movie);
    dropButtons(panel, arr_Unit_Movie);
    // Emptying the picture lists also turns away covers that arrive late, since their handlers
    // check the index against these lists.
    arr_Version_Picture.clear();
    arr_SeccendVersion_Picture.clear();
    if (panel) {
        Basic_Button::FunUnhook(panel->part(QStringLiteral("mc_AddCustomBtn")));
        panel->setVisible(false);
    }
    boo_JugeShow_Unit = boo_JugeShow_Version = false;
}

// A tap on another subject moves the filing to it; a tap on the filing's own subject unfolds the
// others or folds them away again. Either way the step is redrawn.
void Face_A_Analysis1::SubjectBtn(int index)
{
    const int subject = arr_Subject_Id.value(index);
    FunRemoveChooseSubject();
    if (subject != int_Exam_Subject) {
        // The unit stays until one of the new book is chosen.
        int_Exam_Version = 0;
        int_ShowOtherSubject = 0;
        // The mark belonged to the editions of the previous subject, so it goes back to none.
        str_NowChooseVersion = QStringLiteral("0");
        int_Exam_Subject = subject;
    } else {
        int_ShowOtherSubject = int_ShowOtherSubject == 1 ? 0 : 1;
    }
    FunShowChooseSubject();
}

// Turns the editions on offer into lists for the buttons, one set for editions and one for
// volumes; within a set one index serves id, name and picture. The result depends on
// str_NowChooseVersion, so a new mark takes effect at the next call.
void Face_A_Analysis1::FunAssVersionData()
{
    const Ass_Version::List list =
        Ass_Version::FunEditionList(str_NowChooseVersion, arr_CanShow_VersionId.join(QLatin1Char(',')),
                                    arr_CanShow_Version_PictureAddress.join(QLatin1Char(',')));
    arr_Version_Id.clear();
    arr_Version_Name.clear();
    arr_Version_PictureAddrss.clear();
    for (const Ass_VersionItem &e : list.arr_Editions) {
        arr_Version_Id << e.str_Id;
        arr_Version_Name << e.str_Name;
        arr_Version_PictureAddrss << e.str_Picture;
    }
    int_Version_Num = static_cast<int>(arr_Version_Id.size());
    // Set to 1 if the list contains volumes. VersionBtn uses it later to decide between marking an
    // edition and storing it.
    int_HasShowSeccendVersion = list.boo_HasBooks ? 1 : 0;
    arr_SeccendVersion_Id.clear();
    arr_SeccendVersion_Name.clear();
    arr_SeccendVersion_PictureAddrss.clear();
    for (const Ass_VersionItem &v : list.arr_Books) {
        arr_SeccendVersion_Id << v.str_Id;
        arr_SeccendVersion_Name << v.str_Name;
        arr_SeccendVersion_PictureAddrss << v.str_Picture;
    }
    int_SeccendVersion_Num = static_cast<int>(arr_SeccendVersion_Id.size());
}

// Adds the edition buttons, and the volumes if there are some, to the panel, whose existence
// FunShowChooseSubject has checked. A button is drawn at once without a cover and again when the
// cover arrives, so a slow picture does not hold up the choice.
void Face_A_Analysis1::FunShowChooseVersion()
{
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_Subject"));
    FunAssVersionData();
    boo_JugeShow_Version = true;
    const bool inUse = int_HasShowSeccendVersion == 1;
    const auto places = Ass_AnalysisLayout::FunEditionPlaces(int_Version_Num, inUse ? int_SeccendVersion_Num : 0, inUse,
                                                             num_FaceShow_Width);
    // Sized before the first load starts, because the cover handler drops a picture whose index
    // lies beyond this list.
    arr_Version_Picture = QList<QImage>(int_Version_Num);
    for (int i = 0; i < int_Version_Num; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("set_Version_Btn"));
        btn->setName(QStringLiteral("mc_VersionBtn") + QString::number(i));
        panel->addChild(btn);
        btn->setPos(places.arr_Edition.at(i));
        Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] { VersionBtn(i); }));
        arr_Version_Movie << btn;
        FunShowVersionDetail(i);
        const QString path = arr_Version_PictureAddrss.at(i);
        // With volumes in use the editions are drawn without covers, so none are loaded for them.
        if (inUse || path.isEmpty())
            continue;
        const QString id = arr_Version_Id.at(i);
        Basic_CoverButton::FunLoadCover(Var_Main::Address_LogoPicture, path,
                                        Basic_Guard::FunWhile(this,
                                                              [this, i, id](const QImage &cover) {
                                                                  // Only if the button there still stands for the same
                                                                  // edition.
                                                                  if (i < arr_Version_Id.size() &&
                                                                      arr_Version_Id.at(i) == id &&
                                                                      i < arr_Version_Picture.size()) {
                                                                      arr_Version_Picture[i] = cover;
                                                                      FunShowVersionDetail(i);
                                                                  }
                                                              }),
                                        [] {});
    }
    // With volumes a tap stores nothing, so VersionYesBtn has to confirm, and its button appears
    // once an edition is marked. Without volumes VersionBtn stores the edition directly.
    sprite_Detail->setPartVisible(QStringLiteral("btn_Yes"), inUse && str_NowChooseVersion != QLatin1String("0"));
    if (inUse) {
        arr_SeccendVersion_Picture = QList<QImage>(int_SeccendVersion_Num);
        for (int i = 0; i < int_SeccendVersion_Num; ++i) {
            Clip *btn = ClipLibrary::create(QStringLiteral("set_Version_Btn"));
            btn->setName(QStringLiteral("mc_SeccendVersionBtn") + QString::number(i));
            panel->addChild(btn);
            btn->setPos(places.arr_Volume.at(i));
            Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] { SeccendVersionBtn(i); }));
            arr_SeccendVersion_Movie << btn;
            FunShowSeccendVersionDetail(i);
            const QString path = arr_SeccendVersion_PictureAddrss.at(i);
            if (path.isEmpty())
                continue;
            const QString id = arr_SeccendVersion_Id.at(i);
            Basic_CoverButton::FunLoadCover(Var_Main::Address_LogoPicture, path,
                                            Basic_Guard::FunWhile(this,
                                                                  [this, i, id](const QImage &cover) {
                                                                      // The same test as for the editions: the list may
                                                                      // have been rebuilt meanwhile, and the cover must
                                                                      // not land on another volume at the same index.
                                                                      if (i < arr_SeccendVersion_Id.size() &&
                                                                          arr_SeccendVersion_Id.at(i) == id &&
                                                                          i < arr_SeccendVersion_Picture.size()) {
                                                                          arr_SeccendVersion_Picture[i] = cover;
                                                                          FunShowSeccendVersionDetail(i);
                                                                      }
                                                                  }),
                                            [] {});
        }
    }
    if (Clip *hint = panel->part(QStringLiteral("mc_Tips"))) {
        hint->setPos(places.pos_Hint);
        hint->setVisible(true);
    }
    if (TextField *note = panel->field(QStringLiteral("txt_Name"))) {
        const QString text = QStringLiteral("如有误请发Email：") + QString::fromUtf8(BuildSettings::ContactEmail);
        const double w = num_FaceShow_Width - 150;
        note->setPos(places.pos_Note);
        note->setFieldSize(w, Basic_Text::FunAssTextHeight(text, 20, w, 0) + 20);
        Basic_Text::FunShow(note, text);
    }
    // The content counts as at least 500 high. An end at 300 with num_FaceShow_Y at 60 gives 360
    // and so 500; an end at 700 gives 760.
    num_Show_Height = std::max(500.0, places.num_End + num_FaceShow_Y);
}

// Draws one edition button from the current lists, for the first showing and again for its cover.
// value(i) stands in with an empty entry if the index is out of range.
void Face_A_Analysis1::FunShowVersionDetail(int i)
{
    const bool inUse = int_HasShowSeccendVersion == 1;
    // The marked choice can hold more than the edition, with a '|' in it, so the edition numbers
    // are compared and not the texts.
    const bool marked =
        Basic_Value::FunInt(arr_Version_Id.value(i)) == Ass_Version::FunChoiceEdition(str_NowChooseVersion);
    Basic_CoverButton::FunDraw(arr_Version_Movie.value(i), arr_Version_Name.value(i),
                               inUse ? QImage() : arr_Version_Picture.value(i), marked, inUse);
}

// Marks the volume if its number is among those in str_NowChooseVersion. That string is the single
// record of the choice, and the buttons are drawn from it.
void Face_A_Analysis1::FunShowSeccendVersionDetail(int i)
{
    bool chosen = false;
    for (const QString &b : Ass_Version::FunChoiceBooks(str_NowChooseVersion))
        chosen = chosen || Basic_Value::FunInt(b) == Basic_Value::FunInt(arr_SeccendVersion_Id.value(i));
    Basic_CoverButton::FunDraw(arr_SeccendVersion_Movie.value(i), arr_SeccendVersion_Name.value(i),
                               arr_SeccendVersion_Picture.value(i), chosen, false);
}

// Sends the stored editions of the subjects and saves them locally. done is handed over twice, for
// success and for failure, so a caller cannot tell the two apart. Subject_Version must hold the
// new choice before the call.
void Face_A_Analysis1::FunSendVersion(const std::function<void()> &done)
{
    Net_S_Version::FunStart(Var_Main::Subject_Num, Var_Main::Subject_Id, Var_Main::Subject_Version, done, done);
    try {
        Local_BookData::FunSave(); // at once, without waiting for the reply
    } catch (...) {
    }
}

// Stores the tapped edition, or merely marks it when the list has volumes. The mark leads to a
// redraw, which reads the volumes again for the new edition.
void Face_A_Analysis1::VersionBtn(int index)
{
    const QString id = arr_Version_Id.value(index);
    if (int_HasShowSeccendVersion == 1) {
        // An edition in volumes is only marked: its volumes show, nothing is stored yet.
        str_NowChooseVersion = id;
        FunRemoveChooseSubject();
        FunShowChooseSubject();
        return;
    }
    const int own = FunSubjectIndex(int_Exam_Subject);
    // own is the write index below, so a subject outside the list has to end here.
    if (own < 0)
        return;
    int_Exam_Version = Basic_Value::FunInt(id);
    Var_Main::Subject_Version[own] = id;
    FunSendVersion(Basic_Guard::FunWhile(this, [this] { FunAfterVersion(false); }));
}

void Face_A_Analysis1::SeccendVersionBtn(int index)
{
    // The tap changes only the marking string; nothing is stored or sent until VersionYesBtn.
    str_NowChooseVersion = Ass_Version::FunTapBook(str_NowChooseVersion, arr_SeccendVersion_Id.value(index));
    // Each volume is redrawn, not just the tapped one, because every mark is derived from the one
    // string that has changed.
    for (int i = 0; i < arr_SeccendVersion_Movie.size(); ++i)
        FunShowSeccendVersionDetail(i);
}

void Face_A_Analysis1::VersionYesBtn()
{
    // Without a '|' the choice is just an edition with no volume picked. Nothing is stored then
    // and the chooser stays.
    if (!str_NowChooseVersion.contains(QLatin1Char('|'))) {
        FunShowSaveAppTips();
        return;
    }
    const int own = FunSubjectIndex(int_Exam_Subject);
    if (own < 0)
        return;
    // Shown after the checks above, so an early return cannot leave an overlay that no reply would
    // remove.
    Basic_Loading::FunShow(QStringLiteral("设置书本版本..."));
    int_Exam_Version = Ass_Version::FunChoiceEdition(str_NowChooseVersion);
    // The whole string with its volumes is stored, whereas int_Exam_Version above gets the edition
    // number alone.
    Var_Main::Subject_Version[own] = str_NowChooseVersion;
    // The reply takes the overlay away also when the pupil has left meanwhile.
    FunSendVersion([after = Basic_Guard::FunWhile(this, [this] { FunAfterVersion(false); })] {
        // Removed before after() runs, because FunAfterVersion may raise a new overlay through
        // FunGetUnitData, and this call would take that one away.
        Basic_Loading::FunRemove();
        after();
    });
}

void Face_A_Analysis1::FunAfterVersion(bool)
{
    // The edition command's end, success and failure alike: nothing of the choice is undone.
    if (Ass_Catalogue::FunFindBook(int_Exam_Subject, int_Exam_Version) >= 0) {
        // The book is already in the catalogue, so the redraw can go on to its units without a
        // request.
        FunRemoveChooseSubject();
        FunShowChooseSubject();
    } else {
        // The book's units are not there yet; the redraw then follows from the reply.
        FunGetUnitData();
    }
}

// Fetches the units of the filing's subject and edition and redraws the step on success. On
// failure the chosen edition stays and a network tip appears.
void Face_A_Analysis1::FunGetUnitData()
{
    Basic_Loading::FunShow(QStringLiteral("获取单元数据..."));
    Net_GetUnit::FunStart(
        int_Exam_Subject, int_Exam_Version,
        [ok = Basic_Guard::FunWhile(this,
                                    [this] {
                                        // The redraw takes the units from the catalogue through
                                        // FunAssUnitData, not from this handler.
                                        FunRemoveChooseSubject();
                                        FunShowChooseSubject();
                                    })] {
            // Outside the guarded part, so the overlay goes even if the screen has closed before
            // the reply; the failure branch does the same.
            Basic_Loading::FunRemove();
            ok();
        },
        [fail = Basic_Guard::FunWhile(
             this, [this] { FunShowNetTips(QStringLiteral("网络不稳定，获取单元数据失败，请稍候再试。")); })] {
            Basic_Loading::FunRemove();
            fail();
        });
}

// Loads the unit lists of the filing's book. Without a book they end empty, and the count of 0
// makes FunShowChooseUnit offer the name field.
void Face_A_Analysis1::FunAssUnitData()
{
    arr_Unit_Id.clear();
    arr_Unit_Name.clear();
    const int b = Ass_Catalogue::FunFindBook(int_Exam_Subject, int_Exam_Version);
    if (b >= 0) {
        const Data_Unit &u = Var_Main::Book_UnitData.at(b);
        // Cut to what the count, the ids and the names all cover: 5 units with 5 ids and 4 names
        // give 4, so one index is valid in both lists.
        const int n = std::min({u.Unit_Num, static_cast<int>(u.Unit_Id.size()), static_cast<int>(u.Unit_Name.size())});
        arr_Unit_Id = u.Unit_Id.mid(0, n);
        arr_Unit_Name = u.Unit_Name.mid(0, n);
    }
    int_Unit_Num = static_cast<int>(arr_Unit_Id.size());
}

// Adds the units and the add button to the panel that FunShowChooseSubject has prepared and
// checked. It also settles whether btn_Next shows, which the caller then reads for the window
// height.
void Face_A_Analysis1::FunShowChooseUnit()
{
    Clip *panel = FunPart(QStringLiteral("mc_Show.mc_Subject"));
    FunAssUnitData();
    boo_JugeShow_Unit = true;
    const auto places = Ass_AnalysisLayout::FunUnitPlaces(int_Unit_Num, num_FaceShow_Width, int_Show_Type);
    num_UnitBtn_Width = places.num_Width;
    Clip *custom = panel->part(QStringLiteral("mc_AddCustomBtn"));
    if (custom) {
        Basic_Button::FunHook(custom, Basic_Guard::FunWhile(this, [this] { AddCustomUnitBtn(); }));
        if (Clip *back = custom->part(QStringLiteral("mc_Back")))
            back->setWidth(num_UnitBtn_Width);
        if (TextField *t = custom->field(QStringLiteral("txt_Name")))
            t->setFieldWidth(num_UnitBtn_Width);
    }
    bool chosen = false;
    for (int i = 0; i < int_Unit_Num; ++i) {
        Clip *btn = ClipLibrary::create(QStringLiteral("analysis_Btn"));
        btn->setName(QStringLiteral("mc_UnitBtn") + QString::number(i));
        panel->addChild(btn);
        btn->setPos(places.arr_Unit.at(i));
        // A unit kept from another book matches none of these ids unless the number is the same.
        // No button is then marked and btn_Next stays hidden until a unit is tapped.
        const bool mine = Basic_Value::FunInt(arr_Unit_Id.at(i)) == int_Exam_UnitId;
        chosen = chosen || mine;
        btn->gotoFrame(mine ? 2 : 1);
        if (Clip *back = btn->part(QStringLiteral("mc_Back")))
            back->setWidth(num_UnitBtn_Width);
        if (TextField *t = btn->field(QStringLiteral("txt_Name"))) {
            t->setFieldWidth(num_UnitBtn_Width - 20);
            Basic_Text::FunShow(t, arr_Unit_Name.at(i));
        }
        Basic_Button::FunHook(btn, Basic_Guard::FunWhile(this, [this, i] { UnitBtn(i); }));
        arr_Unit_Movie << btn;
    }
    if (custom) {
        custom->setPos(places.pos_Custom);
        custom->gotoFrame(1);
        custom->setVisible(true);
    }
    // The larger of the minimum, the height of the subjects and the end of the units, so the
    // longer part can still be scrolled to its end: 500, 640 and 900 give 900.
    num_Show_Height = std::max({500.0, num_Show_Height, places.num_End + num_FaceShow_Y});
    sprite_Detail->setPartVisible(QStringLiteral("btn_Next"), chosen);
    Clip *block = panel->part(QStringLiteral("mc_UnitCustom"));
    // A book without units shows the name field in place of the add button and raises the
    // keyboard, as there is nothing to pick.
    if (int_Unit_Num == 0 && block) {
        block->setPos(places.pos_Custom.x(), places.pos_Custom.y() - 3);
        block->setVisible(true);
        if (custom)
            custom->setVisible(false);
        if (InputField *f = inputField(block, QStringLiteral("txt_Name")))
            f->raiseKeyboard();
        FunPlaceUnitNext();
    } else if (block) {
        block->setVisible(false);
    }
}

// Takes the tapped unit for the filing and redraws, which marks it and shows btn_Next.
void Face_A_Analysis1::UnitBtn(int index)
{
    FunRemoveChooseSubject();
    // Still valid after the removal above, which deletes the buttons but not arr_Unit_Id and
    // arr_Unit_Name. The redraw fills both lists anew, so they must be read before it.
    int_Exam_UnitId = Basic_Value::FunInt(arr_Unit_Id.value(index));
    str_Exam_UnitName = arr_Unit_Name.value(index);
    FunShowChooseSubject();
}

void Face_A_Analysis1::AddCustomUnitBtn() { FunShowAddCustom(1); }

// Picks the unit if the book already has one of exactly that name, otherwise has it added. An
// empty name does nothing.
void Face_A_Analysis1::FunAddCustomUnit(const QString &name)
{
    if (name.isEmpty())
        return;
    for (int i = 0; i < int_Unit_Num; ++i)
        if (arr_Unit_Name.at(i) == name) {
            UnitBtn(i); // the first unit of that name, and nothing is sent
            return;
        }
    FunAddUnit(name);
}

// Sends the new unit and, on success, makes it the filing's unit. The id and name are set between
// the removal and the redraw, so that the redraw already marks the unit.
void Face_A_Analysis1::FunAddUnit(const QString &name)
{
    Basic_Loading::FunShow(QStringLiteral("添加单元..."));
    // A shared cell for the command: the reply handler is built before FunStart returns the
    // command whose xml_Return it reads. While the cell is unfilled, the id becomes 0.
    auto cmd = std::make_shared<std::shared_ptr<Net_AddUnit>>();
    *cmd = Net_AddUnit::FunStart(
        name, int_Exam_Subject, int_Exam_Version,
        [cmd, ok = Basic_Guard::FunWhile(this,
                                         [this, name, cmd] {
                                             FunRemoveChooseSubject();
                                             int_Exam_UnitId =
                                                 *cmd ? Basic_Xml::FunInt((*cmd)->xml_Return, QStringLiteral("dyid"))
                                                      : 0;
                                             str_Exam_UnitName = name;
                                             // This also recounts int_Unit_Num from the catalogue,
                                             // so the test below sees the units as they are after
                                             // the reply.
                                             FunShowChooseSubject();
                                             // The first unit of a book leads straight on to the reasons.
                                             if (int_Unit_Num == 1) {
                                                 // The subject step is removed again before the
                                                 // reason step opens, or both would show in the same
                                                 // area.
                                                 FunRemoveChooseSubject();
                                                 FunShowChooseWrongReason(0);
                                             }
                                         })] {
            Basic_Loading::FunRemove();
            ok();
        },
        [fail = Basic_Guard::FunWhile(
             this, [this] { FunShowNetTips(QStringLiteral("网络不稳定，添加单元失败，请稍候再试。")); })] {
            // The overlay goes in every case; the tip is guarded, as it needs the screen. The
            // filing's unit stays as it was.
            Basic_Loading::FunRemove();
            fail();
        });
}
