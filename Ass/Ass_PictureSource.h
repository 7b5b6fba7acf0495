#pragma once
// The road both picture sources share: open the device's screen (or the open-file dialog
// where the device has none), and when a picture comes, show "加载图片..." while it is
// decoded and copied off the app thread, then hand the copy over at its full pixel size.
// A picture that cannot be read takes the overlay away, says so in a message and gives up.
// Only the latest caller hears of a pick: a later call replaces the callbacks.
#include <QImage>
#include <QString>
#include <functional>

class Ass_PictureSource {
public:
    enum Kind { Camera = 1, Gallery = 2 };
    static void FunGetPicture(Kind kind, std::function<void(const QImage &)> onPicture, std::function<void()> onGiveUp);

    static inline const QString str_Filter = QStringLiteral("Images(*.jpg;*.jpeg;*.png;*.gif)");
    static inline const QString str_Loading = QStringLiteral("加载图片...");
    static inline const QString str_Unreadable = QStringLiteral("图片读取失败，请换一张照片再试。");
    static inline const QString str_NoCamera = QStringLiteral("相机无法打开，请稍后再试。");

    // The callbacks of the latest call (the static fields both sources share).
    static inline std::function<void(const QImage &)> fun_Return;
    static inline std::function<void()> fun_GiveUp;

private:
    static void FunShowMessage(const QString &text);
    static inline int int_Request = 0;
};
