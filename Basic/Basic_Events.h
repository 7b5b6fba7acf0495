#pragma once
// The names of the string events a view reports to its owner (Clip::listen, dispatch,
// unlisten), one constant each, so that a misspelt name does not compile. The texts are the
// events' own names; each view's header says which of them it reports. Add new names to the
// section of their subsystem.
#include <QString>

namespace Basic_Events {

// --- every view and dialog
inline const QString FunExit = QStringLiteral("FunExit"); // the back key or the view's own exit
inline const QString FunBtn = QStringLiteral("FunBtn");   // a message dialog's button (Basic_Tips::int_Choose_Btn)

// --- sign-in
inline const QString FunLogin = QStringLiteral("FunLogin"); // a sign-in is complete: open the session
inline const QString FunLoginSuccess = QStringLiteral("FunLoginSuccess");
inline const QString FunLoginOtherSuccess = QStringLiteral("FunLoginOtherSuccess");
inline const QString FunOtherLoginTips = QStringLiteral("FunOtherLoginTips");
inline const QString FunRegisterSuccess = QStringLiteral("FunRegisterSuccess");
inline const QString FunRegisterOverFinish = QStringLiteral("FunRegisterOverFinish");

// --- main screen
inline const QString FunShowSet = QStringLiteral("FunShowSet");
inline const QString FunShowPat = QStringLiteral("FunShowPat");
inline const QString FunShowPicture = QStringLiteral("FunShowPicture");
inline const QString FunShowWrongBook = QStringLiteral("FunShowWrongBook");
inline const QString FunShowPracticeBook = QStringLiteral("FunShowPracticeBook");

// --- problem pictures
inline const QString FunUpPicture = QStringLiteral("FunUpPicture");     // crop view: the previous shot
inline const QString FunNextPicture = QStringLiteral("FunNextPicture"); // crop view: the next shot
inline const QString FunUsePicture = QStringLiteral("FunUsePicture");   // piece list: the stitched picture
inline const QString FunShowOtherPicture = QStringLiteral("FunShowOtherPicture");
inline const QString FunRemakePicture = QStringLiteral("FunRemakePicture");
inline const QString FunAddPicture = QStringLiteral("FunAddPicture");
inline const QString FunPatPicture = QStringLiteral("FunPatPicture");       // batch preview: one more shot
inline const QString FunHandlePicture = QStringLiteral("FunHandlePicture"); // batch preview: on to the crop
inline const QString FunAgain = QStringLiteral("FunAgain");                 // cover view: another problem on this shot
inline const QString FunHandleNext = QStringLiteral("FunHandleNext");       // cover view: the next waiting shot
inline const QString FunShowNext = QStringLiteral("FunShowNext");           // cover view: a new batch
inline const QString FunAddGestures = QStringLiteral("FunAddGestures");     // smear layer: a stroke was kept

// --- the wrong-question book and its browse view
inline const QString FunShowAnalysis =
    QStringLiteral("FunShowAnalysis"); // file the analysis selection (Var_Main::Analysis_Type)
inline const QString FunShowPractice = QStringLiteral("FunShowPractice"); // practise the practice selection
inline const QString FunDeleteExam = QStringLiteral("FunDeleteExam");     // the browse view deleted its shown problem
inline const QString FunAnalysis = QStringLiteral("FunAnalysis"); // the browse view: file or re-file the shown problem
inline const QString FunShowAddAnswer = QStringLiteral("FunShowAddAnswer");       // the browse view: add an answer
inline const QString FunCreatePrintFile = QStringLiteral("FunCreatePrintFile");   // print panel: a document was made
inline const QString FunShowPrintHistory = QStringLiteral("FunShowPrintHistory"); // print panel: on to the history
inline const QString FunPlayOver = QStringLiteral("FunPlayOver");                 // the tap hint reached its last frame

// --- filing a problem (also FunNext: add an answer; FunExit: leave)
inline const QString FunOver = QStringLiteral("FunOver");         // the filing is finished
inline const QString FunNextExam = QStringLiteral("FunNextExam"); // on to the next problem of the selection

// --- settings
inline const QString FunShowLiuYan = QStringLiteral("FunShowLiuYan");
inline const QString FunAssAndroidFaceBack = QStringLiteral("FunAssAndroidFaceBack"); // a pane's own dialog closed
inline const QString FunExitUser = QStringLiteral("FunExitUser");                     // logout confirmed
inline const QString FunShowExample = QStringLiteral("FunShowExample"); // the visit of another pupil's books

// --- answers: the answer editor, its keyboard and the views the keyboard hosts
inline const QString FunNext = QStringLiteral("FunNext");     // a view is finished ("完成")
inline const QString FunFinish = QStringLiteral("FunFinish"); // a hosted view delivered its result
inline const QString FunShowExplain = QStringLiteral("FunShowExplain");
inline const QString FunNumber = QStringLiteral("FunNumber");     // text: "0"-"9", ".", "-", "%"
inline const QString FunOperator = QStringLiteral("FunOperator"); // text: "1"-"4"
inline const QString FunSymbol = QStringLiteral("FunSymbol");     // text: "6"-"21"
inline const QString FunEqual = QStringLiteral("FunEqual");
inline const QString FunDelete = QStringLiteral("FunDelete");
inline const QString FunText = QStringLiteral("FunText");
inline const QString FunUnit = QStringLiteral("FunUnit");
inline const QString FunAndroid = QStringLiteral("FunAndroid"); // a hosted view closed: take the back key
inline const QString FunPicture = QStringLiteral("FunPicture");
inline const QString FunDraw = QStringLiteral("FunDraw");
inline const QString FunShowDraw = QStringLiteral("FunShowDraw");
inline const QString FunRemoveDraw = QStringLiteral("FunRemoveDraw");
inline const QString FunShowCutPicture = QStringLiteral("FunShowCutPicture");

// --- visiting other pupils' books (also FunShowNext: the next pupil; FunShowWrongBook: a
// subject's book)
inline const QString FunExitAll = QStringLiteral("FunExitAll"); // leaving the visit confirmed in the visited book

} // namespace Basic_Events
