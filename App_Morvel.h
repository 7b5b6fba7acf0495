#pragma once
// The entry class: sets the channel code, fills the route table, prepares the stage, reads
// the app-level files, checks for a newer version and opens the sign-in flow or the session.
#include "Basic/Basic_SubView.h"

#include <QObject>
#include <memory>

class Face_Start;

class App_Morvel : public QObject {
    Q_OBJECT
public:
    App_Morvel();
    ~App_Morvel() override;

    // Every entry of Show_Routes, each with its screen (also what a test puts back).
    static void FunFillRoutes();

    void FunShowStart();
    void FunStartGetData();
    void FunShowLogin();
    void FunShowBrakmor();
    // The version reply: opens the update dialog the rule asks for.
    void FunVersionReply(const QString &version, const QString &url);
    void FunShowVersionTips();
    void FunRemoveVersionTips() { slot_VersionTips.FunClose(); }
    bool FunVersionTipsShown() const { return slot_VersionTips.FunIsOpen(); }

    std::unique_ptr<Face_Start> face_Start;

private:
    void FunGetUserMessage();
    void FunGetSetInformation();
    void FunGetAppVersion();
    void FunGetEquipmentId();
    void FunVersionTipsBtn(int chosen);
    void FunExitVersionTips();
    Basic_SubView slot_VersionTips;
};
