#pragma once
#include <QImage>

// An independent copy of a picture on an opaque white canvas of the same size.
class Ass_Picture {
public:
    static QImage FunAssPicture(const QImage &picture);
};
